/*
 * Plays the card's entrance: PlayShowAnimation hides the marks and stars, slides the card from
 * startPosition to endPosition, and on arrival starts the size bar, a mark and the star sequence.
 * The numbers come from _data, so SetViewData has to be called first; without it the method stops
 * after hiding things. Running tweens are killed before a replay, so an old one cannot pull
 * against the new one.
 */
#include "fishing/card/FishInfoView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void FishInfoView::ResetStars() {
    if (_starsSequence) _starsSequence->Kill();
    _starsSequence.reset();
    for (const auto& star : stars)
        if (RectTransform* rect = star.Get()) {
            Tweens::Kill(rect);
            rect->SetLocalScale(Vector3{0, 0, 0});
        }
}

void FishInfoView::SetStars() {
    ResetStars();
    _starsSequence = Tweens::Sequence();
    _starsSequence->SetTarget(this);
    _starsSequence->AppendInterval(0.5f);
    // Only the fish's stars take part, so a row layout centres them.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (RectTransform* rect = stars[i].Get()) rect->GetGameObject().SetActive(static_cast<int>(i) < _data.stars);
    for (int i = 0; i < _data.stars && i < static_cast<int>(stars.size()); ++i) {
        RectTransform* rect = stars[static_cast<std::size_t>(i)].Get();
        if (!rect) continue;
        // Each star takes 0.25 s: set to three times its size at once, shrunk to normal in 0.2 s,
        // then a 0.05 s gap. Three stars are done after 1.25 s, the 0.5 s lead included.
        _starsSequence->Append(Tweens::Scale(*rect, 3.0f, 0.0f));
        _starsSequence->Append(Tweens::Scale(*rect, 1.0f, 0.2f));
        _starsSequence->AppendInterval(0.05f);
    }
}

void FishInfoView::LabelAnimatoin(GameObject* label) {
    if (!label) return;
    Transform& transform = label->GetTransform();
    Tweens::Kill(&transform);
    label->SetActive(true);
    transform.SetLocalScale(Vector3{0, 0, 0});
    Tweens::Scale(transform, 1.0f, 1.5f)->SetDelay(0.5f).SetEase(Ease::OutElastic);
}

void FishInfoView::PlayShowAnimation(bool success) {
    ActivateNewFishLabel(false);
    ActivateRecordFishLabel(false);
    ResetStars();
    if (!_hasData) return;
    if (FishSizeView* size = fishSizeView.Get()) size->Reset();
    RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    Tweens::Kill(rect);
    rect->SetAnchoredPosition(startPosition);
    // The card may be gone before the slide ends, so the callback holds a handle and checks it
    // instead of capturing this.
    Handle<FishInfoView> self(this);
    Tweens::AnchorPos(*rect, endPosition, animationTime)->OnComplete([self, success] {
        FishInfoView* view = self.Get();
        if (!view) return;
        const ViewData& data = view->_data;
        if (FishSizeView* size = view->fishSizeView.Get()) {
            if (success)
                size->SetSuccessFishSize(data.fishSize, data.maxFishSize);
            else
                size->SetFailurFishSize(data.fishSizeLow, data.fishSizeHigh, data.maxFishSize);
        }
        // A fish that is both new and a record gets just the new-fish mark.
        if (success) {
            if (data.newFish)
                view->LabelAnimatoin(view->newFishLabel.Get());
            else if (data.recordFish)
                view->LabelAnimatoin(view->recordFishLabel.Get());
        }
        view->SetStars();
    });
}

}  // namespace game

REGISTER_COMPONENT(game::FishInfoView)
