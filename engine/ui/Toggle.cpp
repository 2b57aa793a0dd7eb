/*
 * Keeps a toggle's state, its check graphic and its group in step. Clicks and setters go through
 * Set, which may refuse, then stores the state, updates the graphic, has the group switch the
 * others off and raises the event. Toggles join their group while enabled and leave it when
 * disabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    for (const auto& known : _toggles)
        if (known.Get() == toggle) return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Sweeps out handles of destroyed toggles along the way.
    std::erase_if(_toggles, [toggle](const Handle<Toggle>& known) { return !known || known.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Switching a toggle off raises its event, and a listener may register or unregister toggles;
    // walking a copy keeps the loop valid.
    const auto toggles = _toggles;
    for (const auto& other : toggles)
        if (other && other.Get() != toggle) other->SwitchOffForGroup();
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : _toggles)
        if (toggle && toggle->IsOn()) return toggle.Get();
    return nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(this);
    _group.Reset(group);
    // A toggle that is not active joins later, in OnEnable.
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify, bool fromGroup) {
    if (on == _isOn) return;
    ToggleGroup* group = _group.Get();
    // A group that must keep one toggle on keeps this one on until another takes over.
    if (!on && !fromGroup && group && !group->AllowSwitchOff() && group->IsActiveAndEnabled() && IsActiveAndEnabled())
        return;
    _isOn = on;
    UpdateGraphic();
    // The others go off before this toggle's own event, and they raise theirs even when notify is
    // false here. Going off does not call the group, which ends the chain.
    if (on && group) group->NotifyToggleOn(this);
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }
void Toggle::SwitchOffForGroup() { Set(false, true, true); }

void Toggle::UpdateGraphic() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = _group.Get()) {
        group->Register(this);
        // If several toggles start on, the last one enabled stays on.
        if (_isOn) group->NotifyToggleOn(this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get()) group->Unregister(this);
}

}  // namespace engine

REGISTER_COMPONENT(engine::ToggleGroup)
REGISTER_COMPONENT(engine::Toggle)
