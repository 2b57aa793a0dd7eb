#pragma once
#include <vector>

#include "engine/events/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // A toggle of the group was switched on: the others go off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;

    FIELDS(ToggleGroup, _allowSwitchOff)

private:
    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _toggles;
};

// An on and off switch: a click flips it, its check graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The group switching this one off for another (raises OnValueChanged).
    void SwitchOffForGroup();
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGraphic(Graphic* graphic) { _graphic.Reset(graphic); UpdateGraphic(); }
    Event<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    FIELDS_EXTEND(Toggle, Selectable, _isOn, _group, _graphic)

private:
    void Set(bool on, bool notify, bool fromGroup = false);
    void UpdateGraphic();

    bool _isOn = true;
    Handle<ToggleGroup> _group;
    Handle<Graphic> _graphic;
    Event<bool> _onValueChanged;
};

}  // namespace engine
