#pragma once

class QLocale;
class QTranslator;

namespace quotaro {

// Qt's own texts (the answer line's context menu, file dialogs, standard
// buttons) in the language of the desktop, from Debian's
// qt6-translations-l10n. The application object owns the translator it
// returns; nullptr when Qt has no translation for that language, such as
// English, whose texts Qt brings itself.
QTranslator* InstalliereQtUebersetzung(const QLocale& Sprache);

} // namespace quotaro
