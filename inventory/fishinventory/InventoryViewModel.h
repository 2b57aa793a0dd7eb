#pragma once
// The fish window's state. Every setter stores its value and then raises its event, also
// when the value did not change.
#include "core/Game.h"

namespace game {

class InventoryViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    bool CanTrade() const { return _canTrade; }
    bool Collapsed() const { return _collapsed; }
    bool IsTutrialHililghtForSellButton() const { return _isTutrialHililghtForSellButton; }

    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }
    void SetCanTrade(bool value) {
        _canTrade = value;
        OnCanTradeChanged.Invoke();
    }
    void SetCollapsed(bool value) {
        _collapsed = value;
        OnSetCollapsedChanged.Invoke();
    }
    void SetTutorialHiligthForSellButton(bool value) {
        _isTutrialHililghtForSellButton = value;
        OnShowTutorialHilightForSellButtonChanged.Invoke();
    }
    void Test_Collapse() { SetCollapsed(true); }
    void Test_Unfold() { SetCollapsed(false); }

    Event<> OnSetShowChanged;
    Event<> OnCanTradeChanged;
    Event<> OnSetCollapsedChanged;
    Event<> OnShowTutorialHilightForSellButtonChanged;
    Event<> OnClick;  // declared for the window's listeners; nothing raises it

private:
    bool _show = false;
    bool _canTrade = false;
    bool _collapsed = false;
    bool _isTutrialHililghtForSellButton = false;
};

}  // namespace game
