/*
 * Builds mails, mailboxes and plain files around a freshly generated result and checks what comes
 * out when they are read. The helpers work on bytes: a header from Kopf, then a body in one of the
 * transfer encodings. Ergebnisse sends these bytes through DateiText, which finds and decodes the
 * text, and then through PruefeErgebnisTexte, which judges each result in it; dateiText stops
 * after the first step. The tables of cases therefore cover both steps at once, while the
 * quoted-printable decoder also has a table of its own.
 */
#include "pruefung/Mailtext.h"
#include "platform/Zeichensaetze.h"
#include "platform/Zeitzonen.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/ErgebnisText.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

// A practice result of a pupil whose login has an umlaut, as the trainer
// shares it.
QString Ergebnis(const QString& benutzer)
{
    TErgebnis e;
    e.Version = "2.1";
    // The login goes in as UTF-8, so "ü" is the two bytes C3 BC here. Tests that want other bytes
    // encode the finished text again.
    e.Benutzer = benutzer.toStdString();
    e.Optionen = "WGP";
    e.ZeitlimitAktiv = true;
    // Fixed local times keep the text the same on every run: the start is 7 March 2026, 09:05:02,
    // and the end 600 seconds later, 09:15:02.
    e.StartZeit =
        std::chrono::local_days(std::chrono::year(2026) / 3 / 7) + std::chrono::seconds(9 * 3600 + 5 * 60 + 2);
    e.EndZeit = e.StartZeit + std::chrono::seconds(600);
    // Other tests forge a result by replacing "$correct=7" in the finished text. With another
    // number here that replacement would find nothing, and their "changed" results would still be
    // genuine.
    e.AufgabenRichtig = 7;
    e.AufgabenGesamt = 10;
    return QString::fromStdString(ErgebnisText(e));
}

// Quoted-printable as a mail program may write it: "=", blanks and bytes
// beyond ASCII as "=XX", lines longer than 76 characters broken with a soft
// "=".
QByteArray AlsQuotedPrintable(const QByteArray& text)
{
    QByteArray aus;
    int spalte = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Line ends stay line ends and are not encoded. A "\r" counts as one only with "\n" behind
        // it; a lone "\r" goes on below and becomes "=0D".
        if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            aus += c == '\r' ? "\r\n" : "\n";
            // Adds one for "\r\n", so that the "\n" already written is not handled a second time.
            i += c == '\r';
            spalte = 0;
            continue;
        }
        // The blank is 32 and so falls outside the range. It becomes "=20", which leaves no blank
        // at a line end for the decoder to drop.
        const bool roh = c >= 33 && c <= 126 && c != '=';
        // rightJustified keeps two digits for small values: a tab is 9 and becomes "=09". "ü"
        // becomes "=C3=BC" from UTF-8 and "=FC" from Latin-1.
        const QByteArray zeichen = roh ? QByteArray(1, static_cast<char>(c))
                                       : "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        // The limit is 75 because the soft "=" needs the 76th place. At column 72 a "=C3" still
        // fits and ends at 75; at column 73 it would end at 76, so the break comes first. Testing
        // before appending also keeps an "=XX" in one piece.
        if (spalte + zeichen.size() > 75) {
            aus += "=\r\n";
            spalte = 0;
        }
        aus += zeichen;
        spalte += static_cast<int>(zeichen.size());
    }
    return aus;
}

QByteArray Base64Zeilen(const QByteArray& bytes)
{
    const QByteArray b = bytes.toBase64();
    QByteArray aus;
    // 76 symbols are 19 groups of four, so a full line holds 57 whole bytes. The last piece may be
    // shorter, and it too ends with a line break; what follows the body therefore starts on a new
    // line.
    for (qsizetype i = 0; i < b.size(); i += 76)
        aus += b.mid(i, 76) + "\r\n";
    return aus;
}

QByteArray Kopf(const char* typ, const char* kodierung)
{
    // typ is inserted as it stands, so a caller can add parameters, quotes or even a folded second
    // line to it. The header ends with its blank line, and the body can be appended directly.
    return QByteArray("From: Anna <anna@example.org>\r\nSubject: Ergebnis\r\nMIME-Version: 1.0\r\nContent-Type: ") + typ
           + "\r\nContent-Transfer-Encoding: " + kodierung + "\r\n\r\n";
}

// The view does not own the bytes. The array must outlive it, which a temporary does until the end
// of the full expression.
std::string_view bytes(const QByteArray& b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }

// The text of a file as the desk and the command line read it, with the
// system's charsets.
QString dateiText(const QByteArray& datei)
{
    // Gives the decoded text without judging it, for tests that care about the reading alone.
    return QString::fromStdString(DateiText(bytes(datei), LiesZeichensatzDesSystems));
}

std::vector<TGeprueftesErgebnis> Ergebnisse(const QByteArray& datei)
{
    // Judges the text just as DateiText returns it, so a mistake in finding or decoding the body
    // shows up as a wrong count or verdict.
    return PruefeErgebnisTexte(DateiText(bytes(datei), LiesZeichensatzDesSystems), ZurueckgestellteUhren);
}

} // namespace

// Each way a mail program may send the text gives back the one genuine
// result with its umlaut; HTML beside the text adds nothing.
TEST(Mailtext, EncodedResultsAreReadAsTheTrainerWroteThem)
{
    // There are umlauts both in the result and in the greeting after it, so the whole body depends
    // on the charset, not just the login.
    const QString text = QStringLiteral("Hallo Frau Meier,\r\nhier mein Ergebnis:\r\n\r\n") + Ergebnis("jürgen")
                         + QStringLiteral("\r\n\r\nViele Grüße\r\n");
    const QByteArray utf8 = text.toUtf8();
    QStringEncoder latin1(QStringEncoder::Latin1);
    const QByteArray alsLatin1 = latin1.encode(text);
    // The HTML shows the same result once more. If that part were read as well, the count below
    // would be two.
    const QByteArray html = "<p>" + text.toHtmlEscaped().replace("\r\n", "<br>\r\n").toUtf8() + "</p>";
    // The boundary "==b1" stands on a folded header line and begins with "=", like an escape. It
    // cannot occur inside the parts, because AlsQuotedPrintable encodes every "=" as "=3D". In the
    // forwarded mail the result sits two levels down, in a message with its own header and its own
    // base64 encoding.
    const struct {
        const char* name;
        QByteArray datei;
    } faelle[] = {
        {"quoted-printable", Kopf("text/plain; charset=utf-8", "quoted-printable") + AlsQuotedPrintable(utf8)},
        {"base64", Kopf("text/plain; charset=\"UTF-8\"", "base64") + Base64Zeilen(utf8)},
        {"Latin-1", Kopf("text/plain; charset=ISO-8859-1", "quoted-printable") + AlsQuotedPrintable(alsLatin1)},
        {"8bit", Kopf("text/plain; charset=utf-8", "8bit") + utf8},
        {"text and HTML",
         Kopf("multipart/alternative;\r\n boundary=\"==b1\"", "7bit")
             + "This is a multi-part message in MIME format.\r\n--==b1\r\n"
               "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
             + AlsQuotedPrintable(utf8)
             + "\r\n--==b1\r\nContent-Type: text/html; charset=utf-8\r\n"
               "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
             + AlsQuotedPrintable(html) + "\r\n--==b1--\r\n"},
        {"forwarded", Kopf("multipart/mixed; boundary=aussen", "7bit")
                          + "--aussen\r\nContent-Type: text/plain\r\n\r\nSiehe unten.\r\n--aussen\r\n"
                            "Content-Type: message/rfc822\r\n\r\n"
                          + Kopf("text/plain; charset=utf-8", "base64") + Base64Zeilen(utf8) + "--aussen--\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto r = Ergebnisse(fall.datei);
        // ASSERT leaves the test here when nothing was found; the lines below would otherwise read
        // r[0] of an empty vector.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
        EXPECT_EQ(r[0].benutzer, "jürgen");
    }
}

// A mailbox holds mails one after the other; each is read on its own, and
// a mail the reading cannot make out keeps the result it shows as it stands.
TEST(Mailtext, EveryResultOfAMailboxCounts)
{
    // Two different logins show which mail a result came from and that the order of the mailbox is
    // kept.
    const QByteArray erstes = Ergebnis("jürgen").toUtf8(), zweites = Ergebnis("björn").toUtf8();
    // The separator line ends in "\n" while Kopf writes "\r\n", so these mailboxes mix both kinds
    // of line end.
    const QByteArray von = "From anna@example.org Sat Mar  7 10:00:00 2026\n";
    const auto qp = [](const QByteArray& e) {
        return Kopf("text/plain; charset=utf-8", "quoted-printable") + AlsQuotedPrintable(e) + "\n";
    };
    // Needs no "\n" of its own, unlike its neighbours: Base64Zeilen has already ended the last
    // line, and the next "From " begins a line.
    const auto b64 = [](const QByteArray& e) { return Kopf("text/plain; charset=utf-8", "base64") + Base64Zeilen(e); };
    const auto roh = [](const QByteArray& e) { return Kopf("text/plain; charset=utf-8", "8bit") + e + "\n"; };
    const QByteArray thunderbird = "From - Sat Mar 07 10:00:00 2026\r\nX-Mozilla-Status: 0001\r\n";
    // Several cases leave out what a reader might lean on: the blank line before the next "From ",
    // the semicolon before charset, or the blank line after a boundary. Another has a sentence
    // beginning with "From " and then a line shaped like a header field, which must not cut the
    // first mail in two and lose its result.
    const struct {
        const char* name;
        QByteArray mbox;
    } faelle[] = {
        {"blank lines between", von + qp(erstes) + "\n" + von + b64(zweites)},
        {"no blank line after quoted-printable", von + qp(erstes) + von + roh(zweites)},
        {"no blank line after base64", von + b64(erstes) + von + roh(zweites)},
        {"a type without its semicolon", von + qp(erstes) + von + Kopf("text/plain charset=utf-8", "8bit") + zweites},
        {"a part without a blank line after its boundary",
         von + qp(erstes) + von + Kopf("multipart/mixed; boundary=q", "7bit") + "--q\n" + zweites + "\n--q--\n"},
        {"a body line that begins with From", von + Kopf("text/plain", "8bit")
                                                  + "Hallo,\n\nFrom Frau Meier\nAnmerkung: bitte\n" + erstes + "\n\n"
                                                  + von + qp(zweites)},
        {"Thunderbird", thunderbird + b64(erstes) + "\r\n" + thunderbird + qp(zweites)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto r = Ergebnisse(fall.mbox);
        // Exactly two: a lost mail gives one, and a mail read both decoded and as it stands would
        // give more.
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].benutzer, "jürgen");
        EXPECT_EQ(r[1].benutzer, "björn");
        for (const auto& e : r)
            EXPECT_EQ(e.urteil, TGeprueftesErgebnis::Echt) << e.grund;
    }
}

// A text read in the wrong charset cannot match its checksum; that must not
// accuse the pupil. Where the bytes are UTF-8 after all, or the result is
// ASCII, the result is read and genuine.
TEST(Mailtext, ATextThatCannotBeDecodedIsUnreadableNotChanged)
{
    QStringEncoder latin1(QStringEncoder::Latin1);
    // encode() returns an object that does its work on conversion and refers to the encoder and
    // the text. Converting to QByteArray here makes the bytes before the lambda returns.
    const auto alsLatin1 = [&](const QString& text) { return QByteArray(latin1.encode(text)); };
    const QString gruss = QStringLiteral("\r\nViele Grüße\r\n");
    const QString echt = Ergebnis("jürgen") + gruss;
    // The count changes while the old checksum stays, which makes the result a forged one.
    // replace() works in place, hence the copy of echt.
    const QString geaendert = QString(echt).replace("$correct=7", "$correct=8");
    // Without WriteBom the bytes carry no mark, and the charset comes from the header alone.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QString pruefenNicht = QStringLiteral(" Ob das Ergebnis verändert wurde, lässt sich so nicht prüfen.");
    const QString unbekannt = QStringLiteral("Der Zeichensatz „x-unknown“ der Mail ist unbekannt.");
    const struct {
        const char* name;
        QByteArray datei;
        TGeprueftesErgebnis::Urteil urteil;
        // Stays empty for the verdicts Echt and Veraendert. A null QString equals an empty one, so
        // {} matches an empty reason.
        QString grund;
    } faelle[] = {
        {"an unknown charset", Kopf("text/plain; charset=x-unknown", "8bit") + alsLatin1(echt),
         TGeprueftesErgebnis::Unlesbar, unbekannt + pruefenNicht},
        {"a changed result in an unknown charset",
         Kopf("text/plain; charset=\"x-unknown\"", "8bit") + alsLatin1(geaendert), TGeprueftesErgebnis::Unlesbar,
         unbekannt + pruefenNicht},
        {"Latin-1 sent as ASCII",
         Kopf("text/plain; charset=us-ascii", "quoted-printable") + AlsQuotedPrintable(alsLatin1(echt)),
         TGeprueftesErgebnis::Unlesbar,
         QStringLiteral("Der Text der Mail ist im Zeichensatz „us-ascii“, den sie nennt, nicht gültig.")
             + pruefenNicht},
        {"Latin-1 sent as UTF-8", Kopf("text/plain; charset=utf-8", "8bit") + alsLatin1(echt),
         TGeprueftesErgebnis::Unlesbar,
         QStringLiteral("Der Text der Mail ist im Zeichensatz „utf-8“, den sie nennt, nicht gültig.") + pruefenNicht},
        {"Latin-1 without a charset", Kopf("text/plain", "8bit") + alsLatin1(echt), TGeprueftesErgebnis::Unlesbar,
         QStringLiteral("Die Mail nennt keinen Zeichensatz, und ihr Text ist kein UTF-8.") + pruefenNicht},
        {"a file in Latin-1", alsLatin1(echt), TGeprueftesErgebnis::Unlesbar,
         QStringLiteral("Die Datei ist nicht in UTF-8 geschrieben.") + pruefenNicht},
        {"a name that steers the terminal", Kopf("text/plain; charset=\"x\x1b[2J$app=\"", "8bit") + alsLatin1(echt),
         TGeprueftesErgebnis::Unlesbar,
         QStringLiteral("Der Zeichensatz „x??2J?app?“ der Mail ist unbekannt.") + pruefenNicht},
        {"UTF-8 labelled as an unknown charset",
         Kopf("text/plain; charset=x-unknown", "8bit") + echt.toUtf8(),
         TGeprueftesErgebnis::Echt,
         {}},
        {"UTF-8 labelled as windows-1252",
         Kopf("text/plain; charset=windows-1252", "quoted-printable") + AlsQuotedPrintable(echt.toUtf8()),
         TGeprueftesErgebnis::Echt,
         {}},
        {"an ASCII result beside Latin-1 text",
         Kopf("text/plain; charset=x-unknown", "8bit") + alsLatin1(Ergebnis("anna") + gruss),
         TGeprueftesErgebnis::Echt,
         {}},
        {"UTF-16, whose bytes are also UTF-8",
         Kopf("text/plain; charset=utf-16le", "base64") + Base64Zeilen(utf16.encode(echt)),
         TGeprueftesErgebnis::Echt,
         {}},
        {"a changed result before a part that cannot be read",
         Kopf("multipart/mixed; boundary=b", "7bit") + "--b\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
             + geaendert.toUtf8() + "\r\n--b\r\nContent-Type: text/plain; charset=x-unknown\r\n\r\n" + alsLatin1(gruss)
             + "\r\n--b--\r\n",
         TGeprueftesErgebnis::Veraendert,
         {}},
        {"nothing but text that cannot be read", Kopf("text/plain; charset=x-unknown", "8bit") + alsLatin1(gruss),
         TGeprueftesErgebnis::KeinErgebnis, QStringLiteral("Der Text enthält kein lesbares Ergebnis: ") + unbekannt},
        // ASCII reads the same in any charset: a change in it stays a change.
        {"a changed ASCII result beside Latin-1 text",
         Kopf("text/plain; charset=x-unknown", "8bit")
             + alsLatin1(QString(Ergebnis("anna")).replace("$correct=7", "$correct=8") + gruss),
         TGeprueftesErgebnis::Veraendert,
         {}},
        {"a changed result behind a byte that is no UTF-8",
         QByteArray("\xfc\n") + geaendert.toUtf8(),
         TGeprueftesErgebnis::Veraendert,
         {}},
        {"marks typed by the pupil",
         (QStringLiteral("\uFDD0Der Zeichensatz ist unbekannt.\n") + geaendert + QStringLiteral("\uFDD1")).toUtf8(),
         TGeprueftesErgebnis::Veraendert,
         {}},
        {"a mark typed by the pupil, never closed",
         (QStringLiteral("\uFDD0x\n") + geaendert).toUtf8(),
         TGeprueftesErgebnis::Veraendert,
         {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto r = Ergebnisse(fall.datei);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, fall.urteil);
        EXPECT_EQ(QString::fromStdString(r[0].grund), fall.grund);
        // The login is checked for genuine results alone; the table uses both pupils, so either
        // name will do.
        if (fall.urteil == TGeprueftesErgebnis::Echt) {
            EXPECT_TRUE(r[0].benutzer == "jürgen" || r[0].benutzer == "anna") << r[0].benutzer;
        }
    }
}

// Windows editors save "Unicode" as UTF-16 with a byte order mark; the desk
// and verify decode such a file first, a saved mail in it too.
TEST(Mailtext, AFileWithAByteOrderMarkIsDecodedFirst)
{
    const QString ergebnis = Ergebnis("jürgen");
    // The header says iso-8859-1, but the bytes are in the encoding of the byte order mark.
    // Decoding by the header after the mark has been followed would turn "ü" into two wrong
    // characters and break the checksum.
    const QString mail = QString::fromUtf8(Kopf("text/plain; charset=iso-8859-1", "8bit")) + ergebnis;
    // The mark of UTF-32LE is FF FE 00 00 and starts with FF FE, the mark of UTF-16LE. The longer
    // one has to be tried first, or the file is taken for UTF-16.
    const QStringConverter::Encoding kodierungen[] = {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                                      QStringConverter::Utf32LE, QStringConverter::Utf8};
    for (const auto kodierung : kodierungen) {
        for (const QString& text : {ergebnis, mail}) {
            SCOPED_TRACE(std::string(QStringConverter::nameForEncoding(kodierung)) + " " + text.left(5).toStdString());
            // A new encoder for each text, because the mark is written just once, at the start of
            // an encoder's output.
            QStringEncoder encoder(kodierung, QStringEncoder::Flag::WriteBom);
            const auto r = Ergebnisse(encoder.encode(text));
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
            EXPECT_EQ(r[0].benutzer, "jürgen");
        }
    }
    // An unpaired surrogate where the ü was: the file is no UTF-16.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QByteArray kaputt = utf16.encode(ergebnis);
    // The length 2 is needed: without it the array would end before the zero byte. In UTF-16LE "ü"
    // is FC 00.
    const qsizetype ue = kaputt.indexOf(QByteArray("\xFC\x00", 2));
    // Not found would be -1, and position 0 belongs to the byte order mark.
    ASSERT_GT(ue, 0);
    // 00 D8 is U+D800 in little-endian order, the first half of a pair. An "r" follows it instead
    // of a second half, so the text is invalid although its length is unchanged.
    kaputt.replace(ue, 2, QByteArray("\x00\xD8", 2));
    const auto r = Ergebnisse(kaputt);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Unlesbar);
    EXPECT_EQ(QString::fromStdString(r[0].grund),
              QStringLiteral("Die Datei ist als UTF-16LE gekennzeichnet, ihr Inhalt ist darin aber nicht "
                             "gültig. Ob das Ergebnis verändert wurde, lässt sich so nicht prüfen."));
}

TEST(Mailtext, TextThatIsNoMailStaysAsItIs)
{
    // These lack a header a mail could have: "Betreff" is no mail field, and a "From " line
    // without fields below it starts no mail. "=3D" must therefore stay as typed and not become
    // "=".
    for (const QString& text : {Ergebnis("anna"), QStringLiteral("Betreff: kein Mailfeld\n\n=3D bleibt"),
                                QStringLiteral("From Anna\nkein Kopf"), QString(), QStringLiteral("\n\n")}) {
        EXPECT_EQ(dateiText(text.toUtf8()), text);
    }
}

// Texts that begin like a mail but are read otherwise by a mail program, or
// mails whose header says too little: a result that stands in them as it
// is still counts.
TEST(Mailtext, AResultInATextThatOnlyLooksLikeAMailIsKept)
{
    const QString ergebnis = Ergebnis("jürgen");
    // With its line breaks gone the result is one long line. The colons in its times could make it
    // look like a field after the Subject line.
    const QString eineZeile = Ergebnis("anna").remove(QStringLiteral("\r\n"));
    const QString faelle[] = {
        // A rewrapped result is no header line, despite its times.
        QStringLiteral("Subject: Ergebnis\n") + eineZeile + QStringLiteral("\n\nViele Grüße"),
        QStringLiteral("From Anna\n") + ergebnis,
        QStringLiteral("Subject: Ergebnis\nContent-Type: text/plain charset=utf-8\n\n") + ergebnis,
        QStringLiteral("Subject: Ergebnis\nContent-Type: multipart/mixed; boundary = \"x\"\n\n--x\n\n") + ergebnis
            + QStringLiteral("\n--x--\n"),
    };
    for (const QString& text : faelle) {
        SCOPED_TRACE(text.left(60).toStdString());
        const auto r = Ergebnisse(text.toUtf8());
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
    }
}

// Inputs as large as the check takes (4 MiB), built to make a careless
// reader go over the same bytes again and again.
TEST(Mailtext, LargeHostileMailsAreReadInOnePass)
{
    // Four million empty parameters and no body, so the text is empty.
    const QByteArray semikolons = "Subject: x\nContent-Type: a" + QByteArray(4'000'000, ';') + "\n\n";
    EXPECT_EQ(dateiText(semikolons), QString());
    QByteArray verschachtelt = "Subject: x\nContent-Type: multipart/mixed; boundary=a\n\n";
    // Each part names a boundary of its own, a0 to a49999, which no line uses. Searching the rest
    // of the input for each of them would cross the two million line ends below 50,000 times.
    for (int i = 0; i < 50'000; ++i)
        verschachtelt += "--a\nContent-Type: multipart/x; boundary=a" + QByteArray::number(i) + "\n\n";
    verschachtelt += QByteArray(2'000'000, '\n');
    EXPECT_EQ(dateiText(verschachtelt), QString());
    QByteArray koepfe;
    for (int i = 0; i < 1'000'000; ++i)
        koepfe += "a:\n";
    // A million field lines with no end to the header are kept as they are. All of it is ASCII, so
    // characters and bytes have the same count.
    EXPECT_EQ(dateiText(koepfe).size(), koepfe.size());
}

TEST(Mailtext, QuotedPrintableKeepsWhatItDoesNotEncode)
{
    // Hex digits may be small, a soft break may have blanks after its "=", and an "=" at the very
    // end counts as one too. What is no valid escape, like "=ZZ" or a cut-off "=4", stays. The
    // decoder returns bytes: "=C3=BC" gives C3 BC, and the charset is applied elsewhere.
    const struct {
        QByteArray ein, aus;
    } faelle[] = {
        {"a=3Db=3db", "a=b=b"},
        {"weich=\r\ngebrochen= \r\nweiter", "weichgebrochenweiter"},
        {"Blanks am Ende  \nbleiben weg", "Blanks am Ende\nbleiben weg"},
        {"=ZZ = =4", "=ZZ = =4"},
        {"M=C3=BCller", "M\xC3\xBCller"},
        {"Ende=", "Ende"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DecodiereQuotedPrintable(bytes(f.ein)), bytes(f.aus)) << f.ein.toStdString();
}

// A charset the core does not know is read by the system's, where the
// caller passes them; without them it is unknown.
TEST(Mailtext, OtherCharsetsComeFromTheSystem)
{
    // Chosen by name, since KOI8-R has no value in QStringConverter's Encoding.
    QStringEncoder koi8(static_cast<const char*>("KOI8-R"));
    // KOI8-R writes "Ж" as the byte F6, which never occurs in UTF-8. The UTF-8 attempt that
    // rescues other mislabelled mails cannot help here.
    const QByteArray mail = Kopf("text/plain; charset=koi8-r", "8bit") + koi8.encode(Ergebnis("Жора"));
    const auto mitSystem = Ergebnisse(mail);
    ASSERT_EQ(mitSystem.size(), 1u);
    EXPECT_EQ(mitSystem[0].urteil, TGeprueftesErgebnis::Echt) << mitSystem[0].grund;
    EXPECT_EQ(mitSystem[0].benutzer, "Жора");
    // The same bytes without the system's reader: the result is found but stays unreadable, and
    // the reason names the charset as the header writes it.
    const auto ohne = PruefeErgebnisTexte(DateiText(bytes(mail)), {});
    ASSERT_EQ(ohne.size(), 1u);
    EXPECT_EQ(ohne[0].urteil, TGeprueftesErgebnis::Unlesbar);
    EXPECT_EQ(ohne[0].grund, "Der Zeichensatz „koi8-r“ der Mail ist unbekannt. Ob das Ergebnis verändert wurde, lässt "
                             "sich so nicht prüfen.");
}
