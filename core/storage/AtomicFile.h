#pragma once
// Whole-file writes that a crash can never tear: the text goes to a unique temporary file
// in the same folder, is flushed to disk, renamed over the target, and the folder is flushed.
// A reader sees the old content or the new, never a mix.
//
// A group commit writes several files of one folder all or nothing: every temporary file is
// written and flushed, then an intent file naming the renames is made durable, the renames
// happen, and the intent file is removed. A crash before the intent is durable leaves only
// temporaries (removed at the next start); a crash after it is finished at the next start
// by FinishInterruptedGroup, before anything loads.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::AtomicFile {

// The intent file of a group commit, in the group's folder.
inline constexpr std::string_view GroupIntentName = ".save-group";
// Added to a file's name when an interrupted group's new text could not take its place.
inline constexpr std::string_view UnplacedMark = ".unplaced";

// Throws std::system_error naming the file on any failure; the old file is then untouched.
void Write(const std::filesystem::path& target, std::string_view text);

struct BatchItem {
    std::filesystem::path target;
    std::string text;
    std::optional<std::string> error;  // set when this write failed
};
// Writes every item of one folder, flushing the folder once. Failures are reported per item, never thrown.
void WriteBatch(const std::filesystem::path& folder, std::vector<BatchItem>& items);

// Writes every item of one folder together (see above). Throws std::system_error when the group
// could not be committed; the files are then as they were, unless a rename failed after the
// intent was durable, in which case the next start finishes the group.
void CommitGroup(const std::filesystem::path& folder, const std::vector<BatchItem>& items);

struct Recovery {
    int completed = 0;        // files renamed into place from an interrupted group
    std::string problem;      // why the intent file, or some of its renames, could not be followed
                              // (every rename that could happen did; the intent is then removed)
    bool found = false;       // an intent file was there
};
// Finishes a group commit that a crash interrupted after its intent was durable: every rename
// it can, and a file that cannot take its place is kept as "<name>.unplaced". Call before
// anything reads the folder and before RemoveLeftovers.
Recovery FinishInterruptedGroup(const std::filesystem::path& folder);

// Whether a file name is one of the temporary files Write leaves behind when killed mid-write.
bool IsTemporaryName(const std::string& fileName);

}  // namespace game::AtomicFile
