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
    QSize sizeHint() const override { return {377, 65}; }
    const QString& Zeile() const { return FZeile; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString FZeile;
    TSymbol FSymbol;
    bool FUeber = false;
};

// A flat push button in the window's greys; the main action in the accent
// colour. A white ring shows the focus.
QPushButton* FlacherKnopf(QWidget* parent, QRect Ort, const QString& Text, bool Haupt);

} // namespace quotaro
