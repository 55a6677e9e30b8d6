/*
 * Builds one check box per entry of AufgabenartWahlen and turns their states back into a
 * TOptionen; box i belongs to entry i in both directions, so the table's order decides the layout.
 */
#include "lehrer/pult/Artenwahl.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace quotaro {

TArtenwahl::TArtenwahl(QWidget* parent)
    : QGroupBox(QStringLiteral("Aufgabenarten"), parent)
{
    auto* artenLayout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < AufgabenartWahlen.size(); ++i) {
        const TAufgabenartWahl& w = AufgabenartWahlen[i];
        const QString name = QString::fromUtf8(w.Name);
        FArten[i] = new QCheckBox(QStringLiteral("&%1 – %2").arg(QString(QLatin1Char(w.Buchstabe)), name), this);
        FArten[i]->setAccessibleName(name);
        FArten[i]->setAccessibleDescription(
            i < 3 ? QStringLiteral("gesuchte Größe, Buchstabe %1").arg(QLatin1Char(w.Buchstabe))
                  : QStringLiteral("Variante, Buchstabe %1").arg(QLatin1Char(w.Buchstabe)));
        connect(FArten[i], &QCheckBox::toggled, this, &TArtenwahl::Geaendert);
        artenLayout->addWidget(FArten[i]);
    }
    FArten[0]->setChecked(true);
}

TOptionen TArtenwahl::Optionen() const
{
    TOptionen optionen;
    // Schalter is a pointer to a member of TOptionen, so each entry names the field its box sets;
    // fields without an entry keep their defaults.
    for (std::size_t i = 0; i < AufgabenartWahlen.size(); ++i)
        optionen.*AufgabenartWahlen[i].Schalter = FArten[i]->isChecked();
    return optionen;
}

} // namespace quotaro
