#pragma once
// Tracks every saved record, loads it from its file and writes it by its SaveTime:
//     storage->TryProcessing(_data);   // in the model's start-up: track, then load if saved
//     _data._coins = 15; _data.ChangeData();
// Instantly records are written at every change; Deffered ones join Changed() once and are
// written by the next SaveChanged() (the autosave), however often they changed; ChangeContext
// ones wait for SaveLateSavable(). IImmortal records are tracked in their own set.
// No file error reaches the model: failures are logged, TryProcessing/TryLoad answer false,
// and a failed write is not retried until the record changes again.
// A record must outlive its tracking or be untracked; a record that dies is forgotten.
#include <initializer_list>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/storage/IStorage.h"

namespace game {

class StorageModel : public Behaviour, private IRecordTracker {
public:
    StorageModel();
    ~StorageModel() override;

    void Awake() override;

    IStorage& Storage() { return *_storage; }
    // Replaces the storage (tests count writes or make them fail with their own).
    void SetStorage(std::unique_ptr<IStorage> storage) { _storage = std::move(storage); }

    // Tracks the record and loads it; true when a saved file was loaded. A record whose UUID
    // is empty or names a path is refused with an error and answers false.
    bool TryProcessing(DataBase& record);
    // The same for each record, in order, not stopping at a failure; true when all loaded.
    bool TryProcessing(std::span<DataBase* const> records);
    bool TryProcessing(std::initializer_list<DataBase*> records) {
        return TryProcessing(std::span<DataBase* const>(records.begin(), records.size()));
    }

    bool Tracking(DataBase& record);
    void Untracking(DataBase& record);
    bool TryLoad(DataBase& record);
    bool IsHasSave(const DataBase& record);
    void Save(const DataBase& record);
    void Clear(const DataBase& record);

    void SaveChanged();
    void SaveLateSavable();
    void SaveAll();

    void ClearChanged();
    void ClearLateSavable();
    void ClearTracked();
    void ClearAll();
    void ClearAllWithImmortal();

    // Tracked ones (the ordinary set, then the immortal set), the changed and the late ones.
    std::vector<DataBase*> Tracked() const;
    std::vector<DataBase*> Changed() const { return _changed.Items(); }
    std::vector<DataBase*> LateSavable() const { return _lateSavable.Items(); }
    bool IsTracked(const DataBase& record) const;
    bool IsListening(const DataBase& record) const { return _listening.contains(const_cast<DataBase*>(&record)); }

    Event<> OnPreSaveAll;
    Event<> OnPreSaveChanged;
    Event<> OnPackData;
    Event<> OnSaveAll;
    Event<> OnSaveChanged;

private:
    // A set that remembers insertion order, so saves run in a repeatable order.
    class RecordSet {
    public:
        bool Add(DataBase* record);
        bool Remove(DataBase* record);
        bool Contains(DataBase* record) const { return _members.contains(record); }
        void Clear();
        bool Empty() const { return _members.empty(); }
        std::vector<DataBase*> Items() const;

    private:
        std::vector<DataBase*> _order;
        std::unordered_set<DataBase*> _members;
    };

    void OnChanged(DataBase& record, SaveTime time);
    void Listen(DataBase& record);
    void StopListening(DataBase& record);
    void WriteAndListen(const std::vector<DataBase*>& records);
    void ForgetIfUnused(DataBase& record);
    void RecordDestroyed(DataBase& record) override;

    std::unique_ptr<IStorage> _storage;
    RecordSet _tracked;
    RecordSet _trackedImmortal;
    RecordSet _changed;
    RecordSet _lateSavable;
    std::unordered_map<DataBase*, EventToken> _listening;
};

}  // namespace game
