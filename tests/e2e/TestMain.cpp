#include "tests/common/Datenordner.h"

#include <QApplication>

#include <gtest/gtest.h>

// The window and the formula views need an application object.
int main(int argc, char** argv)
{
    const quotaro::test::TDatenordner datenordner;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
