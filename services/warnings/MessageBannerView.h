#pragma once
// A short line of text on the HUD that scales in, stays while its controller wants it and
// fades out: the base of the warning and the zone banner, which share their look and fields.
//
// Scene data: { "messageText": {"ref": ".../Text", "component": "Text"},
//               "messageTransform": {"ref": ".../Message", "component": "RectTransform"},
//               "canvasGroup": {"ref": "...", "component": "CanvasGroup"},
//               "showAnimationDuration": 0.25, "hideAnimationDuration": 0.5 }
#include <functional>
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class MessageBannerView : public ViewBase {
public:
    // Stops the running animations, shows the group at full alpha and scales the message up
    // from nothing; onEnd (may be empty) is called when the scale reaches 1.
    void PlayShowAnimatoin(std::function<void()> onEnd);
    // Fades the group out; onEnd (may be empty) is called when the fade ends.
    void PlayHideAnimation(std::function<void()> onEnd);
    void SetMessateText(const std::string& text);

    void OnDisable() override;

    Text* MessageText() const { return messageText.Get(); }
    RectTransform* MessageTransform() const { return messageTransform.Get(); }
    CanvasGroup* Group() const { return canvasGroup.Get(); }
    float ShowAnimationDuration() const { return showAnimationDuration; }
    float HideAnimationDuration() const { return hideAnimationDuration; }

    FIELDS(MessageBannerView, messageText, messageTransform, canvasGroup, showAnimationDuration, hideAnimationDuration)

private:
    void StopAnimations();

    Handle<Text> messageText;
    Handle<RectTransform> messageTransform;
    Handle<CanvasGroup> canvasGroup;
    float showAnimationDuration = 0.25f;
    float hideAnimationDuration = 0.5f;
};

}  // namespace game
