#pragma once
// The player's hub. The player's components never call each other: they meet here, at
// observable values, attempts one component may refuse, activities others approve, and
// messages. The hub also saves the player's pose and mirrors the health model's health.
//
// Pose: on enabling, a saved position is restored only when x, y and z each have a
// non-zero integer part (a coordinate inside (-1, 1) is never restored, so the islands
// keep every walkable point outside that band); a first start records the spawn pose.
// A saved position no one could play from (not a number, or no ground under it down to the
// world's floor: under the islands, off them) is not restored either: the player starts at
// the recorded spawn, with a line naming the record. A player who falls below the floor
// anyway is put back at the spawn.
//
// Scene data: { "type": "PlayerEventHandler", "_data": {"_uuid": "...", "MovementSpeedFactor": 1},
//               "_worldFloor": -50 }
#include "core/storage/DataBase.h"
#include "world/player/EntityEventHandler.h"
#include "world/player/PoseData.h"

namespace game {

class InventoryItem;
class PlayerHealthModel;
class StorageModel;
struct RaycastData;

class PlayerEventHandler : public EntityEventHandler {
public:
    struct Data : DataBase {
        float MovementSpeedFactor = 1;
        PointData SpawnPosition;
        PointData Position;
        RotationData SpawnRotation;
        RotationData Rotation;
        void SetPosition(const Vector3& position) {
            Position = PointData(position);
            ChangeData();
        }
        void SetRotation(const Quaternion& rotation) {
            Rotation = RotationData(rotation);
            ChangeData();
        }
        RECORD_FIELDS(Data, MovementSpeedFactor, SpawnPosition, Position, SpawnRotation, Rotation)
    };

    ChangedValue<Vector2> MovementInput{Vector2{0, 0}};
    ChangedValue<bool> ViewLocked{false};
    ChangedValue<bool> CanShowObjectPreview{false};
    ChangedValue<bool> InteractContinuously{false};
    ChangedValue<Vector2> LookInput{Vector2{0, 0}};
    ChangedValue<Vector3> LookDirection{Vector3{0, 0, 0}};
    ChangedValue<Vector3> LastSleepPosition{Vector3{0, 0, 0}};
    ChangedValue<std::shared_ptr<InventoryItem>> EquippedItem;
    ChangedValue<const game::RaycastData*> RaycastData;
    Attempt<> AttackOnce;
    Attempt<> AttackContinuously;
    Attempt<> PlaceObject;
    Attempt<float> RotateObject;
    Attempt<std::shared_ptr<InventoryItem>, bool> ChangeEquippedItem;
    Activity SelectBuildable;
    Activity Walk;
    Activity Crouch;
    Activity Jump;
    Activity Aim;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vector3 SpawnPosition() const { return _data.SpawnPosition.ToVector(); }
    Quaternion SpawnRotation() const { return _data.SpawnRotation.ToQuaternion(); }
    Vector3 Position() const { return _data.Position.ToVector(); }
    Quaternion Rotation() const { return _data.Rotation.ToQuaternion(); }
    void SetSpawnPosition(const Vector3& position);
    void SetSpawnRotation(const Quaternion& rotation);
    float MovementSpeedFactor() const { return _data.MovementSpeedFactor; }
    // Not marked changed: the factor is scene data.
    void SetMovementSpeedFactor(float factor) { _data.MovementSpeedFactor = factor; }
    // Places or turns the player object (nothing saved).
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);

    // Writes the player's pose into the record, marked changed for the next save.
    void OnPreSaveHandler();
    static bool CheckPositionCorrectness(const Vector3& position);
    // Whether a player could stand at a position: a finite point with ground (not water, not a
    // trigger) below it before the world's floor.
    bool HasGroundUnder(const Vector3& position) const;
    float WorldFloor() const { return _worldFloor; }

    Data& GetData() { return _data; }

    FIELDS(PlayerEventHandler, _data, _worldFloor)

private:
    StorageModel* Storage();
    PlayerHealthModel* HealthModel();
    void LinkHealth();
    void OnModelHealthChanged();
    void OnHubHealthChanged();
    // Puts the player at the recorded spawn, or where the scene put it when the spawn has no
    // ground either; the line says why.
    void ReturnToSpawn(const std::string& why);

    Data _data;
    float _worldFloor = -50;  // metres: below every island and sea bed
    Vector3 _scenePosition{0, 0, 0};  // where the scene put the player, before any restore
    Quaternion _sceneRotation{1, 0, 0, 0};
    Handle<StorageModel> _storageModel;
    Handle<PlayerHealthModel> _playerHealthModel;
    EventToken _hubHealthToken;
    EventToken _modelHealthToken;
    EventToken _preSaveToken;
};

}  // namespace game
