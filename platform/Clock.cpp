/*
 * Hands out one replaceable clock, which is not owned and must outlive its installation.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>

namespace quotaro {
namespace {

TClock* installed = nullptr;

const QElapsedTimer& processTimer()
{
    // The timer starts at the first reading, not at program start, so only differences between
    // readings mean anything.
    static const QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

} // namespace

qint64 TClock::monotonicMs() const { return processTimer().elapsed(); }

QDateTime TClock::now() const { return QDateTime::currentDateTime(); }

TClock& TClock::current()
{
    static TClock system;
    return installed ? *installed : system;
}

void TClock::install(TClock* clock) { installed = clock; }

} // namespace quotaro
