/*
 * Plays the chest's animations and switches the window's parts; what happens next is up to the
 * caller. PlayChestApearAnimation hides the slots and locks the chest until it has landed,
 * PlayChestOpenAnimation locks it again and reports through its callback, and ShowSlots then
 * reveals the row. Both chest animations share one sequence, and starting either ends the one
 * before. A part not bound in the scene is skipped.
 */
#include "inventory/lootbox/LootBoxView.h"

#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"

namespace game {

void LootBoxView::StopButtonText(const std::string& text) {
    if (Text* label = stopButtonText.Get()) label->SetText(text);
}

void LootBoxView::TakeAllButtonText(const std::string& text) {
    if (Text* label = takeAllButtonText.Get()) label->SetText(text);
}

void LootBoxView::ChestIcon(const std::string& sprite) {
    if (Image* chest = lootChestImage.Get()) chest->SetSpriteName(sprite);
}

void LootBoxView::SetChestInteractable(bool value) {
    if (Button* chest = chestButton.Get()) chest->SetInteractable(value);
}

void LootBoxView::SetHighlight(bool value) {
    if (GameObject* highlight = lootBoxHighlight.Get()) highlight->SetActive(value);
}

void LootBoxView::PlayChestApearAnimation() {
    if (GameObject* area = slotsView.Get()) area->SetActive(false);
    SetHighlight(false);
    SetChestInteractable(false);
    RectTransform* chest = lootChestTransform.Get();
    if (!chest) return;
    // An earlier opening leaves the chest at scale 0, so scale and position are both put back
    // before the drop.
    chest->SetLocalScale(Vector3(1, 1, 1));
    chest->SetAnchoredPosition(startChestPosition);
    if (chestSequence) chestSequence->Kill();
    chestSequence = Tweens::Sequence();
    chestSequence->SetTarget(chest);
    auto drop = Tweens::AnchorPos(*chest, endChestPosition, apearAnimationTime);
    // Highlight and thump belong to the drop tween, not the sequence, so they come at the landing
    // and before the squash.
    drop->SetDelay(startDelay).SetEase(Ease::InCubic).OnComplete([this] {
        SetHighlight(true);
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::LootBoxDown);
    });
    chestSequence->Append(drop->Ptr());
    // Wider and flatter for 0.2 s, then 0.2 s back to normal, so the chest takes taps 0.4 s after
    // it lands.
    chestSequence->Append(Tweens::Scale(*chest, Vector3(1.15f, 0.85f, 1), 0.2f)->SetEase(Ease::OutCubic).Ptr());
    chestSequence->Append(Tweens::Scale(*chest, Vector3(1, 1, 1), 0.2f)->SetEase(Ease::InCubic).Ptr());
    chestSequence->OnComplete([this] { SetChestInteractable(true); });
}

void LootBoxView::PlayChestOpenAnimation(std::function<void()> callback) {
    SetChestInteractable(false);
    RectTransform* chest = lootChestTransform.Get();
    if (!chest) {
        // With no chest to animate the callback still runs, so the caller's next step is not lost.
        if (callback) callback();
        return;
    }
    if (chestSequence) chestSequence->Kill();
    chestSequence = Tweens::Sequence();
    chestSequence->SetTarget(chest);
    chestSequence->Append(Tweens::Scale(*chest, endScale, openAnimationTime)->Ptr());
    chestSequence->OnComplete([this, chest, callback = std::move(callback)] {
        // Scale 0 hides the chest while its object stays active.
        chest->SetLocalScale(Vector3(0, 0, 0));
        SetHighlight(false);
        if (callback) callback();
    });
}

void LootBoxView::ShowSlots() {
    if (GameObject* area = slotsView.Get()) area->SetActive(true);
}

RouletteSlotView* LootBoxView::AddSlot() {
    RouletteSlotView* prefab = slotPref.Get();
    if (!prefab) return nullptr;
    Transform* holder = slotsHolder.Get();
    // Without a holder the slot is parented to the window itself.
    GameObject* clone = Instantiate(prefab->GetGameObject(), holder ? holder : &GetTransform());
    RouletteSlotView* slot = clone ? clone->GetComponent<RouletteSlotView>() : nullptr;
    if (!slot) return nullptr;
    // Row order runs opposite to the list: after adding A and then B the siblings start B, A while
    // slots holds A, B.
    clone->GetTransform().SetAsFirstSibling();
    slots.emplace_back(slot);
    return slot;
}

void LootBoxView::PlayAnimation() {
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vector3(0, 0, 0));
    Tweens::Scale(transform, Vector3(1, 1, 1), animationTime)->SetEase(ease);
}

void LootBoxView::OnDisable() {
    // The sequence's callbacks use this view, so it does not keep running once the view is
    // disabled.
    if (chestSequence) chestSequence->Kill();
    chestSequence.reset();
}

}  // namespace game

REGISTER_COMPONENT(game::LootBoxView, OPERATION(game::LootBoxView, PlayAnimation))
