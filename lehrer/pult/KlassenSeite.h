#pragma once

#include "lehrer/modell/Klassenbuch.h"
#include "lehrer/pult/PultSeite.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace quotaro {

// "Klassen": the classes of the class book and the pupils of the one chosen;
// a class made by name, pupils typed one by one, pasted as a list or read
// from a file. Every change goes into the book at once. A book that is not
// open leaves the page read-only, with the reason.
class TKlassenSeite : public TPultSeite {
    Q_OBJECT
public:
    explicit TKlassenSeite(TKlassenbuch& Buch, QWidget* parent = nullptr);
    QString Titel() const override { return QStringLiteral("Klassen"); }

    // Each returns why something was not added (German, as the page says
    // it: for a list each line refused with its number), empty when all was.
    QString LegeKlasseAn(const QString& Name);
    QString FuegeSchuelerHinzu(const QString& Name);
    QString FuegeNamenEin(const QString& Text);
    QString ImportiereDatei(const QString& Pfad);
    // The class chosen, none before the first.
    std::optional<qint64> GewaehlteKlasse() const;
    QString Meldung() const;

signals:
    // A class or pupil was added; the other pages may offer it now.
    void KlassenGeaendert();

private:
    void NeueKlasseFragen();
    void DateiWaehlen();
    // Reads the classes from the book again and chooses Klasse, or the
    // first when it is gone.
    void Lade(std::optional<qint64> Klasse);
    void ZeigeSchueler();
    QString Import(const TKlassenbuch::TImport& Import);
    QString Fehler(const QString& Text);

    TKlassenbuch& FBuch;
    std::vector<TKlasse> FKlassen;
    QListWidget* FListe = nullptr;
    QPushButton* FNeu = nullptr;
    QLabel* FSchuelerTitel = nullptr;
    QTableWidget* FSchueler = nullptr;
    QLineEdit* FName = nullptr;
    QPushButton* FHinzufuegen = nullptr;
    QPushButton* FEinfuegen = nullptr;
    QPushButton* FDatei = nullptr;
    QLabel* FMeldung = nullptr;
};

} // namespace quotaro
