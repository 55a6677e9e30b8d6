/*
 * Derives values from stored entries on demand: the exam code is parsed anew at each call, and
 * text that yields no code counts as TFormfehlerPunkte::Keiner instead of raising an error.
 */
#include "lehrer/modell/Klassenbucheintraege.h"

namespace quotaro {

std::optional<TPruefungscode> TPruefungseintrag::Pruefungscode() const
{
    return LiesPruefungscode(Code.toStdString()).Code;
}

TFormfehlerPunkte TPruefungseintrag::Formfehler() const
{
    const std::optional<TPruefungscode> code = Pruefungscode();
    return code ? code->Formfehler : TFormfehlerPunkte::Keiner;
}

QString HerkunftText(TErgebnisherkunft Herkunft)
{
    return Herkunft == TErgebnisherkunft::LiveEmpfangen ? QStringLiteral("live empfangen")
                                                        : QStringLiteral("eingefügt");
}

} // namespace quotaro
