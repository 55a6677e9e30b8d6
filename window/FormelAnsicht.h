#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace quotaro {

class TTexScrollBox;

// How a formula sits in its view from left to right.
enum class TFormelAusrichtung { Links, Mitte };

// The three formula views of the window, each drawn on its own scroll box.
enum class TFormelRolle { Aufgabenstellung, Loesungsweg, StatistikLinks };

// What the window asks of a formula view. The window's views are typeset
// formulas; tests put recorders in their place to read what is shown.
class TFormelAnsicht {
public:
    virtual ~TFormelAnsicht() = default;
    virtual void SetAlignment(TFormelAusrichtung a) = 0;
    virtual void show(std::string_view s) = 0;
    // Empties the formula and redraws the empty view.
    virtual void resetAndShow() = 0;
    // Whether show(s) would draw s in this view as it is now, for texts from
    // outside that are checked before they are posed.
    virtual bool canShow(std::string_view s) = 0;
};

using TFormelAnsichtFabrik = std::function<std::unique_ptr<TFormelAnsicht>(TTexScrollBox*, TFormelRolle)>;

} // namespace quotaro
