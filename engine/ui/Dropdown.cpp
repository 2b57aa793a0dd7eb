/*
 * Keeps a chosen index within a list of strings and mirrors the chosen string into the caption.
 * Show builds one clickable row per option and records it in _items; a row's click runs SetValue
 * and then Hide, which destroys the rows and switches the list off. _expanded guards both, so
 * repeating either call does nothing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"

namespace engine {

int Dropdown::Clamp(int value) const {
    // Without this, the upper bound would be -1, and std::clamp requires low <= high. With three
    // options, 7 becomes 2 and -4 becomes 0.
    if (_options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = Clamp(_value);
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshCaption();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshCaption();
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = Clamp(value);
    RefreshCaption();
}

void Dropdown::SetValue(int value) {
    const int clean = Clamp(value);
    // Compared after clamping: asking for 9 while the last of three options is chosen gives 2
    // again and raises no event.
    if (clean == _value) return;
    SetValueWithoutNotify(clean);
    _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshCaption() {
    if (Text* caption = _captionText.Get())
        caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)]);
}

void Dropdown::Show() {
    GameObject* list = _template.Get();
    GameObject* item = _itemTemplate.Get();
    if (_expanded || !list || !item || !IsInteractable()) return;
    _expanded = true;
    list->SetActive(true);
    item->SetActive(false);
    Transform* container = item->GetTransform().Parent();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        GameObject* row = Instantiate(*item, container);
        row->SetName("Item " + std::to_string(i) + ": " + _options[i]);
        row->SetActive(true);
        if (Text* label = row->GetComponentInChildren<Text>()) label->SetText(_options[i]);
        Button* button = row->GetComponent<Button>();
        if (!button) button = row->AddComponent<Button>();
        const int index = static_cast<int>(i);
        // The row's click handler holds a handle, not a bare this, so it can tell when the
        // dropdown is gone. index is captured by value, which gives each row its own number.
        const Handle<Dropdown> self(this);
        button->OnClick().Subscribe([self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        _items.emplace_back(row);
    }
}

void Dropdown::Hide() {
    if (!_expanded) return;
    _expanded = false;
    for (const auto& row : _items)
        if (row) Object::Destroy(row.Get());
    _items.clear();
    if (GameObject* list = _template.Get()) list->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (_expanded) Hide();
    else Show();
}

void Dropdown::OnEnable() {
    // A list saved as active is closed here, unless Show has already opened it.
    if (GameObject* list = _template.Get(); list && !_expanded) list->SetActive(false);
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace engine

REGISTER_COMPONENT(engine::Dropdown, OPERATION(engine::Dropdown, Show), OPERATION(engine::Dropdown, Hide))
