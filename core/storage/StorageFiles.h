#pragma once
// A folder of save files: one file per record, named by its UUID with no extension,
// holding the record's compact JSON. Saves never wait for the disk: the record's text is
// taken at once and queued to the folder's writer thread (SaveWriter), which writes it
// atomically; a refused write stays queued and is tried again. Reads and removals first wait
// for the writer, so they see every save made before them.
// Failures are logged ("Can`t save {0} {1}, {2}" and its siblings) and thrown again; a write
// the disk refuses later is logged on the frame loop when TakeWriteFailures is called.
// A save that cannot be read, whatever the reason (not JSON, too deep, a number too large,
// unreadable, a folder in its place), is set aside as "<uuid>.corrupt" and named in the log,
// so the player's file is kept, never overwritten. A member of the wrong type keeps the
// record's value, the other members load, a copy of the file is kept aside and the record
// is written back from what loaded, so the next start finds a sound file.
// ClearAll deletes every file directly in the folder, and refuses a folder that is not
// the game's own (empty path, the file-system root, the home folder).
#include <filesystem>
#include <string>

#include "core/storage/IStorage.h"
#include "core/storage/SaveWriter.h"

namespace game {

// Whether a UUID can name a file inside the folder: not empty, not "." or "..", without a
// path separator or NUL, and none of the names the storage gives its own files (the group
// intent, temporaries, set-aside copies).
bool IsSafeRecordUuid(const std::string& uuid);

class StorageFiles : public StorageBase {
public:
    explicit StorageFiles(SaveWriter::ThreadStarter starter = &SaveWriter::StartThread) : _writer(std::move(starter)) {}
    virtual std::filesystem::path RootPath() const = 0;

    bool IsHasSave(const DataBase& record) override;
    void Save(const DataBase& record) override;
    void Load(DataBase& record) override;
    void Clear(const DataBase& record) override;
    void ClearAll() override;
    void SaveMany(std::span<const DataBase* const> records, const FailedWrite& failed) override;
    void SaveTogether(std::span<const DataBase* const> records) override;
    bool WaitUntilWritten(std::chrono::milliseconds bound) override;
    std::vector<WriteFailure> TakeWriteFailures() override;
    std::vector<std::string> QueuedWrites() const override { return _writer.QueuedNames(); }

    // Before the first read: finishes a group of saves a crash interrupted, then deletes the
    // temporary files killed saves left behind. Runs once; every operation calls it.
    void Prepare();
    // Deletes temporary files that a killed save left behind; returns how many.
    int RemoveLeftoverTemporaries();
    std::filesystem::path PathOf(const DataBase& record) const;

    // How long a read waits for the writer to try the record's queued write.
    static constexpr std::chrono::milliseconds ReadBound{5000};

private:
    SaveWriter::Item ItemOf(const DataBase& record) const;
    // Moves or copies the file aside and logs the failure; true when the file is safe aside.
    bool SetAside(const DataBase& record, const std::filesystem::path& path, const std::string& error, bool copy);

    SaveWriter _writer;
    bool _prepared = false;
};

// The application's persistent data folder.
class StorageMobile : public StorageFiles {
public:
    std::filesystem::path RootPath() const override;
};

// Any folder; for tools and tests.
class StorageFolder : public StorageFiles {
public:
    explicit StorageFolder(std::filesystem::path root, SaveWriter::ThreadStarter starter = &SaveWriter::StartThread)
        : StorageFiles(std::move(starter)), _root(std::move(root)) {}
    std::filesystem::path RootPath() const override { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace game
