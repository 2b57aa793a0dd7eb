#pragma once
// Where records are kept. The game's storage is a folder of files (StorageFiles);
// tests hand StorageModel their own IStorage to count writes or make them fail.
// Every operation reports a failure by throwing (after logging it, for the folder).
#include <exception>
#include <functional>
#include <span>

#include "core/storage/DataBase.h"

namespace game {

class IStorage {
public:
    using FailedWrite = std::function<void(const DataBase& record, const std::exception& error)>;

    virtual ~IStorage() = default;
    virtual bool IsHasSave(const DataBase& record) = 0;
    virtual void Save(const DataBase& record) = 0;
    virtual void Load(DataBase& record) = 0;
    virtual void Clear(const DataBase& record) = 0;
    virtual void ClearAll() = 0;

    // Writes several records; failed is called for each write that failed, the others still
    // happen. The folder storage flushes them together, which is much faster than one by one.
    virtual void SaveMany(std::span<const DataBase* const> records, const FailedWrite& failed) {
        for (const DataBase* record : records) {
            try {
                Save(*record);
            } catch (const std::exception& error) {
                failed(*record, error);
            }
        }
    }
};

class StorageBase : public IStorage {};

}  // namespace game
