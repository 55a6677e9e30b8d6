/*
 * Defines NewTestCanvas with a TQtTexCanvas; one program links one definition.
 */
#include "LayoutFixture.h"

#include "tex/render-qt/QtTexCanvas.h"

namespace quotaro::test {

std::unique_ptr<TTexCanvas> NewTestCanvas() { return std::make_unique<TQtTexCanvas>(); }

} // namespace quotaro::test
