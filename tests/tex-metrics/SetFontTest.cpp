/*
 * Checks how setFont chooses a face and what it records. The measurer first decides whether the
 * name is installed, then the name selects a metrics table, and the font keeps the name, style,
 * table and measurer. A failure at either step throws and leaves the font as it was, which lets
 * SetFontFromChain try one name after another on the same font. Several tests run with both the Qt
 * and the table measurer, which must choose alike.
 */
#include "tex/metrics-qt/QtFaceMeasurer.h"
#include "tex/metrics/FontChains.h"
#include "tex/metrics/MeasuredFont.h"
#include "tex/metrics/TableMeasurer.h"

#include "support/Errors.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

namespace {

// Fonts store the measurer's address, so it lives at namespace scope and outlasts every font in
// the tests.
const TTableMeasurer tables;

// Returns the message of the exception, so that a test can compare the exact text.
std::string setFontError(TMeasuredFont& font, const std::string& name)
{
    try {
        font.setFont(QtFaceMeasurer(), name, false, false);
    } catch (const Exception& e) {
        return e.what();
    }
    // No expected message reads like this, so a call that fails to throw shows up as a mismatch.
    return "no error";
}

// An installed face that has no table: Liberation Mono, from its file so
// that it does not depend on the desktop's font configuration.
class SetFont : public ::testing::Test {
protected:
    // Runs once before the first test of the suite; the font then stays registered for the tests
    // that follow.
    static void SetUpTestSuite()
    {
        ASSERT_GE(QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf"),
                  0);
    }
    TMeasuredFont font;
};

} // namespace

TEST_F(SetFont, SelectsTheTableWhateverTheCaseAndKeepsTheName)
{
    font.setFont(QtFaceMeasurer(), "ARIAL", false, false);
    // Case is ignored only for the lookup; the name is kept as the caller wrote it.
    EXPECT_EQ(font.FName, "ARIAL");
    EXPECT_EQ(font.FCachedFontMetrics, &LiberationSansMetrics);
    EXPECT_EQ(font.FMeasurer, &QtFaceMeasurer());

    // Only the Symbol face is reached by raw 8-bit codes, as drawn by Qt and
    // as the tables alone know it.
    const struct {
        const char* name;
        const TCachedFontMetrics* table;
        bool rawCodes;
    } cases[] = {
        {"Calibri", &CarlitoMetrics, false},         {"Callibri", &CarlitoMetrics, false},
        {"Calibri Light", &CarlitoMetrics, false},   {"callibri light", &CarlitoMetrics, false},
        {"Symbol", &StandardSymbolsPSMetrics, true}, {"Times New Roman", &LiberationSerifMetrics, false},
        {"ARIAL", &LiberationSansMetrics, false},    {"symbol", &StandardSymbolsPSMetrics, true},
    };
    // The cast gives both pointers one type, without which the braced list could not be deduced.
    for (const TFaceMeasurer* measurer : {&QtFaceMeasurer(), static_cast<const TFaceMeasurer*>(&tables)})
        for (const auto& c : cases) {
            // One font passes through all cases, so each call has to replace every field:
            // FRawCodes must return to false for Times New Roman after Symbol.
            font.setFont(*measurer, c.name, false, false);
            EXPECT_EQ(font.FCachedFontMetrics, c.table) << c.name;
            EXPECT_EQ(font.FName, c.name);
            EXPECT_EQ(font.FRawCodes, c.rawCodes) << c.name;
            EXPECT_EQ(font.FMeasurer, measurer) << c.name;
        }
}

TEST_F(SetFont, StylesShareTheUprightTable)
{
    font.setFont(QtFaceMeasurer(), "Calibri", true, true);
    EXPECT_TRUE(font.FBold);
    EXPECT_TRUE(font.FItalic);
    // The tables hold no separate rows for bold or italic; the style reaches only the font that Qt
    // draws with, as the next two checks show.
    EXPECT_EQ(font.FCachedFontMetrics, &CarlitoMetrics);
    EXPECT_TRUE(QtFont(font, 16).bold());
    EXPECT_TRUE(QtFont(font, 16).italic());

    font.setFont(QtFaceMeasurer(), "Calibri", false, true);
    // A later call takes its own style and does not inherit bold from the call before.
    EXPECT_FALSE(font.FBold);
    EXPECT_TRUE(font.FItalic);
    EXPECT_EQ(font.FCachedFontMetrics, &CarlitoMetrics);
}

TEST_F(SetFont, ErrorsNameTheFaceAndComeInOrder)
{
    // The two messages mark the two steps: "Nicht unterstützte" is a face that is installed but
    // has no table, "Unbekannte" one that is not installed.
    EXPECT_EQ(setFontError(font, "Liberation Mono"), "SetFont: Nicht unterstützte Schriftart 'Liberation Mono'");
    EXPECT_EQ(setFontError(font, "liberation mono"), "SetFont: Nicht unterstützte Schriftart 'liberation mono'");
    // Faces of formula fonts that are not drawn here count as not installed.
    EXPECT_EQ(setFontError(font, "Comic Sans MS"), "SetFont: Unbekannte Schriftart 'Comic Sans MS'");
    EXPECT_EQ(setFontError(font, "cmex10"), "SetFont: Unbekannte Schriftart 'cmex10'");
    EXPECT_EQ(setFontError(font, "MathHandNew"), "SetFont: Unbekannte Schriftart 'MathHandNew'");
    // Neither installed nor supported: the installation check comes first.
    EXPECT_EQ(setFontError(font, "Keine Schrift"), "SetFont: Unbekannte Schriftart 'Keine Schrift'");
    // An empty name gets no default face and fails the installation check like an unknown one.
    EXPECT_EQ(setFontError(font, ""), "SetFont: Unbekannte Schriftart ''");
}

TEST_F(SetFont, AFailedCallKeepsThePreviousFont)
{
    font.setFont(QtFaceMeasurer(), "Times New Roman", true, false);
    for (const char* name : {"Liberation Mono", "Keine Schrift"}) {
        // The table measurer does not know Liberation Mono either, so here both names fail at the
        // first step. With Qt, in the next call, Liberation Mono passes it and fails only for want
        // of a table.
        EXPECT_THROW(font.setFont(tables, name, false, true), Exception);
        EXPECT_THROW(font.setFont(QtFaceMeasurer(), name, false, true), Exception);
        // The failed calls asked for upright italic, the opposite of what was set, so a field
        // written before the throw would be noticed here and below.
        EXPECT_EQ(font.FName, "Times New Roman");
        EXPECT_TRUE(font.FBold);
        EXPECT_FALSE(font.FItalic);
        EXPECT_EQ(font.FCachedFontMetrics, &LiberationSerifMetrics);
        EXPECT_EQ(font.FMeasurer, &QtFaceMeasurer());
    }
}

TEST(FontChains, EachRoleTakesItsFirstDrawableFace)
{
    const struct {
        TFontRole role;
        const char* face;
        const TCachedFontMetrics* table;
    } cases[] = {
        {frText, "Callibri Light", &CarlitoMetrics},      {frFunction, "Callibri", &CarlitoMetrics},
        {frVariable, "Callibri", &CarlitoMetrics},        {frNumber, "Callibri", &CarlitoMetrics},
        {frGreek, "Symbol", &StandardSymbolsPSMetrics},   {frSymbol, "Symbol", &StandardSymbolsPSMetrics},
        {frBracket, "Symbol", &StandardSymbolsPSMetrics},
    };
    for (const TFaceMeasurer* measurer : {&QtFaceMeasurer(), static_cast<const TFaceMeasurer*>(&tables)})
        for (const auto& c : cases) {
            TMeasuredFont font;
            // Set beforehand to show that the chain resets the style to plain.
            font.FBold = true;
            SetFontFromChain(font, *measurer, FontChain(c.role));
            EXPECT_EQ(font.FName, c.face);
            EXPECT_EQ(font.FCachedFontMetrics, c.table);
            EXPECT_FALSE(font.FBold);
            EXPECT_FALSE(font.FItalic);
        }
}

TEST(FontChains, WhenNoFaceFitsTheLastErrorEscapes)
{
    // None of these names is accepted, so the errors of the first two are swallowed and the third
    // one's reaches the caller.
    const std::string_view faces[] = {"Keine Schrift", "Comic Sans MS", "cmex10"};
    TMeasuredFont font;
    try {
        SetFontFromChain(font, QtFaceMeasurer(), faces);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "SetFont: Unbekannte Schriftart 'cmex10'");
    }
    // The font had no table before the call and must not have picked up one from a failed attempt.
    EXPECT_EQ(font.FCachedFontMetrics, nullptr);

    const std::string_view arialLast[] = {"Keine Schrift", "Arial"};
    // The same font remains usable after the failed chain, and the unknown first name is passed
    // over.
    SetFontFromChain(font, QtFaceMeasurer(), arialLast);
    EXPECT_EQ(font.FName, "Arial");
}
