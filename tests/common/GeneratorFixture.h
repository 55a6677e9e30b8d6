#pragma once

#include "exercises/AufgabeProzent.h"
#include "exercises/ProzentPools.h"

#include <gtest/gtest.h>

#include <string>

namespace quotaro::test {

// Fresh pools from a fixed seed for every test.
class ProzentTest : public ::testing::Test {
protected:
    TAufgabenzufall zufall{20240611};

    void SetUp() override { ErneuereAufgabenartringe(zufall); }

    // The value the ring gives next, without taking it.
    int naechster(TRandomRingInt& ring) { return ring.getElement(zufall.Zufall); }
};

// The palette and snippets, written out as the exercise texts must show them.
inline const std::string C0 = R"(\color[RGB]{90,255,0})";
inline const std::string C1 = R"(\color[RGB]{113,205,255})";
inline const std::string C2 = R"(\color[RGB]{255,163,255})";
inline const std::string C3 = R"(\color[RGB]{255,210,0})";
inline const std::string C4 = R"(\color[RGB]{255,180,73})";
inline const std::string Grau = R"(\color[RGB]{195,195,195})";
inline const std::string Strut = R"({\color{nowidth}\text{g€}})";
inline const std::string BStrut = R"({\color{none}\frac{ }{ }})";
inline const std::string Gleich = R"(\quad=\quad)";
inline const std::string Mal = R"(\;\;\cdot\;\;)";
inline const std::string Geteilt = R"(\;\;:\;\;)";

} // namespace quotaro::test
