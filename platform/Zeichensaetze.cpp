/*
 * Decodes bytes with a QStringDecoder picked by charset name and reports its error state.
 */
#include "platform/Zeichensaetze.h"

#include <QStringDecoder>

namespace quotaro {

std::optional<std::pair<std::string, bool>> LiesZeichensatzDesSystems(std::string_view Bytes, std::string_view Name)
{
    // The std::string supplies the terminating zero that a string_view may lack.
    QStringDecoder decoder(std::string(Name).c_str());
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(QByteArrayView(Bytes.data(), static_cast<qsizetype>(Bytes.size())));
    return std::pair{text.toStdString(), decoder.hasError()};
}

} // namespace quotaro
