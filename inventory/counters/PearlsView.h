#pragma once
// The HUD pearl counter: the count, a holder that bounces when pearls arrive, and an add
// button that asks for the store. The button is listened to only while the view is enabled.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PearlsView : public ViewBase {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SetPearlsText(const std::string& text);
    void SetAddButtonActive(bool value);
    bool IsAddButtonActive() const;
    // Stops a running bounce, then scales the holder from 1 up to 1.2 and back within 0.2 s.
    void PlayAddAnimation();

    Text* PearlsValue() const { return pearlsValue.Get(); }
    Transform* PearlsHolder() const { return pearlsHolder.Get(); }
    Button* AddButton() const { return addButton.Get(); }

    Event<> OnAddClick;

    static constexpr float BounceScale = 1.2f;
    static constexpr float BounceStepDuration = 0.1f;

    FIELDS(PearlsView, pearlsValue, pearlsHolder, addButton)

private:
    Handle<Text> pearlsValue;
    Handle<Transform> pearlsHolder;
    Handle<Button> addButton;
    SequencePtr addSequenceAnimation;
    Subscriptions _buttons;
};

}  // namespace game
