/*
 * Decides when records are saved and leaves the writing to a storage. Tracking a record subscribes
 * to its change event; OnChanged then saves it at once or puts it in one of two queues, where it
 * is no longer listened to until a save has taken its text. While a SaveGroup is open, changed
 * records gather in one set and go out together when the outermost group ends. Records are held as
 * plain pointers and not owned, so one that is destroyed must be reported through RecordDestroyed.
 * Storage errors are caught and logged here rather than passed on.
 */
#include "core/storage/StorageModel.h"

#include <stdexcept>

#include "core/helpers/Logger.h"
#include "core/storage/StorageFiles.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

// The set answers membership and the vector keeps the order of adding, so both must change
// together. False means the record was already in and keeps its place.
bool StorageModel::RecordSet::Add(DataBase* record) {
    if (!_members.insert(record).second) return false;
    _order.push_back(record);
    return true;
}

bool StorageModel::RecordSet::Remove(DataBase* record) {
    if (_members.erase(record) == 0) return false;
    std::erase(_order, record);
    return true;
}

void StorageModel::RecordSet::Clear() {
    _order.clear();
    _members.clear();
}

// Returns a copy, so callers can walk it while they add to or remove from the set.
std::vector<DataBase*> StorageModel::RecordSet::Items() const { return _order; }

StorageModel::StorageModel() : _storage(std::make_unique<StorageMobile>()) {}

// Records can outlive the model, so the handlers that capture it and the _tracker pointers to it
// must go. The queues are walked as well, because a record dropped by ClearTracked can still wait
// in one.
StorageModel::~StorageModel() {
    for (auto& [record, token] : _listening) record->OnDataChanged.Unsubscribe(token);
    for (DataBase* record : Tracked()) record->_tracker = nullptr;
    for (DataBase* record : _changed.Items()) record->_tracker = nullptr;
    for (DataBase* record : _lateSavable.Items()) record->_tracker = nullptr;
}

void StorageModel::Awake() {
    // Does the recovery at start instead of at the first save or load; a storage of another kind
    // is left alone.
    if (auto* folder = dynamic_cast<StorageFiles*>(_storage.get())) folder->Prepare();
}

// Needed every frame: a writer without its own thread does its writes inside this call.
void StorageModel::Update() { ReportWriteFailures(); }

void StorageModel::OnApplicationPause(bool paused) {
    // A mobile system may end a paused application without another call. This only waits for
    // writes the storage already holds; records still in _changed or _lateSavable are not saved by
    // it.
    if (paused) WaitUntilWritten();
}

void StorageModel::OnApplicationFocus(bool focused) {
    if (!focused) WaitUntilWritten();
}

void StorageModel::OnApplicationQuit() { WaitUntilWritten(); }

void StorageModel::OnDestroy() { WaitUntilWritten(); }

void StorageModel::ReportWriteFailures() {
    for (const auto& failure : _storage->TakeWriteFailures()) Logger::Error(failure.error);
}

bool StorageModel::WaitUntilWritten(std::chrono::milliseconds bound) {
    const bool written = _storage->WaitUntilWritten(bound);
    ReportWriteFailures();
    if (!written) {
        const auto queued = _storage->QueuedWrites();
        std::string names;
        // With 7 files queued the line gives the count 7, five names and ", ...".
        for (std::size_t i = 0; i < queued.size() && i < 5; ++i) names += (i ? ", " : "") + queued[i];
        if (queued.size() > 5) names += ", ...";
        Log::Warning("Storage: " + std::to_string(queued.size()) + " save(s) are not on disk yet and stay queued: " + names);
    }
    return written;
}

bool StorageModel::IsTracked(const DataBase& record) const {
    // The cast only makes a key of the type the sets hold; the record is not changed.
    auto* key = const_cast<DataBase*>(&record);
    return _tracked.Contains(key) || _trackedImmortal.Contains(key);
}

std::vector<DataBase*> StorageModel::Tracked() const {
    auto all = _tracked.Items();
    const auto immortal = _trackedImmortal.Items();
    all.insert(all.end(), immortal.begin(), immortal.end());
    return all;
}

// All refusals come before the first change of state, so false leaves the model as it was.
// Tracking the same record twice is harmless, as the sets and Listen ignore repeats.
bool StorageModel::Tracking(DataBase& record) {
    if (!IsSafeRecordUuid(record.UUID())) {
        Log::Error(Format("Can`t track {0} {1}, {2}", record.RecordName(), record.UUID().empty() ? "no id" : record.UUID(),
                          "the UUID is empty or names a path outside the save folder or a file the storage keeps for itself"));
        return false;
    }
    if (record._tracker && record._tracker != this) {
        Log::Error(Format("Can`t track {0} {1}, {2}", record.RecordName(), record.UUID(), "another storage tracks it"));
        return false;
    }
    // Two records with one UUID would share a file and overwrite each other: the scene data is broken.
    for (const RecordSet* set : {&_tracked, &_trackedImmortal}) {
        for (DataBase* other : set->Items()) {
            // The record itself is passed over, so only a different object with the same UUID is a
            // clash.
            if (other == &record || other->UUID() != record.UUID()) continue;
            const std::string line = Format("Can`t track {0} {1}, {2}", record.RecordName(), record.UUID(),
                                            "the record " + other->RecordName() + " has the same UUID");
            Log::Error(line);
            Application::Fail(line);
            return false;
        }
    }
    record._tracker = this;
    if (record.IsImmortal())
        _trackedImmortal.Add(&record);
    else
        _tracked.Add(&record);
    // A record already waiting in a save queue is listened to again once it is written.
    if (!_changed.Contains(&record) && !_lateSavable.Contains(&record)) Listen(record);
    return true;
}

// A change still waiting in a queue is dropped, not written. ForgetIfUnused comes last because it
// looks at the sets emptied above.
void StorageModel::Untracking(DataBase& record) {
    _tracked.Remove(&record);
    StopListening(record);
    _changed.Remove(&record);
    _lateSavable.Remove(&record);
    ForgetIfUnused(record);
}

bool StorageModel::IsHasSave(const DataBase& record) {
    try {
        return _storage->IsHasSave(record);
    } catch (const std::exception& error) {
        Logger::Error(std::string(error.what()));
        // A failed check gives the same answer as no save.
        return false;
    }
}

// False covers no save, a failed check and a failed load. A save read only in part still gives
// true, since the storage throws only when nothing could be loaded.
bool StorageModel::TryLoad(DataBase& record) {
    if (!IsHasSave(record)) return false;
    try {
        _storage->Load(record);
        return true;
    } catch (const std::exception&) {
        return false;  // the storage has logged it
    }
}

// False does not mean untracked: a record with no save yet is tracked and keeps its starting
// values.
bool StorageModel::TryProcessing(DataBase& record) {
    if (!Tracking(record)) return false;
    return TryLoad(record);
}

bool StorageModel::TryProcessing(std::span<DataBase* const> records) {
    bool all = true;
    // The call stands to the left of "&& all" so that every record is processed even after one has
    // failed. A null entry makes the result false.
    for (DataBase* record : records) all = (record && TryProcessing(*record)) && all;
    return all;
}

void StorageModel::Save(const DataBase& record) {
    try {
        _storage->Save(record);
    } catch (const std::exception& error) {
        Logger::Error(std::string(error.what()));
    }
}

void StorageModel::Clear(const DataBase& record) {
    try {
        _storage->Clear(record);
    } catch (const std::exception& error) {
        Logger::Error(std::string(error.what()));
    }
}

void StorageModel::Listen(DataBase& record) {
    // One subscription per record: a second would run OnChanged twice for a change and overwrite
    // the first token, leaving a handler nobody can remove.
    if (_listening.contains(&record)) return;
    _listening[&record] = record.OnDataChanged.Subscribe([this](DataBase& changed, SaveTime time) { OnChanged(changed, time); });
}

void StorageModel::StopListening(DataBase& record) {
    auto found = _listening.find(&record);
    if (found == _listening.end()) return;
    record.OnDataChanged.Unsubscribe(found->second);
    _listening.erase(found);
}

// The flags are tested one by one, so a time that combines them takes several branches. A queued
// record is no longer listened to, because its text is taken only at the save and includes all
// later changes. StopListening runs inside the record's own event, which must allow a handler to
// be removed during the call.
void StorageModel::OnChanged(DataBase& record, SaveTime time) {
    if (time == SaveTime::None) throw std::logic_error("a record with save time None changed");
    if (_groupDepth > 0 && _group.Contains(&record)) return;  // the open group writes it
    if (HasFlag(time, SaveTime::Instantly)) Save(record);
    if (HasFlag(time, SaveTime::Deffered)) {
        StopListening(record);
        _changed.Add(&record);
    }
    if (HasFlag(time, SaveTime::ChangeContext)) {
        StopListening(record);
        _lateSavable.Add(&record);
    }
}

// A record the storage turns down is logged and the others still go. Listening starts again after
// the texts are taken, so the next change counts as new. Records no longer tracked are written but
// not listened to.
void StorageModel::WriteAndListen(const std::vector<DataBase*>& records) {
    std::vector<const DataBase*> toWrite(records.begin(), records.end());
    _storage->SaveMany(toWrite, [](const DataBase&, const std::exception& error) { Logger::Error(std::string(error.what())); });
    for (DataBase* record : records)
        if (IsTracked(*record)) Listen(*record);
}

void StorageModel::SaveChanged() {
    // Both events come before the list is taken, so records their listeners change are part of
    // this save.
    if (OnPackData.HasListeners()) OnPackData.Invoke();
    if (OnPreSaveChanged.HasListeners()) OnPreSaveChanged.Invoke();
    const auto records = _changed.Items();
    try {
        WriteAndListen(records);
    } catch (const std::exception& error) {
        // Whatever failed, the records stay queued for the next save.
        Logger::Error(std::string(error.what()));
        // Some may already be listened to again, and a queued record should not be.
        for (DataBase* record : records) StopListening(*record);
        return;
    }
    // Removes the records of this pass one by one, so a record queued meanwhile stays for the next
    // save.
    for (DataBase* record : records) _changed.Remove(record);
    if (OnSaveChanged.HasListeners()) OnSaveChanged.Invoke();
}

// Works like SaveChanged for the other queue, without raising events.
void StorageModel::SaveLateSavable() {
    const auto records = _lateSavable.Items();
    try {
        WriteAndListen(records);
    } catch (const std::exception& error) {
        Logger::Error(std::string(error.what()));
        for (DataBase* record : records) StopListening(*record);
        return;
    }
    for (DataBase* record : records) _lateSavable.Remove(record);
}

// Groups nest through a counter; a null storage makes the group do nothing.
StorageModel::SaveGroup::SaveGroup(StorageModel* storage) : _storage(storage) {
    if (storage) ++storage->_groupDepth;
}

StorageModel::SaveGroup::~SaveGroup() {
    StorageModel* storage = _storage.Get();
    // With two nested groups the depth is 2; the inner end brings it to 1 and returns, the outer
    // brings it to 0 and commits.
    if (!storage || --storage->_groupDepth > 0) return;
    const auto records = storage->_group.Items();
    // Emptied before the commit, so a group opened later does not write these records again.
    storage->_group.Clear();
    storage->CommitTogether(records);
}

// Null and untracked records are passed over. Inside an open group the records only join its set,
// which holds each once, and the write waits for the outermost group to end.
void StorageModel::SaveTogether(std::span<DataBase* const> records) {
    std::vector<DataBase*> list;
    for (DataBase* record : records)
        if (record && IsTracked(*record)) list.push_back(record);
    if (_groupDepth > 0) {
        for (DataBase* record : list) _group.Add(record);
        return;
    }
    CommitTogether(list);
}

void StorageModel::CommitTogether(const std::vector<DataBase*>& records) {
    std::vector<DataBase*> tracked;
    // Checked again, because a record may have been untracked while the group was open.
    for (DataBase* record : records)
        if (IsTracked(*record)) tracked.push_back(record);
    if (tracked.empty()) return;
    // Written now: out of the autosave queues, and listened to again.
    for (DataBase* record : tracked) {
        _changed.Remove(record);
        _lateSavable.Remove(record);
        Listen(*record);
    }
    std::vector<const DataBase*> toWrite(tracked.begin(), tracked.end());
    try {
        _storage->SaveTogether(toWrite);
    } catch (const std::exception& error) {
        // Not written at all: the records wait for the next autosave instead of being lost.
        Logger::Error(std::string(error.what()));
        for (DataBase* record : tracked) {
            StopListening(*record);
            // The file storage throws before it queues anything, so the whole group has to wait
            // here.
            _changed.Add(record);
        }
    }
}

// Does nothing outside a group. When it runs before the record's change event, OnChanged finds the
// record in the group and leaves the write to it.
void StorageModel::RecordChanged(DataBase& record) {
    if (_groupDepth > 0 && IsTracked(record)) _group.Add(&record);
}

void StorageModel::SaveAll() {
    // Each event has its own catch, so a failing listener does not keep the records from being
    // saved.
    auto raise = [](Event<>& event, const char* prefix) {
        try {
            if (event.HasListeners()) event.Invoke();
        } catch (const std::exception& error) {
            Log::Error(std::string(prefix) + error.what());
        }
    };
    raise(OnPackData, "Error in OnPackData: ");
    raise(OnPreSaveAll, "Error in OnPreSaveAll:");
    // Taken after the events, so records tracked by their listeners are included. The queues are
    // left as they are, and a record waiting there is written again by its own save.
    const auto records = Tracked();
    std::vector<const DataBase*> toWrite(records.begin(), records.end());
    try {
        _storage->SaveMany(toWrite, [](const DataBase&, const std::exception& error) { Logger::Error(std::string(error.what())); });
    } catch (const std::exception& error) {
        Logger::Error(std::string(error.what()));
    }
    raise(OnSaveAll, "Error in OnSaveAll: ");
}

void StorageModel::ClearChanged() {
    // Emptied without writing: the records are listened to again so their next change counts.
    const auto records = _changed.Items();
    // Emptied before the loop, since ForgetIfUnused keeps a record it still finds in a queue. A
    // record also waiting in _lateSavable is not listened to until that queue lets it go.
    _changed.Clear();
    for (DataBase* record : records) {
        if (IsTracked(*record) && !_lateSavable.Contains(record)) Listen(*record);
        ForgetIfUnused(*record);
    }
}

void StorageModel::ClearLateSavable() {
    const auto records = _lateSavable.Items();
    _lateSavable.Clear();
    for (DataBase* record : records) {
        if (IsTracked(*record) && !_changed.Contains(record)) Listen(*record);
        ForgetIfUnused(*record);
    }
}

// Deletes the files of the ordinary tracked records only; those of immortal records stay.
void StorageModel::ClearTracked() {
    for (DataBase* record : _tracked.Items()) Clear(*record);
    for (DataBase* record : Tracked()) StopListening(*record);
    const auto records = _tracked.Items();
    _tracked.Clear();
    for (DataBase* record : records) ForgetIfUnused(*record);
}

void StorageModel::ClearAll() {
    // Deletes the files of immortal records too, though the records stay tracked and get a file
    // again at their next save.
    _storage->ClearAll();
    const auto dropped = _tracked.Items();
    const auto changed = _changed.Items();
    const auto late = _lateSavable.Items();
    _tracked.Clear();
    _changed.Clear();
    _lateSavable.Clear();
    for (DataBase* record : dropped) StopListening(*record);
    // One record can be in several of these lists; Listen and ForgetIfUnused both do nothing more
    // the second time.
    for (const auto* list : {&dropped, &changed, &late})
        for (DataBase* record : *list) {
            if (IsTracked(*record)) Listen(*record);  // an immortal record stays tracked and listened to
            ForgetIfUnused(*record);
        }
}

void StorageModel::ClearAllWithImmortal() {
    // Leaves the queues empty, so once _trackedImmortal is emptied too, ForgetIfUnused releases
    // each record below.
    ClearAll();
    const auto immortal = _trackedImmortal.Items();
    _trackedImmortal.Clear();
    for (DataBase* record : immortal) {
        StopListening(*record);
        ForgetIfUnused(*record);
    }
}

// Callers take the record out of their set first; while any set but the open group's holds it,
// nothing happens here. _tracker is reset only when it points to this model, so another storage's
// claim is kept.
void StorageModel::ForgetIfUnused(DataBase& record) {
    if (IsTracked(record) || _changed.Contains(&record) || _lateSavable.Contains(&record)) return;
    StopListening(record);
    if (record._tracker == this) record._tracker = nullptr;
}

// Uses the address only and calls nothing on the record, which is being destroyed. A pointer left
// in any set would be followed by a later save. Changes not yet saved are lost, but text already
// queued with the file storage is a copy and is still written.
void StorageModel::RecordDestroyed(DataBase& record) {
    // The record's own event dies with it: only forget it.
    _listening.erase(&record);
    _tracked.Remove(&record);
    _trackedImmortal.Remove(&record);
    _changed.Remove(&record);
    _lateSavable.Remove(&record);
    _group.Remove(&record);
}

REGISTER_COMPONENT(StorageModel)

}  // namespace game
