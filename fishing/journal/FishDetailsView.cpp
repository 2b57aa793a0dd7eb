/*
 * Writes one fish's details into the panel and runs its animations. The label and fade tweens are
 * killed before new ones start on the same target, so two never compete for one scale or alpha.
 * Disabling the panel stops the label tweens and the bait cells' animations, but not the fade.
 */
#include "fishing/journal/FishDetailsView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

void SetTextOf(const Handle<Text>& field, std::string text) {
    if (Text* label = field.Get()) label->SetText(std::move(text));
}

}  // namespace

void FishDetailsView::Awake() { canvas.Reset(GetComponent<CanvasGroup>()); }

void FishDetailsView::OnDisable() {
    // Killed through the transform, the same target ShowLabel gives its tween.
    for (const Handle<GameObject>& label : {newFishLabel, recordFishLabel})
        if (GameObject* object = label.Get()) Tweens::Kill(&object->GetTransform());
    for (const Handle<CellBaitView>& cell : baitCells)
        if (CellBaitView* view = cell.Get()) view->StopNewBaitAnimation();
}

void FishDetailsView::SetFishNameField(std::string text) { SetTextOf(fishNameField, std::move(text)); }
void FishDetailsView::SetRewardField(std::string text) { SetTextOf(rewardField, std::move(text)); }
void FishDetailsView::SetLocationField(std::string text) { SetTextOf(locationField, std::move(text)); }
void FishDetailsView::SetFishCatchCountField(std::string text) { SetTextOf(fishCatchCountField, std::move(text)); }

void FishDetailsView::SetFishIcon(const std::string& sprite) {
    if (Image* image = fishIcon.Get()) image->SetSpriteName(sprite);
}

void FishDetailsView::SetFishIconColor(const Color& color) {
    if (Image* image = fishIcon.Get()) image->SetColor(color);
}

void FishDetailsView::SetStars(int count) {
    // A count of 2 shows stars 0 and 1. The index is cast to int so that a negative count hides
    // them all instead of turning into a huge unsigned number.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (GameObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) < count);
}

void FishDetailsView::SetTier(const Color& background, std::string caption) {
    if (Image* image = tierBackround.Get()) image->SetColor(background);
    SetTextOf(tierText, std::move(caption));
}

void FishDetailsView::ShowNewFishLabel(bool show, std::function<void()> onComplete) {
    ShowLabel(newFishLabel.Get(), show, std::move(onComplete));
}

void FishDetailsView::ShowRecordFishLabel(bool show, std::function<void()> onComplete) {
    ShowLabel(recordFishLabel.Get(), show, std::move(onComplete));
}

void FishDetailsView::ShowLabel(GameObject* label, bool show, std::function<void()> onComplete) {
    // Comes before either branch, so a label being hidden does not go on growing.
    if (label) Tweens::Kill(&label->GetTransform());
    if (!show) {
        if (label) label->SetActive(false);
        // Runs even when there is no label, whereas showing a missing label drops the step.
        if (onComplete) onComplete();
        return;
    }
    if (!label) return;
    label->SetActive(true);
    // Set at once because the tween waits 0.5 s, during which the label would otherwise stand at
    // its old size.
    label->GetTransform().SetLocalScale({0, 0, 0});
    auto grow = Tweens::Scale(label->GetTransform(), 1.0f, 1.5f);
    grow->SetDelay(0.5f).SetEase(Ease::OutElastic);
    if (onComplete) grow->OnComplete(std::move(onComplete));
}

void FishDetailsView::FadeIn() {
    CanvasGroup* group = canvas.Get();
    if (!group) return;
    Tweens::Kill(group);
    // Alpha drops to 0 now, so the panel stays invisible through the 0.2 s delay.
    group->SetAlpha(0);
    Tweens::Fade(*group, 1, animationTime)->SetDelay(0.2f).SetEase(ease);
}

}  // namespace game

REGISTER_COMPONENT(game::FishDetailsView)
