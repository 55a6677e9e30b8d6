/*
 * Checks fonts measured from the built-in tables alone, without asking a platform for widths. It
 * covers the names accepted, the way a text's width adds up, the row used for characters outside
 * the tables, and the cell height. Each font is set through setFont with the shared table measurer
 * and keeps a pointer to it.
 */
#include "tex/metrics/TableMeasurer.h"
#include "tex/metrics/FontChains.h"

#include "support/Errors.h"

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

namespace {

// Has to outlive the fonts that fontOf returns, since they go on pointing to it.
const TTableMeasurer tables;

// Gives an upright, regular font; the caller passes the size with each call.
TMeasuredFont fontOf(const char* face)
{
    TMeasuredFont font;
    font.setFont(tables, face, false, false);
    return font;
}

} // namespace

// The faces are those with a table, in any case; only Symbol's is reached by
// raw codes.
TEST(TableMeasurer, KnowsTheFacesOfTheTables)
{
    const struct {
        const char* name;
        bool installed, rawCodes;
    } cases[] = {
        {"Calibri", true, false}, {"callibri LIGHT", true, false},
        {"Arial", true, false},   {"Times New Roman", true, false},
        {"SYMBOL", true, true},   {"Comic Sans MS", false, false},
        {"cmex10", false, false}, {"Liberation Mono", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        // Both questions may be asked of an unknown or empty name: the answer is false, not an
        // exception.
        EXPECT_EQ(tables.isInstalled(c.name), c.installed) << c.name;
        EXPECT_EQ(tables.drawsRawCodes(c.name), c.rawCodes) << c.name;
    }
    TMeasuredFont font;
    EXPECT_THROW(font.setFont(tables, "Comic Sans MS", false, false), Exception);
    // Uses the font whose setFont has just thrown.
    SetFontFromChain(font, tables, FontChain(frBracket));
    EXPECT_EQ(font.FName, "Symbol");
}

// Without kerning a text is as wide as its characters together.
TEST(TableMeasurer, ATextAdvancesByItsCharacters)
{
    for (const char* face : {"Calibri", "Arial", "Times New Roman"}) {
        const TMeasuredFont font = fontOf(face);
        for (const int s : {9, 16, 26, 150}) {
            const std::string text = "Prozentwert W = 12,5 % · ä";
            int summe = 0;
            // Joined together, the parts are exactly the text above, including the two-byte
            // characters. The sum matches because each character is rounded by itself; rounding
            // once per text could differ by a pixel.
            for (const char* part : {"Prozentwert", " ", "W", " = ", "12,5", " % ", "·", " ", "ä"})
                summe += font.getWidth(part, s);
            EXPECT_EQ(font.getWidth(text, s), summe) << face << " at " << s;
            EXPECT_GT(font.getWidth("W", s), font.getWidth("i", s)) << face << " at " << s;
        }
    }
}

// A character beyond the tables has the digit's row, in width and ink.
TEST(TableMeasurer, CharactersBeyondTheTablesAreSetLikeADigit)
{
    const TMeasuredFont font = fontOf("Calibri");
    for (const int s : {9, 16, 100}) {
        EXPECT_EQ(font.getWidth("€", s), font.getWidth("0", s)) << s;
        // The replacement also holds in the middle of a text, where the three UTF-8 bytes must
        // count as one character.
        EXPECT_EQ(font.getWidth("a€b", s), font.getWidth("a0b", s)) << s;
        EXPECT_EQ(font.getExactAscent(U'€', s), font.getExactAscent(U'0', s)) << s;
        EXPECT_EQ(font.getExactWidth(U'€', s), font.getExactWidth(U'0', s)) << s;
    }
}

// The cell is the table's, whatever the style and quality.
TEST(TableMeasurer, TheCellIsTheTables)
{
    TMeasuredFont font = fontOf("Arial");
    for (const bool fett : {false, true})
        for (const bool glatt : {false, true})
            for (const int s : {0, 1, 16, 150, 200}) {
                // Each pass sets exactly one of bold and italic.
                font.setFont(tables, "Arial", fett, !fett);
                font.FAntialias = glatt;
                // 0 and 200 lie outside the table, so both sides must fall back to the same
                // nearest row.
                EXPECT_EQ(font.getCellHeight(s), font.getHeight(s)) << fett << glatt << " at " << s;
            }
}
