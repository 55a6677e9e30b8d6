#pragma once

#include <QColor>
#include <QImage>
#include <QScrollArea>

#include <functional>
#include <memory>
#include <string_view>

namespace quotaro {

// Declared only, held by pointer: moc reads this header and cannot read the
// C++20 headers of the typesetter.
class TTexFormel;
class TQtTexCanvas;

// The formula's picture on the box. It paints the typesetter's buffer itself
// and shares it, so putting a picture on screen copies no pixels.
class TFormelBild : public QWidget {
public:
    explicit TFormelBild(QWidget* parent = nullptr);
    const QImage& image() const { return FImage; }
    void setImage(const QImage& image);
    // Lets go of the buffer without repainting, so that the typesetter can
    // draw the next picture into it instead of into a copy.
    void releaseImage() { FImage = QImage(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage FImage;
};

// The view of one formula: a scroll box that owns the formula and shows its
// picture. It gives the formula its base size (in points), text colour,
// background, room and the width its lines break to, decides its own scroll
// bars, tells a Qt layout its height and lays the formula out again when its
// size changes.
class TTexScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TTexScrollBox(QWidget* parent = nullptr);
    ~TTexScrollBox() override;

    int FontPointSize = 16;
    QColor FontColor = Qt::white;
    QColor Color = QColor(105, 105, 105);
    // A box that never scrolls keeps both scroll bars off whatever it shows.
    bool NoScrolling = false;
    // Whether the formula's lines break to the width of the viewport less
    // the left and right border (see LineBreaking.h), laid out again
    // whenever the box changes its size.
    bool BreakLines = false;
    // A box whose lines break may tell a Qt layout the height they need at
    // a width, so that it is as tall as its text rather than scrolling it;
    // the layout takes that height as the box's least.
    bool SizeByContent = false;

    // Called for a mouse press on the box or the formula picture on it.
    std::function<void(QMouseEvent*)> OnMouseDown;

    // The formula the box shows: its text, borders, alignment and layout
    // parameters. Its size, colours, room and break width come from the box
    // on each show.
    TTexFormel& formel() { return *FFormel; }

    // Lays out and draws what the formula holds and puts it on screen.
    void showFormula();
    // Parses s and shows it; raises EParseTexString for a malformed string,
    // the picture on screen staying as it was.
    void showFormula(std::string_view s);
    // Whether showFormula(s) would draw s on the box as it is now: s parses,
    // lays out and its picture fits what the canvas takes. What the formula
    // holds stays as it is.
    bool canShow(std::string_view s);

    // The picture of the last show, empty before the first.
    const TQtTexCanvas& buffer() const { return *FPuffer; }
    TFormelBild* picture() const { return FImage; }

    // What a screen reader says of the formula on show (see Vorlesetext.h);
    // a change is announced to it.
    const QString& Vorlesetext() const { return FVorlesetext; }
    void SetVorlesetext(const QString& Text);

    // With SizeByContent and BreakLines: the height of a box of width w that
    // shows the whole formula with its borders and no vertical scroll bar,
    // laid out as a show would lay it out there, a horizontal bar included
    // where a word is wider than the box.
    bool hasHeightForWidth() const override;
    int heightForWidth(int w) const override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The width the lines of a box this wide may take; 0 when they do not break.
    int zeilenbreite(int breite) const;
    // The formula with the box's size, colours and room, its lines breaking
    // as in a box of this width.
    TTexFormel& gesetzt(int breite) const;
    // Shows again what the last show showed, laid out for the box as it is
    // now. Before the first show it does nothing. A formula it cannot
    // typeset any more leaves the box empty and is told once the event loop
    // runs again.
    void relayout();
    // Puts the finished buffer on screen in one step, sharing it.
    void zeigeBild();

    // Never null. A const question of Qt's, the height for a width, lays the
    // formula out.
    std::unique_ptr<TTexFormel> FFormel;
    std::unique_ptr<TQtTexCanvas> FPuffer;
    bool FGezeigt = false;
    TFormelBild* FImage;
    QString FVorlesetext;
    // The keyboard's focus mark, over the picture and the scroll bars.
    QWidget* FFokusrahmen;
};

} // namespace quotaro
