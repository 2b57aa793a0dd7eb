/*
 * Gives storage tests records that differ in the save time they report, and a folder storage that
 * counts writes and fails on request. A test puts a UUID in the failing set, and both save paths
 * consult it before counting or writing.
 */
#pragma once
// Records and a counting storage for the storage tests.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/storage/StorageFiles.h"
#include "core/storage/StorageModel.h"

namespace storage_test {

using namespace game;

struct SampleRecord : DataBase {
    explicit SampleRecord(std::string uuid = "sample-uuid") : DataBase(std::move(uuid)) {}
    int _coins = 3;
    std::string _name = "start";
    bool _flag = false;
    void SetCoins(int coins) {
        _coins = coins;
        ChangeData();
    }
    RECORD_FIELDS(SampleRecord, _coins, _name, _flag)
};

struct InstantRecord : SampleRecord, IImmortal {
    using SampleRecord::SampleRecord;
    SaveTime TimeSave() const override { return SaveTime::Instantly; }
};

struct LateRecord : SampleRecord {
    using SampleRecord::SampleRecord;
    SaveTime TimeSave() const override { return SaveTime::ChangeContext; }
};

struct NoneRecord : SampleRecord {
    using SampleRecord::SampleRecord;
    SaveTime TimeSave() const override { return SaveTime::None; }
};

// The real folder storage, counting writes per UUID and failing those it is told to.
class CountingStorage : public StorageFolder {
public:
    using StorageFolder::StorageFolder;
    // Raised before the real write, so a write that then fails inside StorageFolder is still
    // counted, while a UUID in the failing set is not.
    std::map<std::string, int> writes;
    std::set<std::string> failing;
    int batches = 0;

    void Save(const DataBase& record) override {
        Check(record);
        ++writes[record.UUID()];
        StorageFolder::Save(record);
    }
    void SaveMany(std::span<const DataBase* const> records, const FailedWrite& failed) override {
        ++batches;
        std::vector<const DataBase*> passing;
        for (const DataBase* record : records) {
            // Catching per record keeps one failure from ending the batch: with A, B, C and B
            // failing, B goes to the callback and A and C still reach the folder storage in one
            // call.
            try {
                Check(*record);
                ++writes[record->UUID()];
                passing.push_back(record);
            } catch (const std::exception& error) {
                failed(*record, error);
            }
        }
        StorageFolder::SaveMany(passing, failed);
    }
    int WritesOf(const std::string& uuid) const {
        // Uses find because operator[] would insert a zero entry and cannot be called from a const
        // method.
        auto found = writes.find(uuid);
        return found == writes.end() ? 0 : found->second;
    }

private:
    void Check(const DataBase& record) {
        if (failing.contains(record.UUID())) throw std::runtime_error("disk full");
    }
};

}  // namespace storage_test
