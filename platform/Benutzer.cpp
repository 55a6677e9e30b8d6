/*
 * Looks up the name of the effective user id, not the real one, in the passwd database.
 */
#include "platform/Benutzer.h"

#include <pwd.h>
#include <unistd.h>

namespace quotaro {

std::optional<QString> LoginName()
{
    const passwd* pw = getpwuid(geteuid());
    if (!pw || !pw->pw_name || !*pw->pw_name)
        return std::nullopt;
    return QString::fromLocal8Bit(pw->pw_name);
}

} // namespace quotaro
