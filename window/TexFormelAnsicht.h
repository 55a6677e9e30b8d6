#pragma once

#include "window/FormelAnsicht.h"

namespace quotaro {

// Typeset formula views, set up for their role (alignment, borders, fraction spacing).
TFormelAnsichtFabrik TexFormelAnsichten();

} // namespace quotaro
