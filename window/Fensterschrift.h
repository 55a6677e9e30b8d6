#pragma once

#include <QFont>

namespace quotaro {

// The window's texts in the faces they were designed in (or those that
// stand in for them), sized in logical pixels at 100 %.
QFont Fensterschrift(const char* Name, int Pixel);

} // namespace quotaro
