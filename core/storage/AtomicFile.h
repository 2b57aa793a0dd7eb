#pragma once
// Whole-file writes that a crash can never tear: the text goes to a unique temporary file
// in the same folder, is flushed to disk, renamed over the target, and the folder is flushed.
// A reader sees the old content or the new, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game::AtomicFile {

// Throws std::system_error naming the file on any failure; the old file is then untouched.
void Write(const std::filesystem::path& target, std::string_view text);

struct BatchItem {
    std::filesystem::path target;
    std::string text;
    std::optional<std::string> error;  // set when this write failed
};
// Writes every item of one folder, flushing the temporary files together and the folder once. Failures are reported per item, never thrown.
void WriteBatch(const std::filesystem::path& folder, std::vector<BatchItem>& items);

// Whether a file name is one of the temporary files Write leaves behind when killed mid-write.
bool IsTemporaryName(const std::string& fileName);

}  // namespace game::AtomicFile
