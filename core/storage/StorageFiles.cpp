/*
 * Keeps each record as one file in a folder and passes every write to the save writer. A save
 * builds the path and the text on the calling thread and only queues them; a read or a delete
 * first settles the writer's queue for that file, then works on the disk directly. Prepare comes
 * before any of this, so leftovers of an earlier run are dealt with before new writes start.
 * Errors known at the call are logged and, except in ClearAll, thrown again. A refusal by the disk
 * shows up later through TakeWriteFailures, which needs regular calls because it also drives a
 * writer that has no thread.
 */
#include "core/storage/StorageFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "core/helpers/Format.h"
#include "core/storage/AtomicFile.h"
#include "engine/app/Application.h"

namespace game {

namespace {

std::string IdOf(const DataBase& record) { return record.UUID().empty() ? "no id" : record.UUID(); }

void LogFailure(std::string_view pattern, const DataBase& record, const std::string& error) {
    Log::Error(Format(pattern, record.RecordName(), IdOf(record), error));
}

std::string ReadAll(const std::filesystem::path& path) {
    // On some platforms a folder opens as a stream without an error, so it is refused here with a
    // clear reason.
    if (std::filesystem::is_directory(path))
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), "cannot read " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    return text.str();
}

// Guards ClearAll. The path is resolved first, so "/home/user/saves/.." is compared as
// "/home/user" and found to be the home folder; if resolving fails, the path is compared as given.
// On refusal, reason holds the text for the log.
bool IsOwnDataFolder(const std::filesystem::path& root, std::string& reason) {
    if (root.empty()) {
        reason = "the folder path is empty";
        return false;
    }
    std::error_code error;
    const auto canonical = std::filesystem::weakly_canonical(root, error);
    const auto& path = error ? root : canonical;
    if (path == path.root_path() || path.relative_path().empty()) {
        reason = path.string() + " is the root of the file system";
        return false;
    }
    // An unset or empty HOME skips this test.
    if (const char* home = std::getenv("HOME"); home && *home) {
        const auto homePath = std::filesystem::weakly_canonical(home, error);
        if (!error && homePath == path) {
            reason = path.string() + " is the home folder";
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

// "x.corrupt", "x.corrupt-2": the names SetAside gives.
bool IsSetAsideName(const std::string& name) {
    constexpr std::string_view mark = ".corrupt";
    // The last mark decides, so "x.corrupt.corrupt-2" is judged by "-2". A name that is nothing
    // but the mark has no record name before it and does not count.
    const auto at = name.rfind(mark);
    if (at == std::string::npos || at == 0) return false;
    const std::string_view rest = std::string_view(name).substr(at + mark.size());
    if (rest.empty()) return true;
    // At least one digit must follow the dash: "x.corrupt-12" matches, "x.corrupt-" and
    // "x.corrupt-2b" do not.
    return rest.size() > 1 && rest[0] == '-' &&
           std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The name must be longer than the ending; a name equal to it gives false.
bool EndsWith(const std::string& name, std::string_view end) {
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool IsSafeRecordUuid(const std::string& uuid) {
    if (uuid.empty() || uuid == "." || uuid == "..") return false;
    // The length 3 is passed because a plain literal would end at the NUL and leave it out of the
    // characters searched for.
    if (uuid.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    // The storage's own files: a record under such a name would be deleted at the next start
    // (an intent, a leftover temporary) or mixed up with a set-aside copy.
    return uuid != AtomicFile::GroupIntentName && !AtomicFile::IsTemporaryName(uuid) && !IsSetAsideName(uuid) &&
           !EndsWith(uuid, AtomicFile::UnplacedMark);
}

std::filesystem::path StorageFiles::PathOf(const DataBase& record) const {
    // Checked before the join: "../x" would lead out of the folder, and an absolute path would
    // replace the root altogether.
    if (!IsSafeRecordUuid(record.UUID()))
        throw std::invalid_argument("the UUID \"" + record.UUID() + "\" cannot name a file in the save folder");
    return RootPath() / record.UUID();
}

void StorageFiles::Prepare() {
    if (_prepared) return;
    // Set before the work, so recovery is attempted once, even when it ends with a problem.
    _prepared = true;
    const auto root = RootPath();
    const auto recovery = AtomicFile::FinishInterruptedGroup(root);
    if (!recovery.problem.empty())
        Log::Error("Storage: a group of saves interrupted by a crash could not be finished in " + root.string() + ": " + recovery.problem);
    else if (recovery.found)
        Log::Warning("Storage: finished a group of saves interrupted by a crash (" + std::to_string(recovery.completed) + " file(s))");
    // Runs after the group recovery, which must have its turn before files are deleted by name
    // alone.
    const int removed = RemoveLeftoverTemporaries();
    if (removed > 0) Log::Warning("Storage: removed " + std::to_string(removed) + " unfinished save file(s)");
}

// Takes a full copy of what the writer needs. The record may change or be destroyed while its
// write is queued, and the writer never looks at it. Throws when the UUID cannot name a file.
SaveWriter::Item StorageFiles::ItemOf(const DataBase& record) const {
    return {PathOf(record), record.ToJsonText(), record.RecordName(), IdOf(record)};
}

bool StorageFiles::IsHasSave(const DataBase& record) {
    try {
        Prepare();
        const auto path = PathOf(record);
        // A save queued a moment ago has to count as existing. If the bound passes, the answer is
        // whatever the disk shows then.
        _writer.WaitTried(path, ReadBound);
        std::error_code error;
        const bool exists = std::filesystem::exists(path, error);
        if (error && error != std::errc::no_such_file_or_directory) throw std::filesystem::filesystem_error("cannot check", path, error);
        // Anything standing at the record's path is its save: a folder there is set aside by Load.
        return exists;
    } catch (const std::exception& error) {
        LogFailure("Can`t Check IsHasSave {0} {1}, {2}", record, error.what());
        throw;
    }
}

// Success means queued, not written. Only errors found while building the item are thrown from
// here.
void StorageFiles::Save(const DataBase& record) {
    try {
        Prepare();
        _writer.Write(ItemOf(record));
    } catch (const std::exception& error) {
        LogFailure("Can`t save {0} {1}, {2}", record, error.what());
        throw;
    }
}

void StorageFiles::SaveMany(std::span<const DataBase* const> records, const FailedWrite& failed) {
    for (const DataBase* record : records) {
        try {
            // Save has already logged the error when it reaches the handler below, and the loop
            // goes on with the next record.
            StorageFiles::Save(*record);
        } catch (const std::exception& error) {
            failed(*record, error);
        }
    }
}

// Builds every item before it queues any, so a throw leaves the whole group unqueued. With the
// UUIDs a, b, a the third record throws, and neither a nor b is written.
void StorageFiles::SaveTogether(std::span<const DataBase* const> records) {
    std::vector<SaveWriter::Item> items;
    items.reserve(records.size());
    for (const DataBase* record : records) {
        try {
            Prepare();
            auto item = ItemOf(*record);
            const bool repeated = std::any_of(items.begin(), items.end(), [&](const auto& other) { return other.target == item.target; });
            if (repeated) throw std::invalid_argument("two records of one group share the file " + item.target.filename().string());
            items.push_back(std::move(item));
        } catch (const std::exception& error) {
            LogFailure("Can`t save {0} {1}, {2}", *record, error.what());
            throw;
        }
    }
    _writer.WriteTogether(std::move(items));
}

bool StorageFiles::WaitUntilWritten(std::chrono::milliseconds bound) { return _writer.WaitWritten(bound); }

std::vector<IStorage::WriteFailure> StorageFiles::TakeWriteFailures() {
    // Comes before TakeFailures, so failures of a pass run on this thread are reported in the same
    // call.
    _writer.Service();
    if (const auto problem = _writer.TakeThreadProblem(); !problem.empty())
        Log::Warning("Storage: no thread for the save writer (" + problem + "); saves are written on the frame loop");
    std::vector<WriteFailure> failures;
    for (auto& failure : _writer.TakeFailures()) {
        // The log line is built before the strings are moved out below; the caller gets the plain
        // error without the added remark.
        Log::Error(Format("Can`t save {0} {1}, {2}", failure.recordName, failure.uuid, failure.error + "; it stays queued and is tried again"));
        failures.push_back({std::move(failure.recordName), std::move(failure.uuid), std::move(failure.error)});
    }
    return failures;
}

// An unreadable file is renamed, which frees its path; a partly read one is copied and stays in
// place until it is written back. The names given here are ones IsSafeRecordUuid refuses, so no
// record can claim them.
bool StorageFiles::SetAside(const DataBase& record, const std::filesystem::path& path, const std::string& error, bool copy) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code exists;
    // With "x.corrupt" and "x.corrupt-2" already there, the loop passes both and stops at
    // "x.corrupt-3".
    for (int n = 2; std::filesystem::exists(aside, exists) && n < 1000; ++n) {
        aside = path;
        aside += ".corrupt-" + std::to_string(n);
    }
    std::error_code moveError;
    if (copy)
        std::filesystem::copy_file(path, aside, moveError);
    else
        std::filesystem::rename(path, aside, moveError);
    const std::string where = moveError ? "; it could not be set aside: " + moveError.message()
                                        : (copy ? "; a copy of the file was kept as " : "; the file was set aside as ") + aside.filename().string();
    LogFailure("Can`t load {0} {1}, {2}", record, error + where);
    return !moveError;
}

void StorageFiles::Load(DataBase& record) {
    std::filesystem::path path;
    try {
        Prepare();
        path = PathOf(record);
    } catch (const std::exception& error) {
        // Without a valid path there is no file to set aside, so the error is only logged and
        // thrown.
        LogFailure("Can`t load {0} {1}, {2}", record, error.what());
        throw;
    }
    _writer.WaitTried(path, ReadBound);
    // Whatever keeps the file from loading, it is set aside before anything can be written over it.
    std::vector<std::string> problems;
    try {
        const std::string text = ReadAll(path);
        problems = record.LoadFromText(text, path.string());
    } catch (const std::exception& error) {
        // A missing file ends here too: the rename fails, the log line says so, and the caller
        // gets the read error.
        SetAside(record, path, error.what(), false);
        throw;
    }
    if (problems.empty()) return;
    std::string joined;
    for (const auto& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
    // Written back from what loaded once the original is safe aside, so the damage is
    // reported, and copied, once rather than at every start.
    if (SetAside(record, path, joined + "; the record keeps what could be read and is written back", true))
        _writer.Write(ItemOf(record));
}

void StorageFiles::Clear(const DataBase& record) {
    try {
        Prepare();
        const auto path = PathOf(record);
        // Must come before the delete, or a queued write could bring the file back afterwards.
        // Deleting a file that does not exist is no error, so a record without a save clears
        // quietly.
        _writer.Cancel(path);
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) throw std::filesystem::filesystem_error("cannot delete", path, error);
    } catch (const std::exception& error) {
        LogFailure("Can`t Clear  {0} {1}, {2}", record, error.what());
        throw;
    }
}

void StorageFiles::ClearAll() {
    const auto root = RootPath();
    std::string reason;
    // Tested before Prepare, so a refused folder is not touched even by the removal of
    // temporaries.
    if (!IsOwnDataFolder(root, reason)) {
        Log::Error("Can`t clear all: refused, " + reason + ", not the game's own data folder");
        return;
    }
    Prepare();
    _writer.CancelAll();
    std::error_code error;
    std::filesystem::directory_iterator entries(root, error);
    if (error) {
        if (error != std::errc::no_such_file_or_directory) Log::Error("Can`t clear all: " + error.message());
        return;
    }
    // The list is collected first, because a directory iterator makes no promise about entries
    // removed while it runs.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        std::error_code typeError;
        // Subfolders are left alone.
        if (!entry.is_directory(typeError)) files.push_back(entry.path());
    }
    for (const auto& file : files) {
        std::error_code removeError;
        std::filesystem::remove(file, removeError);
        // One file that cannot be deleted does not stop the rest.
        if (removeError) Log::Error("Can`t clear all: " + file.string() + ": " + removeError.message());
    }
}

// Judges files by name alone and does not ask the writer, so it belongs before the first queued
// write. A folder that cannot be opened, such as one not created yet, gives 0.
int StorageFiles::RemoveLeftoverTemporaries() {
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(RootPath(), error);
    if (error) return 0;
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : entries)
        if (AtomicFile::IsTemporaryName(entry.path().filename().string())) leftovers.push_back(entry.path());
    for (const auto& path : leftovers) {
        std::error_code removeError;
        if (std::filesystem::remove(path, removeError)) ++removed;
    }
    return removed;
}

std::filesystem::path StorageMobile::RootPath() const { return Application::PersistentDataPath(); }

}  // namespace game
