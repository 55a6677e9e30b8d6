#pragma once

#include <QWidget>

namespace quotaro {

// The trainer's one window: borderless, fixed size, centred on the screen.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 975;
    static constexpr int ClientHeight = 715;

    explicit TForm1(QWidget* parent = nullptr);
};

} // namespace quotaro
