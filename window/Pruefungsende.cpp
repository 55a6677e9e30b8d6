/*
 * Chooses the file name for an exam result and shows the panel through which the pupil hands that
 * result in. The panel neither copies nor saves: its buttons only emit signals, and the outcome
 * comes back as text through MeldeAbgabe. Zeige starts a new exam's view and wipes the last
 * message, so it has to come before MeldeAbgabe.
 */
#include "window/Pruefungsende.h"

#include "window/Fensterschrift.h"
#include "window/OptionsKnopf.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quotaro {

namespace {

// Plain text keeps characters such as < in an answer from being read as markup.
QLabel* Zeile(QWidget* parent, const QString& Name, int Pixel)
{
    auto* l = new QLabel(parent);
    l->setAccessibleName(Name);
    l->setFont(Fensterschrift("Calibri", Pixel));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    Textfarbe(l, Qt::white);
    return l;
}

} // namespace

QString Ergebnisdatei(const QString& Ordner, const QString& Name, QDate Tag)
{
    // A name holds letters, blanks, hyphens and apostrophes; the blanks become hyphens.
    QString stamm = QStringLiteral("Quotaro-Ergebnis-") + QString(Name).replace(u' ', u'-') + u'-'
                    + Tag.toString(QStringLiteral("yyyy-MM-dd"));
    const QDir ordner(Ordner);
    QString pfad = ordner.filePath(stamm + QStringLiteral(".txt"));
    // Tries names until one is free: with the plain name and "-2" taken, n = 3 gives "-3" and the
    // loop stops. The limit ends the search at "-999". Only a path is built; no file is created.
    for (int n = 2; QFileInfo::exists(pfad) && n < 1000; ++n)
        pfad = ordner.filePath(stamm + u'-' + QString::number(n) + QStringLiteral(".txt"));
    return pfad;
}

TPruefungsende::TPruefungsende(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Prüfung abgeben"));
    FAufforderung = Zeile(this, QStringLiteral("Aufforderung"), 21);
    FAufforderung->setText(QStringLiteral("Gib jetzt dein Ergebnis ab: Kopiere es und füge es dort ein, wo deine "
                                          "Lehrkraft es haben möchte, oder speichere es als Datei."));
    FKopieren = new QPushButton(QStringLiteral("Ergebnis &kopieren"), this);
    FSpeichern = new QPushButton(QStringLiteral("Als &Datei speichern"), this);
    // The spoken names leave out the & that marks the shortcut letter.
    FKopieren->setAccessibleName(QStringLiteral("Ergebnis kopieren"));
    FSpeichern->setAccessibleName(QStringLiteral("Als Datei speichern"));
    connect(FKopieren, &QPushButton::clicked, this, &TPruefungsende::KopierenGewuenscht);
    connect(FSpeichern, &QPushButton::clicked, this, &TPruefungsende::SpeichernGewuenscht);
    FAbgabe = Zeile(this, QStringLiteral("Abgabe"), 18);
    // With mouse selection alone, Tab passes over the label.
    FAbgabe->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden labels take no room in the layout, so no gap shows before there is something to say.
    FAbgabe->hide();
    FRueckblick = Zeile(this, QStringLiteral("Deine Antworten"), 18);
    FRueckblick->hide();

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(FKopieren);
    knoepfe->addWidget(FSpeichern);
    knoepfe->addStretch(1);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 8, 0, 8);
    spalte->addWidget(FAufforderung);
    spalte->addLayout(knoepfe);
    spalte->addWidget(FAbgabe);
    spalte->addWidget(FRueckblick);
}

void TPruefungsende::Zeige(const QString& Rueckblick)
{
    FAbgabe->clear();
    FAbgabe->hide();
    FRueckblick->setText(Rueckblick);
    // A screen reader hears the list with the label's name.
    FRueckblick->setAccessibleDescription(Rueckblick);
    // An empty review hides the label, also when an earlier exam had filled it.
    FRueckblick->setVisible(!Rueckblick.isEmpty());
    show();
}

// Each message replaces the one before. The description goes on the whole panel, not on the label,
// which never gets the focus by Tab.
void TPruefungsende::MeldeAbgabe(const QString& Text)
{
    FAbgabe->setText(Text);
    FAbgabe->show();
    setAccessibleDescription(Text);
}

} // namespace quotaro
