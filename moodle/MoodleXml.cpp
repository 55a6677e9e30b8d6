/*
 * Checks an order and writes its problems as the XML of a question bank. MoodleAuftragFehler has
 * to run first; MoodleXml then generates the problems of each name once and walks them by problem
 * number, so that a category is followed by the questions that belong to it. Frage and Text append
 * to the one string xml, and names and texts go through Xml on the way in.
 */
#include "moodle/MoodleXml.h"

#include "moodle/MoodleFrage.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Utf8.h"
#include "support/Zahltext.h"

namespace quotaro {

namespace {

// Characters XML 1.0 allows, and the five it needs escaped; invalid UTF-8
// has become U+FFFD before.
std::string Xml(std::string_view text)
{
    std::string aus;
    for (char32_t c : DecodeUtf8Replacing(text)) {
        const bool erlaubt = c == U'\t' || c == U'\n' || c == U'\r' || (c >= 0x20 && c <= 0xD7FF)
                             || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        // Such a character is dropped, since XML 1.0 cannot hold it even as a character reference.
        if (!erlaubt)
            continue;
        switch (c) {
        case U'&':
            aus += "&amp;";
            break;
        case U'<':
            aus += "&lt;";
            break;
        case U'>':
            aus += "&gt;";
            break;
        case U'"':
            aus += "&quot;";
            break;
        case U'\'':
            aus += "&apos;";
            break;
        default:
            AppendUtf8(aus, c);
        }
    }
    return aus;
}

// Moodle reads "/" in a category path as the step to a subcategory and "//"
// as a slash in a name.
std::string Kategoriename(std::string_view name)
{
    // "8a/b" becomes "8a//b". Only a single name may go in, not a whole path, whose separators
    // would be doubled too.
    std::string aus;
    for (char c : name) {
        aus += c;
        if (c == '/')
            aus += '/';
    }
    return aus;
}

// Only text is escaped; einzug and element go in as they are and must be valid markup.
void Text(std::string& xml, std::string_view einzug, std::string_view element, std::string_view text)
{
    xml += std::string(einzug) + "<" + std::string(element) + " format=\"plain_text\"><text>" + Xml(text) + "</text></"
           + std::string(element) + ">\n";
}

void Frage(std::string& xml, const TMoodleFrage& f)
{
    xml += "  <question type=\"numerical\">\n";
    xml += "    <name><text>" + Xml(f.Name) + "</text></name>\n";
    Text(xml, "    ", "questiontext", f.Text);
    Text(xml, "    ", "generalfeedback", "");
    xml += "    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n    <hidden>0</hidden>\n";
    // The order of the list is kept, because the first answer that fits counts: the right one has
    // to stay ahead of mistakes whose tolerance overlaps it.
    for (const TMoodleAntwort& a : f.Antworten) {
        xml += "    <answer fraction=\"" + GanzzahlText(a.Anteil) + "\" format=\"plain_text\">\n";
        // Number and tolerance go in without Xml: MoodleZahl builds them from digits, a point and
        // perhaps a minus sign.
        xml += "      <text>" + a.Zahl.Text + "</text>\n";
        xml += "      <tolerance>" + a.Zahl.Toleranz + "</tolerance>\n";
        Text(xml, "      ", "feedback", a.Rueckmeldung);
        xml += "    </answer>\n";
    }
    // Moodle's codes: unitgradingtype 0 leaves the unit ungraded, 1 takes the
    // penalty from the response's grade; showunits 0 reads the unit from the
    // answer field, 3 asks for none.
    const bool bewertet = f.Rolle == TEinheitenrolle::Bewertet;
    xml += "    <unitgradingtype>" + std::string(bewertet ? "1" : "0") + "</unitgradingtype>\n";
    xml += "    <unitpenalty>" + f.Abzug + "</unitpenalty>\n";
    xml += "    <showunits>" + std::string(f.Rolle == TEinheitenrolle::Keine ? "3" : "0") + "</showunits>\n";
    xml += "    <unitsleft>0</unitsleft>\n";
    if (!f.Einheiten.empty()) {
        xml += "    <units>\n";
        for (const TMoodleEinheit& e : f.Einheiten)
            xml += "      <unit><multiplier>" + e.Faktor + "</multiplier><unit_name>" + Xml(e.Name)
                   + "</unit_name></unit>\n";
        xml += "    </units>\n";
    }
    xml += "  </question>\n";
}

} // namespace

std::string MoodleAuftragFehler(const TMoodleAuftrag& Auftrag)
{
    // The code is checked before the names, so a faulty code is reported even when names are wrong
    // as well.
    const std::string code = PruefungscodeFehler(Auftrag.Code);
    if (!code.empty())
        return code;
    if (Auftrag.Code.Varianten && Auftrag.Namen.empty())
        return "Dieser Code gibt jedem Namen eigene Aufgaben; bitte die Namen der Klasse angeben.";
    // The first refused name ends the check. Names are checked even for a code without variants,
    // although MoodleXml then ignores them.
    for (const std::string& name : Auftrag.Namen)
        if (const std::string grund = NamensFehler(name); !grund.empty())
            return "„" + name + "“: " + grund;
    return {};
}

std::string MoodleXml(const TMoodleAuftrag& Auftrag)
{
    const TPruefungscode& code = Auftrag.Code;
    // Without variants one empty name stands for everybody, so the loops below need no second
    // path.
    std::vector<std::string> namen = code.Varianten ? Auftrag.Namen : std::vector<std::string>{""};
    std::vector<TPruefungsaufgaben> aufgaben;
    // aufgaben[i] belongs to namen[i]; the inner loop below relies on both having the same order
    // and length.
    for (const std::string& name : namen)
        aufgaben.push_back(ErzeugePruefungsaufgaben(code, name));
    const std::string titel = Kategoriename(Auftrag.Titel.empty() ? PruefungscodeText(code) : Auftrag.Titel);

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // In Moodle XML a category entry holds for the questions after it up to the next one, so the
    // problem number must be the outer loop and the names the inner.
    for (int n = 1; n <= code.Anzahl; ++n) {
        const std::string aufgabe = "Aufgabe " + GanzzahlText(n);
        xml += "  <question type=\"category\">\n";
        // titel has its slashes doubled already, while the separators added here stay single:
        // "8a/b" gives "$course$/Quotaro/8a//b/Aufgabe 1".
        xml += "    <category><text>" + Xml("$course$/Quotaro/" + titel + "/" + aufgabe) + "</text></category>\n";
        xml += "  </question>\n";
        for (std::size_t i = 0; i < namen.size(); ++i) {
            const auto& liste = aufgaben[i];
            // A list shorter than Anzahl leaves its name out of this category instead of being
            // read past its end.
            if (static_cast<std::size_t>(n) > liste.size())
                continue;
            const std::string name = namen[i].empty() ? aufgabe : aufgabe + " – " + namen[i];
            Frage(xml, MoodleFrage(liste[static_cast<std::size_t>(n - 1)], code.Formfehler, name));
        }
    }
    xml += "</quiz>\n";
    return xml;
}

} // namespace quotaro
