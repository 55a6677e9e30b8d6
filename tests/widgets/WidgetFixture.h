#pragma once

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

// A shown parent window and pictures told apart by their colour. The shown
// picture of a control is compared by the pixmap's cache key, which copies share.
class WidgetFixture : public ::testing::Test {
protected:
    QWidget parentWindow;
    const QPixmap red = filled(Qt::red);
    const QPixmap green = filled(Qt::green);
    const QPixmap blue = filled(Qt::blue);
    const QPixmap yellow = filled(Qt::yellow);
    const QPixmap gray = filled(Qt::gray);

    void SetUp() override
    {
        parentWindow.resize(400, 200);
        parentWindow.show();
    }

    static QPixmap filled(Qt::GlobalColor c)
    {
        QPixmap p(52, 52);
        p.fill(c);
        return p;
    }
    static bool shows(const QPixmap& shown, const QPixmap& expected) { return shown.cacheKey() == expected.cacheKey(); }
};
