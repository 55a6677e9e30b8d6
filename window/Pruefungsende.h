#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quotaro {

// Where the result of an exam is saved in Ordner: a name the pupil and the
// teacher recognise, "Quotaro-Ergebnis-Anna-Müller-2026-03-07.txt", with
// "-2", "-3", ... before the ending where that file is there already.
QString Ergebnisdatei(const QString& Ordner, const QString& Name, QDate Tag);

// What the exercise page shows below the score once an exam from a code is
// over: that the result is to be handed in now, the two ways to do it, what
// became of it, and, where the code told nothing until the end, each answer
// beside the right one.
class TPruefungsende : public QWidget {
    Q_OBJECT
public:
    explicit TPruefungsende(QWidget* parent = nullptr);

    // Rueckblick: one line per answer, or empty.
    void Zeige(const QString& Rueckblick);
    // What became of the result ("In die Zwischenablage kopiert."); a screen
    // reader hears it where the focus stays.
    void MeldeAbgabe(const QString& Text);

signals:
    void KopierenGewuenscht();
    void SpeichernGewuenscht();

private:
    QLabel* FAufforderung;
    QPushButton* FKopieren;
    QPushButton* FSpeichern;
    QLabel* FAbgabe;
    QLabel* FRueckblick;
};

} // namespace quotaro
