#include "tests/common/Datenordner.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Qt SQL loads its driver through the application object.
int main(int argc, char* argv[])
{
    const quotaro::test::TDatenordner ordner;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
