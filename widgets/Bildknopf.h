#pragma once

#include "widgets/SpaetesBild.h"

#include <QAbstractButton>

#include <array>

namespace quotaro {

// A button that is a picture. Focus, Space, clicked() and toggled() are
// Qt's, and so is what a screen reader hears: a push button, or a check box
// with its state once the button is a toggle.
//
// While the mouse is over it or it has the focus it shows its highlighted
// look, if it has one; a disabled button never does. A press outside the
// button's area (the corners of a round one) goes on to the parent, as a
// press on the background does; a press inside, of any mouse button, never
// does, so a right click does not move the window.
class TBildknopf : public QAbstractButton {
    Q_OBJECT
public:
    explicit TBildknopf(QWidget* parent = nullptr);

    // A plain button: its picture and the one while highlighted; without the
    // second it never changes. Makes the button a plain one.
    void SetzeBilder(const TSpaetesBild& Bild, const TSpaetesBild& Hervorgehoben = {});
    // A toggle: the looks off, off highlighted, on and on highlighted; a
    // missing highlighted look is the plain one of its state. Makes the
    // button checkable; a click switches isChecked().
    void SetzeSchaltbilder(const TSpaetesBild& Aus, const TSpaetesBild& AusHervorgehoben, const TSpaetesBild& An,
                           const TSpaetesBild& AnHervorgehoben);

    // The tooltip and the description a screen reader reads after the name;
    // "\n" breaks its lines in both.
    void SetzeHinweis(const QString& Hinweis);

    // Round: only the disc inscribed in the picture is the button for the
    // mouse, for its click, highlight and right click.
    void SetzeRund(bool Rund);
    bool Rund() const { return FRund; }

    // Large print: the picture at 1.0 to 2.0 times its size; the size hints
    // follow and a layout is told.
    void SetzeMassstab(double Massstab);
    double Massstab() const { return FMassstab; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A right click, the menu key or Shift+F10; all arrive as a context
    // menu event, so a context menu policy or event filter sees them alike.
    void Rechtsklick();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void SetzeMausDrin(bool Drin);
    const TSpaetesBild& GezeigtesBild() const;

    // [on][highlighted]; a plain button uses only the off row.
    std::array<std::array<TSpaetesBild, 2>, 2> FBilder;
    bool FRund = false;
    double FMassstab = 1.0;
    // Over the button's area, not only its rectangle.
    bool FMausDrin = false;
};

} // namespace quotaro
