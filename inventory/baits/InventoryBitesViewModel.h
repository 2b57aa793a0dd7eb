#pragma once
// The bait panel's screen state: folded in or out (it starts folded), the tutorial's highlight
// of the first bait, the tutorial's block on changing a chosen bait, and two notices: a bait
// arrived (the panel flashes) and a bait did not fit (the panel unfolds and flashes). Every
// setter raises its event, changed or not; the selection block raises none.
#include "core/Game.h"

namespace game {

class InventoryBitesViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }

    bool Collapsed() const { return _collapsed; }
    void SetCollapsed(bool value) {
        _collapsed = value;
        OnSetCollapsedChanged.Invoke();
    }
    void Test_Collapse() { SetCollapsed(true); }
    void Test_Unfold() { SetCollapsed(false); }

    bool TutorialHilight() const { return _tutorialHilight; }
    void SetTutorialHilight(bool value) {
        _tutorialHilight = value;
        OnSetTutorialHilightChanged.Invoke();
    }

    bool BlockBaitSelectionWhenBaitIsSelected() const { return _blockBaitSelectionWhenBaitIsSelected; }
    void SetBlockBaitSelectionWhenBaitIsSelected(bool value) { _blockBaitSelectionWhenBaitIsSelected = value; }

    void Hilight() { OnHilight.Invoke(); }
    void Test_Hilight() { Hilight(); }
    void ShowInventoryFull() { OnShowInventoryFull.Invoke(); }

    Event<> OnSetShowChanged;
    Event<> OnSetCollapsedChanged;
    Event<> OnSetTutorialHilightChanged;
    Event<> OnHilight;
    Event<> OnShowInventoryFull;

private:
    bool _show = false;
    bool _collapsed = true;
    bool _tutorialHilight = false;
    bool _blockBaitSelectionWhenBaitIsSelected = false;
};

}  // namespace game
