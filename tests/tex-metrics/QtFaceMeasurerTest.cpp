#include "tex/metrics-qt/QtFaceMeasurer.h"
#include "tex/metrics/TableMeasurer.h"

#include "support/Utf8.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

// Advances of short texts are remembered per font; asked again, in another
// order, at other sizes and with anti-aliasing switched, every answer is
// still the platform's own measurement.
TEST(MeasuredFont, RememberedWidthsAreThoseOfThePlatform)
{
    TMeasuredFont font;
    font.setFont(QtFaceMeasurer(), "Arial", false, false);
    const std::string texte[] = {"a", "W", "¾", " ", "ä", "12", "sin", "Prozentwert", "x", "a"};
    for (int runde = 0; runde < 2; ++runde)
        for (const bool glatt : {false, true})
            for (const int s : {9, 16, 26}) {
                font.FAntialias = glatt;
                for (const std::string& t : texte)
                    EXPECT_EQ(font.getWidth(t, s),
                              QFontMetrics(QtFont(font, s)).horizontalAdvance(QString::fromStdString(t)))
                        << t << " at " << s << (glatt ? " anti-aliased" : "");
            }
    font.setFont(QtFaceMeasurer(), "Arial", true, false);
    EXPECT_EQ(font.getWidth("W", 16), QFontMetrics(QtFont(font, 16)).horizontalAdvance(QStringLiteral("W")));
}

// The cell is the drawn font's, in its style and quality, at any size.
TEST(MeasuredFont, CellHeightsAreThoseOfThePlatform)
{
    TMeasuredFont font;
    for (const char* face : {"Calibri", "Arial", "Times New Roman", "Symbol"})
        for (const bool fett : {false, true})
            for (const bool glatt : {false, true})
                for (const int s : {1, 9, 16, 26, 150, 200}) {
                    font.setFont(QtFaceMeasurer(), face, fett, false);
                    font.FAntialias = glatt;
                    font.FSize = s;
                    EXPECT_EQ(FontCellHeight(font), QFontMetrics(QtFont(font, s)).height())
                        << face << " " << fett << glatt << " at " << s;
                }
}

// Where no system draws the faces, the tables alone measure them: at the
// reference size, where they were taken, each character of each face
// advances exactly as Qt draws it.
TEST(TableMeasurer, AdvancesAtTheReferenceSizeAreThoseOfThePlatform)
{
    const TTableMeasurer tables;
    for (const char* face : {"Calibri", "Arial", "Times New Roman", "Symbol"}) {
        TMeasuredFont qt, tabelle;
        qt.setFont(QtFaceMeasurer(), face, false, false);
        tabelle.setFont(tables, face, false, false);
        for (char32_t c = 0; c < 256; ++c) {
            const std::string t = EncodeUtf8(std::u32string(1, c));
            ASSERT_EQ(tabelle.getWidth(t, TCachedFontMetrics::ReferenceSize),
                      qt.getWidth(t, TCachedFontMetrics::ReferenceSize))
                << face << " " << static_cast<int>(c);
        }
        EXPECT_EQ(tabelle.getCellHeight(16), qt.getCellHeight(16)) << face;
    }
}
