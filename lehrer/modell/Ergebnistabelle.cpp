/*
 * Collects result texts in one growing string and presents the checked results as a table model, a
 * CSV file and a PDF. Adding a text appends it to that string and checks the whole string again,
 * so row numbers and duplicate marks come from a single pass. The view and the PDF take their
 * cells from Zelle, the CSV most of its own; Zelle in turn builds on the small helpers for score,
 * duration and status. Grades are worked out when a cell is asked for, so a new grading key needs
 * no new check.
 */
#include "lehrer/modell/Ergebnistabelle.h"

#include "lehrer/modell/Csv.h"
#include "lehrer/modell/Pdfseite.h"
#include "platform/Datei.h"
#include "platform/Zeichensaetze.h"
#include "platform/Zeitwandel.h"
#include "platform/Zeitzonen.h"
#include "pruefung/Mailtext.h"
#include "tex/parser/TexParser.h"
#include "tex/parser/Vorlesetext.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>

#include <array>

namespace quotaro {

namespace {

// Indexed by Spalte in headerData and in the PDF, so the order must follow that enum. The texts
// are UTF-8 and need fromUtf8. Csv writes a header of its own.
constexpr std::array<const char*, TErgebnistabelle::Spaltenzahl> Kopf{
    "Nr.", "Name", "Benutzer", "Prüfung", "Start", "Dauer", "Richtig", "Prozent", "Note", "Status"};

bool Gelesen(const TGeprueftesErgebnis& e) { return e.urteil != TGeprueftesErgebnis::KeinErgebnis; }

// The counts of a result as it states them; nothing where they are unreadable.
std::optional<std::pair<int, int>> Zaehler(const TGeprueftesErgebnis& e)
{
    // The counts arrive as text. Demanding 0 <= r <= g and g > 0 means that later percentages have
    // no zero to divide by, and 12 of 10 counts as unreadable.
    bool ok1 = false, ok2 = false;
    const int r = QLocale::c().toInt(QString::fromStdString(e.richtig), &ok1);
    const int g = QLocale::c().toInt(QString::fromStdString(e.gesamt), &ok2);
    if (!Gelesen(e) || !ok1 || !ok2 || g <= 0 || r < 0 || r > g)
        return std::nullopt;
    return std::pair{r, g};
}

// The score in half points and its maximum: an exam whose code gives form
// slips points counts what the check of results gave; else the right answers.
std::optional<std::pair<int, int>> Punkte(const TGeprueftesErgebnis& e)
{
    // Seven right of ten gives 14 and 20. Where the exam has a rule for form slips and the check
    // found 15 half points, it is 15 and 20. A negative nachgeprueftHalbePunkte falls back to the
    // plain count.
    const auto z = Zaehler(e);
    if (!z)
        return std::nullopt;
    if (e.pruefung && e.pruefung->Formfehler != TFormfehlerPunkte::Keiner && e.nachgeprueftHalbePunkte >= 0)
        return std::pair{e.nachgeprueftHalbePunkte, 2 * z->second};
    return std::pair{2 * z->first, 2 * z->second};
}

QString Halbe(int halbe) { return QString::fromStdString(PunkteText(halbe)); }

QString Dauer(const TGeprueftesErgebnis& e, bool FuerTabelle)
{
    // A missing time, or an end before the start, leaves the cell empty rather than showing a
    // negative span.
    if (!e.startZeit || !e.endZeit || *e.endZeit < *e.startZeit)
        return {};
    const qint64 s = (*e.endZeit - *e.startZeit).count();
    // 3725 s gives 02:05 here and then 1:02:05, with " h" on the desk. 725 s becomes "12:05 min"
    // on the desk but 0:12:05 in the table. Minutes take one digit only on the desk below an hour,
    // as in "2:05 min".
    const QString mmss = QStringLiteral("%1:%2")
                             .arg((s / 60) % 60, FuerTabelle || s >= 3600 ? 2 : 1, 10, QLatin1Char('0'))
                             .arg(s % 60, 2, 10, QLatin1Char('0'));
    // A spreadsheet reads h:mm:ss as a span of time; 12:05 alone would be a time of day.
    if (FuerTabelle)
        return QString::number(s / 3600) + u':' + mmss;
    return s >= 3600 ? QString::number(s / 3600) + u':' + mmss + QStringLiteral(" h") : mmss + QStringLiteral(" min");
}

const QString Eingefuegt = QStringLiteral("eingefügt: Prüfsumme");

QString Statustext(const TGeprueftesErgebnis& e)
{
    // Asked before the verdict, so a text sent twice is reported as a copy whatever its verdict
    // is. The same name in the same exam matters only for a genuine result, further down.
    if (e.doppeltVon > 0)
        return QStringLiteral("doppelt: derselbe Text wie Nr. %1").arg(e.doppeltVon);
    switch (e.urteil) {
    case TGeprueftesErgebnis::Echt:
        if (e.nameDoppeltVon > 0)
            return QStringLiteral("doppelt: derselbe Name in derselben Prüfung wie Nr. %1").arg(e.nameDoppeltVon);
        // A pasted text proves its checksum, nothing more: only live
        // collection shows that a pupil sat the exam.
        return e.nichtPlausibel.empty()
                   ? Eingefuegt
                   : Eingefuegt + QStringLiteral(", nicht plausibel: ") + QString::fromStdString(e.nichtPlausibel);
    case TGeprueftesErgebnis::Veraendert:
        return QStringLiteral("nicht echt: Die Prüfsumme passt nicht zum Text, er wurde verändert.");
    case TGeprueftesErgebnis::Unmoeglich:
    case TGeprueftesErgebnis::AnderePruefung:
        return QStringLiteral("nicht echt: ") + QString::fromStdString(e.grund);
    case TGeprueftesErgebnis::Unlesbar:
        return QStringLiteral("nicht lesbar: ") + QString::fromStdString(e.grund);
    // Leaves the switch for the return below it, which would also catch a value that has no case
    // here.
    case TGeprueftesErgebnis::KeinErgebnis:
        break;
    }
    return QStringLiteral("kein Ergebnis: ") + QString::fromStdString(e.grund);
}

} // namespace

std::vector<TAntwortzeile> Antwortzeilen(const TGeprueftesErgebnis& e)
{
    std::vector<TAntwortzeile> zeilen;
    for (const TNachgepruefteAntwort& a : e.antworten) {
        TAntwortzeile z;
        z.Formel = QString::fromStdString(a.aufgabe);
        // A fresh parser for each answer, so nothing from the previous formula, or from one that
        // failed halfway, carries over.
        TTexParser formel;
        try {
            formel.parse(a.aufgabe);
            z.Aufgabe = QString::fromStdString(Vorlesetext(formel)).replace(u'\n', u' ');
        } catch (const EParseTexString&) {
            // A problem that does not parse is shown as its raw formula text; the other answers
            // are still listed.
            z.Aufgabe = QString::fromStdString(a.aufgabe);
        }
        z.Eingabe = QString::fromStdString(SichtbarerText(a.antwort));
        z.Loesung = QString::fromStdString(a.loesung);
        z.Richtig = a.richtig;
        // Right wins over a recorded slip; the slip is named only for an answer that was marked
        // wrong.
        z.Urteil = a.richtig      ? QStringLiteral("richtig")
                   : a.formfehler ? QStringLiteral("Formfehler: ") + QString::fromUtf8(FormfehlerText(*a.formfehler))
                                  : QStringLiteral("falsch");
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

TErgebnistabelle::TErgebnistabelle(QObject* parent)
    : QAbstractTableModel(parent)
{
}

QString TErgebnistabelle::FuegeTextHinzu(const QString& Text)
{
    if (Text.size() > Obergrenze)
        return QStringLiteral("Der Text ist größer als 4 MiB und wird nicht geprüft; die Ergebnisse einer ganzen "
                              "Klasse sind nur wenige Kilobyte groß.");
    // Each addition checks all of FText again, so the sum is limited as well: four times
    // Obergrenze is the 16 MiB of the message.
    if (FText.size() + Text.size() > 4 * Obergrenze)
        return QStringLiteral("Es sind schon mehr als 16 MiB Text geladen. Bitte die Tabelle speichern und "
                              "leeren, bevor weitere Ergebnisse dazukommen.");
    // This first check covers the new text alone and only decides whether it brings any result;
    // its rows are thrown away. all_of is true for an empty list too, so that case must be asked
    // before front() is read.
    const std::vector<TGeprueftesErgebnis> neu = PruefeErgebnisTexte(Text.toStdString(), ZurueckgestellteUhren);
    if (std::all_of(neu.begin(), neu.end(), [](const TGeprueftesErgebnis& e) { return !Gelesen(e); }))
        return neu.empty() ? QStringLiteral("Der Text enthält kein Ergebnis.")
                           : QString::fromStdString(neu.front().grund);
    // The new pass replaces every row, and marks may change on rows already shown, so views get a
    // reset instead of inserted rows.
    beginResetModel();
    FText += Text;
    // Keeps the last line of this text apart from the first line of the next.
    FText += u'\n';
    FErgebnisse = PruefeErgebnisTexte(FText.toStdString(), ZurueckgestellteUhren);
    endResetModel();
    // Sent after the reset has ended, so a receiver already sees the new rows. It carries the
    // added text alone, not FText.
    emit TextAufgenommen(Text);
    return {};
}

// Replaces the present contents instead of adding to them, and applies neither size limit.
void TErgebnistabelle::Lade(const QStringList& Texte)
{
    beginResetModel();
    FText.clear();
    // Joined just as FuegeTextHinzu does it, so loading the texts gives the same string as adding
    // them one by one to an empty table.
    for (const QString& t : Texte)
        FText += t + u'\n';
    FErgebnisse = FText.isEmpty() ? std::vector<TGeprueftesErgebnis>()
                                  : PruefeErgebnisTexte(FText.toStdString(), ZurueckgestellteUhren);
    endResetModel();
}

QString TErgebnistabelle::FuegeDateiHinzu(const QString& Pfad)
{
    const QString name = QFileInfo(Pfad).fileName();
    QFile datei(Pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: Die Datei kann nicht gelesen werden.").arg(name);
    // Asking for one byte more than allowed shows that a file is too large without reading all of
    // it.
    const QByteArray inhalt = datei.read(Obergrenze + 1);
    // A failed read can still return some bytes, so the error is asked before the contents are
    // used; otherwise a truncated file would pass as a small one.
    if (datei.error() != QFileDevice::NoError)
        return QStringLiteral("%1: Die Datei kann nicht gelesen werden.").arg(name);
    if (inhalt.size() > Obergrenze)
        return QStringLiteral("%1: Die Datei ist größer als 4 MiB; die Ergebnisse einer ganzen Klasse sind nur "
                              "wenige Kilobyte groß.")
            .arg(name);
    // The bytes are decoded first, then take the same way as pasted text, with its own limits and
    // refusals.
    const QString grund = FuegeTextHinzu(QString::fromStdString(DateiText(
        std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), LiesZeichensatzDesSystems)));
    return grund.isEmpty() ? QString() : name + QStringLiteral(": ") + grund;
}

// Text and results must go together: if FText stayed, the next addition would bring the old rows
// back. The grading key is kept.
void TErgebnistabelle::Leere()
{
    beginResetModel();
    FText.clear();
    FErgebnisse.clear();
    endResetModel();
}

QString TErgebnistabelle::SetzeNotenschluessel(const TNotenschluessel& Schluessel)
{
    QString grund = NotenschluesselFehler(Schluessel);
    if (!grund.isEmpty())
        return grund;
    FNotenschluessel = Schluessel;
    // Only the grade column depends on the key, so only its cells are announced. Without rows the
    // last index would be row -1, hence the test.
    if (!FErgebnisse.empty())
        emit dataChanged(index(0, Note), index(Anzahl() - 1, Note));
    return {};
}

// Ergebnis reads with at(), so a row outside the table throws std::out_of_range here and in Zelle.
bool TErgebnistabelle::Zaehlt(int Zeile) const
{
    const TGeprueftesErgebnis& e = Ergebnis(Zeile);
    // A result that cannot have been sat as it says gets no grade, nor does
    // practice: anyone can practise until a run goes well.
    return e.urteil == TGeprueftesErgebnis::Echt && e.doppeltVon == 0 && e.nichtPlausibel.empty() && e.pruefung;
}

QString TErgebnistabelle::Zelle(int Zeile, Spalte s) const
{
    const TGeprueftesErgebnis& e = Ergebnis(Zeile);
    // Worked out once for score, percentage and grade, so the three rest on the same numbers.
    const auto punkte = Punkte(e);
    switch (s) {
    case Nr:
        return QString::number(Zeile + 1);
    case Name:
        return e.name ? QString::fromStdString(SichtbarerText(*e.name)) : QString();
    case Benutzer:
        return QString::fromStdString(SichtbarerText(e.benutzer));
    case Pruefung:
        // Without a code the cell names the mode instead; a row that is no result stays empty.
        return !Gelesen(e)      ? QString()
               : e.code.empty() ? (e.pruefungsmodus ? QStringLiteral("Prüfungsmodus") : QStringLiteral("Übung"))
                                : QString::fromStdString(SichtbarerText(TextAnfang(e.code, 40)));
    case Start:
        return e.startZeit ? AlsQDateTime(*e.startZeit).toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
    case Dauer:
        // Qualified because inside the class Dauer means the column, which hides the function of
        // that name.
        return quotaro::Dauer(e, false);
    case Richtig:
        return punkte ? Halbe(punkte->first) + u'/' + Halbe(punkte->second) : QString();
    case Prozent:
        return punkte ? ProzentMitKomma(punkte->first, punkte->second) + QStringLiteral(" %") : QString();
    case Note:
        // Score and percentage still show for a result that does not count; only the grade is
        // withheld.
        return punkte && Zaehlt(Zeile) ? NotenText(Benote(FNotenschluessel, punkte->first, punkte->second)) : QString();
    case Status:
        return Statustext(e);
    case Spaltenzahl:
        break;
    }
    return {};
}

QByteArray TErgebnistabelle::Csv() const
{
    // Eleven columns where the table has ten: score and maximum stand apart here, while the desk
    // shows them as one cell with a slash.
    QString text =
        CsvZeile({QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Benutzer"), QStringLiteral("Prüfung"),
                  QStringLiteral("Start"), QStringLiteral("Dauer"), QStringLiteral("Richtig"), QStringLiteral("Gesamt"),
                  QStringLiteral("Prozent"), QStringLiteral("Note"), QStringLiteral("Status")});
    for (int z = 0; z < Anzahl(); ++z) {
        const TGeprueftesErgebnis& e = Ergebnis(z);
        const auto punkte = Punkte(e);
        // The order must match the header above. The percentage goes without its sign and the
        // duration as h:mm:ss, so a spreadsheet can calculate with them.
        text += CsvZeile({
            Zelle(z, Nr),
            Zelle(z, Name),
            Zelle(z, Benutzer),
            Zelle(z, Pruefung),
            Zelle(z, Start),
            quotaro::Dauer(e, true),
            punkte ? Halbe(punkte->first) : QString(),
            punkte ? Halbe(punkte->second) : QString(),
            punkte ? ProzentMitKomma(punkte->first, punkte->second) : QString(),
            Zelle(z, Note),
            Zelle(z, Status),
        });
    }
    return CsvDatei(text);
}

QString TErgebnistabelle::SpeichereCsv(const QString& Datei) const { return SchreibeDatei(Datei, Csv()); }

QString TErgebnistabelle::SpeicherePdf(const QString& Datei) const
{
    TPdfseite seite(QStringLiteral("Ergebnisse"), true);
    QPainter& p = seite.Maler();
    const QRectF r = seite.Satzspiegel();
    const QString schluessel =
        QStringLiteral("Notenschlüssel")
        + (FNotenschluessel.Art == TNotenart::Noten ? QString()
                                                    : QStringLiteral(" (") + NotenartText(FNotenschluessel.Art) + u')')
        + QStringLiteral(": ") + NotenschluesselText(FNotenschluessel)
        + QStringLiteral(". Benotet sind nur echte Ergebnisse.");
    // Shares of the width per column; the status takes what is left.
    constexpr std::array<qreal, Spaltenzahl> Anteile{0.04, 0.14, 0.1, 0.13, 0.1, 0.07, 0.06, 0.07, 0.04, 0.25};
    const QFont schrift = PdfSchrift(9, false);
    const QFont fett = PdfSchrift(9, true);
    const qreal hoehe = 16;
    // Starting at the bottom makes the first row overflow at once, so the first page gets its
    // header through the same branch as later pages.
    qreal y = r.bottom();
    // Draws one row at y and moves y down by its height; text(sp) supplies each cell, so header
    // and results share the layout.
    const auto zeile = [&](const auto& text, const QFont& f) {
        p.setFont(f);
        const QFontMetricsF m(f);
        qreal x = r.left();
        for (int sp = 0; sp < Spaltenzahl; ++sp) {
            // The shares add up to 1.00 and fill the width. The 4 units taken off each cell keep
            // neighbouring texts apart.
            const qreal b = Anteile[static_cast<std::size_t>(sp)] * r.width();
            const QString t = m.elidedText(text(sp), Qt::ElideRight, b - 4);
            p.drawText(QRectF(x, y, b - 4, hoehe), Qt::AlignLeft | Qt::AlignVCenter, t);
            x += b;
        }
        y += hoehe;
        p.setPen(QPen(Qt::gray, 0.5));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        // Back to black, or the next row's text would be drawn in the grey of the line.
        p.setPen(Qt::black);
    };
    const auto kopf = [&](int sp) { return QString::fromUtf8(Kopf[static_cast<std::size_t>(sp)]); };
    for (int z = 0; z < Anzahl(); ++z) {
        if (y + hoehe > r.bottom()) {
            // The first page is already there when the painter is; only later rows ask for
            // another.
            if (z > 0)
                seite.NeueSeite();
            y = r.top();
            // Title and grading key stand on the first page only; the column heads below are
            // repeated on each.
            if (z == 0) {
                y = seite.Absatz(QStringLiteral("Ergebnisse"), PdfSchrift(18, true), y) + 4;
                y = seite.Absatz(schluessel, PdfSchrift(10, false), y) + 10;
            }
            zeile(kopf, fett);
        }
        zeile([&](int sp) { return Zelle(z, static_cast<Spalte>(sp)); }, schrift);
    }
    // With no rows the loop drew nothing, not even the title, so this sentence is the whole page.
    if (Anzahl() == 0)
        seite.Absatz(QStringLiteral("Es sind keine Ergebnisse geladen."), PdfSchrift(12, false), r.top());
    return seite.Schliesse(Datei);
}

// A valid parent is a cell, and cells of a flat table have no children; the same goes for the
// columns.
int TErgebnistabelle::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Anzahl(); }

int TErgebnistabelle::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Spaltenzahl; }

QVariant TErgebnistabelle::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Anzahl())
        return {};
    const auto spalte = static_cast<Spalte>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Zelle(index.row(), spalte);
    case Qt::ToolTipRole:
        // The status can be a whole sentence that its column cuts off, so it alone is repeated as
        // a tooltip.
        return spalte == Status ? Zelle(index.row(), spalte) : QVariant();
    case Qt::TextAlignmentRole:
        return spalte == Nr || spalte == Richtig || spalte == Prozent || spalte == Note || spalte == Dauer
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TErgebnistabelle::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= Spaltenzahl
        || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return QString::fromUtf8(Kopf[static_cast<std::size_t>(section)]);
}

} // namespace quotaro
