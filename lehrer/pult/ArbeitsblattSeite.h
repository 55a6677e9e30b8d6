#pragma once

#include "arbeitsblatt/Klassensatz.h"
#include "lehrer/pult/PultSeite.h"
#include "support/Random.h"

#include <QImage>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace quotaro {

class TArtenwahl;

// "Arbeitsblatt erstellen": the choices of the command line's worksheet, a
// class set among them, a preview of the first page and the PDF.
class TArbeitsblattSeite : public TPultSeite {
    Q_OBJECT
public:
    // A new seed is drawn from the desk's Zufall.
    explicit TArbeitsblattSeite(TZufall& Zufall, QWidget* parent = nullptr);
    QString Titel() const override { return QStringLiteral("Arbeitsblatt erstellen"); }

    // Lays out the sheet of the choices now instead of after the pause.
    void Aktualisiere();
    // The first page as shown; null when the choices make no sheet.
    QImage Vorschaubild() const { return FVorschaubild; }
    // Writes the sheet of the current choices; returns why it was not written.
    QString SpeichereNach(const QString& Datei);
    QString Meldung() const;

protected:
    void resizeEvent(QResizeEvent* Ereignis) override;

private:
    void NeuWuerfeln();
    void Speichern();
    void ZeigeVorschau();
    void NamenAusDatei();
    // The options of the fields, or why they make no sheet.
    QString LiesOptionen(TArbeitsblattOptionen& Optionen, QStringList& Namen) const;

    QRadioButton* FNachArten = nullptr;
    QRadioButton* FNachCode = nullptr;
    TArtenwahl* FArten = nullptr;
    QSpinBox* FAnzahl = nullptr;
    TZufall& FZufall;
    QLineEdit* FSaat = nullptr;
    QPushButton* FWuerfeln = nullptr;
    QLineEdit* FCode = nullptr;
    QLineEdit* FName = nullptr;
    QLineEdit* FTitel = nullptr;
    QSpinBox* FProSeite = nullptr;
    QCheckBox* FLoesungen = nullptr;
    QCheckBox* FAntwortliste = nullptr;
    QPlainTextEdit* FNamen = nullptr;
    QPushButton* FNamenDatei = nullptr;
    QSpinBox* FGruppen = nullptr;
    QRadioButton* FDruckfarben = nullptr;
    QRadioButton* FBildschirmfarben = nullptr;
    QLabel* FVorschau = nullptr;
    QPushButton* FSpeichern = nullptr;
    QLabel* FMeldung = nullptr;
    QTimer* FPause = nullptr;
    std::unique_ptr<TKlassensatz> FBlatt;
    QImage FVorschaubild;
};

} // namespace quotaro
