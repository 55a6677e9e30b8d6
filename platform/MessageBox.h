#pragma once

#include <QString>

class QWidget;

namespace quotaro {

enum class TBoxIcon { Warnung, Fehler, Information };
enum class TBoxKnoepfe { Ok, JaNein };
enum class TBoxAntwort { Ok, Ja, Nein };

// The one way the program asks or tells the learner something in a modal box.
// Texts break lines with "\r", as the program's messages are written.
class TMessageBox {
public:
    virtual ~TMessageBox() = default;
    virtual TBoxAntwort zeige(QWidget* parent, const QString& text, const QString& titel, TBoxIcon icon,
                              TBoxKnoepfe knoepfe);

    static TMessageBox& current();
    static void install(TMessageBox* box); // nullptr restores the real boxes
};

inline TBoxAntwort Meldung(QWidget* parent, const QString& text, const QString& titel, TBoxIcon icon,
                           TBoxKnoepfe knoepfe = TBoxKnoepfe::Ok)
{
    return TMessageBox::current().zeige(parent, text, titel, icon, knoepfe);
}

} // namespace quotaro
