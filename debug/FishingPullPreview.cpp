/*
 * Runs a short script off the frame count: Hold places the player and gives them a rod, Throw
 * prepares the rod's minigame items and casts, and a delayed hook follows the landing. Update
 * drives the steps, and _landedAt, written by the OnStartFishing handler, is what lets the hook
 * step begin.
 */
#include "debug/FishingPullPreview.h"

#include "core/injection/InjectionSystem.h"
#include "core/injection/ModelsSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "fishing/FishingModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "fishing/rod/FishingMinigameItems.h"
#include "inventory/data/ToolItemData.h"
#include "inventory/equipment/FPManager.h"
#include "world/player/WorldCameraModel.h"

namespace game {

void FishingPullPreview::Update() {
    ++_seen;
    if (_seen == _frames) Hold();
    // With _frames at 20, Hold runs on the 20th update and Throw on the 23rd, because Throw needs
    // the rod's object to be in the hands already.
    if (_seen == _frames + 3) Throw();
    // _landedAt stays at -1 until a throw succeeds, so no hook is tried before that, and _hooked
    // keeps the result from being sent again on later frames. A landing at 10.0 s with a wait of
    // 0.6 s hooks on the first update at or after 10.6 s.
    if (_landedAt >= 0 && !_hooked && Time::TimeF() - _landedAt >= _hookAfter) {
        _hooked = true;
        if (auto* fishing = SceneManager::FindObjectOfType<FishingModel>()) fishing->HookResult(true);
    }
}

void FishingPullPreview::Hold() {
    auto* hands = SceneManager::FindObjectOfType<FPManager>();
    if (!hands) {
        Log::Error("FishingPullPreview: the scene has no player hands");
        return;
    }
    Transform& player = hands->GetTransform();
    player.SetPositionAndRotation(_playerPosition, Math::EulerToQuaternion(Vector3(0, _playerYaw, 0)));
    if (auto* cameras = SceneManager::FindObjectOfType<WorldCameraModel>())
        if (Camera* camera = cameras->WorldCamera()) camera->GetTransform().SetLocalEulerAngles(Vector3(_cameraPitch, 0, 0));
    auto rod = std::make_shared<ToolItemData>();
    rod->id = "rod";
    rod->name = "rod";
    hands->TryChangeItem(std::make_shared<InventoryItem>(rod), true);
}

void FishingPullPreview::Throw() {
    auto* hands = SceneManager::FindObjectOfType<FPManager>();
    auto* fishing = SceneManager::FindObjectOfType<FishingModel>();
    auto* items = hands && hands->ObjectCurrent() ? hands->ObjectCurrent()->GetComponent<FishingMinigameItems>() : nullptr;
    auto* injection = SceneManager::FindObjectOfType<InjectionSystem>();
    if (!fishing || !items || !injection) {
        Log::Error("FishingPullPreview: no rod in the hands or no fishing model");
        return;
    }
    // Health mode with the rod's hits blocked: the fish neither tires nor gets away.
    if (auto* mode = SceneManager::FindObjectOfType<FishingModeModel>()) mode->SetHealthModeEnabled(true);
    if (auto* difficulty = SceneManager::FindObjectOfType<FishingDifficultyModel>()) {
        difficulty->SetImpossibleToLose(true);
        difficulty->SetBlockFishingRodDamage(true);
    }
    // As the cast does when the rod is equipped.
    injection->Inject(*items);
    items->SetFishingModel(fishing);
    // Subscribed before Throw is called, so that a result raised during the call itself is
    // received too.
    _subscriptions.Add(fishing->OnStartFishing, [this](bool isOk) {
        if (isOk)
            _landedAt = Time::TimeF();
        else
            Log::Error("FishingPullPreview: the throw missed the water");
    });
    fishing->Throw();
}

}  // namespace game

REGISTER_COMPONENT(game::FishingPullPreview)
