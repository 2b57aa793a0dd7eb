#include "core/storage/StorageFiles.h"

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
    if (std::filesystem::is_directory(path))
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), "cannot read " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    return text.str();
}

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

bool IsSafeRecordUuid(const std::string& uuid) {
    if (uuid.empty() || uuid == "." || uuid == "..") return false;
    return uuid.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::filesystem::path StorageFiles::PathOf(const DataBase& record) const {
    if (!IsSafeRecordUuid(record.UUID()))
        throw std::invalid_argument("the UUID \"" + record.UUID() + "\" cannot name a file in the save folder");
    return RootPath() / record.UUID();
}

bool StorageFiles::IsHasSave(const DataBase& record) {
    try {
        const auto path = PathOf(record);
        std::error_code error;
        const bool exists = std::filesystem::is_regular_file(path, error);
        if (error && error != std::errc::no_such_file_or_directory) throw std::filesystem::filesystem_error("cannot check", path, error);
        return exists;
    } catch (const std::exception& error) {
        LogFailure("Can`t Check IsHasSave {0} {1}, {2}", record, error.what());
        throw;
    }
}

void StorageFiles::Save(const DataBase& record) {
    try {
        AtomicFile::Write(PathOf(record), record.ToJsonText());
    } catch (const std::exception& error) {
        LogFailure("Can`t save {0} {1}, {2}", record, error.what());
        throw;
    }
}

void StorageFiles::SaveMany(std::span<const DataBase* const> records, const FailedWrite& failed) {
    std::vector<AtomicFile::BatchItem> items;
    std::vector<const DataBase*> written;
    items.reserve(records.size());
    for (const DataBase* record : records) {
        try {
            items.push_back({PathOf(*record), record->ToJsonText(), std::nullopt});
            written.push_back(record);
        } catch (const std::exception& error) {
            LogFailure("Can`t save {0} {1}, {2}", *record, error.what());
            failed(*record, error);
        }
    }
    AtomicFile::WriteBatch(RootPath(), items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].error) continue;
        LogFailure("Can`t save {0} {1}, {2}", *written[i], *items[i].error);
        failed(*written[i], std::runtime_error(*items[i].error));
    }
}

void StorageFiles::Load(DataBase& record) {
    std::filesystem::path path;
    try {
        path = PathOf(record);
        const std::string text = ReadAll(path);
        record.LoadFromText(text, path.string());
    } catch (const DataError& error) {
        // The content is damaged: keep it aside for a person to look at, and start from defaults.
        std::filesystem::path aside = path;
        aside += ".corrupt";
        std::error_code renameError;
        std::filesystem::rename(path, aside, renameError);
        const std::string where = renameError ? "; it could not be set aside: " + renameError.message()
                                              : "; the file was set aside as " + aside.filename().string();
        LogFailure("Can`t load {0} {1}, {2}", record, std::string(error.what()) + where);
        throw;
    } catch (const std::exception& error) {
        LogFailure("Can`t load {0} {1}, {2}", record, error.what());
        throw;
    }
}

void StorageFiles::Clear(const DataBase& record) {
    try {
        const auto path = PathOf(record);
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
    if (!IsOwnDataFolder(root, reason)) {
        Log::Error("Can`t clear all: refused, " + reason + ", not the game's own data folder");
        return;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(root, error);
    if (error) {
        if (error != std::errc::no_such_file_or_directory) Log::Error("Can`t clear all: " + error.message());
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        std::error_code typeError;
        if (!entry.is_directory(typeError)) files.push_back(entry.path());
    }
    for (const auto& file : files) {
        std::error_code removeError;
        std::filesystem::remove(file, removeError);
        if (removeError) Log::Error("Can`t clear all: " + file.string() + ": " + removeError.message());
    }
}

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
