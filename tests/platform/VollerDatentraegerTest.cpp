// Every path that saves a file, on a disk that is full. The test runs in a
// mount namespace of its own (ctest starts it through `unshare`), where it
// mounts a small tmpfs and fills it to the last block.
#include "arbeitsblatt/Arbeitsblatt.h"
#include "lehrer/modell/Ergebnistabelle.h"
#include "lehrer/modell/Pruefungsentwurf.h"
#include "platform/Datei.h"
#include "support/Zahltext.h"
#include "tests/common/CliLauf.h"
#include "tests/common/Klasse.h"
#include "verlauf/Verlauf.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>

using namespace quotaro;

namespace {

// Written by SetUp() into each target file and compared again by AltesBleibt(). Both sides take
// the bytes up to the terminating zero, so the umlaut is compared in the encoding of this source
// file.
constexpr char AlterInhalt[] = "Der Inhalt von gestern, den nichts zerstören darf.\n";

class VollerDatentraeger : public ::testing::Test {
protected:
    // The order matters: mount first, or the files land in the folder underneath; then the old
    // files, while there are blocks for them; then the filler; and last the listing, which
    // therefore contains the filler too.
    void SetUp() override
    {
        ASSERT_TRUE(FOrdner.isValid());
        FPunkt = FOrdner.path();
        if (::mount("tmpfs", QFile::encodeName(FPunkt).constData(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "no tmpfs can be mounted here (errno " << errno << "); run under unshare -rm";
        // Set after the mount has succeeded, because googletest calls TearDown() even when SetUp()
        // skipped or failed, and then there is nothing to unmount.
        FGemountet = true;
        for (const char* name : {"alt.csv", "alt.pdf", "zettel.pdf", "blatt.pdf", "formel.png"})
            ASSERT_EQ(SchreibeDatei(Pfad(name), AlterInhalt), QString());
        Fuelle();
        FVorher = Eintraege();
    }
    // The rest of the disk, to its last block.
    void Fuelle()
    {
        QFile fueller(Pfad("fueller"));
        ASSERT_TRUE(fueller.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // QFile buffers, so write() alone can report success on a full disk. The flush() hands
        // each 4096-byte block to the file system and ends the loop when that refuses it.
        while (fueller.write(block) == block.size() && fueller.flush()) {
        }
    }
    void TearDown() override
    {
        // MNT_DETACH unmounts even if a file is still open there. It has to happen before FOrdner
        // is destroyed, since its destructor removes the folder that served as mount point.
        if (FGemountet)
            ::umount2(QFile::encodeName(FPunkt).constData(), MNT_DETACH);
    }

    QString Pfad(const char* Name) const { return FPunkt + u'/' + QString::fromUtf8(Name); }
    QStringList Eintraege() const
    {
        // Hidden and system entries count as well, so that a temporary file with a leading dot,
        // left by a failed save, shows up in the comparison.
        return QDir(FPunkt).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The old file is there byte for byte and nothing was left beside it.
    void AltesBleibt(const char* Name)
    {
        // A failed ASSERT in here leaves this helper and not the calling test, which goes on with
        // its next case.
        QFile f(Pfad(Name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(AlterInhalt));
        EXPECT_EQ(Eintraege(), FVorher);
    }

    QTemporaryDir FOrdner;
    QString FPunkt;
    bool FGemountet = false;
    QStringList FVorher;
};

TEST_F(VollerDatentraeger, EveryFileOfTheDeskAndTheWorksheetsKeepsItsOldContent)
{
    TErgebnistabelle tabelle;
    ASSERT_EQ(tabelle.FuegeTextHinzu(klasse::Text()), QString());
    TArbeitsblattOptionen blatt;
    blatt.Arten = *OptionenAusBuchstaben("WGP");
    blatt.Anzahl = 6;
    blatt.Saat = 7;
    struct Fall {
        const char* datei;
        std::function<QString(const QString&)> speichere;
    };
    // The lambdas hold tabelle and blatt by reference; both live in this test body and outlast the
    // array. Each file named here must be among those SetUp() creates, or AltesBleibt() finds
    // nothing to open.
    const Fall faelle[] = {
        {"alt.csv", [&](const QString& d) { return tabelle.SpeichereCsv(d); }},
        {"alt.pdf", [&](const QString& d) { return tabelle.SpeicherePdf(d); }},
        {"zettel.pdf", [](const QString& d) { return SpeichereZettel(klasse::Code(), d); }},
        {"blatt.pdf", [&](const QString& d) { return TArbeitsblatt(blatt).SchreibePdf(d); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(f.speichere(Pfad(f.datei)),
                  QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Der Datenträger ist voll. Die "
                                 "bisherige Datei ist unverändert.")
                      .arg(Pfad(f.datei)));
        AltesBleibt(f.datei);
    }
    // With room again, the same paths save.
    ASSERT_TRUE(QFile::remove(Pfad("fueller")));
    // The same calls succeed once the filler is gone, which shows that the missing space caused
    // the errors above and not the arguments.
    for (const Fall& f : faelle)
        EXPECT_EQ(f.speichere(Pfad(f.datei)), QString()) << f.datei;
}

TEST_F(VollerDatentraeger, TheToolEndsWithStatus3AndKeepsTheOldFile)
{
    struct Fall {
        const char* datei;
        QStringList argumente;
    };
    const Fall faelle[] = {
        {"formel.png", {"render", "-o", Pfad("formel.png"), "\\frac{1}{2}"}},
        {"blatt.pdf", {"worksheet", "--kinds", "WGP", "--count", "4", "--seed", "1", "-o", Pfad("blatt.pdf")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const test::CliLauf lauf = test::RunCli(f.argumente);
        EXPECT_EQ(lauf.status, 3);
        EXPECT_TRUE(lauf.err.contains(QStringLiteral("Der Datenträger ist voll. Die bisherige Datei ist unverändert.")))
            << lauf.err.toStdString();
        AltesBleibt(f.datei);
    }
}

// The disk fills at any point of a write: with no block left the first
// statement fails, with a few the journal or the commit does.
TEST_F(VollerDatentraeger, TheHistoryKeepsItsAnswersUntilThereIsRoomAgain)
{
    // Builds the answer from i alone, so the loop at the end can build it a second time and
    // compare it with what was read.
    const auto antwort = [](int i) {
        TAntwort a;
        a.Zeit = QDateTime(QDate(2026, 12, 7), QTime(9, 0).addSecs(i));
        a.Ergebnis = LsgRichtig;
        a.Aufgabe.Vorgabe = {aaFindeW0, 3, 4, 1.0 + i, "kg", 1};
        // Long words, so that the answers outgrow the blocks left.
        a.Aufgabe.Aufgabenstellung = "\\text{Aufgabe " + GanzzahlText(i) + std::string(400, '.') + "}";
        return a;
    };
    // 120 texts of more than 400 bytes are over 48000 bytes, while the largest value of frei
    // leaves 8 * 4096 = 32768.
    constexpr int Anzahl = 120;
    for (const int frei : {0, 1, 2, 4, 8}) {
        SCOPED_TRACE(frei);
        ASSERT_TRUE(QFile::remove(Pfad("fueller")));
        QFile::remove(Pfad("verlauf.sqlite"));
        TVerlauf verlauf(Pfad("verlauf.sqlite"));
        ASSERT_TRUE(verlauf.Speichere(antwort(0)));
        Fuelle();
        QFile fueller(Pfad("fueller"));
        // Shortening the filler gives back frei blocks: with 4 it loses 16384 bytes. The max keeps
        // the size from going negative.
        ASSERT_TRUE(fueller.resize(std::max<qint64>(0, fueller.size() - qint64{frei} * 4096)));
        // Enough to need pages the disk does not have.
        for (int i = 1; i <= Anzahl; ++i)
            ASSERT_TRUE(verlauf.Speichere(antwort(i))) << i;
        EXPECT_TRUE(verlauf.Offen());
        EXPECT_EQ(verlauf.Stau(), TVerlaufStau::Voll);
        EXPECT_GT(verlauf.Wartende(), 0);
        ASSERT_TRUE(QFile::remove(Pfad("fueller")));
        EXPECT_TRUE(verlauf.SchreibeWartende());
        // A second object on the same file reads what reached the disk, not what the first one may
        // still hold in memory.
        TVerlauf wieder(Pfad("verlauf.sqlite"));
        const std::optional<std::vector<TAntwort>> gelesen = wieder.Antworten();
        ASSERT_TRUE(gelesen);
        // Answer 0 was saved before the disk filled, and 1 to 120 after it, so 121 are expected,
        // in the order they were given.
        ASSERT_EQ(gelesen->size(), static_cast<std::size_t>(Anzahl + 1));
        for (int i = 0; i <= Anzahl; ++i)
            EXPECT_EQ((*gelesen)[static_cast<std::size_t>(i)].Aufgabe.Aufgabenstellung,
                      antwort(i).Aufgabe.Aufgabenstellung);
        // Puts the filler back, because the next round begins by removing it and asserts that this
        // works.
        Fuelle();
    }
}

TEST_F(VollerDatentraeger, AReadOnlyDiskIsNamed)
{
    // Without the filler a full disk cannot be the reason for the refusal; what remains is the
    // read-only mount.
    ASSERT_TRUE(QFile::remove(Pfad("fueller")));
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(FPunkt).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    // The listing from SetUp() still names the filler, so AltesBleibt() would fail without a new
    // one.
    FVorher = Eintraege();
    EXPECT_EQ(SchreibeDatei(Pfad("alt.csv"), "neu"),
              QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Der Datenträger ist schreibgeschützt. Die "
                             "bisherige Datei ist unverändert.")
                  .arg(Pfad("alt.csv")));
    AltesBleibt("alt.csv");
}

} // namespace

int main(int argc, char** argv)
{
    // The PDF pages need the faces, and so a QGuiApplication.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
