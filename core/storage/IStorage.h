#pragma once
// Where records are kept. The game's storage is a folder of files (StorageFiles), whose writes
// are queued to a writer thread; tests hand StorageModel their own IStorage to count writes or
// make them fail. Every operation reports a failure it knows of at once by throwing (after
// logging it, for the folder); failures the disk reports later come back through
// TakeWriteFailures.
#include <chrono>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/storage/DataBase.h"

namespace game {

class IStorage {
public:
    using FailedWrite = std::function<void(const DataBase& record, const std::exception& error)>;
    struct WriteFailure {
        std::string recordName;
        std::string uuid;
        std::string error;
    };

    virtual ~IStorage() = default;
    virtual bool IsHasSave(const DataBase& record) = 0;
    virtual void Save(const DataBase& record) = 0;
    virtual void Load(DataBase& record) = 0;
    virtual void Clear(const DataBase& record) = 0;
    virtual void ClearAll() = 0;

    // Writes several records; failed is called for each write that failed at once, the others
    // still happen.
    virtual void SaveMany(std::span<const DataBase* const> records, const FailedWrite& failed) {
        for (const DataBase* record : records) {
            try {
                Save(*record);
            } catch (const std::exception& error) {
                failed(*record, error);
            }
        }
    }
    // Writes the records all or nothing: after a crash at any instant either every file holds
    // its new text or every file its old one. Throws, writing nothing, when one cannot be written.
    virtual void SaveTogether(std::span<const DataBase* const> records) {
        for (const DataBase* record : records) Save(*record);
    }
    // Waits (at most bound) until every queued write is on disk or was refused once more;
    // true when nothing is left queued.
    virtual bool WaitUntilWritten(std::chrono::milliseconds /*bound*/) { return true; }
    // Writes that failed since the last call (already logged by the storage).
    virtual std::vector<WriteFailure> TakeWriteFailures() { return {}; }
    // Files whose writes are still queued.
    virtual std::vector<std::string> QueuedWrites() const { return {}; }
};

class StorageBase : public IStorage {};

}  // namespace game
