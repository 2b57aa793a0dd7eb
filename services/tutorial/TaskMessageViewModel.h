#pragma once
// The HUD task panel as its writers want it: the task text, whether the panel is wanted,
// blocked, or allowed through the block, and the progress bar. Nothing is saved; the panel
// reads the current values whenever it shows. Every setter stores and raises its event, also
// when the value stays the same.
#include <optional>
#include <string>

#include "core/Game.h"

namespace game {

class TaskMessageViewModel : public Behaviour {
public:
    const std::string& Message() const { return _message; }
    bool Show() const { return _show; }
    bool ShowBlock() const { return _showBlock; }
    bool IgnoreShowBlock() const { return _ignoreShowBlock; }
    bool ShowFill() const { return _showFill; }
    float FillAmount() const { return _fillAmount; }
    // The duration of the panel's next show animation only.
    const std::optional<float>& OneShotAnimationTime() const { return _oneShotAnimationTime; }

    void SetMessage(std::string message) {
        _message = std::move(message);
        OnMessageChanged.Invoke();
    }
    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }
    void SetBlockShow(bool value) {
        _showBlock = value;
        OnSetShowChanged.Invoke();
    }
    void SetIgnoreShowBlock(bool value) {
        _ignoreShowBlock = value;
        OnSetShowChanged.Invoke();
    }
    void SetShowFill(bool value) {
        _showFill = value;
        OnShowFillChanged.Invoke();
    }
    // Kept within 0..1 (a value outside, or not a number, would draw a broken bar).
    void SetFillAmount(float value);
    void SetOneShotAnimationTime(float seconds) { _oneShotAnimationTime = seconds; }
    void ClearOneShotAnimationTime() { _oneShotAnimationTime.reset(); }

    // Developer entry points.
    void Test_Show() { SetShow(true); }
    void Test_Hide() { SetShow(false); }

    Event<> OnMessageChanged;
    Event<> OnSetShowChanged;
    Event<> OnShowFillChanged;
    Event<> OnFillAmountChanged;

private:
    std::string _message;
    bool _show = false;
    bool _showBlock = false;
    bool _ignoreShowBlock = false;
    bool _showFill = false;
    float _fillAmount = 0;
    std::optional<float> _oneShotAnimationTime;
};

}  // namespace game
