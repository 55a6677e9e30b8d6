#pragma once

#include "tex/formel/TexFormel.h"

#include <QGuiApplication>

#include <cstdlib>

namespace quotaro::fuzz {

// The fonts of the formula object need a GUI application; the offscreen
// platform needs no display. Created once and never destroyed: Qt's own
// teardown at process exit is not what is being fuzzed. One formula is laid
// out so that the font set-up is done before the first input.
inline void StarteGuiAnwendung(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    TTexFormel f;
    f.parse("\\text{Aufwärmen }\\frac{1}{2}\\:\\%");
    f.measure(16);
}

} // namespace quotaro::fuzz
