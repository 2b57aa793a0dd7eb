#pragma once
// A folder of save files: one file per record, named by its UUID with no extension,
// holding the record's compact JSON. Every write is atomic (AtomicFile).
// Failures are logged ("Can`t save {0} {1}, {2}" and its siblings) and thrown again.
// A file that does not parse, or holds a member of the wrong type, is renamed aside to
// "<uuid>.corrupt" and named in the log, so the player's damaged file is kept, not overwritten.
// ClearAll deletes every file directly in the folder, and refuses a folder that is not
// the game's own (empty path, the file-system root, the home folder).
#include <filesystem>
#include <string>

#include "core/storage/IStorage.h"

namespace game {

// Whether a UUID can name a file inside the folder: not empty, not "." or "..", and
// without a path separator or NUL.
bool IsSafeRecordUuid(const std::string& uuid);

class StorageFiles : public StorageBase {
public:
    virtual std::filesystem::path RootPath() const = 0;

    bool IsHasSave(const DataBase& record) override;
    void Save(const DataBase& record) override;
    void Load(DataBase& record) override;
    void Clear(const DataBase& record) override;
    void ClearAll() override;
    void SaveMany(std::span<const DataBase* const> records, const FailedWrite& failed) override;

    // Deletes temporary files that a killed save left behind; returns how many.
    int RemoveLeftoverTemporaries();
    std::filesystem::path PathOf(const DataBase& record) const;
};

// The application's persistent data folder.
class StorageMobile : public StorageFiles {
public:
    std::filesystem::path RootPath() const override;
};

// Any folder; for tools and tests.
class StorageFolder : public StorageFiles {
public:
    explicit StorageFolder(std::filesystem::path root) : _root(std::move(root)) {}
    std::filesystem::path RootPath() const override { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace game
