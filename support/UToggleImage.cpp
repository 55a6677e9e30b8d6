/*
 * Keeps an on/off state, a hover flag and an option number, and shows one of four pictures for the
 * first two. Clicks from mouse and keyboard meet in ProcessClick, which switches through SetOn,
 * where the group rules apply, and ends in ShowPicture, which picks the image, raises
 * OnShowPicture and tells screen readers. A group is no object of its own: its members are looked
 * up among the parent's children when a rule needs them, and each carries a copy of the group
 * type.
 */
#include "UToggleImage.h"
#include "Zahltext.h"

#include "Errors.h"

#include <QAccessible>
#include <QMouseEvent>

#include <string>

namespace quotaro {

TToggleImage::TToggleImage(QWidget* parent)
    : TImage(parent)
{
}

TSpaetesBild& TToggleImage::Platz(int Index)
{
    switch (Index) {
    case 1:
        return FPicture1Off;
    case 101:
        return FPicture1OffOver;
    case 201:
        return FPicture1On;
    case 301:
        return FPicture1OnOver;
    default:
        throw Exception("Error in TToggleImage.SetPictureByIndex: unknown picture index " + GanzzahlText(Index));
    }
}

void TToggleImage::SetPictureByIndex(int Index, const TSpaetesBild& Bild)
{
    Platz(Index) = Bild;
    update();
}

// A missing hover picture falls back to the plain picture of the state.
void TToggleImage::ShowPicture()
{
    if (FOn)
        AssignPicture(FHovered && !FPicture1OnOver.Leer() ? FPicture1OnOver : FPicture1On);
    else
        AssignPicture(FHovered && !FPicture1OffOver.Leer() ? FPicture1OffOver : FPicture1Off);
    if (OnShowPicture)
        OnShowPicture();
    update();
    // Every change of the state ends here; a screen reader hears it once.
    if (FOn != FOnGemeldet) {
        // Stored before the event goes out, so a ShowPicture called in response does not report
        // the same change again.
        FOnGemeldet = FOn;
        QAccessible::State geaendert;
        // Marks which state changed, not its new value.
        geaendert.checked = true;
        QAccessibleStateChangeEvent ereignis(this, geaendert);
        QAccessible::updateAccessibility(&ereignis);
    }
}

void TToggleImage::AssignPicture(const TSpaetesBild& Bild)
{
    // An empty picture leaves the previous one on screen, for instance when no picture for "on"
    // was set.
    if (!Bild.Leer())
        SetPicture(Bild);
}

void TToggleImage::SetOn(bool Value)
{
    if (FLoading) {
        FOn = Value;
    } else {
        // The others go off first, so their OnShowPicture handlers still see this toggle in its
        // old state.
        if (Value && (FGroupType == gtSingleChoice || FGroupType == gtSingleOrNone))
            SwitchOffRestGroup();
        // The last toggle that is on in a single-choice group stays on.
        if (!(FGroupType == gtSingleChoice && !Value && CountOnExceptSelf() == 0))
            FOn = Value;
    }
    ShowPicture();
}

void TToggleImage::SetHovered(bool Value)
{
    FHovered = Value;
    ShowPicture();
}

void TToggleImage::SetGroupIndex(int Value)
{
    FGroupIndex = Value;
    // The toggle takes over the type of the group it joins; with no other member there, it keeps
    // its own. On/off states are not adjusted.
    const auto group = GroupSiblings();
    if (!group.empty())
        FGroupType = group.front()->FGroupType;
}

void TToggleImage::SetGroupType(TToggleImageGroupType Value)
{
    // Written to each member, because SetOn looks only at its own copy.
    FGroupType = Value;
    for (TToggleImage* t : GroupSiblings())
        t->FGroupType = Value;
}

std::vector<TToggleImage*> TToggleImage::GroupSiblings() const
{
    std::vector<TToggleImage*> group;
    // Without a parent there are no siblings, so outside loading SetOn(false) leaves a
    // gtSingleChoice toggle on, as the last one of its group.
    if (!parent())
        return group;
    for (QObject* child : parent()->children()) {
        auto* t = qobject_cast<TToggleImage*>(child);
        if (t && t != this && t->FGroupIndex == FGroupIndex)
            group.push_back(t);
    }
    return group;
}

int TToggleImage::CountOnExceptSelf() const
{
    int n = 0;
    for (const TToggleImage* t : GroupSiblings())
        if (t->FOn)
            ++n;
    return n;
}

// Directly, without SetOn: the group rules of the others must not act here.
void TToggleImage::SwitchOffRestGroup()
{
    for (TToggleImage* t : GroupSiblings())
        if (t->FOn) {
            t->FOn = false;
            t->ShowPicture();
        }
}

void TToggleImage::NextOption(bool Cycle)
{
    // At the upper end the option stays or, with Cycle, returns to 1.
    if (FOption < FOptionMax)
        ++FOption;
    else if (Cycle)
        FOption = 1;
}

void TToggleImage::PrevOption(bool Cycle)
{
    if (FOption > 1)
        --FOption;
    else if (Cycle)
        FOption = FOptionMax;
}

void TToggleImage::ProcessClick(TToggleImageDoOnClick DoOnClick)
{
    switch (DoOnClick) {
    case oiOff:
        if (FOn)
            SetOn(false);
        break;
    case oiOn:
        if (!FOn)
            SetOn(true);
        break;
    case oiToggle:
        SetOn(!FOn);
        break;
    case oiOnAndSwitchOffRestGroup:
        SetOn(true);
        // Needed for gtMultipleChoice, where SetOn leaves the others alone.
        SwitchOffRestGroup();
        break;
    case oiNext:
        NextOption(false);
        break;
    case oiNextCycle:
        NextOption(true);
        break;
    case oiPrev:
        PrevOption(false);
        break;
    case oiPrevCycle:
        PrevOption(true);
        break;
    case oiMax:
        FOption = FOptionMax;
        break;
    case oiMin:
        FOption = 1;
        break;
    case oiOnThenNext:
    case oiOnThenNextCycle:
        // The click that switches on leaves the option alone; only a click on a toggle already on
        // moves it.
        if (!FOn)
            SetOn(true);
        else
            NextOption(DoOnClick == oiOnThenNextCycle);
        break;
    case oiOnThenPrev:
    case oiOnThenPrevCycle:
        if (!FOn)
            SetOn(true);
        else
            PrevOption(DoOnClick == oiOnThenPrevCycle);
        break;
    case oiIgnore:
        break;
    }
    // After a click the plain picture of the new state shows, though the
    // mouse is still over the control.
    if (DoUnhoverAfterClick && FHovered)
        FHovered = false;
    // SetOn has already shown the new state, possibly with the hover look; this call applies the
    // cleared flag, so OnShowPicture can come twice for one click.
    ShowPicture();
}

void TToggleImage::Activate()
{
    if (!isEnabled())
        return;
    // OnActivate replaces the whole click: no state change, OnClick or OnMouseUp follows from
    // here.
    if (OnActivate) {
        OnActivate();
        return;
    }
    ProcessClick(DoOnLeftClick);
    if (OnClick)
        OnClick();
    if (OnMouseUp)
        OnMouseUp(Qt::LeftButton, rect().center());
}

void TToggleImage::enterEvent(QEnterEvent* e)
{
    TImage::enterEvent(e);
    if (isEnabled()) {
        if (OnMouseOver)
            OnMouseOver();
        if (DoHoverOnMouseOver)
            FHovered = true;
    }
    ShowPicture();
}

// The hover look goes also when the control was disabled while hovered.
void TToggleImage::leaveEvent(QEvent* e)
{
    TImage::leaveEvent(e);
    if (isEnabled() && OnMouseOut)
        OnMouseOut();
    FHovered = false;
    ShowPicture();
}

void TToggleImage::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the control starts no action, so a press can be abandoned by dragging
    // away.
    if (isEnabled() && MouseIsInClientRect(e->position().toPoint())) {
        if (e->button() == Qt::LeftButton)
            ProcessClick(DoOnLeftClick);
        else if (e->button() == Qt::RightButton)
            ProcessClick(DoOnRightClick);
    }
    // Called last, so that whatever the base class does on a release meets the new state.
    TImage::mouseReleaseEvent(e);
}

} // namespace quotaro
