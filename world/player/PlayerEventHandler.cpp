#include "world/player/PlayerEventHandler.h"

#include <cmath>

#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/player/PlayerHealthModel.h"

namespace game {

StorageModel* PlayerEventHandler::Storage() {
    if (!_storageModel) _storageModel.Reset(SceneManager::FindObjectOfType<StorageModel>());
    return _storageModel.Get();
}

PlayerHealthModel* PlayerEventHandler::HealthModel() {
    if (!_playerHealthModel) _playerHealthModel.Reset(SceneManager::FindObjectOfType<PlayerHealthModel>());
    return _playerHealthModel.Get();
}

bool PlayerEventHandler::CheckPositionCorrectness(const Vector3& position) {
    // Each coordinate's integer part (toward zero) must be non-zero; NaN never passes.
    auto whole = [](float value) { return std::isfinite(value) && std::trunc(value) != 0.0f; };
    return whole(position.x) && whole(position.y) && whole(position.z);
}

void PlayerEventHandler::OnEnable() {
    StorageModel* storage = Storage();
    const bool loaded = storage && storage->TryProcessing(_data);
    Transform& transform = GetTransform();
    if (loaded) {
        if (CheckPositionCorrectness(Position())) transform.SetPositionAndRotation(Position(), Rotation());
    } else {
        SetSpawnPosition(transform.Position());
        SetSpawnRotation(transform.Rotation());
    }
    LinkHealth();
    if (storage) _preSaveToken = storage->OnPreSaveAll.Subscribe([this] { OnPreSaveHandler(); });
}

void PlayerEventHandler::OnDisable() {
    Health.RemoveChangeListener(_hubHealthToken);
    _hubHealthToken = {};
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
    Health.SetForce(model->HealthCurrent());
    _hubHealthToken = Health.AddChangeListener([this] { OnHubHealthChanged(); });
    _modelHealthToken = model->OnChangeHealth().Subscribe([this] { OnModelHealthChanged(); });
}

void PlayerEventHandler::OnModelHealthChanged() {
    PlayerHealthModel* model = _playerHealthModel.Get();
    if (!model) return;
    Health.RemoveChangeListener(_hubHealthToken);
    Health.SetForce(model->HealthCurrent());
    _hubHealthToken = Health.AddChangeListener([this] { OnHubHealthChanged(); });
}

void PlayerEventHandler::OnHubHealthChanged() {
    PlayerHealthModel* model = _playerHealthModel.Get();
    if (!model) return;
    if (model->IsCantRecieveDamage()) {
        Health.SetSilence(Health.LastValue());
        return;
    }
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
    const Transform& transform = GetTransform();
    _data.SetPosition(transform.Position());
    _data.SetRotation(transform.Rotation());
}

REGISTER_COMPONENT(PlayerEventHandler)

}  // namespace game
