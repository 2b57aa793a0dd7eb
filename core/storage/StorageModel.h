#pragma once
// Tracks every saved record, loads it from its file and writes it by its SaveTime:
//     storage->TryProcessing(_data);   // in the model's start-up: track, then load if saved
//     _data._coins = 15; _data.ChangeData();
// Instantly records are written at every change; Deffered ones join Changed() once and are
// written by the next SaveChanged() (the autosave), however often they changed; ChangeContext
// ones wait for SaveLateSavable(). IImmortal records are tracked in their own set.
// No file error reaches the model: failures are logged and TryProcessing/TryLoad answer false.
// Writes never wait for the disk: the record's text is queued to the storage's writer thread,
// which keeps a write the disk refuses and tries it again; its failures are logged on the frame
// loop (every frame, and after each wait). Pause, focus loss and quit wait, bounded, until the
// queue is on disk; reads and removals wait for the writer first.
// A record must outlive its tracking or be untracked; a record that dies is forgotten.
//
// One action, one save. An action that spends or grants (a purchase, sale, reward, unlock,
// upgrade) saves every record it changed together, all or nothing, so a crash can never take
// the payment without the goods:
//     {
//         StorageModel::SaveGroup action(storageModel.Get());  // opens the group
//         coinsModel->Spend(price);                           // records changed from here on ...
//         inventoryModel->Add(item);
//     }                                                       // ... are committed together here
// While a group is open, every tracked record that changes joins it, whatever its SaveTime
// (an Instantly record waits for the group, a Deffered one leaves the autosave queue); groups
// nest and the outermost one commits. With the records at hand, one call does the same:
//     storageModel->SaveTogether({&coinsData, &zonesData});
#include <chrono>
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
    // Logs the writes the disk refused since the last frame.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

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

    // Commits the records together, all or nothing (inside an open group, they join it).
    void SaveTogether(std::span<DataBase* const> records);
    void SaveTogether(std::initializer_list<DataBase*> records) {
        SaveTogether(std::span<DataBase* const>(records.begin(), records.size()));
    }
    // Every tracked record changed while it lives is committed with the others when it ends.
    class SaveGroup {
    public:
        explicit SaveGroup(StorageModel* storage);
        explicit SaveGroup(StorageModel& storage) : SaveGroup(&storage) {}
        ~SaveGroup();
        SaveGroup(const SaveGroup&) = delete;
        SaveGroup& operator=(const SaveGroup&) = delete;

    private:
        Handle<StorageModel> _storage;
    };
    bool IsGroupOpen() const { return _groupDepth > 0; }

    // Waits, at most bound, until every queued write is on disk; logs what is still queued.
    // True when nothing is left. Pause, focus loss and quit call it.
    bool WaitUntilWritten(std::chrono::milliseconds bound = QuitBound);
    static constexpr std::chrono::milliseconds QuitBound{2000};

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
    void CommitTogether(const std::vector<DataBase*>& records);
    void ReportWriteFailures();
    void ForgetIfUnused(DataBase& record);
    void RecordChanged(DataBase& record) override;
    void RecordDestroyed(DataBase& record) override;

    std::unique_ptr<IStorage> _storage;
    RecordSet _tracked;
    RecordSet _trackedImmortal;
    RecordSet _changed;
    RecordSet _lateSavable;
    RecordSet _group;  // changed while a group is open
    int _groupDepth = 0;
    std::unordered_map<DataBase*, EventToken> _listening;
};

}  // namespace game
