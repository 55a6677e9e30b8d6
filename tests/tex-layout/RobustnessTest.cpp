/*
 * Feeds odd but well-formed formulas to the layout and fails only when drawing or measuring one of
 * them throws. No geometry is compared here.
 */
#include "LayoutFixture.h"

namespace quotaro::test {
namespace {

using ConstructsRobustnessTest = LayoutTest;

// Empty parts, lonely brackets, several lines inside a construct, nesting
// and extreme sizes: every construct measures and draws without error.
TEST_F(ConstructsRobustnessTest, OddButWellFormedFormulas)
{
    const char* formulas[] = {
        "\\sqrt{}",
        "\\sqrt[]{}",
        "\\frac{}{}",
        "\\tfrac{}{}",
        "x^{}_{}",
        "\\cross{}\\overline{}\\uuline{}\\buline{}",
        "\\left(\\right)",
        "\\left.\\right.",
        "\\right)\\right]",
        "\\left\\{\\left\\langle",
        "\\left(a\\\\b\\\\c\\right)",
        "\\frac{a\\\\b}{c\\\\d}",
        "\\sqrt{a\\\\b}^{x\\\\y}",
        "\\fontsize{0}{0}\\left(\\frac{\\sqrt{x}}{y}\\right)^2",
        "\\fontsize{150}{0}\\left\\|\\frac{\\sqrt{x}}{y}\\right\\|_2",
        ("\\left(\\left[\\left\\{\\left|\\left\\lceil\\left\\lfloor x\\right\\rfloor\\right\\rceil\\right|\\right\\}"
         "\\right]\\right)"),
        "\\underline{\\frac{\\frac{\\frac{1}{2}}{3}}{4}}",
    };
    for (const char* formula : formulas) {
        // Adds the formula to any failure message, since the assertions below read the same for
        // every entry.
        SCOPED_TRACE(formula);
        // An exception here ends the whole test, so the formulas after the failing one are not
        // tried.
        ASSERT_NO_THROW(draw(formula, 10, 60));
        // The sizes are arguments of measure; the \fontsize entries change the size inside the
        // formula as well.
        for (int size : {1, 9, 40})
            ASSERT_NO_THROW(measure(formula, size));
    }
}

} // namespace
} // namespace quotaro::test
