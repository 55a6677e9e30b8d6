/*
 * Defines the tests' canvas factory with a TNullTexCanvas, without Qt.
 */
#include "LayoutFixture.h"

#include "tex/render/NullTexCanvas.h"

namespace quotaro::test {

std::unique_ptr<TTexCanvas> NewTestCanvas() { return std::make_unique<TNullTexCanvas>(); }

} // namespace quotaro::test
