#include "LehrerPult.h"

#include "ArbeitsblattSeite.h"
#include "Bilder.h"
#include "ErgebnissePruefenSeite.h"
#include "PruefungErstellenSeite.h"
#include "PultStil.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quotaro {

TLehrerPult::TLehrerPult(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Quotaro für Lehrkräfte"));
    const qreal dichte = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap logo = QPixmap::fromImage(Bild(TBild::LehrerLogo, TAnsicht::Plain, dichte));
    setWindowIcon(QIcon(logo));
    WendePultStilAn(this);
    resize(1180, 760);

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

    FSeiten = new QTabWidget(this);
    FSeiten->setAccessibleName(QStringLiteral("Seiten"));
    spalte->addWidget(FSeiten, 1);

    // The pages in the order of the teacher's work; a new page is one line here.
    FuegeSeiteHinzu(new TPruefungErstellenSeite);
    FuegeSeiteHinzu(new TErgebnissePruefenSeite);
    FuegeSeiteHinzu(new TArbeitsblattSeite);

    // Ctrl+Page Down/Up switch pages; Alt+1, Alt+2, … go to a page directly.
    for (int i = 0; i < FSeiten->count() && i < 9; ++i)
        new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)), this,
                      [this, i] { FSeiten->setCurrentIndex(i); });
}

void TLehrerPult::FuegeSeiteHinzu(TPultSeite* Seite)
{
    Seite->setAccessibleName(Seite->Titel());
    FSeiten->addTab(Seite, Seite->Titel());
}

} // namespace quotaro
