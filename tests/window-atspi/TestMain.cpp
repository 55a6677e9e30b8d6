#include "tests/common/Datenordner.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The tests speak D-Bus and start the trainer; they need an event loop, no
// window of their own.
int main(int argc, char** argv)
{
    // The trainer started as a child process inherits it.
    const quotaro::test::TDatenordner datenordner;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
