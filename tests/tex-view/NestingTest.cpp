#include "support/Zahltext.h"
#include "tex/formel/TexFormel.h"
#include "tex/parser/ParseError.h"
#include "tex/render-qt/QtTexCanvas.h"
#include "tex/view/TexScrollBox.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace quotaro;

namespace {

constexpr int Grenze = TTexLayoutParameter::MAX_NESTING;

// A stack far smaller than a main thread's 8 MiB, as a worker thread may
// have. AddressSanitizer's redzones make each frame several times larger.
#if defined(__SANITIZE_ADDRESS__)
#define QUOTARO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOTARO_ASAN 1
#endif
#endif
#ifdef QUOTARO_ASAN
constexpr std::size_t KleinerStapel = 1024 * 1024;
#else
constexpr std::size_t KleinerStapel = std::size_t{256} * 1024;
#endif

// Runs arbeit on a thread with the small stack. Returns what it threw as
// text (a parse error with its position and length), empty for nothing.
std::string aufKleinemStapel(const std::function<void()>& arbeit)
{
    struct Auftrag {
        const std::function<void()>& arbeit;
        std::string ergebnis;
    } auftrag{arbeit, {}};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, KleinerStapel);
    pthread_t thread;
    const int rc = pthread_create(
        &thread, &attr,
        [](void* p) -> void* {
            auto& a = *static_cast<Auftrag*>(p);
            try {
                a.arbeit();
            } catch (const EParseTexString& e) {
                a.ergebnis = std::string(e.what()) + " @" + GanzzahlText(e.pos()) + "+" + GanzzahlText(e.showFromPos());
            } catch (const std::exception& e) {
                a.ergebnis = e.what();
            }
            return nullptr;
        },
        &auftrag);
    pthread_attr_destroy(&attr);
    if (rc != 0)
        return "no thread";
    pthread_join(thread, nullptr);
    return auftrag.ergebnis;
}

// One nesting construct: what opens a level and what closes it, and where
// in the opening text the atom lies that a level too deep is blamed on.
struct Konstrukt {
    std::string_view auf, zu;
    int tadelVersatz;
    int tadelLaenge;
};

const Konstrukt Klammern{"{", "}", 0, 1};
const Konstrukt LeftRight{"\\left(", "\\right)", 0, 5};
const Konstrukt Wurzel{"\\sqrt{", "}", 5, 1};
const Konstrukt Hoch{"x^{", "}", 2, 1};
const Konstrukt Tief{"x_{", "}", 2, 1};
const Konstrukt Zaehler{"\\frac{", "}{2}", 5, 1};
const Konstrukt Nenner{"\\tfrac{1}{", "}", 6, 1};
const Konstrukt Strich{"\\overline{", "}", 9, 1};
const Konstrukt OffenesLeft{"\\left[", "", 0, 5};

// Levels of the constructs in turn, innermost an x.
std::string verschachtelt(const std::vector<Konstrukt>& folge, int tiefe)
{
    std::string s;
    for (int k = 0; k < tiefe; ++k)
        s += folge[static_cast<std::size_t>(k) % folge.size()].auf;
    s += "x";
    for (int k = tiefe - 1; k >= 0; --k)
        s += folge[static_cast<std::size_t>(k) % folge.size()].zu;
    return s;
}

struct Fall {
    std::string name;
    std::vector<Konstrukt> folge;
};

const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> f = {
        {"braces", {Klammern}},
        {"left-right", {LeftRight}},
        {"sqrt", {Wurzel}},
        {"superscript", {Hoch}},
        {"subscript", {Tief}},
        {"numerator", {Zaehler}},
        {"denominator", {Nenner}},
        {"overline", {Strich}},
        {"unclosed left", {OffenesLeft}},
        {"mix", {LeftRight, Zaehler, Wurzel, Hoch, Klammern, Nenner, Tief, Strich}},
        {"fraction in brackets", {LeftRight, Zaehler}},
        {"root in script", {Hoch, Wurzel}},
    };
    return f;
}

std::string zuTief(int pos, int laenge)
{
    return "Error in TTexFormel.parseString: Nesting deeper than " + GanzzahlText(Grenze) + " levels @"
           + GanzzahlText(pos) + "+" + GanzzahlText(laenge);
}

// The error for a level too deep, blamed on the opening atom of the first
// level beyond the limit.
std::string erwarteterFehler(const std::vector<Konstrukt>& folge)
{
    int pos = 1;
    for (int k = 0; k < Grenze; ++k)
        pos += static_cast<int>(folge[static_cast<std::size_t>(k) % folge.size()].auf.size());
    const Konstrukt& ersteZuTief = folge[static_cast<std::size_t>(Grenze) % folge.size()];
    return zuTief(pos + ersteZuTief.tadelVersatz, ersteZuTief.tadelLaenge);
}

// The whole pipeline of a show without the widget: parse, measure and draw
// into a picture of the measured size. Widgets live on the main thread only.
void setzeUndZeichne(const std::string& s)
{
    TTexFormel f;
    f.parse(s);
    const TTexBox b = f.measure(16);
    TQtTexCanvas canvas;
    canvas.resize(b.width + 40, b.exactAscent + b.exactDescent + 40, texRgb(105, 105, 105));
    f.draw(canvas, 20, 20 + b.exactAscent, 16, texRgb(255, 255, 255));
}

// The four inputs that overflowed the main thread's stack in the layout
// before the nesting was limited, and where each is too deep.
struct Absturz {
    std::string eingabe;
    int pos, laenge;
};

std::vector<Absturz> absturzEingaben()
{
    const auto mal = [](std::string_view teil, int n) {
        std::string s;
        for (int k = 0; k < n; ++k)
            s += teil;
        return s;
    };
    return {
        {mal("{", 17911) + "x" + mal("}", 17911), Grenze + 1, 1},
        {mal("\\left(", 11295) + "x" + mal("\\right)", 11295), 6 * Grenze + 1, 5},
        {mal("\\sqrt{", 13938) + "x" + mal("}", 13938), 6 * Grenze + 6, 1},
        {mal("x^{", 17311) + "x" + mal("}", 17311), 3 * Grenze + 3, 1},
    };
}

} // namespace

TEST(Verschachtelung, DeepestAcceptedNestingIsTypesetOnASmallStack)
{
    for (const Fall& fall : faelle()) {
        const std::string s = verschachtelt(fall.folge, Grenze);
        EXPECT_EQ(aufKleinemStapel([&] { setzeUndZeichne(s); }), "") << fall.name;
    }
}

// Any depth beyond the limit ends in the parse error at the first level too
// deep, on a small stack too.
TEST(Verschachtelung, DeeperIsAParseErrorAtTheAtomTooDeep)
{
    for (const Fall& fall : faelle())
        for (const int tiefe : {Grenze + 1, 2 * Grenze, 100000}) {
            const std::string s = verschachtelt(fall.folge, tiefe);
            EXPECT_EQ(aufKleinemStapel([&] { setzeUndZeichne(s); }), erwarteterFehler(fall.folge))
                << fall.name << " " << tiefe;
        }
}

TEST(Verschachtelung, RightBracketsWithoutLeftAreBlamedOnTheFirstTooMany)
{
    // Each \right without a \left gets a temporary \left at the start of its
    // block; the innermost of them closes at the first \right, the one too
    // deep at the first \right after as many as the limit allows.
    const auto rechts = [](int n) {
        std::string s = "x";
        for (int k = 0; k < n; ++k)
            s += "\\right)";
        return s;
    };
    EXPECT_EQ(aufKleinemStapel([&] { setzeUndZeichne(rechts(Grenze)); }), "");
    EXPECT_EQ(aufKleinemStapel([&] { setzeUndZeichne(rechts(Grenze + 1)); }), zuTief(2, 6));
    EXPECT_EQ(aufKleinemStapel([&] { setzeUndZeichne(rechts(100000)); }), zuTief(2 + 7 * (100000 - Grenze - 1), 6));
}

TEST(Verschachtelung, CrashInputsArePlainParseErrors)
{
    for (const Absturz& a : absturzEingaben())
        EXPECT_EQ(aufKleinemStapel([&] { setzeUndZeichne(a.eingabe); }), zuTief(a.pos, a.laenge))
            << a.eingabe.substr(0, 10);
}

// Through the view, as the trainer and quotaro-cli show a formula: the
// deepest nesting is shown, anything deeper is refused and the picture kept.
TEST(Verschachtelung, ViewShowsTheDeepestAndRefusesDeeper)
{
    TTexScrollBox box;
    box.resize(300, 100);
    for (const Fall& fall : faelle()) {
        ASSERT_NO_THROW(box.showFormula(verschachtelt(fall.folge, Grenze))) << fall.name;
        const QImage bild = box.picture()->image();
        EXPECT_THROW(box.showFormula(verschachtelt(fall.folge, 100000)), EParseTexString) << fall.name;
        EXPECT_EQ(box.picture()->image(), bild) << fall.name;
    }
    for (const Absturz& a : absturzEingaben())
        EXPECT_THROW(box.showFormula(a.eingabe), EParseTexString) << a.eingabe.substr(0, 10);
}

// The parse is not the only way to an atom list; the layout refuses one
// nested too deeply by itself rather than exhausting the stack.
TEST(Verschachtelung, LayoutRefusesAListNestedTooDeeply)
{
    const std::string meldung = aufKleinemStapel([] {
        TTexParser ohneGrenze;
        ohneGrenze.parse(verschachtelt({Klammern}, 100000));
        TTexFormel f;
        f.atoms().swapAtoms(ohneGrenze);
        f.measure(16);
    });
    EXPECT_EQ(meldung, "Error in TTexFormel.CalcOrShowBlock: blocks nested too deeply");
}
