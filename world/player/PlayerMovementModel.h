#pragma once
// How the player moves (on the ground or swimming), saved, with the water level and two
// blocks: Blocked freezes the ground mover, DoubleBlock the ground mover and the look.
// The mode comes from the scene at first start and from the save afterwards.
//
// Scene data: { "type": "PlayerMovementModel", "_data": {"_uuid": "...", "PlayerMovementID": 1},
//               "_waterLevel": 1.2 }
#include "core/Game.h"
#include "core/helpers/EnumJson.h"
#include "core/storage/DataBase.h"

namespace game {

#define FG_PLAYER_MOVEMENT_IDS(X) X(None, 0) X(Ground, 1) X(Water, 2)
GAME_ENUM(PlayerMovementID, std::int32_t, FG_PLAYER_MOVEMENT_IDS)

}  // namespace game

GAME_ENUM_JSON(PlayerMovementID)

namespace game {

class StorageModel;

class PlayerMovementModel : public Behaviour {
public:
    struct Data : DataBase {
        game::PlayerMovementID PlayerMovementID = game::PlayerMovementID::Ground;
        void SetPlayerMoventID(game::PlayerMovementID id) {
            PlayerMovementID = id;
            ChangeData();
        }
        RECORD_FIELDS(Data, PlayerMovementID)
    };

    void OnEnable() override;

    game::PlayerMovementID MovementID() const { return _data.PlayerMovementID; }
    void SetMovementID(game::PlayerMovementID id) { _data.SetPlayerMoventID(id); }
    void SetMevementID(game::PlayerMovementID id);
    float WaterLevel() const { return _waterLevel; }
    void SetWaterLevel(float level) { _waterLevel = level; }
    bool Blocked() const { return _blocked; }
    void SetBlocked(bool blocked) { _blocked = blocked; }
    bool DoubleBlock() const { return _doubleBlock; }
    void SetDoubleBlock(bool block) { _doubleBlock = block; }
    StorageModel* GetStorageModel() const { return _storageModel.Get(); }

    Event<> OnChangeMovementID;
    Event<> OnInitializeData;

    Data& GetData() { return _data; }

    FIELDS(PlayerMovementModel, _data, _storageModel, _waterLevel)

private:
    Data _data;
    Handle<StorageModel> _storageModel;
    float _waterLevel = 0;
    bool _blocked = false;
    bool _doubleBlock = false;
    bool _loaded = false;
};

}  // namespace game
