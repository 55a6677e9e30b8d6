#pragma once

#include "support/Random.h"

#include <QWidget>

#include <cstdint>

class QTabWidget;

namespace quotaro {

class TPultSeite;

// The teacher's desk: the trainer's header and one tab per page.
class TLehrerPult : public QWidget {
    Q_OBJECT
public:
    // New codes and worksheet seeds are drawn from a generator of the desk's
    // own, seeded with Saat; checking results never draws from it.
    explicit TLehrerPult(std::uint64_t Saat, QWidget* parent = nullptr);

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

protected:
    // Keeps the window's place and size for the next start.
    void closeEvent(QCloseEvent* e) override;

private:
    TZufall FZufall;
    QTabWidget* FSeiten = nullptr;
};

} // namespace quotaro
