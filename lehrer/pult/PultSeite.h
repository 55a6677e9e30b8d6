#pragma once

#include <QString>
#include <QWidget>

namespace quotaro {

// One page of the teacher's desk. A new page derives from this, names its
// tab and is added in TLehrerPult's constructor.
class TPultSeite : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // The tab's label, also the page's accessible name.
    virtual QString Titel() const = 0;
};

} // namespace quotaro
