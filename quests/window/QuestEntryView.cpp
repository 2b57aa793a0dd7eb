/*
 * Passes the values it is given to the entry's texts, images, slider and buttons. Each part is
 * reached through a handle read at every call, and an empty handle is passed over, so a template
 * without some part still shows the rest. Whether a quest is done, or which of the quest colours
 * applies, is left to the caller.
 */
#include "quests/window/QuestEntryView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void QuestEntryView::SetQuestNameText(const std::string& text) {
    if (Text* field = questNameText.Get()) field->SetText(text);
}

void QuestEntryView::SetQuestTextColor(const Color& color) {
    if (Text* field = questNameText.Get()) field->SetColor(color);
    if (Text* field = questProgressText.Get()) field->SetColor(color);
}

void QuestEntryView::SetQuestProgressText(const std::string& text) {
    if (Text* field = questProgressText.Get()) field->SetText(text);
}

void QuestEntryView::SetProgressSlider(float value) {
    // Set without a notification, so filling the bar does not look like the user moving the
    // slider.
    if (Slider* slider = progressSlider.Get()) slider->SetValueWithoutNotify(value);
}

void QuestEntryView::SetCompleteButtonInteractable(bool interactable) {
    if (Button* button = completeButton.Get()) {
        button->SetInteractable(interactable);
        // With the default alpha, a disabled button fades from 1.0 to 0.4; a button with no Image
        // of its own skips this.
        if (auto* image = button->GetGameObject().GetComponent<Image>()) image->SetAlpha(interactable ? 1.0f : disabledButtonAlpha);
    }
    // Kept outside the button's branch, so the label takes its colour even when no button is
    // bound.
    if (Text* label = takeButtonLable.Get()) label->SetColor(interactable ? normalButtonTextColor : disabledButtonTextColor);
}

// Switches off the button's whole object, whereas the take button stays visible and is only
// dimmed.
void QuestEntryView::SetRerollButtonVisiable(bool visible) {
    if (Button* button = rerollButton.Get()) button->GetGameObject().SetActive(visible);
}

void QuestEntryView::SetIcon(const std::string& sprite) {
    if (Image* image = iconImage.Get()) image->SetSpriteName(sprite);
}

void QuestEntryView::SetLootBoxIcon(const std::string& sprite) {
    if (Image* image = lootBoxImage.Get()) image->SetSpriteName(sprite);
}

void QuestEntryView::SetTakeButtonLable(const std::string& text) {
    if (Text* label = takeButtonLable.Get()) label->SetText(text);
}

void QuestEntryView::SetRerollButtonLable(const std::string& text) {
    if (Text* label = rerollButtonLable.Get()) label->SetText(text);
}

}  // namespace game

// The click methods are registered by name for the template's buttons to bind to, so renaming one
// affects those bindings too.
REGISTER_COMPONENT(game::QuestEntryView, OPERATION(game::QuestEntryView, CompleteClick),
                   OPERATION(game::QuestEntryView, RerollClick))
