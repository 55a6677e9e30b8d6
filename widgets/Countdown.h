#pragma once

#include <QDateTime>
#include <QTimer>

#include <functional>

namespace quotaro {

// A timer that measures a span: it ticks at its interval, calls CallOnInterval
// on every tick and, at the first tick that finds the span over, stops itself
// and calls CallOnStop. "Now" comes from TClock, so tests need not sleep.
class TCountdown : public QTimer {
    Q_OBJECT
public:
    std::function<void()> CallOnInterval;
    std::function<void()> CallOnStop;
    bool FDoStopAfterTimeSpan = false;
    QDateTime FStartTime; // wall time of the last Start, for showing
    QDateTime FEndTime;
    double FTimeSpan = 0; // ms

    // A span not longer than the interval becomes 95 % of the interval, so
    // the countdown ends at its first tick.
    TCountdown(QObject* AOwner, double TimeSpan_, int Interval_, std::function<void()> CallOnInterval_ = {},
               std::function<void()> CallOnStop_ = {});

    QDateTime StartTime() const { return FStartTime; }
    QDateTime EndTime() const { return FEndTime; }
    bool DoStopAfterTimeSpan() const { return FDoStopAfterTimeSpan; }

    void SetTimeSpan(double t);
    void DisableTimeSpan();
    void Start();
    void Start(double TimeSpan_); // one-shot: ends at its first tick
    void Stop();
    void Restart();
    void Inc(double t);
    bool IsRunning() const;
    bool IsOver() const;
    bool IsNegative() const;
    double GetPercentage() const;
    double GetRestTime() const;
    QDateTime GetEndTime() const;

public slots:
    void tick();

private:
    double nowMs() const;
    double FStartMono = 0; // monotonic ms of the last Start, shifted by Inc
};

} // namespace quotaro
