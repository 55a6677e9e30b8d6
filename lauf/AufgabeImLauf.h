#pragma once

#include "exercises/Aufgabe.h"
#include "exercises/AufgabeProzent.h"

namespace quotaro {

// An exercise as a run poses it, with what the run notes of it: the verdict
// of its answer and whether the tip was taken. The exercise itself stays as
// the generator built it.
struct TAufgabeImLauf {
    TAufgabeProzent Aufgabe;
    TLoesungsbewertung Bewertung = LsgNochNichtBewertet;
    bool TippBenutzt = false;
};

} // namespace quotaro
