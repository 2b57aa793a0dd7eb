/*
 * Places the player when the component comes on, writes the pose into the record before a save,
 * and keeps the hub's Health and the health model equal in both directions. OnEnable loads the
 * record, picks between the saved pose, the spawn and the scene's own pose, and only then links
 * health and the pre-save event. Update puts back a player who has dropped out of the world. The
 * two health handlers each detach the opposite listener while they write, so that a change does
 * not echo back. OnDisable gives up the three subscriptions that OnEnable made.
 */
#include "world/player/PlayerEventHandler.h"

#include <cmath>

#include <fmt/format.h>

#include "core/storage/StorageModel.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/player/PlayerHealthModel.h"

namespace game {

// Searched for on first use and kept in the handle; while the scene has none this answers null,
// and the next call searches again.
StorageModel* PlayerEventHandler::Storage() {
    if (!_storageModel) _storageModel.Reset(SceneManager::FindObjectOfType<StorageModel>());
    return _storageModel.Get();
}

PlayerHealthModel* PlayerEventHandler::HealthModel() {
    if (!_playerHealthModel) _playerHealthModel.Reset(SceneManager::FindObjectOfType<PlayerHealthModel>());
    return _playerHealthModel.Get();
}

// (12.4, 0.8, -30) fails because 0.8 truncates to 0. In OnEnable a finite position that fails here
// is not an error: the player just stays where the scene put it.
bool PlayerEventHandler::CheckPositionCorrectness(const Vector3& position) {
    // Each coordinate's integer part (toward zero) must be non-zero; NaN never passes.
    auto whole = [](float value) { return std::isfinite(value) && std::trunc(value) != 0.0f; };
    return whole(position.x) && whole(position.y) && whole(position.z);
}

namespace {

// Farther out than any island: a coordinate past it is a damaged save, not a place.
constexpr float WorldReach = 100000;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Describe(const Vector3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

}  // namespace

bool PlayerEventHandler::HasGroundUnder(const Vector3& position) const {
    // Finite comes first because a NaN x or z would slip through the reach comparisons, which are
    // false for NaN.
    if (!Finite(position) || std::abs(position.x) > WorldReach || std::abs(position.z) > WorldReach ||
        std::abs(position.y) > WorldReach || !(position.y > _worldFloor))
        return false;
    // From a little above the feet straight down to the floor; the player's own layer is left out.
    constexpr float lift = 1;
    LayerMask mask = Physics::DefaultRaycastLayers;
    // Without this the ray, which starts within the player's own height, could report the player's
    // collider as ground.
    mask.value &= ~LayerMask::Of(GetGameObject().Layer()).value;
    RaycastHit hit;
    // The length ends the ray exactly at the floor: feet at 10 over a floor of -50 start it at 11
    // and give 61. The lift lets ground level with the feet be hit.
    return Physics::Raycast(position + Math::Up * lift, -Math::Up, hit, position.y + lift - _worldFloor, mask,
                            QueryTriggerInteraction::Ignore);
}

void PlayerEventHandler::ReturnToSpawn(const std::string& why) {
    Vector3 spawn = SpawnPosition();
    Quaternion rotation = SpawnRotation();
    // The spawn is tested like a saved position, since it comes from the same record. The fallback
    // relies on OnEnable having noted the scene pose before any call.
    if (!HasGroundUnder(spawn)) {
        Log::Warning(why + "; the spawn " + Describe(spawn) + " has no ground either: the player goes where the scene puts it");
        spawn = _scenePosition;
        rotation = _sceneRotation;
    } else {
        Log::Warning(why + ": the player goes to the spawn " + Describe(spawn));
    }
    // A zero or near-zero quaternion cannot be normalized into a rotation, so the player then
    // keeps its present one; a length of 0.9 is accepted and scaled to 1.
    const bool turned = std::isfinite(rotation.w) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
                        std::isfinite(rotation.z) && glm::length(rotation) > 0.5f;
    GetTransform().SetPositionAndRotation(spawn, turned ? glm::normalize(rotation) : GetTransform().Rotation());
    // A fresh start of the collider: the fall it had does not carry on from the spawn.
    if (auto* controller = GetGameObject().GetComponent<CharacterController>(); controller && controller->Enabled()) {
        // Done after the move, so the controller comes back on at the new place; one that was
        // already off stays off.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
    }
}

void PlayerEventHandler::OnEnable() {
    StorageModel* storage = Storage();
    const bool loaded = storage && storage->TryProcessing(_data);
    Transform& transform = GetTransform();
    // Must be read before any branch below moves the transform, because ReturnToSpawn falls back
    // on it.
    _scenePosition = transform.Position();
    _sceneRotation = transform.Rotation();
    if (loaded) {
        const Vector3 saved = Position();
        const std::string record = "The saved player pose " + Describe(saved) + " in " + _data.UUID();
        // Tested first: CheckPositionCorrectness also refuses non-finite numbers, so in the later
        // branches such a record would be passed over without a warning.
        if (!Finite(saved))
            ReturnToSpawn(record + " is not a number");
        else if (CheckPositionCorrectness(saved) && !HasGroundUnder(saved))
            ReturnToSpawn(record + " has no ground under it");
        else if (CheckPositionCorrectness(saved))
            transform.SetPositionAndRotation(saved, Rotation());
    } else {
        // Without a loaded record, the place the player has now becomes the spawn that later
        // returns lead to.
        SetSpawnPosition(transform.Position());
        SetSpawnRotation(transform.Rotation());
    }
    LinkHealth();
    if (storage) _preSaveToken = storage->OnPreSaveAll.Subscribe([this] { OnPreSaveHandler(); });
}

void PlayerEventHandler::Update() {
    const Vector3 position = GetTransform().Position();
    // NaN is never less than the floor, so a broken position needs its own test.
    if (!Finite(position) || position.y < _worldFloor)
        ReturnToSpawn("The player fell to " + Describe(position) + ", below the world's floor");
}

void PlayerEventHandler::OnDisable() {
    Health.RemoveChangeListener(_hubHealthToken);
    _hubHealthToken = {};
    // Asks the handle directly, not HealthModel(), so shutting down never starts a scene search.
    if (PlayerHealthModel* model = _playerHealthModel.Get()) model->OnChangeHealth().Unsubscribe(_modelHealthToken);
    _modelHealthToken = {};
    if (StorageModel* storage = _storageModel.Get()) storage->OnPreSaveAll.Unsubscribe(_preSaveToken);
    _preSaveToken = {};
}

void PlayerEventHandler::LinkHealth() {
    PlayerHealthModel* model = HealthModel();
    if (!model) {
        Log::Error("PlayerEventHandler " + GetGameObject().Path() + ": no PlayerHealthModel in the scene");
        return;
    }
    // Set before the hub listener is added, so the model's opening value is not written straight
    // back to it.
    Health.SetForce(model->HealthCurrent());
    _hubHealthToken = Health.AddChangeListener([this] { OnHubHealthChanged(); });
    _modelHealthToken = model->OnChangeHealth().Subscribe([this] { OnModelHealthChanged(); });
}

void PlayerEventHandler::OnModelHealthChanged() {
    PlayerHealthModel* model = _playerHealthModel.Get();
    if (!model) return;
    // Only the hub's own listener is taken off: the other listeners of Health still hear SetForce,
    // but the value does not return to the model that sent it.
    Health.RemoveChangeListener(_hubHealthToken);
    Health.SetForce(model->HealthCurrent());
    _hubHealthToken = Health.AddChangeListener([this] { OnHubHealthChanged(); });
}

void PlayerEventHandler::OnHubHealthChanged() {
    PlayerHealthModel* model = _playerHealthModel.Get();
    if (!model) return;
    if (model->IsCantRecieveDamage()) {
        // Undoes the change without another notice: after 100 became 80, LastValue is 100, and
        // Value goes back to it.
        Health.SetSilence(Health.LastValue());
        return;
    }
    // SetHealth raises the model's change event; with this listener still on, it would write into
    // Health again in the middle of Health's own notice.
    model->OnChangeHealth().Unsubscribe(_modelHealthToken);
    model->SetHealth(Health.Value());
    _modelHealthToken = model->OnChangeHealth().Subscribe([this] { OnModelHealthChanged(); });
}

void PlayerEventHandler::SetSpawnPosition(const Vector3& position) {
    _data.SpawnPosition = PointData(position);
    _data.ChangeData();
}

void PlayerEventHandler::SetSpawnRotation(const Quaternion& rotation) {
    _data.SpawnRotation = RotationData(rotation);
    _data.ChangeData();
}

void PlayerEventHandler::SetPosition(const Vector3& position) { GetTransform().SetPosition(position); }

void PlayerEventHandler::SetRotation(const Quaternion& rotation) { GetTransform().SetRotation(rotation); }

void PlayerEventHandler::OnPreSaveHandler() {
    // The record's pose is refreshed only here, so between saves Position() and Rotation() answer
    // an older pose than the transform's.
    const Transform& transform = GetTransform();
    _data.SetPosition(transform.Position());
    _data.SetRotation(transform.Rotation());
}

REGISTER_COMPONENT(PlayerEventHandler)

}  // namespace game
