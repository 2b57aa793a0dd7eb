#pragma once
// A model that loads its saved record once: on its first enabling, or earlier when someone
// calls Init(). OnInited() runs at every enabling, with the record loaded.
//     class SoundModel : public InitableModel<SoundModel::Data> {
//     public:
//         struct Data : DataBase { bool _muted = false; RECORD_FIELDS(Data, _muted) };
//         game::DataBase* GetDataBase() override { return &_data; }
//         void OnInited() override { ... }
//     private: Data _data{"sound-uuid"};
//     };
// (The record getter is GetDataBase so that the name DataBase stays the record base type.)
// A subclass overriding OnEnable calls InitableModel::OnEnable first.
// The storage model comes from ModelsSystem ("_storageModel") each time it is needed.
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"

namespace game {

template <class T>
class InitableModel : public Behaviour {
public:
    virtual game::DataBase* GetDataBase() = 0;
    virtual void OnInited() {}

    bool Inited() const { return _inited; }

    StorageModel* GetStorageModel() const {
        ModelsSystem* models = ModelsSystem::Instance();
        return models ? models->Get<StorageModel>() : nullptr;
    }

    void Init() {
        if (_inited) return;
        _inited = true;
        game::DataBase* record = GetDataBase();
        if (!record) return;
        if (StorageModel* storage = GetStorageModel())
            storage->TryProcessing(*record);
        else
            Log::Error("InitableModel: no StorageModel in the model registry; " + record->RecordName() + " is not saved");
    }

    void OnEnable() override {
        Init();
        OnInited();
    }

private:
    bool _inited = false;
};

}  // namespace game
