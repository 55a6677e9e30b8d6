#include "LayoutFixture.h"

#include "NullTexCanvas.h"

namespace quotaro::test {

std::unique_ptr<TTexCanvas> NewTestCanvas() { return std::make_unique<TNullTexCanvas>(); }

} // namespace quotaro::test
