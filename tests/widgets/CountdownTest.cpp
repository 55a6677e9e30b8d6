/*
 * Checks TCountdown's time arithmetic against a manual clock, so the tests wait for no real time.
 * The fixture installs the clock before each test. A test then moves time with clock.advance and
 * reads the countdown, or calls tick by hand where the callbacks matter.
 */
#include "widgets/Countdown.h"
#include "platform/Clock.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

class CountdownTest : public ::testing::Test {
protected:
    // Installed by pointer; TearDown withdraws it while the member still exists.
    TManualClock clock;
    void SetUp() override { TClock::install(&clock); }
    void TearDown() override { TClock::install(nullptr); }
};

} // namespace

TEST_F(CountdownTest, ShortSpanBecomesNinetyFivePercentOfTheInterval)
{
    // Span and interval are both 400, so the span shrinks to 0.95 * 400 = 380. The end is
    // inclusive: 379 is still running, 380 is over.
    TCountdown c(nullptr, 400, 400);
    EXPECT_DOUBLE_EQ(c.FTimeSpan, 380);
    EXPECT_EQ(c.interval(), 400);
    c.Start();
    clock.advance(379);
    EXPECT_FALSE(c.IsOver());
    clock.advance(1);
    EXPECT_TRUE(c.IsOver());

    TCountdown longer(nullptr, 30000, 50);
    EXPECT_DOUBLE_EQ(longer.FTimeSpan, 30000);

    // The argument replaces the interval too: 1000, and a span of 950.
    c.Start(1000);
    EXPECT_EQ(c.interval(), 1000);
    EXPECT_DOUBLE_EQ(c.FTimeSpan, 950);
}

TEST_F(CountdownTest, TicksCallBackAndStopAtTheFirstTickAfterTheSpan)
{
    int intervals = 0, stops = 0;
    double lastPercentage = -1;
    // The callback needs the countdown before its constructor has returned, so it reads this
    // pointer, which is set before the first tick.
    TCountdown* self = nullptr;
    TCountdown c(
        nullptr, 30000, 50,
        [&] {
            ++intervals;
            lastPercentage = self->GetPercentage();
        },
        [&] { ++stops; });
    self = &c;
    c.Start();
    EXPECT_TRUE(c.IsRunning());
    clock.advance(15000);
    c.tick();
    EXPECT_DOUBLE_EQ(lastPercentage, 0.5);
    EXPECT_DOUBLE_EQ(c.GetRestTime(), 15000);
    EXPECT_EQ(stops, 0);
    clock.advance(15000);
    // The last tick still calls the interval callback, at percentage 1, and then stops.
    c.tick();
    EXPECT_DOUBLE_EQ(lastPercentage, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(intervals, 2);
    EXPECT_DOUBLE_EQ(c.GetRestTime(), 0);
    EXPECT_EQ(c.GetEndTime(), c.StartTime().addMSecs(30000));
}

TEST_F(CountdownTest, WallClockJumpsDoNotChangeTheSpan)
{
    TCountdown c(nullptr, 30000, 50);
    c.Start();
    clock.wall = clock.wall.addSecs(-3600); // daylight saving time ends
    clock.advance(10000);
    EXPECT_NEAR(c.GetPercentage(), 1.0 / 3, 1e-12);
    EXPECT_FALSE(c.IsOver());
}

TEST_F(CountdownTest, IncShiftsStartAndEnd)
{
    TCountdown c(nullptr, 1000, 50);
    c.Start();
    const auto end = c.GetEndTime();
    // The start now lies 500 ms ahead, hence negative, and the end moves from 1000 to 1500.
    c.Inc(500);
    EXPECT_EQ(c.GetEndTime(), end.addMSecs(500));
    EXPECT_TRUE(c.IsNegative());
    clock.advance(1400);
    EXPECT_FALSE(c.IsOver());
    clock.advance(100);
    EXPECT_TRUE(c.IsOver());
}

TEST_F(CountdownTest, QueriesWithoutSpanRaise)
{
    TCountdown c(nullptr, 1000, 50);
    c.DisableTimeSpan();
    c.Start();
    clock.advance(5000);
    EXPECT_FALSE(c.IsOver());
    const auto message = [](auto&& f) {
        try {
            f();
        } catch (const Exception& e) {
            return std::string(e.what());
        }
        // Lets a query that does not throw fail the comparison with readable text.
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { c.GetPercentage(); }), "Error in TCountdown.GetPercentage: no EndTime initialized");
    EXPECT_EQ(message([&] { c.GetRestTime(); }), "Error in TCountdown.GetRestTime: no EndTime initialized");
    EXPECT_EQ(message([&] { c.GetEndTime(); }), "Error in TCountdown.GetEndTime: no EndTime initialized");
}
