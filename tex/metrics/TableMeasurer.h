#pragma once

#include "tex/metrics/FaceMeasurer.h"

namespace quotaro {

// Measures the faces from their tables alone, where no system draws them
// (the build without Qt): the faces are those with a table, the Symbol
// table's reached by raw codes. A character advances by its ink and the
// free columns on both sides, which at the reference size make up its
// advance, scaled like the other rows; a text advances by the sum of its
// characters, without kerning. A character beyond the tables measures as
// the digit 0, the width the few signs of the formulas above 255 (the euro
// sign) are set in. The cell is the table's at every style and quality.
class TTableMeasurer final : public TFaceMeasurer {
public:
    bool isInstalled(std::string_view face) const override;
    bool drawsRawCodes(std::string_view face) const override;
    std::unique_ptr<TSizedFace> sized(const TMeasuredFont& font, int s) const override;
    TGlyphRow ink(const TMeasuredFont& font, char32_t c) const override;
};

} // namespace quotaro
