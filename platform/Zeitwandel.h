#pragma once

#include <QDate>
#include <QDateTime>

#include <chrono>

namespace quotaro {

// Between Qt's dates and times and those of the domain, which are wall-clock
// readings without a zone. A moment's reading in its own zone, in whole
// seconds; and a reading back, held as UTC so that no zone of this computer
// shifts it (a time that the local clock skips stays as it was).
std::chrono::local_seconds Wandzeit(const QDateTime& Zeit);
QDateTime AlsQDateTime(std::chrono::local_seconds Zeit);

std::chrono::year_month_day AlsTag(const QDate& Tag);
QDate AlsQDate(std::chrono::year_month_day Tag);

} // namespace quotaro
