#pragma once
// The journal's details of one fish: its name, picture, location, how many were caught, the
// record stars and weight on the size bar, its tier, the baits that catch it, and the
// new-fish and record labels. It only shows what its controller writes.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/card/FishSizeView.h"
#include "inventory/cellviews/CellBaitView.h"

namespace game {

class FishDetailsView : public Behaviour {
public:
    void Awake() override;
    // A label still growing when the window closes never completes, so it plays again next time.
    void OnDisable() override;

    void SetFishNameField(std::string text);
    void SetRewardField(std::string text);
    void SetLocationField(std::string text);
    void SetFishCatchCountField(std::string text);
    void SetFishIcon(const std::string& sprite);
    void SetFishIconColor(const Color& color);
    // Star i is shown when i is below `count`.
    void SetStars(int count);
    void SetTier(const Color& background, std::string caption);
    // Off at once; on: grows from nothing after 0.5 s over 1.5 s, then `onComplete` runs.
    // A label switched off with a step runs the step at once.
    void ShowNewFishLabel(bool show, std::function<void()> onComplete = nullptr);
    void ShowRecordFishLabel(bool show, std::function<void()> onComplete = nullptr);
    // Kills a running fade and fades the panel in after 0.2 s.
    void FadeIn();

    Text* FishNameField() const { return fishNameField.Get(); }
    Text* RewardField() const { return rewardField.Get(); }
    Text* LocationField() const { return locationField.Get(); }
    Text* FishCatchCountField() const { return fishCatchCountField.Get(); }
    Image* FishIcon() const { return fishIcon.Get(); }
    GameObject* NewFishLabel() const { return newFishLabel.Get(); }
    GameObject* RecordFishLabel() const { return recordFishLabel.Get(); }
    const std::vector<Handle<CellBaitView>>& BaitCells() const { return baitCells; }
    const std::vector<Handle<GameObject>>& Stars() const { return stars; }
    FishSizeView* GetFishSizeView() const { return fishSizeView.Get(); }
    Image* TierBackround() const { return tierBackround.Get(); }
    Text* TierText() const { return tierText.Get(); }
    CanvasGroup* Canvas() const { return canvas.Get(); }

    FIELDS(FishDetailsView, fishNameField, rewardField, locationField, fishCatchCountField, fishIcon, baitCells,
           fishSizeView, stars, tierBackround, tierText, newFishLabel, recordFishLabel, animationTime, ease)

private:
    static void ShowLabel(GameObject* label, bool show, std::function<void()> onComplete);

    Handle<Text> fishNameField;
    Handle<Text> rewardField;
    Handle<Text> locationField;
    Handle<Text> fishCatchCountField;
    Handle<Image> fishIcon;
    std::vector<Handle<CellBaitView>> baitCells;
    Handle<FishSizeView> fishSizeView;
    std::vector<Handle<GameObject>> stars;
    Handle<Image> tierBackround;
    Handle<Text> tierText;
    Handle<GameObject> newFishLabel;
    Handle<GameObject> recordFishLabel;
    float animationTime = 0.3f;
    Ease ease = Ease::InQuad;
    Handle<CanvasGroup> canvas;
};

}  // namespace game
