#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace quotaro {

// The one source of "now". Spans are measured on the monotonic reading, so a
// change of the wall clock or of daylight saving time cannot shorten or
// stretch them; the wall reading is only for showing start and end times.
class TClock {
public:
    virtual ~TClock() = default;
    virtual qint64 monotonicMs() const;
    virtual QDateTime now() const;

    // The clock every component asks; tests install their own.
    static TClock& current();
    static void install(TClock* clock); // nullptr restores the system clock
};

// A clock that moves only when told to (tests).
class TManualClock : public TClock {
public:
    qint64 mono = 0;
    QDateTime wall = QDateTime(QDate(2026, 1, 1), QTime(8, 0));

    qint64 monotonicMs() const override { return mono; }
    QDateTime now() const override { return wall; }
    void advance(qint64 ms)
    {
        mono += ms;
        wall = wall.addMSecs(ms);
    }
};

} // namespace quotaro
