/*
 * Parses the render options, typesets one formula with TTexFormel on a Qt canvas, writes the
 * picture as PNG and prints its measures as one JSON object on stdout. lies turns the arguments
 * into an Optionen, using zahlen for the numeric values; a bad argument ends in the usage error
 * before Qt starts. runRender then measures the formula to fix the picture size, draws it one or
 * more times, pads the picture if needed, saves it and reports the measures last. A failed save
 * returns 3 and leaves stdout empty, while an exception caught on the way prints an error object
 * and returns 1.
 */
#include "Commands.h"
#include "Formelfehler.h"
#include "Json.h"
#include "platform/Datei.h"
#include "support/Zahltext.h"
#include "tex/formel/TexFormel.h"
#include "tex/parser/ParseError.h"
#include "tex/render-qt/QtTexCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace quotaro::cli {
namespace {

// Declared ahead because the command below holds its address, while the body in turn needs the
// command for usageError.
int runRender(const Args& args);

const Command renderCommand{"render",
                            "render [--size PT] [--box WxH] [--align left|center|right] [--valign top|center|bottom] "
                            "[--borders U,D,L,R] [--bg R,G,B] [--fg R,G,B] [--overlays] [--repeat N] [-o FILE] FORMULA",
                            "Setzt eine Formel in ein PNG-Bild und zeigt die Maße ihres obersten Blocks als JSON.",
                            "  --size PT                   Schriftgröße in Punkt, 1..150 (ohne: 16)\n"
                            "  --box WxH                   Bildgröße in Pixeln (ohne: die Formel mit ihren Rändern)\n"
                            "  --align left|center|right   waagerechte Ausrichtung (ohne: left)\n"
                            "  --valign top|center|bottom  senkrechte Ausrichtung (ohne: top)\n"
                            "  --borders U,D,L,R           Ränder oben, unten, links, rechts in Pixeln (ohne: je 20)\n"
                            "  --bg R,G,B                  Hintergrundfarbe (ohne: 105,105,105)\n"
                            "  --fg R,G,B                  Schriftfarbe (ohne: 255,255,255)\n"
                            "  --overlays                  zeichnet Grundlinien und Rechtecke der Atome, Zeilen\n"
                            "                              und Blöcke ein\n"
                            "  --repeat N                  setzt die Formel N-mal und zeigt die mittlere Dauer\n"
                            "                              (Median) eines Durchgangs in Mikrosekunden\n"
                            "  -o FILE                     die Bilddatei (ohne: formula.png)\n"
                            "  --                          beendet die Optionen (render -- -1)\n"
                            "  --help                      zeigt diese Hilfe\n"
                            "Die Datei wird erst ersetzt, wenn das neue Bild ganz geschrieben ist; lässt sie sich\n"
                            "nicht schreiben, bleibt die alte unverändert: Meldung auf stderr, Exit-Status 3.\n",
                            runRender};
// Objects of one source file are initialised in the order of their definitions, so this line has
// to stay below the command it takes.
const RegisterCommand registration(renderCommand);

// Whole numbers separated by sep, each within lo..hi.
std::optional<std::vector<int>> zahlen(const std::string& s, char sep, std::size_t anzahl, int lo, int hi)
{
    std::vector<int> out;
    std::string_view rest(s);
    // With "20,30" and ',' the first round takes "20" and leaves "30"; in the second the part is
    // as long as the rest, which ends the loop.
    for (;;) {
        // Without a further separator find gives npos, and substr then yields the whole rest.
        const std::string_view teil = rest.substr(0, rest.find(sep));
        // Nine digits at most keep the value within 999999999, so the cast to int below cannot
        // overflow. An empty part fails too, which rejects "", "20,,30" and "20,". Signs and
        // blanks are not digits and fail as well.
        if (teil.empty() || teil.size() > 9 || teil.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        const auto v = LeseGanzzahl(teil);
        if (!v || *v < lo || *v > hi)
            return std::nullopt;
        out.push_back(static_cast<int>(*v));
        if (teil.size() == rest.size())
            break;
        // The part is shorter than the rest here, so a separator follows it and the extra 1 stays
        // within the view.
        rest.remove_prefix(teil.size() + 1);
    }
    // The count is checked at the end, so "1,2,3" for four borders fails just like five values do.
    if (out.size() != anzahl)
        return std::nullopt;
    return out;
}

// The values that hold when an option is not given. An empty box means that the picture size comes
// from the formula, repeat 0 means one pass without a reported time, and an empty formel means
// that no formula was given. The borders are in the order upper, lower, left, right.
struct Optionen {
    int size = 16;
    std::optional<std::vector<int>> box;
    TAlignment align = taLeftJustify;
    TVerticalAlignment valign = taAlignTop;
    std::vector<int> borders{20, 20, 20, 20};
    std::vector<int> bg{105, 105, 105};
    std::vector<int> fg{255, 255, 255};
    bool overlays = false;
    int repeat = 0;
    std::string datei = "formula.png";
    std::optional<std::string> formel;
};

// Walks the arguments once and returns nothing at the first one it cannot use. An option that
// takes a value consumes the next argument whatever it looks like, so "-o --bg" names a file
// "--bg". If an option is repeated, the last value wins.
std::optional<Optionen> lies(const Args& args)
{
    Optionen o;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option in last place has no value; its branch is then skipped and the argument ends
        // in the final else as an error.
        const bool wert = i + 1 < args.size();
        // A formula that starts with a minus sign needs "--" before it: "-1" alone matches no
        // option and is refused. A second formula is refused too, so one with blanks must arrive
        // as a single argument.
        if (optionenZuEnde || !a.starts_with("-")) {
            if (o.formel)
                return std::nullopt;
            o.formel = a;
        } else if (a == "--") {
            // From here on each argument counts as the formula, even another "--".
            optionenZuEnde = true;
        } else if (a == "--size" && wert) {
            const auto v = zahlen(args[++i], ',', 1, 1, 150);
            if (!v)
                return std::nullopt;
            o.size = (*v)[0];
        } else if (a == "--box" && wert) {
            // "300x200" gives {300, 200}, width first. A failed parse also leaves box empty, which
            // would look like a missing option, hence the check right after it.
            o.box = zahlen(args[++i], 'x', 2, 1, 10000);
            if (!o.box)
                return std::nullopt;
        } else if (a == "--align" && wert) {
            const std::string& v = args[++i];
            if (v == "left")
                o.align = taLeftJustify;
            else if (v == "center")
                o.align = taCenter;
            else if (v == "right")
                o.align = taRightJustify;
            else
                return std::nullopt;
        } else if (a == "--valign" && wert) {
            const std::string& v = args[++i];
            if (v == "top")
                o.valign = taAlignTop;
            else if (v == "center")
                o.valign = taVerticalCenter;
            else if (v == "bottom")
                o.valign = taAlignBottom;
            else
                return std::nullopt;
        } else if (a == "--borders" && wert) {
            const auto v = zahlen(args[++i], ',', 4, 0, 10000);
            if (!v)
                return std::nullopt;
            o.borders = *v;
        } else if ((a == "--bg" || a == "--fg") && wert) {
            const auto v = zahlen(args[++i], ',', 3, 0, 255);
            if (!v)
                return std::nullopt;
            (a == "--bg" ? o.bg : o.fg) = *v;
        } else if (a == "--overlays") {
            o.overlays = true;
        } else if (a == "--repeat" && wert) {
            const auto v = zahlen(args[++i], ',', 1, 1, 1000000);
            if (!v)
                return std::nullopt;
            o.repeat = (*v)[0];
        } else if (a == "-o" && wert) {
            o.datei = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (!o.formel)
        return std::nullopt;
    return o;
}

// Returns 0 after the measures are printed, 1 for an error in the formula or another exception, 3
// if the file cannot be written, and what usageError gives for bad arguments.
int runRender(const Args& args)
{
    const auto o = lies(args);
    if (!o)
        return usageError(renderCommand);
    // The faces need a GUI application; without a display it draws offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QGuiApplication keeps references to argc and argv, so these variables must outlive it. It
    // chooses its platform while it is constructed, which is why the environment is set before
    // this point.
    int argc = 1;
    char name[] = "quotaro-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    TTexFormel formel;
    formel.FFontSize = o->size;
    formel.FColor = texRgb(o->bg[0], o->bg[1], o->bg[2]);
    formel.FFontColor = texRgb(o->fg[0], o->fg[1], o->fg[2]);
    formel.FUpperBorder = o->borders[0];
    formel.FLowerBorder = o->borders[1];
    formel.FLeftBorder = o->borders[2];
    formel.FRightBorder = o->borders[3];
    formel.FAlignment = o->align;
    formel.FVerticalAlignment = o->valign;
    if (o->overlays) {
        TTexLayoutParameter& p = formel.FParameter;
        p.SHOW_BLOCKBASELINES = p.SHOW_ATOMRECTANGLES = p.SHOW_EXACTATOMRECTANGLES = true;
        p.SHOW_LINERECTANGLES = p.SHOW_EXACTLINERECTANGLES = true;
        p.SHOW_BLOCKRECTANGLES = p.SHOW_EXACTBLOCKRECTANGLES = true;
    }
    try {
        // This first parse serves the measuring and lies outside the timed passes.
        formel.parse(*o->formel);
        const TTexBox b = formel.measure(o->size);
        if (o->box) {
            formel.FWidth = (*o->box)[0];
            formel.FHeight = (*o->box)[1];
        } else {
            // At least one pixel each way, since an image without width or height cannot be drawn
            // on. With borders of 20 and a formula 100 wide the result is 140.
            formel.FWidth = std::max(1, formel.FLeftBorder + b.width + formel.FRightBorder);
            formel.FHeight = std::max(1, formel.FUpperBorder + b.exactAscent + b.exactDescent + formel.FLowerBorder);
        }

        // As dense as the screen's pictures.
        TQtTexCanvas puffer(qGuiApp->devicePixelRatio());
        std::vector<long long> zeiten;
        // Without --repeat the count is 0, yet one pass must run to produce the picture.
        for (int n = 0; n < std::max(1, o->repeat); ++n) {
            const auto start = std::chrono::steady_clock::now();
            // Parsing again makes each pass cover the whole way from text to pixels.
            formel.parse(*o->formel);
            formel.drawPicture(puffer, formel.layout());
            // The canvas draws its text when the picture is read.
            puffer.image();
            zeiten.push_back(
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        // The picture ends at the formula's borders; the file shows the whole
        // room around it, as the screen does.
        const int bildBreite = std::max(formel.FWidth, puffer.width());
        const int bildHoehe = std::max(formel.FHeight, puffer.height());
        QImage bild = puffer.image();
        if (bildBreite != puffer.width() || bildHoehe != puffer.height()) {
            // Sizes so far are logical pixels, but QImage is created in device pixels: 300 at a
            // ratio of 2 becomes 600.
            const qreal ratio = puffer.devicePixelRatio();
            bild = QImage(static_cast<int>(std::lround(bildBreite * ratio)),
                          static_cast<int>(std::lround(bildHoehe * ratio)), QImage::Format_RGB32);
            // Must come before the painter starts, so that its coordinates are logical ones and
            // the canvas picture keeps its scale. The fill is needed because a new QImage holds
            // undefined pixels.
            bild.setDevicePixelRatio(ratio);
            bild.fill(toQColor(formel.FColor));
            // The painter ends with this block, before the image is saved below.
            QPainter maler(&bild);
            maler.drawImage(QPoint(0, 0), puffer.image());
        }
        // An empty string means success.
        const QString schreibfehler = SchreibePng(QString::fromStdString(o->datei), bild);
        if (!schreibfehler.isEmpty()) {
            std::cerr << "quotaro-cli render: " << schreibfehler.toStdString() << "\n";
            return 3;
        }
        // The cast is unchecked and relies on atom 0 being the TTexBegin that encloses the
        // formula. Its measures stem from the last pass.
        const auto& root = static_cast<const TTexBegin&>(formel.atom(0));
        std::cout << "{\"width\":" << root.FBlockWidth << ",\"ascent\":" << root.FAscent
                  << ",\"descent\":" << root.FBlockDescent << ",\"exactAscent\":" << root.FExactAscent
                  << ",\"exactDescent\":" << root.FBlockExactDescent << ",\"imageWidth\":" << bildBreite
                  << ",\"imageHeight\":" << bildHoehe;
        if (o->repeat > 0) {
            // nth_element puts the value of rank size / 2 in its place without sorting the rest.
            // For 9, 4, 7, 5 that is index 2, which gives 7, the upper of the two middle values.
            std::nth_element(zeiten.begin(), zeiten.begin() + zeiten.size() / 2, zeiten.end());
            std::cout << ",\"showMicros\":" << zeiten[zeiten.size() / 2];
        }
        std::cout << "}\n";
        return 0;
    } catch (const EParseTexString& e) {
        // Errors go to stdout as JSON as well, so a caller reads one format in both cases.
        std::cout << FormelfehlerJson(e);
        return 1;
    } catch (const std::exception& e) {
        std::cout << "{\"error\": " << jsonString(e.what()) << "}\n";
        return 1;
    }
}

} // namespace
} // namespace quotaro::cli
