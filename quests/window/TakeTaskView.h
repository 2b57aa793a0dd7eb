#pragma once
// A panel to start, hand fish to and complete a quest given in the world. Nothing in the game
// asks for it yet, so it is never shown; its controller answers its buttons all the same.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class TakeTaskView : public ViewBase {
public:
    // Bound to the three buttons in the template.
    void ButtonStart() { OnStart.Invoke(); }
    void ButtonComplete() { OnComplete.Invoke(); }
    void ButtonGiveFish() { OnGiveFish.Invoke(); }

    void ActivateButtonStart(bool active) { SetActive(buttonStart.Get(), active); }
    void ActivateButtonGiveFish(bool active) { SetActive(buttonGiveFish.Get(), active); }
    void ActivateButtonComplete(bool active) { SetActive(buttonComplete.Get(), active); }
    void ActivateQuestProgress(bool active) {
        if (GameObject* object = questProgress.Get()) object->SetActive(active);
    }
    void SetGiveFishInteractable(bool interactable) {
        if (Button* button = buttonGiveFish.Get()) button->SetInteractable(interactable);
    }
    void SetTextQuestName(const std::string& text) {
        if (Text* field = quetsName.Get()) field->SetText(text);
    }
    void SetTextQuetsCount(const std::string& text) {
        if (Text* field = quetsCount.Get()) field->SetText(text);
    }
    void SetFishIcon(const std::string& sprite) {
        if (Image* image = fishIcon.Get()) image->SetSpriteName(sprite);
    }
    void SetQuestSlider(float value) {
        if (Slider* slider = questSlider.Get()) slider->SetValueWithoutNotify(value);
    }

    Event<> OnStart;
    Event<> OnComplete;
    Event<> OnGiveFish;

    FIELDS(TakeTaskView, buttonStart, buttonGiveFish, buttonComplete, questProgress, quetsName, quetsCount, fishIcon,
           questSlider)

private:
    static void SetActive(Button* button, bool active) {
        if (button) button->GetGameObject().SetActive(active);
    }

    Handle<Button> buttonStart;
    Handle<Button> buttonGiveFish;
    Handle<Button> buttonComplete;
    Handle<GameObject> questProgress;
    Handle<Text> quetsName;
    Handle<Text> quetsCount;
    Handle<Image> fishIcon;
    Handle<Slider> questSlider;
};

}  // namespace game
