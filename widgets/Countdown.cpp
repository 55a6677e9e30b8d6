/*
 * Measures a span on the monotonic clock while a QTimer supplies the ticks. Start notes the
 * monotonic and the wall time; the queries on progress compute from the monotonic one, so setting
 * the system clock does not disturb them. Each tick reports first, then ends the countdown if the
 * span is over.
 */
#include "widgets/Countdown.h"

#include "platform/Clock.h"
#include "support/Errors.h"

#include <cmath>

namespace quotaro {

TCountdown::TCountdown(QObject* AOwner, double TimeSpan_, int Interval_, std::function<void()> CallOnInterval_,
                       std::function<void()> CallOnStop_)
    : QTimer(AOwner),
      CallOnInterval(std::move(CallOnInterval_)),
      CallOnStop(std::move(CallOnStop_))
{
    SetTimeSpan(TimeSpan_ > Interval_ ? TimeSpan_ : std::round(Interval_ * 0.95));
    setInterval(Interval_);
    connect(this, &QTimer::timeout, this, &TCountdown::tick);
}

double TCountdown::nowMs() const { return static_cast<double>(TClock::current().monotonicMs()); }

void TCountdown::SetTimeSpan(double t)
{
    FTimeSpan = t;
    FDoStopAfterTimeSpan = true;
}

void TCountdown::DisableTimeSpan() { FDoStopAfterTimeSpan = false; }

void TCountdown::Start()
{
    FStartMono = nowMs();
    FStartTime = TClock::current().now();
    if (FDoStopAfterTimeSpan)
        FEndTime = FStartTime.addMSecs(std::llround(FTimeSpan));
    start();
}

void TCountdown::Start(double TimeSpan_)
{
    // Start(1000) ticks after 1000 ms but is over at 950, so a tick that comes slightly early
    // still ends it.
    SetTimeSpan(TimeSpan_ * 0.95);
    setInterval(static_cast<int>(std::lround(TimeSpan_)));
    Start();
}

void TCountdown::Stop() { stop(); }

// Only the timer's interval begins anew; the span still counts from the last Start.
void TCountdown::Restart() { start(); }

void TCountdown::Inc(double t)
{
    // A positive t moves start and end later, which lengthens the rest time. IsNegative holds
    // while the moved start is still ahead.
    FStartMono += t;
    FStartTime = FStartTime.addMSecs(std::llround(t));
    if (FDoStopAfterTimeSpan)
        FEndTime = FEndTime.addMSecs(std::llround(t));
}

bool TCountdown::IsRunning() const { return isActive(); }

bool TCountdown::IsOver() const { return FDoStopAfterTimeSpan && nowMs() >= FStartMono + FTimeSpan; }

bool TCountdown::IsNegative() const { return nowMs() <= FStartMono; }

double TCountdown::GetPercentage() const
{
    if (!FDoStopAfterTimeSpan)
        throw Exception("Error in TCountdown.GetPercentage: no EndTime initialized");
    if (IsOver())
        return 1;
    return (nowMs() - FStartMono) / FTimeSpan;
}

double TCountdown::GetRestTime() const
{
    if (!FDoStopAfterTimeSpan)
        throw Exception("Error in TCountdown.GetRestTime: no EndTime initialized");
    const double rest = FStartMono + FTimeSpan - nowMs();
    return rest > 0 ? rest : 0;
}

QDateTime TCountdown::GetEndTime() const
{
    if (!FDoStopAfterTimeSpan)
        throw Exception("Error in TCountdown.GetEndTime: no EndTime initialized");
    return FEndTime;
}

void TCountdown::tick()
{
    if (CallOnInterval)
        CallOnInterval();
    // Checked after CallOnInterval, so an Inc made there still counts. Stopping comes before
    // CallOnStop, so that callback can start the countdown again.
    if (IsOver()) {
        Stop();
        if (CallOnStop)
            CallOnStop();
    }
}

} // namespace quotaro
