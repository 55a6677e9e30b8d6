#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QDateTime;
class QTimer;
class QWidget;

namespace quotaro {

class TVerlauf;
struct TAntwort;

// The trainer's tie to the history of answers: opened on first use; a
// failure is told once, and the trainer goes on without it. Answers that
// wait for a file held elsewhere or a full disk are tried again with the
// next answer and every few seconds; the wait is told once a session.
class TVerlaufsanschluss : public QObject {
    Q_OBJECT
public:
    // Boxes open over Fenster.
    explicit TVerlaufsanschluss(QWidget* Fenster);
    ~TVerlaufsanschluss() override;

    // The history, opened now if not yet; nullptr once it failed.
    TVerlauf* Verlauf();
    void Notiere(const TAntwort& Antwort);
    // Every answer so far, or nothing while the file cannot be read now
    // (told in a box); an empty list without a history.
    std::optional<std::vector<TAntwort>> Antworten(bool& MitVerlauf);
    // Before the window closes: answers that still wait get a last, longer
    // try; what the file still does not take would be lost, so the pupil
    // decides.
    bool ErlaubtSchliessen();

private:
    void NachVersuch();

    QWidget* FFenster;
    std::unique_ptr<TVerlauf> FVerlauf;
    bool FGeoeffnet = false;
    bool FStauGemeldet = false;
    QTimer* FNachholen;
};

} // namespace quotaro
