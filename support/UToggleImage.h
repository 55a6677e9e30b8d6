#pragma once

#include "Image.h"
#include "SpaetesBild.h"

#include <vector>

namespace quotaro {

// How the toggles of one group (same parent, same group index) hang together.
enum TToggleImageGroupType {
    gtMultipleChoice, // any number on
    gtSingleChoice,   // exactly one on once one was switched on
    gtSingleOrNone,   // at most one on
};

// What a click does to the toggle.
enum TToggleImageDoOnClick {
    oiOff,
    oiOn,
    oiToggle,
    oiOnAndSwitchOffRestGroup,
    oiNext,
    oiNextCycle,
    oiPrev,
    oiPrevCycle,
    oiMax,
    oiMin,
    oiOnThenNext,
    oiOnThenNextCycle,
    oiOnThenPrev,
    oiOnThenPrevCycle,
    oiIgnore,
};

// A picture with an on/off state and a hover look. The state changes before
// OnClick and OnMouseUp are raised, so their handlers see the new state.
// After setting the pictures, ShowPicture puts the right one on screen.
class TToggleImage : public TImage {
    Q_OBJECT
public:
    std::function<void()> OnShowPicture; // after every picture change
    std::function<void()> OnMouseOver;
    std::function<void()> OnMouseOut;
    bool DoHoverOnMouseOver = true;
    bool DoUnhoverAfterClick = true;
    TToggleImageDoOnClick DoOnLeftClick = oiToggle;
    TToggleImageDoOnClick DoOnRightClick = oiIgnore;

    explicit TToggleImage(QWidget* parent = nullptr);

    // Index 1: off, 101: off with hover, 201: on, 301: on with hover.
    // Given as a way to paint it, a picture is painted only when shown.
    void SetPictureByIndex(int Index, const QPixmap& Bitmap) { SetPictureByIndex(Index, TSpaetesBild(Bitmap)); }
    void SetPictureByIndex(int Index, const TSpaetesBild& Bild);
    void ShowPicture();

    bool On() const { return FOn; }
    void SetOn(bool Value);
    bool Hovered() const { return FHovered; }
    void SetHovered(bool Value);
    int Option() const { return FOption; }
    int OptionMax() const { return FOptionMax; }

    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    TToggleImageGroupType GroupType() const { return FGroupType; }
    void SetGroupType(TToggleImageGroupType Value);

    // While the window builds its controls, SetOn only stores the state: the
    // group rules must not act on half-built groups.
    void SetLoading(bool Value) { FLoading = Value; }

    int CountOnExceptSelf() const;
    void SwitchOffRestGroup();
    void ProcessClick(TToggleImageDoOnClick DoOnClick);

    // The keyboard's click is a left click with its release inside.
    void Activate() override;
    bool Activatable() const override { return true; }

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The other toggles with the same parent and the same group index.
    std::vector<TToggleImage*> GroupSiblings() const;
    void AssignPicture(const TSpaetesBild& Bild);
    TSpaetesBild& Platz(int Index);
    void NextOption(bool Cycle);
    void PrevOption(bool Cycle);

    bool FOn = false;
    // The state a screen reader was last told of.
    bool FOnGemeldet = false;
    int FOption = 1;
    int FOptionMax = 1;
    int FGroupIndex = 0;
    TToggleImageGroupType FGroupType = gtMultipleChoice;
    bool FHovered = false;
    bool FLoading = false;
    TSpaetesBild FPicture1Off;
    TSpaetesBild FPicture1OffOver;
    TSpaetesBild FPicture1On;
    TSpaetesBild FPicture1OnOver;
};

} // namespace quotaro
