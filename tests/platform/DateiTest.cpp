#include "platform/Datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quotaro;

namespace {

QByteArray Inhalt(const QString& Datei)
{
    QFile f(Datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unlesbar)");
}

mode_t Modus(const QString& Datei)
{
    struct stat s {};
    return ::stat(QFile::encodeName(Datei).constData(), &s) == 0 ? s.st_mode & 07777 : 0;
}

// Nothing but the files the test made itself: no temporary file stays.
QStringList Eintraege(const QTemporaryDir& Ordner)
{
    return QDir(Ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(SchreibeDatei, ANewFileGetsItsContentAndTheUsualPermissions)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("neu.csv");
    const mode_t maske = ::umask(022);
    EXPECT_EQ(SchreibeDatei(datei, "a;b\r\n"), QString());
    ::umask(maske);
    EXPECT_EQ(Inhalt(datei), "a;b\r\n");
    EXPECT_EQ(Modus(datei), 0644u);
    EXPECT_EQ(Eintraege(ordner), QStringList{"neu.csv"});
}

TEST(SchreibeDatei, AReplacedFileKeepsItsPermissionsAndALinkItsTarget)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("alt.pdf");
    const QString verweis = ordner.filePath("verweis.pdf");
    ASSERT_EQ(SchreibeDatei(datei, "alt"), QString());
    ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(datei, verweis));

    EXPECT_EQ(SchreibeDatei(verweis, "neu"), QString());
    EXPECT_EQ(Inhalt(datei), "neu");
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
    EXPECT_EQ(Modus(datei), 0600u);
    EXPECT_EQ(SchreibeDatei(datei, QByteArray()), QString());
    EXPECT_EQ(Inhalt(datei), QByteArray());
    EXPECT_EQ(Eintraege(ordner), (QStringList{"alt.pdf", "verweis.pdf"}));
}

TEST(SchreibeGeheimeDatei, NewOrReplacingTheFileIsTheOwnersAloneWhateverTheUmask)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("schluessel.pem");
    const mode_t maske = ::umask(0);
    EXPECT_EQ(SchreibeGeheimeDatei(datei, "geheim"), QString());
    EXPECT_EQ(Modus(datei), 0600u);
    ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0644), 0);
    EXPECT_EQ(SchreibeGeheimeDatei(datei, "neu"), QString());
    ::umask(maske);
    EXPECT_EQ(Modus(datei), 0600u);
    EXPECT_EQ(Inhalt(datei), "neu");
    EXPECT_EQ(Eintraege(ordner), QStringList{"schluessel.pem"});
}

TEST(SchreibeDatei, TargetsThatAreNoPlainFileAreRefusedWithTheirReason)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner"));
    ASSERT_TRUE(QFile::link(ordner.filePath("fehlt.csv"), ordner.filePath("ins-leere.csv")));
    const QString geraet = QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Datei des "
                                          "Systems.");
    struct Fall {
        QString pfad, grund;
    };
    const Fall faelle[] = {
        {"/dev/full", geraet},
        {"/dev/null", geraet},
        {"/proc/version", geraet},
        {"/proc/neu.csv", QStringLiteral("Das ist ein Ordner des Systems.")},
        {ordner.filePath("ordner"), QStringLiteral("Das ist ein Ordner.")},
        {ordner.filePath("fehlt/neu.csv"), QStringLiteral("Den Ordner gibt es nicht.")},
        {ordner.filePath("ins-leere.csv"), QStringLiteral("Die Verknüpfung zeigt auf keine Datei.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        EXPECT_EQ(SchreibeDatei(f.pfad, "x"),
                  QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(f.pfad, f.grund));
    }
    EXPECT_EQ(Inhalt("/proc/version").left(5), "Linux");
    EXPECT_EQ(Eintraege(ordner), (QStringList{"ins-leere.csv", "ordner"}));
    EXPECT_EQ(SchreibeDatei(QString(), "x"), QStringLiteral("Es ist kein Dateiname angegeben."));
}

// The folder may be written, the file not: renaming over it would replace it.
// As root, whom no permission stops, the tool runs as nobody.
TEST(SchreibeDatei, AFileThatMayNotBeWrittenIsKept)
{
    QTemporaryDir ordner;
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 0777), 0);
    const QString datei = ordner.filePath("geschuetzt.png");
    ASSERT_EQ(SchreibeDatei(datei, "alt"), QString());
    ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0444), 0);
    const bool root = ::geteuid() == 0;
    const auto starte = [root](QProcess& p, QStringList aufruf) {
        aufruf.prepend(QStringLiteral(QUOTARO_CLI));
        if (root)
            aufruf = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + aufruf;
        p.start(root ? QStringLiteral("setpriv") : aufruf.takeFirst(), aufruf);
        return p.waitForFinished(60000);
    };
    if (root) {
        QProcess probe;
        if (!starte(probe, {"--version"}) || probe.exitCode() != 0)
            GTEST_SKIP() << "nobody cannot run the tool where this build lies";
    }
    QProcess p;
    ASSERT_TRUE(starte(p, {"render", "-o", datei, "x"}));
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError())
                    .contains(QStringLiteral("Die Datei ist schreibgeschützt. Die bisherige Datei ist unverändert.")));
    EXPECT_EQ(Inhalt(datei), "alt");
    EXPECT_EQ(Eintraege(ordner), QStringList{"geschuetzt.png"});
}
