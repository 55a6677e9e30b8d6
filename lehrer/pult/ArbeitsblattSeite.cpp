/*
 * Builds worksheets and class sets from the fields on a page, previews the first page and saves
 * the whole as PDF. A change in a field starts the timer FPause; when it runs out, Aktualisiere
 * reads the fields through LiesOptionen, builds a TKlassensatz into FBlatt and shows the preview
 * and the page count, or the reason there is no sheet. FBlatt is the shared state: empty means
 * that nothing can be saved, and the save button follows it. SpeichereNach runs a pending update
 * first, so the file matches the fields.
 */
#include "lehrer/pult/ArbeitsblattSeite.h"

#include "lehrer/pult/Artenwahl.h"
#include "lehrer/pult/PultStil.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <charconv>
#include <exception>

namespace quotaro {

namespace {

QString SaatText(std::uint64_t Saat)
{
    // 24 characters hold the longest seed, 20 digits for 18446744073709551615. to_chars writes no
    // closing zero, so the length is taken from its end pointer.
    char text[24];
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, Saat);
    return QString::fromLatin1(text, ende - text);
}

std::optional<std::uint64_t> LiesSaat(const QString& Text)
{
    const std::string s = Text.trimmed().toStdString();
    std::uint64_t saat = 0;
    // from_chars stops at the first character that is no digit, so the end is compared too: „12a“
    // is refused rather than read as 12, as is 18446744073709551616, which is one too large. Signs
    // are refused; leading zeros are not, 007 is 7.
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), saat);
    if (s.empty() || fehler != std::errc() || ende != s.data() + s.size())
        return std::nullopt;
    return saat;
}

} // namespace

TArbeitsblattSeite::TArbeitsblattSeite(TZufall& Zufall, QWidget* parent)
    : TPultSeite(parent),
      FZufall(Zufall)
{
    const auto [links, rechts] = ZweiSpalten(this);

    FNachArten = new QRadioButton(QStringLiteral("Aufgaben nach &Arten"), this);
    FNachCode = new QRadioButton(QStringLiteral("Aufgaben eines Prüfungs&codes"), this);
    FNachArten->setAccessibleName(QStringLiteral("Aufgaben nach Arten"));
    FNachCode->setAccessibleName(QStringLiteral("Aufgaben eines Prüfungscodes"));
    FNachArten->setChecked(true);
    // The four radio buttons of the page are made with the same parent, and Qt would treat them as
    // one exclusive set; the two groups keep the choice of source apart from the choice of
    // colours.
    auto* quelle = new QButtonGroup(this);
    quelle->addButton(FNachArten);
    quelle->addButton(FNachCode);
    links->addWidget(FNachArten);

    FArten = new TArtenwahl(this);
    links->addWidget(FArten);
    auto* nachArten = new QFormLayout;
    FAnzahl = new QSpinBox(this);
    FAnzahl->setRange(ArbeitsblattMinAufgaben, ArbeitsblattMaxAufgaben);
    FAnzahl->setValue(10);
    // The kinds take the mnemonics W, G, P, L, H and U; the labels use others.
    nachArten->addRow(Beschriftung(QStringLiteral("An&zahl der Aufgaben:"), FAnzahl, this), FAnzahl);
    FSaat = new QLineEdit(this);
    // Holds back letters and signs while typing; an empty field and 20 digits beyond the largest
    // seed still pass, and LiesSaat turns those away.
    FSaat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), FSaat));
    FSaat->setAccessibleDescription(QStringLiteral("Derselbe Startwert gibt dasselbe Blatt."));
    FWuerfeln = new QPushButton(QStringLiteral("&Neu würfeln"), this);
    FWuerfeln->setAccessibleName(QStringLiteral("Neu würfeln"));
    FWuerfeln->setAccessibleDescription(QStringLiteral("Zieht einen neuen Startwert."));
    auto* saatZeile = new QHBoxLayout;
    saatZeile->addWidget(FSaat, 1);
    saatZeile->addWidget(FWuerfeln);
    nachArten->addRow(Beschriftung(QStringLiteral("Sta&rtwert:"), FSaat, this), saatZeile);
    links->addLayout(nachArten);

    links->addWidget(FNachCode);
    auto* nachCode = new QFormLayout;
    FCode = new QLineEdit(this);
    FCode->setPlaceholderText(QStringLiteral("wie an der Tafel"));
    nachCode->addRow(Beschriftung(QStringLiteral("C&ode:"), FCode, this), FCode);
    FName = new QLineEdit(this);
    FName->setPlaceholderText(QStringLiteral("nur wenn jeder Name eigene Aufgaben bekommt"));
    nachCode->addRow(Beschriftung(QStringLiteral("Na&me:"), FName, this), FName);
    links->addLayout(nachCode);

    auto* blatt = new QFormLayout;
    FTitel = new QLineEdit(QStringLiteral("Prozentrechnung"), this);
    blatt->addRow(Beschriftung(QStringLiteral("Überschr&ift:"), FTitel, this), FTitel);
    FProSeite = new QSpinBox(this);
    FProSeite->setRange(0, ArbeitsblattMaxProSeite);
    FProSeite->setSpecialValueText(QStringLiteral("so viele wie passen"));
    blatt->addRow(Beschriftung(QStringLiteral("Aufga&ben je Seite:"), FProSeite, this), FProSeite);
    FLoesungen = new QCheckBox(QStringLiteral("Mit Lösungss&eiten"), this);
    FLoesungen->setAccessibleName(QStringLiteral("Mit Lösungsseiten"));
    FLoesungen->setChecked(true);
    blatt->addRow(FLoesungen);
    FAntwortliste = new QCheckBox(QStringLiteral("Mit Antwortliste zum schnellen &Vergleich"), this);
    FAntwortliste->setAccessibleName(QStringLiteral("Mit Antwortliste"));
    blatt->addRow(FAntwortliste);
    FDruckfarben = new QRadioButton(QStringLiteral("Farben zum &Drucken (dunkel auf weiß)"), this);
    FBildschirmfarben = new QRadioButton(QStringLiteral("Farben des &Trainers (weiß auf grau)"), this);
    FDruckfarben->setAccessibleName(FDruckfarben->text().remove(u'&'));
    FBildschirmfarben->setAccessibleName(FBildschirmfarben->text().remove(u'&'));
    FDruckfarben->setChecked(true);
    auto* farben = new QButtonGroup(this);
    farben->addButton(FDruckfarben);
    farben->addButton(FBildschirmfarben);
    blatt->addRow(FDruckfarben);
    blatt->addRow(FBildschirmfarben);
    links->addLayout(blatt);

    // A class set: a sheet for each name, or for each group.
    auto* satz = new QFormLayout;
    FNamen = new QPlainTextEdit(this);
    FNamen->setPlaceholderText(QStringLiteral("ein Name je Zeile; leer: ein Blatt ohne Namen"));
    FNamen->setTabChangesFocus(true);
    FNamen->setFixedHeight(FNamen->fontMetrics().lineSpacing() * 4 + 12);
    FNamen->setAccessibleDescription(QStringLiteral("Jeder Name bekommt ein eigenes Blatt mit seinem Namen im Kopf."));
    FNamenDatei = new QPushButton(QStringLiteral("Namen aus Datei …"), this);
    FNamenDatei->setAccessibleName(QStringLiteral("Namen aus Datei"));
    auto* namenSpalte = new QVBoxLayout;
    namenSpalte->addWidget(FNamen);
    namenSpalte->addWidget(FNamenDatei, 0, Qt::AlignLeft);
    satz->addRow(Beschriftung(QStringLiteral("Namen der &Klasse:"), FNamen, this), namenSpalte);
    FGruppen = new QSpinBox(this);
    // 1 stands for no groups: as the minimum it shows as „keine“, and that 1 is what TKlassensatz
    // is given.
    FGruppen->setRange(1, KlassensatzMaxGruppen);
    FGruppen->setSpecialValueText(QStringLiteral("keine"));
    FGruppen->setAccessibleDescription(QStringLiteral("Gruppen A, B, …; die Namen werden reihum verteilt"));
    satz->addRow(Beschriftung(QStringLiteral("Gruppen mit eigenen Au&fgaben:"), FGruppen, this), FGruppen);
    links->addLayout(satz);
    links->addStretch(1);

    FVorschau = new QLabel(this);
    FVorschau->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FVorschau->setMinimumSize(200, 283);
    // The label takes the room the layout gives it and ignores the size of its pixmap.
    // ZeigeVorschau measures the label to size the picture, and with the usual policy the picture
    // would in turn push the label's size.
    FVorschau->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    FVorschau->setAccessibleName(QStringLiteral("Vorschau der ersten Seite"));
    rechts->addWidget(FVorschau, 1);
    auto* knoepfe = new QHBoxLayout;
    FSpeichern = new QPushButton(QStringLiteral("Als PDF &speichern …"), this);
    FSpeichern->setAccessibleName(QStringLiteral("Als PDF speichern"));
    FSpeichern->setAccessibleDescription(QStringLiteral("Strg+S"));
    knoepfe->addWidget(FSpeichern);
    knoepfe->addStretch(1);
    rechts->addLayout(knoepfe);
    FMeldung = Meldungsfeld(this);
    rechts->addWidget(FMeldung);

    // Laying out a sheet takes a moment; waiting for a pause in typing keeps
    // the fields quick.
    FPause = new QTimer(this);
    // Starting a running timer begins the 250 ms anew, so a burst of changes ends in one update.
    FPause->setSingleShot(true);
    FPause->setInterval(250);
    connect(FPause, &QTimer::timeout, this, &TArbeitsblattSeite::Aktualisiere);
    const auto spaeter = [this] { FPause->start(); };
    const auto quelleGewaehlt = [this, spaeter] {
        const bool arten = FNachArten->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(FArten), static_cast<QWidget*>(FAnzahl), static_cast<QWidget*>(FSaat),
                           static_cast<QWidget*>(FWuerfeln)})
            w->setEnabled(arten);
        FCode->setEnabled(!arten);
        FName->setEnabled(!arten);
        spaeter();
    };
    // One button of the pair is enough: choosing the other unchecks it, and toggled fires either
    // way. The colours are connected in the same manner.
    connect(FNachArten, &QRadioButton::toggled, this, quelleGewaehlt);
    connect(FArten, &TArtenwahl::Geaendert, this, spaeter);
    connect(FAnzahl, &QSpinBox::valueChanged, this, spaeter);
    for (QLineEdit* feld : {FSaat, FCode, FName, FTitel})
        connect(feld, &QLineEdit::textChanged, this, spaeter);
    connect(FLoesungen, &QCheckBox::toggled, this, spaeter);
    connect(FAntwortliste, &QCheckBox::toggled, this, spaeter);
    for (QSpinBox* feld : {FProSeite, FGruppen})
        connect(feld, &QSpinBox::valueChanged, this, spaeter);
    connect(FNamen, &QPlainTextEdit::textChanged, this, spaeter);
    connect(FNamenDatei, &QPushButton::clicked, this, &TArbeitsblattSeite::NamenAusDatei);
    connect(FDruckfarben, &QRadioButton::toggled, this, spaeter);
    connect(FWuerfeln, &QPushButton::clicked, this, &TArbeitsblattSeite::NeuWuerfeln);
    connect(FSpeichern, &QPushButton::clicked, this, &TArbeitsblattSeite::Speichern);
    auto* kurz = new QShortcut(QKeySequence::Save, this, this, [this] {
        if (FSpeichern->isEnabled())
            Speichern();
    });
    kurz->setContext(Qt::WidgetWithChildrenShortcut);

    // FNachArten was checked before its signal was connected, so the first enabling of the fields
    // is done by hand.
    quelleGewaehlt();
    NeuWuerfeln();
}

// Writing the field is all it takes, as its textChanged starts the update. Seeds drawn here stay
// within PruefungSaatBits, while a typed one may use all 64 bits.
void TArbeitsblattSeite::NeuWuerfeln() { FSaat->setText(SaatText(NeueCodeSaat(FZufall))); }

void TArbeitsblattSeite::NamenAusDatei()
{
    const QString datei =
        QFileDialog::getOpenFileName(this, QStringLiteral("Namen der Klasse aus einer Datei"), QDir::homePath(),
                                     QStringLiteral("Textdateien (*.txt *.csv);;"
                                                    "Alle Dateien (*)"));
    if (datei.isEmpty())
        return;
    QFile f(datei);
    // A class list is short; more is no class list.
    if (!f.open(QIODevice::ReadOnly) || f.size() > qint64{64} * 1024) {
        ZeigeMeldung(FMeldung, QStringLiteral("Die Datei „%1“ lässt sich nicht als Namensliste lesen.").arg(datei),
                     true);
        return;
    }
    // Replaces what stood in the field. The names are not checked here; the change starts the
    // timer, and LiesOptionen reports their faults.
    FNamen->setPlainText(QString::fromUtf8(f.readAll()));
}

// Fills o and Namen and returns an empty text, or stops at the first fault and returns it in
// German. What was filled by then stays, so the caller must drop both on a reason. Neither Code
// nor Namen is cleared, so both arguments have to come in fresh, as Aktualisiere passes them.
QString TArbeitsblattSeite::LiesOptionen(TArbeitsblattOptionen& o, QStringList& Namen) const
{
    o.Titel = FTitel->text();
    o.AufgabenProSeite = FProSeite->value();
    o.MitLoesungen = FLoesungen->isChecked();
    o.MitAntwortliste = FAntwortliste->isChecked();
    if (!FNamen->toPlainText().trimmed().isEmpty()) {
        const TKlassenliste liste = Klassenliste(FNamen->toPlainText());
        if (!liste.Fehler.isEmpty())
            return QStringLiteral("Namen der Klasse: ") + liste.Fehler.join(QStringLiteral("; "));
        Namen = liste.Namen;
    }
    o.Farben = FDruckfarben->isChecked() ? TDruckfarben::Dunkel : TDruckfarben::Bildschirm;
    if (FNachCode->isChecked()) {
        if (FCode->text().trimmed().isEmpty())
            return QStringLiteral("Bitte einen Prüfungscode eingeben.");
        const TCodeLesung lesung = LiesPruefungscode(FCode->text().toStdString());
        if (!lesung.Code)
            return QString::fromStdString(lesung.Fehler);
        o.Code = lesung.Code;
        o.Name = FName->text();
    } else {
        o.Arten = FArten->Optionen();
        o.Anzahl = FAnzahl->value();
        const auto saat = LiesSaat(FSaat->text());
        if (!saat)
            return QStringLiteral("Der Startwert ist eine ganze Zahl ab 0 ohne Vorzeichen, höchstens "
                                  "18446744073709551615.");
        o.Saat = *saat;
    }
    return KlassensatzFehler(o, Namen, FGruppen->value());
}

void TArbeitsblattSeite::Aktualisiere()
{
    // A direct call from SpeichereNach may find the timer running; left alone it would build the
    // same sheet again.
    FPause->stop();
    TArbeitsblattOptionen o;
    QStringList namen;
    QString grund = LiesOptionen(o, namen);
    // Dropped before the new one is tried, so that a failed build never leaves an older sheet to
    // be saved.
    FBlatt.reset();
    if (grund.isEmpty()) {
        try {
            FBlatt = std::make_unique<TKlassensatz>(o, namen, FGruppen->value());
        } catch (const std::exception& e) {
            grund = QString::fromUtf8(e.what());
        }
    }
    FSpeichern->setEnabled(FBlatt != nullptr);
    if (!FBlatt) {
        FVorschaubild = {};
        FVorschau->clear();
        FVorschau->setAccessibleDescription(QString());
        ZeigeMeldung(FMeldung, grund, true);
        return;
    }
    ZeigeVorschau();
    const int seiten = FBlatt->Seitenzahl();
    QString umfang = seiten == 1 ? QStringLiteral("Das Blatt hat eine Seite")
                                 : QStringLiteral("Das Blatt hat %1 Seiten").arg(QLocale::c().toString(seiten));
    if (FBlatt->Blattzahl() > 1)
        umfang = QStringLiteral("Der Klassensatz hat %1 Blätter auf %2 Seiten")
                     .arg(QLocale::c().toString(FBlatt->Blattzahl()), QLocale::c().toString(seiten));
    // ErsteLoesungsseite counts from 0: with 4 pages and a value of 2 the solutions begin on page
    // 3. When the value is not below the page count, the words about solutions are left out.
    if (FBlatt->ErsteLoesungsseite() < seiten)
        umfang += QStringLiteral(", die Lösungen beginnen auf Seite %1")
                      .arg(QLocale::c().toString(FBlatt->ErsteLoesungsseite() + 1));
    ZeigeMeldung(FMeldung, umfang + u'.', false);
    FVorschau->setAccessibleDescription(umfang + u'.');
}

void TArbeitsblattSeite::ZeigeVorschau()
{
    if (!FBlatt)
        return;
    // The page as large as the area holds it, drawn at the screen's density.
    const QSize platz = FVorschau->size();
    // The width is bound either by the label's width or by its height times the page's ratio,
    // multiplied before dividing because these are integers. 1 is the least, so a collapsed label
    // still asks for a picture.
    const int breite =
        std::max(1, std::min(platz.width(), platz.height() * TArbeitsblatt::SeitenBreite / TArbeitsblatt::SeitenHoehe));
    const qreal dichte = devicePixelRatioF();
    // At a density of 1.5 a width of 400 is drawn with 600 pixels. The ratio is set before the
    // pixmap is made from the image, which carries it over, so it shows 400 wide again.
    FVorschaubild = FBlatt->Vorschau(0, static_cast<int>(breite * dichte));
    FVorschaubild.setDevicePixelRatio(dichte);
    FVorschau->setPixmap(QPixmap::fromImage(FVorschaubild));
}

void TArbeitsblattSeite::resizeEvent(QResizeEvent* Ereignis)
{
    // The redraw goes through the timer, so dragging the window's edge does not rebuild the sheet
    // at every step. Without a sheet there is no picture to fit, and the message stays.
    TPultSeite::resizeEvent(Ereignis);
    if (FBlatt)
        FPause->start();
}

QString TArbeitsblattSeite::Meldung() const { return FMeldung->text(); }

QString TArbeitsblattSeite::SpeichereNach(const QString& Datei)
{
    // A change less than 250 ms old is not in FBlatt yet; without this step the file would hold
    // the sheet from before it.
    if (FPause->isActive() || !FBlatt)
        Aktualisiere();
    // Aktualisiere has just put the reason into the message field, and Meldung reads it back.
    if (!FBlatt)
        return Meldung();
    return FBlatt->SchreibePdf(Datei);
}

void TArbeitsblattSeite::Speichern()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString vorschlag =
        QDir(ordner.isEmpty() ? QDir::homePath() : ordner).filePath(QStringLiteral("Arbeitsblatt.pdf"));
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Arbeitsblatt als PDF speichern"),
                                                       vorschlag, QStringLiteral("PDF-Dateien (*.pdf)"));
    if (datei.isEmpty())
        return;
    // Empty when the file was written; the same test picks the wording and marks a fault.
    const QString grund = SpeichereNach(datei);
    ZeigeMeldung(FMeldung, grund.isEmpty() ? QStringLiteral("Das Arbeitsblatt ist gespeichert: %1").arg(datei) : grund,
                 !grund.isEmpty());
}

} // namespace quotaro
