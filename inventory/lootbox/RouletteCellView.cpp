/*
 * Shows one prize in a roulette cell: icon, count and a background colour chosen by rarity.
 * SetData fills all three from a reward, and PlayReceiveAnimation adds the stop sound and a short
 * swell. Parts that are not bound are skipped.
 */
#include "inventory/lootbox/RouletteCellView.h"

#include <algorithm>

#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void RouletteCellView::SetData(const IReward& reward) {
    SetIcon(reward.Icon());
    // A counter of 0 or below is shown as 1.
    SetCountText(std::to_string(std::max(reward.Counter(), 1)));
    switch (reward.Rarity()) {
        case RarityType::Rare: SetBackgroundColor(_backgroundColorRare); break;
        case RarityType::Mid: SetBackgroundColor(_backgroundColorMid); break;
        // Any rarity other than Rare and Mid gets the easy colour.
        default: SetBackgroundColor(_backgroundColorEasy); break;
    }
}

void RouletteCellView::SetCountText(const std::string& text) {
    if (Text* count = _countItemsText.Get()) count->SetText(text);
}

void RouletteCellView::SetIcon(const std::string& sprite) {
    if (Image* icon = _itemIcon.Get()) icon->SetSpriteName(sprite);
}

void RouletteCellView::SetBackgroundColor(Color color) {
    if (Image* background = _background.Get()) background->SetColor(color);
}

void RouletteCellView::SetCountVisible(bool value) {
    if (GameObject* count = _countItemsObject.Get()) count->SetActive(value);
}

void RouletteCellView::PlayReceiveAnimation() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::StopSpin);
    Transform& transform = GetTransform();
    // A swell still running is ended and the scale put back to 1, so a repeat does not start from
    // a half-grown cell. The new sequence takes the transform as its target so that this Kill can
    // find it next time.
    Tweens::Kill(&transform);
    transform.SetLocalScale(Vector3(1, 1, 1));
    auto swell = Tweens::Sequence();
    swell->SetTarget(&transform);
    swell->Append(Tweens::Scale(transform, 1.3f, 0.2f)->Ptr());
    swell->Append(Tweens::Scale(transform, 1.0f, 0.2f)->Ptr());
}

}  // namespace game

REGISTER_COMPONENT(game::RouletteCellView)
