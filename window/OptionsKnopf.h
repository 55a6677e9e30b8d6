#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <functional>

class QPainter;
class QPushButton;

namespace quotaro {

// A way from the options page to something else, drawn like an option: a
// grey square with a symbol, the title and an example line beside it, a
// white ring when it has the focus.
class TOptionsKnopf : public QAbstractButton {
    Q_OBJECT
public:
    // The symbol is drawn into the 65 × 65 square in the given colour.
    using TSymbol = std::function<void(QPainter&, const QColor&)>;

    TOptionsKnopf(const QString& Titel, const QString& Zeile, TSymbol Symbol, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    const QString& Zeile() const { return FZeile; }
    // Large print draws the whole button larger.
    void SetzeMassstab(double Massstab);

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString FZeile;
    TSymbol FSymbol;
    bool FUeber = false;
    double FMassstab = 1;
};

// A flat push button in the window's greys; the main action in the accent
// colour. A white ring shows the focus.
QPushButton* FlacherKnopf(QWidget* parent, const QString& Text, bool Haupt);

// A label's text colour in every state, on a clear background. A palette,
// not a style sheet, so that the labels of the first frame need none.
void Textfarbe(QWidget* Beschriftung, const QColor& Farbe);

// Gives the control its style sheet when it is first shown: the style
// sheets' machinery stays out of the start-up while the dialog and the pages
// that use it are hidden.
void StilBeimErstenZeigen(QWidget* Steuerelement, const QString& Stil);

} // namespace quotaro
