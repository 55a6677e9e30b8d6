#pragma once

#include <QWidget>

class QTabWidget;

namespace quotaro {

class TPultSeite;

// The teacher's desk: the trainer's header and one tab per page.
class TLehrerPult : public QWidget {
    Q_OBJECT
public:
    explicit TLehrerPult(QWidget* parent = nullptr);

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
    QTabWidget* FSeiten = nullptr;
};

} // namespace quotaro
