#pragma once
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

// A choice among text options. A click opens the list: the template object is
// switched on and gets one copy of the item template per option (its Text shows
// the option); a click on an item chooses it and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int Value() const { return _value; }
    // Clamped into the options; raises OnValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void SetCaptionText(Text* caption) { _captionText.Reset(caption); RefreshCaption(); }
    // The list object and the row inside it that is copied per option.
    void SetTemplate(GameObject* list, GameObject* item) {
        _template.Reset(list);
        _itemTemplate.Reset(item);
    }
    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide();
    // The open list's item objects, in option order.
    const std::vector<Handle<GameObject>>& Items() const { return _items; }
    Event<int>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    FIELDS_EXTEND(Dropdown, Selectable, _options, _value, _captionText, _template, _itemTemplate)

private:
    int Clamp(int value) const;
    void RefreshCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Text> _captionText;
    Handle<GameObject> _template;      // the list, off while closed
    Handle<GameObject> _itemTemplate;  // one row, copied per option next to itself
    bool _expanded = false;
    std::vector<Handle<GameObject>> _items;
    Event<int> _onValueChanged;
};

}  // namespace engine
