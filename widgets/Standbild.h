#pragma once

#include "widgets/SpaetesBild.h"

#include <QLabel>

namespace quotaro {

// A still picture: a label holding the picture drawn for the screen's pixel
// density at the chosen scale, so a screen reader hears a graphic.
//
// A press on it is not taken: it goes on to the parent, which may move the
// window with QWindow::startSystemMove, as a press on the background does.
// Its tooltip still works, since the mouse still reaches it.
class TStandbild : public QLabel {
    Q_OBJECT
public:
    explicit TStandbild(QWidget* parent = nullptr);

    void SetzeBild(const TSpaetesBild& Bild);
    // The tooltip and the description a screen reader reads after the name.
    void SetzeHinweis(const QString& Hinweis);
    // Large print: the picture at 1.0 to 2.0 times its size.
    void SetzeMassstab(double Massstab);
    double Massstab() const { return FMassstab; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Zeichne();

    TSpaetesBild FBild;
    double FMassstab = 1.0;
};

} // namespace quotaro
