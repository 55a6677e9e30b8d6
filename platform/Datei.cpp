#include "platform/Datei.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace quotaro {

namespace {

std::atomic<unsigned> Temporaerzahl{0};

// A file descriptor that is closed when it goes, unless it was closed and
// checked before.
class TDeskriptor {
public:
    explicit TDeskriptor(int Fd)
        : FFd(Fd)
    {
    }
    ~TDeskriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TDeskriptor(const TDeskriptor&) = delete;
    TDeskriptor& operator=(const TDeskriptor&) = delete;
    int Fd() const { return FFd; }
    // The close of a written file is the last place an error can show.
    bool Schliesse()
    {
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0;
    }

private:
    int FFd;
};

bool SchreibeAlles(int Fd, QByteArrayView Inhalt)
{
    const char* p = Inhalt.data();
    qsizetype rest = Inhalt.size();
    while (rest > 0) {
        const ssize_t n = ::write(Fd, p, static_cast<std::size_t>(rest));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        rest -= n;
    }
    return true;
}

// Files of /proc and /sys look like plain files but are the kernel's.
bool DateiDesSystems(const QByteArray& Pfad)
{
    struct statfs fs {};
    if (::statfs(Pfad.constData(), &fs) != 0)
        return false;
    return fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC;
}

} // namespace

QString Systemfehlergrund(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Der Datenträger ist voll.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Dort darf nicht geschrieben werden.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return QStringLiteral("Den Ordner gibt es nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("Das ist ein Ordner.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case EFBIG:
        return QStringLiteral("Die Datei wäre zu groß.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein- oder Ausgabefehler.");
    case EPIPE:
        return QStringLiteral("Der Empfänger hat sie geschlossen.");
    default: {
        const char* name = ::strerrorname_np(Fehlernummer);
        return QStringLiteral("Systemfehler %1.").arg(name ? QString::fromLatin1(name) : QString::number(Fehlernummer));
    }
    }
}

namespace {

QString Schreibe(const QString& Pfad, QByteArrayView Inhalt, bool Geheim)
{
    if (Pfad.isEmpty())
        return QStringLiteral("Es ist kein Dateiname angegeben.");
    bool alteDatei = false;
    const auto fehler = [&](const QString& Grund) {
        QString text = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(Pfad, Grund);
        if (alteDatei)
            text += QStringLiteral(" Die bisherige Datei ist unverändert.");
        return text;
    };

    QByteArray ziel = QFile::encodeName(Pfad);
    struct stat alt {};
    if (::lstat(ziel.constData(), &alt) == 0 && S_ISLNK(alt.st_mode)) {
        char aufgeloest[PATH_MAX];
        if (!::realpath(ziel.constData(), aufgeloest))
            return fehler(errno == ENOENT ? QStringLiteral("Die Verknüpfung zeigt auf keine Datei.")
                                          : Systemfehlergrund(errno));
        ziel = aufgeloest;
    }
    if (::stat(ziel.constData(), &alt) == 0) {
        if (S_ISDIR(alt.st_mode))
            return fehler(Systemfehlergrund(EISDIR));
        if (!S_ISREG(alt.st_mode) || DateiDesSystems(ziel))
            return fehler(QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Datei des "
                                         "Systems."));
        alteDatei = true;
        // The rename would replace a file that may not be written, as long
        // as its folder may.
        if (::access(ziel.constData(), W_OK) != 0)
            return fehler(errno == EACCES || errno == EPERM ? QStringLiteral("Die Datei ist schreibgeschützt.")
                                                            : Systemfehlergrund(errno));
    } else if (errno != ENOENT) {
        return fehler(Systemfehlergrund(errno));
    }

    const qsizetype schnitt = ziel.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
    if (DateiDesSystems(ordner))
        return fehler(QStringLiteral("Das ist ein Ordner des Systems."));

    // A name of our own in the same folder, so that the rename cannot cross
    // file systems, and short, so that it fits where the file's name does;
    // O_EXCL never takes over another's file.
    QByteArray temporaer;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temporaer =
            ordner + "/.quotaro-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(++Temporaerzahl) + ".tmp";
        fd = ::open(temporaer.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Geheim ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fehler(Systemfehlergrund(errno));
    TDeskriptor datei(fd);
    const auto abbruch = [&](int Fehlernummer) {
        ::unlink(temporaer.constData());
        return fehler(Systemfehlergrund(Fehlernummer));
    };
    // A secret is the owner's alone before its first byte is written, whatever
    // the old file allowed or the umask leaves.
    if (Geheim ? ::fchmod(fd, 0600) != 0 : alteDatei && ::fchmod(fd, alt.st_mode & 07777) != 0)
        return abbruch(errno);
    if (!SchreibeAlles(fd, Inhalt) || ::fsync(fd) != 0)
        return abbruch(errno);
    if (!datei.Schliesse())
        return abbruch(errno);
    if (::rename(temporaer.constData(), ziel.constData()) != 0)
        return abbruch(errno);
    // The rename itself lasts once the folder is on disk; the content is
    // already, so a failure here loses nothing.
    const int ordnerFd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return {};
}

} // namespace

QString SchreibeDatei(const QString& Pfad, QByteArrayView Inhalt) { return Schreibe(Pfad, Inhalt, false); }

QString SchreibeGeheimeDatei(const QString& Pfad, QByteArrayView Inhalt) { return Schreibe(Pfad, Inhalt, true); }

QString SchreibePng(const QString& Pfad, const QImage& Bild)
{
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!Bild.save(&puffer, "PNG"))
        return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Das Bild lässt sich nicht als PNG "
                              "setzen.")
            .arg(Pfad);
    return SchreibeDatei(Pfad, png);
}

} // namespace quotaro
