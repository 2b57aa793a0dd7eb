#pragma once
// One line of the quests window: the quest's text, icon and lootbox, its progress as a bar
// and a text, the take button and the reroll button. It shows what it is given and reports
// the two presses with itself.
#include <string>

#include "core/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class QuestEntryView : public Behaviour {
public:
    // Bound to the two buttons in the template.
    void CompleteClick() { OnCompleteClick.Invoke(*this); }
    void RerollClick() { OnRerollClick.Invoke(*this); }

    void SetQuestNameText(const std::string& text);
    // The name and the progress text take the colour.
    void SetQuestTextColor(const Color& color);
    void SetQuestProgressText(const std::string& text);
    void SetProgressSlider(float value);
    // Also colours the take label (normalButtonTextColor when interactable, else
    // disabledButtonTextColor) and fades the button to disabledButtonAlpha while it cannot be pressed.
    void SetCompleteButtonInteractable(bool interactable);
    void SetRerollButtonVisiable(bool visible);
    void SetIcon(const std::string& sprite);
    void SetLootBoxIcon(const std::string& sprite);
    void SetTakeButtonLable(const std::string& text);
    void SetRerollButtonLable(const std::string& text);

    const Color& NormalTextColor() const { return normalTextColor; }
    const Color& CompleteTextColor() const { return completeTextColor; }

    Text* QuestNameText() const { return questNameText.Get(); }
    Text* QuestProgressText() const { return questProgressText.Get(); }
    Slider* ProgressSlider() const { return progressSlider.Get(); }
    Button* CompleteButton() const { return completeButton.Get(); }
    Button* RerollButton() const { return rerollButton.Get(); }
    Image* IconImage() const { return iconImage.Get(); }
    Image* LootBoxImage() const { return lootBoxImage.Get(); }
    Text* TakeButtonLable() const { return takeButtonLable.Get(); }
    Text* RerollButtonLable() const { return rerollButtonLable.Get(); }

    Event<QuestEntryView&> OnCompleteClick;
    Event<QuestEntryView&> OnRerollClick;

    FIELDS(QuestEntryView, questNameText, questProgressText, progressSlider, completeButton, rerollButton, iconImage,
           lootBoxImage, takeButtonLable, rerollButtonLable, normalButtonTextColor, disabledButtonTextColor,
           normalTextColor, completeTextColor, disabledButtonAlpha)

private:
    Handle<Text> questNameText;
    Handle<Text> questProgressText;
    Handle<Slider> progressSlider;
    Handle<Button> completeButton;
    Handle<Button> rerollButton;
    Handle<Image> iconImage;
    Handle<Image> lootBoxImage;
    Handle<Text> takeButtonLable;
    Handle<Text> rerollButtonLable;
    Color normalButtonTextColor{1, 1, 1, 1};
    Color disabledButtonTextColor{0.6f, 0.6f, 0.6f, 1};
    Color normalTextColor{1, 1, 1, 1};
    Color completeTextColor{0.45f, 0.9f, 0.4f, 1};
    float disabledButtonAlpha = 0.4f;
};

}  // namespace game
