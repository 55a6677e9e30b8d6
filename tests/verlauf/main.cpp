#include "Datenordner.h"
#include "ProzentPools.h"
#include "Random.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Qt SQL loads its driver through the application object; the exercise pools
// are built once, as the trainer does at start-up.
int main(int argc, char* argv[])
{
    const quotaro::test::TDatenordner ordner;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    quotaro::rnd::seed(11);
    quotaro::InitialisiereProzentaufgaben();
    return RUN_ALL_TESTS();
}
