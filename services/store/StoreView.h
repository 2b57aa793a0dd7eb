#pragma once
// The store window: the four pearl packs, the free video entry with its countdown, and the
// close button. The close button is listened to only while the window is enabled.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/CanvasGroup.h"
#include "services/store/StoreEntryView.h"

namespace game {

class StoreView : public ViewBase {
public:
    static constexpr float InactiveVideoAlpha = 0.6f;

    void OnEnable() override;
    void OnDisable() override;

    // The video button: pressable and opaque, or not pressable at InactiveVideoAlpha.
    void SetViewButtonActive(bool value);
    void SetVideoTimerActive(bool value);
    void SetVideoTimerText(const std::string& text);

    StoreEntryView* HardCurrencyView(int index) const;  // 1-4
    StoreEntryView* RewardedVideoView() const { return rewardedVideoView.Get(); }
    Button* CloseButton() const { return closeButton.Get(); }
    CanvasGroup* VideoButtonGroup() const { return videoButtonGroup.Get(); }
    Text* VideoTimerText() const { return videoTimerText.Get(); }

    Event<> OnCloseClick;

    FIELDS(StoreView, hardCurrencyView_01, hardCurrencyView_02, hardCurrencyView_03, hardCurrencyView_04,
           rewardedVideoView, closeButton, videoButtonGroup, videoTimerText)

private:
    Handle<StoreEntryView> hardCurrencyView_01, hardCurrencyView_02, hardCurrencyView_03, hardCurrencyView_04;
    Handle<StoreEntryView> rewardedVideoView;
    Handle<Button> closeButton;
    Handle<CanvasGroup> videoButtonGroup;
    Handle<Text> videoTimerText;
    Subscriptions _buttons;
};

}  // namespace game
