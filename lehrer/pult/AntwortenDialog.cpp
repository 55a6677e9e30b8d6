/*
 * Shows one pupil's checked result in a window: a heading with name, exam and status over a table
 * of the answers. The constructor does the work in one pass; it asks Antwortzeilen for the rows,
 * writes their words into the cells and then puts the picture from Aufgabenbild in place of the
 * problem's words where typesetting succeeds. A result without rows gets a sentence that says why,
 * and its table stays hidden.
 */
#include "lehrer/pult/AntwortenDialog.h"

#include "lehrer/modell/Ergebnistabelle.h"
#include "tex/formel/TexFormel.h"
#include "tex/render-qt/QtTexCanvas.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quotaro {

namespace {

// The column a problem is set in, and the room its picture leaves at the sides.
constexpr int Aufgabenbreite = 480;
constexpr int Bildrand = 6;

// The problem as the trainer sets it, in the table's colours (the desk's
// light text on grey), its lines broken to the column; a null picture for a
// text the typesetter refuses.
QPixmap Aufgabenbild(const QString& Formel, const QPalette& Farben, qreal Dichte)
{
    // A refused formula costs just its own picture: the exception ends here, and the row keeps its
    // words.
    try {
        TTexFormel f;
        f.parse(Formel.toStdString());
        f.FFontSize = 13;
        f.FFontColor = fromQColor(Farben.color(QPalette::Text));
        f.FColor = fromQColor(Farben.color(QPalette::Base));
        f.FLeftBorder = f.FRightBorder = Bildrand;
        f.FUpperBorder = f.FLowerBorder = Bildrand;
        // 480 less four borders of 6 is 456; with the picture's own two borders that makes 468,
        // and 12 are left over in the column.
        f.FBreakWidth = Aufgabenbreite - 4 * Bildrand;
        const TTexPlacement ort = f.layout();
        TQtTexCanvas bild(Dichte);
        f.drawPicture(bild, ort);
        return QPixmap::fromImage(bild.image());
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

TAntwortenDialog::TAntwortenDialog(const TGeprueftesErgebnis& e, const QString& Status, QWidget* parent)
    : QDialog(parent)
{
    const QString wer = QString::fromStdString(e.name ? *e.name : e.benutzer);
    setWindowTitle(QStringLiteral("Antworten von %1").arg(wer.left(80)));
    resize(980, 560);
    auto* spalte = new QVBoxLayout(this);
    auto* kopf = new QLabel(this);
    kopf->setWordWrap(true);
    // The heading is shown as it stands; the label would otherwise guess the format and could take
    // a name with tags for rich text.
    kopf->setTextFormat(Qt::PlainText);
    // No code means free practice. A code that came with no exam is shown raw, cut to 40
    // characters to keep the heading short.
    const QString pruefung = e.code.empty() ? QStringLiteral("Übung")
                             : e.pruefung   ? QString::fromStdString(PruefungBeschreibung(*e.pruefung))
                                            : QString::fromStdString(e.code).left(40);
    kopf->setText(QStringLiteral("%1 – %2\nStatus: %3").arg(wer.left(80), pruefung, Status));
    kopf->setAccessibleName(kopf->text());
    spalte->addWidget(kopf);

    const std::vector<TAntwortzeile> zeilen = Antwortzeilen(e);
    if (zeilen.empty()) {
        auto* leer =
            new QLabel(e.code.empty() ? QStringLiteral("Ein Ergebnis freien Übens enthält nur die Zahlen, keine "
                                                       "einzelnen Antworten.")
                                      : QStringLiteral("Die Antworten konnten nicht nachgeprüft werden, weil das "
                                                       "Ergebnis nicht echt ist."),
                       this);
        leer->setWordWrap(true);
        spalte->addWidget(leer);
    }
    // Made even for no rows, so Tabelle() gives a widget once the constructor is through.
    FTabelle = new QTableWidget(static_cast<int>(zeilen.size()), 5, this);
    FTabelle->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Aufgabe"), QStringLiteral("Eingabe"),
                                         QStringLiteral("Richtige Antwort"), QStringLiteral("Urteil")});
    FTabelle->setAccessibleName(QStringLiteral("Antworten"));
    FTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the button instead of walking through the cells.
    FTabelle->setTabKeyNavigation(false);
    FTabelle->setWordWrap(true);
    FTabelle->verticalHeader()->hide();
    // The desk's style sheet gives the table its colours, which the pictures take.
    FTabelle->ensurePolished();
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const TAntwortzeile& z = zeilen[static_cast<std::size_t>(i)];
        // In the order of the column headings above; the loop over s relies on there being five.
        const QString texte[] = {QString::number(i + 1), z.Aufgabe,
                                 z.Eingabe.isEmpty() ? QStringLiteral("(keine Antwort)") : z.Eingabe, z.Loesung,
                                 z.Urteil};
        for (int s = 0; s < 5; ++s)
            FTabelle->setItem(i, s, new QTableWidgetItem(texte[s]));
        // The problem typeset as the pupil saw it; a screen reader still hears its words.
        const QPixmap bild = Aufgabenbild(z.Formel, FTabelle->palette(), devicePixelRatioF());
        if (!bild.isNull()) {
            QTableWidgetItem* aufgabe = FTabelle->item(i, 1);
            // The words give way to the picture, or the cell would show both; they live on as
            // tooltip and accessible text.
            aufgabe->setText({});
            aufgabe->setData(Qt::DecorationRole, bild);
            aufgabe->setData(Qt::AccessibleTextRole, z.Aufgabe);
            aufgabe->setToolTip(z.Aufgabe);
        }
    }
    FTabelle->setColumnWidth(0, 44);
    FTabelle->setColumnWidth(1, Aufgabenbreite);
    FTabelle->setColumnWidth(2, 130);
    FTabelle->setColumnWidth(3, 150);
    FTabelle->horizontalHeader()->setStretchLastSection(true);
    // After the widths, because the height of wrapped words depends on the column they wrap in.
    FTabelle->resizeRowsToContents();
    FTabelle->setVisible(!zeilen.empty());
    spalte->addWidget(FTabelle, 1);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    // The Close button has the reject role, so its click arrives as rejected.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    FTabelle->setFocus();
}

} // namespace quotaro
