/*
 * Converts between Qt's and chrono's dates and times field by field, applying no zone offset; the
 * conversions of moments build on those of dates.
 */
#include "platform/Zeitwandel.h"

namespace quotaro {

std::chrono::local_seconds Wandzeit(const QDateTime& Zeit)
{
    // Drops milliseconds: 10:15:30.900 becomes 10:15:30.
    return std::chrono::local_days(AlsTag(Zeit.date()))
           + std::chrono::seconds(Zeit.time().msecsSinceStartOfDay() / 1000);
}

QDateTime AlsQDateTime(std::chrono::local_seconds Zeit)
{
    // Rounding down keeps times before 1970 on their own day: -1 s is day -1 plus 86399 s, never a
    // negative time of day.
    const auto tag = std::chrono::floor<std::chrono::days>(Zeit);
    const auto sekunden = std::chrono::duration_cast<std::chrono::seconds>(Zeit - tag).count();
    return QDateTime(AlsQDate(std::chrono::year_month_day(tag)), QTime(0, 0).addSecs(static_cast<int>(sekunden)),
                     Qt::UTC);
}

std::chrono::year_month_day AlsTag(const QDate& Tag)
{
    return std::chrono::year(Tag.year()) / static_cast<unsigned>(Tag.month()) / static_cast<unsigned>(Tag.day());
}

QDate AlsQDate(std::chrono::year_month_day Tag)
{
    return QDate(static_cast<int>(Tag.year()), static_cast<int>(static_cast<unsigned>(Tag.month())),
                 static_cast<int>(static_cast<unsigned>(Tag.day())));
}

} // namespace quotaro
