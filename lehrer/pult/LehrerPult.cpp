#include "lehrer/pult/LehrerPult.h"

#include "bilder/Bilder.h"
#include "lehrer/pult/ArbeitsblattSeite.h"
#include "lehrer/pult/AuswertungSeite.h"
#include "lehrer/pult/ErgebnissePruefenSeite.h"
#include "lehrer/pult/Fensterort.h"
#include "lehrer/pult/KlassenSeite.h"
#include "lehrer/pult/LiveSammlungSeite.h"
#include "lehrer/pult/PruefungErstellenSeite.h"
#include "lehrer/pult/PultStil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quotaro {

TLehrerPult::TLehrerPult(std::uint64_t Saat, QWidget* parent, const QString& Klassenbuch)
    : QWidget(parent),
      FZufall(Saat),
      FKlassenbuch(Klassenbuch)
{
    setWindowTitle(QStringLiteral("Quotaro für Lehrkräfte"));
    const qreal dichte = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap logo = QPixmap::fromImage(Bild(TBild::LehrerLogo, TAnsicht::Plain, dichte));
    setWindowIcon(QIcon(logo));
    WendePultStilAn(this);
    // As large as the pages like it, but never larger than the screen
    // leaves beside its panels and the window's title bar.
    QSize groesse(1180, 760);
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (schirm)
        groesse = groesse.boundedTo(schirm->availableGeometry().size() - QSize(16, 48));
    resize(groesse);
    // Where the teacher left it, while that place is on a screen that is there.
    if (const std::optional<QRect> ort = LiesPultFensterort()) {
        const QScreen* dort = QGuiApplication::screenAt(ort->center());
        if (dort && dort->availableGeometry().contains(*ort))
            setGeometry(*ort);
    }

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 18, 24, 18);
    auto* kopf = new QHBoxLayout;
    auto* bild = new QLabel(this);
    bild->setPixmap(logo);
    bild->setAccessibleName(QStringLiteral("Logo von Quotaro für Lehrkräfte"));
    kopf->addWidget(bild);
    auto* titel = new QLabel(QStringLiteral("Quotaro für Lehrkräfte"), this);
    titel->setFont(PultSchrift(36));
    kopf->addWidget(titel);
    kopf->addStretch(1);
    spalte->addLayout(kopf);

    FKlassenbuchMeldung = Meldungsfeld(this);
    FKlassenbuchMeldung->setAccessibleName(QStringLiteral("Klassenbuch"));
    spalte->addWidget(FKlassenbuchMeldung);
    FKlassenbuchMeldung->setVisible(!FKlassenbuch.Offen());
    if (!FKlassenbuch.Offen())
        ZeigeMeldung(FKlassenbuchMeldung, FKlassenbuch.Meldung(), true);

    FSeiten = new QTabWidget(this);
    FSeiten->setAccessibleName(QStringLiteral("Seiten"));
    spalte->addWidget(FSeiten, 1);

    // The pages in the order of the teacher's work; a new page is one line here.
    FuegeSeiteHinzu(new TPruefungErstellenSeite(FZufall));
    FuegeSeiteHinzu(new TErgebnissePruefenSeite);
    FuegeSeiteHinzu(new TArbeitsblattSeite(FZufall));
    FuegeSeiteHinzu(new TLiveSammlungSeite);
    FuegeSeiteHinzu(new TKlassenSeite(FKlassenbuch));
    FuegeSeiteHinzu(new TAuswertungSeite(FKlassenbuch));
    VerbindeKlassenbuch();
    // The evaluation shows the class book as it is when the teacher turns to it.
    connect(FSeiten, &QTabWidget::currentChanged, this, [this] {
        if (AktuelleSeite() == Seite<TAuswertungSeite>())
            Seite<TAuswertungSeite>()->Aktualisiere();
    });

    // Whatever brings the focus to a control (Tab, a mnemonic, a click on the
    // tab bar and Shift+Tab) scrolls its page to it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        for (int i = 0; jetzt && i < FSeiten->count(); ++i)
            if (auto* rahmen = qobject_cast<QScrollArea*>(FSeiten->widget(i));
                rahmen && rahmen->widget() && rahmen->widget()->isAncestorOf(jetzt))
                rahmen->ensureWidgetVisible(jetzt);
    });

    // Ctrl+Page Down/Up switch pages; Alt+1, Alt+2, … go to a page directly.
    for (int i = 0; i < FSeiten->count() && i < 9; ++i)
        new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)), this,
                      [this, i] { FSeiten->setCurrentIndex(i); });
}

void TLehrerPult::VerbindeKlassenbuch()
{
    auto* ergebnisse = Seite<TErgebnissePruefenSeite>();
    QStringList texte;
    for (const TEingefuegterText& t : FKlassenbuch.Texte())
        texte << t.Text;
    ergebnisse->Tabelle().Lade(texte);
    connect(&ergebnisse->Tabelle(), &TErgebnistabelle::TextAufgenommen, this,
            [this](const QString& Text) { Behalte(FKlassenbuch.FuegeTextHinzu(Text).Fehler); });
    connect(Seite<TPruefungErstellenSeite>(), &TPruefungErstellenSeite::CodeErstellt, this,
            [this](const QString& Code) { Behalte(FKlassenbuch.NeuePruefung(Code).Fehler); });
    auto* pruefung = Seite<TPruefungErstellenSeite>();
    pruefung->ZeigeKlassen(FKlassenbuch.Klassen());
    connect(Seite<TKlassenSeite>(), &TKlassenSeite::KlassenGeaendert, pruefung,
            [this, pruefung] { pruefung->ZeigeKlassen(FKlassenbuch.Klassen()); });
    const TLiveSammlung& sammlung = Seite<TLiveSammlungSeite>()->Sammlung();
    connect(&sammlung, &TLiveSammlung::ZeileFertig, this, [this, &sammlung](int Zeile) {
        Behalte(FKlassenbuch.FuegeLiveHinzu(sammlung.Schueler().at(static_cast<std::size_t>(Zeile))).Fehler);
    });
}

void TLehrerPult::Behalte(const QString& Fehler)
{
    // A book that is closed said so at the start; its refusal would only repeat it.
    if (Fehler.isEmpty() || !FKlassenbuch.Offen())
        return;
    ZeigeMeldung(FKlassenbuchMeldung,
                 Fehler + QStringLiteral(" Die Seite zeigt es, behält es aber nicht über das Schließen hinaus."), true);
    FKlassenbuchMeldung->show();
}

QString TLehrerPult::KlassenbuchMeldung() const
{
    return FKlassenbuchMeldung->isVisibleTo(this) ? FKlassenbuchMeldung->text() : QString();
}

void TLehrerPult::FuegeSeiteHinzu(TPultSeite* Seite)
{
    Seite->setAccessibleName(Seite->Titel());
    auto* rahmen = new QScrollArea;
    rahmen->setWidget(Seite);
    rahmen->setWidgetResizable(true);
    rahmen->setFrameShape(QFrame::NoFrame);
    // No stop of its own for Tab: the area follows the focus of its controls.
    rahmen->setFocusPolicy(Qt::NoFocus);
    rahmen->viewport()->setAutoFillBackground(false);
    rahmen->setAccessibleName(Seite->Titel());
    Seite->setAutoFillBackground(false);
    FSeiten->addTab(rahmen, Seite->Titel());
}

void TLehrerPult::closeEvent(QCloseEvent* e)
{
    // A place that cannot be kept costs nothing now; the desk opens as new.
    const QString grund = SchreibePultFensterort(normalGeometry());
    if (!grund.isEmpty())
        qWarning().noquote() << "Quotaro für Lehrkräfte:" << grund;
    QWidget::closeEvent(e);
}

TPultSeite* TLehrerPult::AktuelleSeite() const
{
    const auto* rahmen = qobject_cast<const QScrollArea*>(FSeiten->currentWidget());
    return rahmen ? qobject_cast<TPultSeite*>(rahmen->widget()) : nullptr;
}

void TLehrerPult::ZeigeSeite(TPultSeite* Seite)
{
    for (int i = 0; i < FSeiten->count(); ++i)
        if (const auto* rahmen = qobject_cast<const QScrollArea*>(FSeiten->widget(i));
            rahmen && rahmen->widget() == Seite)
            FSeiten->setCurrentIndex(i);
}

} // namespace quotaro
