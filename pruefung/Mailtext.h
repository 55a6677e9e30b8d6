#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quotaro {

// What a result text may arrive in: a file that is a saved mail (.eml), a
// mailbox (.mbox) or plain text. Mail programs often send a text with
// umlauts as quoted-printable, where every "=" of a result becomes "=3D",
// or as base64, and the result can no longer be read from the file as it
// stands.
//
// The text of a file as results are read from it. For a mail or mailbox:
// the text of its plain-text parts, each decoded from quoted-printable or
// base64 where it was sent so, read as UTF-8 where its bytes are UTF-8 (and
// hold no NUL, unless the part names no charset) and else in the charset the
// part names. Headers and parts of other types (HTML, pictures) are left
// out, so a mail sent as text and as HTML gives its result once. A mail is a text that begins with an mbox "From " line
// followed by a mail header, or with header lines, one of them From, Date,
// Subject, MIME-Version, Content-Type or Received, up to a blank line. Any
// other text comes back as it is, read as UTF-8; so does each mail whose
// parts show no result while the mail as it stands does. A file that begins
// with a byte order mark (UTF-16 as Windows editors save "Unicode", UTF-32,
// UTF-8) is decoded by it before anything else.
//
// A charset that LiesZeichensatz does not know is asked of Fremd, the
// platform's reader of every charset it knows: the text in UTF-8 with U+FFFD
// where the bytes were none in it, and whether that happened; none when it
// does not know that one either. Without Fremd nothing is asked.
//
// What cannot be read as text (a charset neither knows, bytes that are no
// text in the charset named or in UTF-8) comes back as far as it can be read,
// marked: a line of UnlesbarAnfang and the reason, the text, a line of
// UnlesbarEnde. PruefeErgebnisTexte so tells a result that cannot be checked
// from a changed one. Both are noncharacters, which no result holds.
// The text is UTF-8.
using TFremderZeichensatz =
    std::function<std::optional<std::pair<std::string, bool>>(std::string_view Bytes, std::string_view Name)>;
std::string DateiText(std::string_view Inhalt, const TFremderZeichensatz& Fremd = {});

// U+FDD0 and U+FDD1, in UTF-8.
inline constexpr std::string_view UnlesbarAnfang = "\xEF\xB7\x90";
inline constexpr std::string_view UnlesbarEnde = "\xEF\xB7\x91";

// Quoted-printable as mail programs write it: "=" and two hex digits are a
// byte, "=" at a line's end joins it to the next, blanks at a line's end
// are dropped. An "=" that starts none of these stays as it is.
std::string DecodiereQuotedPrintable(std::string_view Text);

} // namespace quotaro
