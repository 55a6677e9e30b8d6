#pragma once

#include <QByteArrayView>
#include <QString>

class QImage;

namespace quotaro {

// Why a call of the system failed, as one German sentence for a message: the
// full disk and the missing right by name, anything else with its errno name.
QString Systemfehlergrund(int Fehlernummer);

// The one way every program of Quotaro saves a file. The content goes into a
// temporary file in the same folder; every write, the flush and fsync are
// checked, and only then is the temporary file renamed over the old one. So
// a full disk, a quota or a crash at any moment leaves the old file as it
// was; a failure removes the temporary file, only a crash or a power cut
// leaves it (.quotaro-PID-N.tmp). A link is followed to the file it names; a
// target that is no plain file (a device such as /dev/full, a file of /proc
// or /sys, a folder) or that may not be written is refused. A file that is
// replaced keeps its permissions, but it is a new file: hard links to the
// old one keep the old content, and its owner becomes the writer. Returns an
// empty string when the file is safely on disk, otherwise the German message
// that names the file and the reason.
QString SchreibeDatei(const QString& Pfad, QByteArrayView Inhalt);

// The same for what only its owner may read (a private key): the file has
// mode 0600 from its creation on, also where it replaces another.
QString SchreibeGeheimeDatei(const QString& Pfad, QByteArrayView Inhalt);

// The picture as a PNG file, saved the same way.
QString SchreibePng(const QString& Pfad, const QImage& Bild);

} // namespace quotaro
