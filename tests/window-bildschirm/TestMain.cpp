/*
 * Runs the probe if QUOTARO_PROBE is set, before any application object exists, and the tests
 * otherwise.
 */
#include "Probe.h"

#include <QCoreApplication>

#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (const char* was = std::getenv("QUOTARO_PROBE"))
        return quotaro::test::Probe(argc, argv, was);
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
