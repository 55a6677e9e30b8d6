#include "tests/common/Datenordner.h"

#include <QApplication>

#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The trainer started as a child process inherits it.
    const quotaro::test::TDatenordner datenordner;
    ::testing::InitGoogleTest(&argc, argv);
    // Without an X server there is nothing to test; the tests skip themselves.
    if (!std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
