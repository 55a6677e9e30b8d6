#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

namespace quotaro {

// The application object of the trainer and of the desk. It speaks the
// desktop's language in Qt's own texts too (InstalliereQtUebersetzung). An
// exception that reaches the event loop (a formula the typesetter refuses,
// any other fault of a handler) ends here: the user is told in a box, and
// the program goes on. The box opens from the event loop once the failed event is over (a
// paint or a mouse grab is no place for a modal box). Each reason is told
// once, and none while a box of this kind is open, whose own events might
// fail again; every one goes to standard error.
class TAnwendung : public QApplication {
public:
    TAnwendung(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // What the box says for a fault with this reason (German).
    static QString Meldungstext(const QString& Grund);
    // Tells a fault that was caught where it happened, such as a view that
    // shows nothing instead of a formula it cannot typeset, as one that
    // reached the event loop: from there, so that no box opens while a
    // view is being built. Without this application object it only goes to
    // standard error.
    static void MeldeSpaeter(const QString& Grund);

private:
    void Melde(const QString& Grund);

    QStringList FGemeldet;
    bool FMeldet = false;
};

} // namespace quotaro
