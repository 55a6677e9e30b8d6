#include "tests/common/Datenordner.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The sockets and timers need an event loop; the desk's key goes into a
// temporary data folder.
int main(int argc, char* argv[])
{
    const quotaro::test::TDatenordner ordner;
    // No test may ask anywhere but the loopback address for a desk.
    qputenv("QUOTARO_PULTSUCHE", "127.0.0.1:9");
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quotaro-lehrer"));
    return RUN_ALL_TESTS();
}
