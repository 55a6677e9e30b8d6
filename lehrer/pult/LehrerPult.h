#pragma once

#include "lehrer/modell/Klassenbuch.h"
#include "support/Random.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QTabWidget;

namespace quotaro {

class TPultSeite;

// The teacher's desk: the trainer's header and one tab per page.
class TLehrerPult : public QWidget {
    Q_OBJECT
public:
    // New codes and worksheet seeds are drawn from a generator of the desk's
    // own, seeded with Saat; checking results never draws from it. The desk
    // opens the class book at Klassenbuch and shows the results kept there.
    explicit TLehrerPult(std::uint64_t Saat, QWidget* parent = nullptr,
                         const QString& Klassenbuch = StandardKlassenbuchPfad());

    // Adds a page as the last tab; the desk owns it. A page scrolls where
    // the window is smaller than it (a small screen, a large scale), so
    // every control stays reachable.
    void FuegeSeiteHinzu(TPultSeite* Seite);
    // The page of that type, nullptr when the desk has none.
    template <typename TSeite> TSeite* Seite() const { return findChild<TSeite*>(); }
    QTabWidget* Seiten() const { return FSeiten; }
    // The page shown, and showing one.
    TPultSeite* AktuelleSeite() const;
    void ZeigeSeite(TPultSeite* Seite);
    TKlassenbuch& Klassenbuch() { return FKlassenbuch; }
    // Why the desk keeps nothing, or why a change was not kept; empty while all is kept.
    QString KlassenbuchMeldung() const;

protected:
    // Keeps the window's place and size for the next start.
    void closeEvent(QCloseEvent* e) override;

private:
    // Keeps what the pages made and received in the class book as it happens.
    void VerbindeKlassenbuch();
    void Behalte(const QString& Fehler);

    TZufall FZufall;
    TKlassenbuch FKlassenbuch;
    QTabWidget* FSeiten = nullptr;
    QLabel* FKlassenbuchMeldung = nullptr;
};

} // namespace quotaro
