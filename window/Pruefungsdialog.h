#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quotaro {

// Asks for a teacher's exam code and the pupil's name. It only collects:
// "Prüfung beginnen" says Bestaetigt, and the window decides whether the
// exam starts and the dialog closes; what was typed stays until then.
class TPruefungsdialog : public QDialog {
    Q_OBJECT
public:
    explicit TPruefungsdialog(QWidget* parent = nullptr);

    QString Code() const;
    QString Name() const;
    // Empty unless the pupil hands in live at her teacher's desk.
    QString Pultkennung() const;
    // A code from the command line stands fixed; only the name is asked.
    void SetzeFestenCode(const QString& Code);
    bool CodeFest() const { return FCodeFest; }
    void SetzeName(const QString& Name);
    void SetzePultkennung(const QString& Kennung);
    // Opens the dialog (window-modal, without blocking) with the focus in
    // the first field still to fill.
    void Oeffne();
    // After a refusal: the focus goes to the field at fault, its text kept.
    void FokusAufCode();
    void FokusAufName();
    void FokusAufPultkennung();
    // Large print: the fields grow with the fonts.
    void SetzeMassstab(double Massstab);

signals:
    void Bestaetigt();

private:
    QLabel* FErklaerung;
    QLineEdit* FCode;
    QLineEdit* FName;
    QLineEdit* FPult;
    QPushButton* FBeginnen;
    QPushButton* FAbbrechen;
    bool FCodeFest = false;
};

} // namespace quotaro
