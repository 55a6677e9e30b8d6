/*
 * Searches all zones Qt lists for backward clock changes around a day, and keeps each day's
 * answer, even an empty one, in a map shared by all callers.
 */
#include "platform/Zeitzonen.h"

#include "platform/Zeitwandel.h"

#include <QTimeZone>

#include <map>
#include <mutex>

namespace quotaro {

std::vector<std::pair<std::chrono::local_seconds, std::chrono::local_seconds>>
ZurueckgestellteUhren(std::chrono::year_month_day Tag)
{
    using TDoppelt = std::vector<std::pair<std::chrono::local_seconds, std::chrono::local_seconds>>;
    static std::mutex schutz;
    static std::map<long, TDoppelt> tage;
    // Held during the search too, so a second caller for the same day waits and then finds the
    // entry.
    const std::lock_guard<std::mutex> gesperrt(schutz);
    const long nummer = std::chrono::sys_days(Tag).time_since_epoch().count();
    auto tag = tage.find(nummer);
    if (tag != tage.end())
        return tag->second;
    static const std::vector<QTimeZone> zonen = [] {
        std::vector<QTimeZone> z;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
            z.emplace_back(id);
        return z;
    }();
    // No zone is a day or more away from UTC.
    const QDate datum = AlsQDate(Tag);
    const QDateTime von(datum.addDays(-2), QTime(0, 0), Qt::UTC);
    const QDateTime bis(datum.addDays(2), QTime(0, 0), Qt::UTC);
    TDoppelt doppelt;
    for (const QTimeZone& zone : zonen)
        for (const QTimeZone::OffsetData& wechsel : zone.transitions(von, bis)) {
            const int vorher = zone.offsetFromUtc(wechsel.atUtc.addSecs(-1));
            // Only a falling offset repeats times. In Berlin, a change at 01:00 UTC from 7200 s to
            // 3600 s gives 02:00 to 03:00; the shifted values stay labelled UTC, so Wandzeit reads
            // them unchanged.
            if (vorher > wechsel.offsetFromUtc)
                doppelt.emplace_back(Wandzeit(wechsel.atUtc.addSecs(wechsel.offsetFromUtc)),
                                     Wandzeit(wechsel.atUtc.addSecs(vorher)));
        }
    // The copy returned is made before the lock is released.
    return tage.emplace(nummer, std::move(doppelt)).first->second;
}

} // namespace quotaro
