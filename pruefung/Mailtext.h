#pragma once

#include <QByteArray>
#include <QString>

namespace quotaro {

// What a result text may arrive in: a file that is a saved mail (.eml), a
// mailbox (.mbox) or plain text. Mail programs often send a text with
// umlauts as quoted-printable, where every "=" of a result becomes "=3D",
// or as base64, and the result can no longer be read from the file as it
// stands.
//
// The text of a file as results are read from it. For a mail or mailbox:
// the text of its plain-text parts, each decoded from quoted-printable or
// base64 where it was sent so, read as UTF-8 where its bytes are UTF-8 and
// else in the charset the part names. Headers and parts of other types
// (HTML, pictures) are left out, so a mail sent as text and as HTML gives
// its result once. A mail is a text that begins with an mbox "From " line
// followed by a mail header, or with header lines, one of them From, Date,
// Subject, MIME-Version, Content-Type or Received, up to a blank line. Any
// other text comes back as it is, read as UTF-8; so does each mail whose
// parts show no result while the mail as it stands does.
QString DateiText(const QByteArray& Inhalt);

// Quoted-printable as mail programs write it: "=" and two hex digits are a
// byte, "=" at a line's end joins it to the next, blanks at a line's end
// are dropped. An "=" that starts none of these stays as it is.
QByteArray DecodiereQuotedPrintable(const QByteArray& Text);

} // namespace quotaro
