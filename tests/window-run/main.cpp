#include "Anwendung.h"
#include "Datenordner.h"
#include "ProzentPools.h"
#include "Random.h"

#include <gtest/gtest.h>

// The window needs the trainer's application object, which also catches what
// reaches the event loop; the exercise pools are built once, as the trainer
// does at start-up.
int main(int argc, char* argv[])
{
    const quotaro::test::TDatenordner datenordner;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    quotaro::TAnwendung app(argc, argv);
    quotaro::rnd::seed(7);
    quotaro::InitialisiereProzentaufgaben();
    return RUN_ALL_TESTS();
}
