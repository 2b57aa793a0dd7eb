/*
 * Replaces files by writing a temporary beside the target, flushing it and renaming it into place,
 * so a reader finds either the old or the new text. Write does this for one file and WriteBatch
 * for many independent ones. CommitGroup makes several replacements one decision by first
 * recording the planned renames in an intent file. FinishInterruptedGroup must run on the folder
 * after a crash to carry out the renames such a file still lists.
 */
#include "core/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/serialization/Json.h"

namespace game::AtomicFile {

namespace {

constexpr std::string_view TemporaryMark = ".tmp-";

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// fd is -1 before opening and after closing, so cleanup can tell whether there is still something
// to close.
struct OpenTemporary {
    std::string path;
    int fd = -1;
};

// Creates the unique temporary file beside target and writes text into it (not yet flushed).
OpenTemporary CreateAndFill(const std::filesystem::path& target, std::string_view text) {
    OpenTemporary temporary;
    // mkstemp overwrites the six X characters in place, so the path must be a writable buffer.
    // Staying in the target's folder matters because rename cannot cross file systems.
    temporary.path = target.string() + std::string(TemporaryMark) + "XXXXXX";
    temporary.fd = ::mkstemp(temporary.path.data());
    if (temporary.fd < 0) Fail("cannot create a temporary file for", target, errno);
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take only part of the text, so the loop continues from what was accepted; an
        // interrupted call is repeated.
        const ssize_t n = ::write(temporary.fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since close and unlink can overwrite errno.
            const int error = errno;
            ::close(temporary.fd);
            ::unlink(temporary.path.c_str());
            Fail("cannot write", temporary.path, error);
        }
        written += static_cast<std::size_t>(n);
    }
    return temporary;
}

// Returns the error instead of throwing, so callers can still close and delete the temporary.
int Flush(int fd) {
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Closes, renames over target; returns 0 or the error.
int Finish(OpenTemporary& temporary, const std::filesystem::path& target, int flushError) {
    // The earliest error wins. The rename happens only if flush and close both succeeded;
    // otherwise the temporary is deleted and the target keeps its old content.
    int error = flushError;
    if (::close(temporary.fd) != 0 && error == 0) error = errno;
    temporary.fd = -1;
    if (error == 0 && ::rename(temporary.path.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.path.c_str());
    return error;
}

// A rename is durable only once its folder is synced. The path is empty for a bare file name such
// as "a.json", which means the current folder.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename itself already happened; durability is best effort here
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

}  // namespace

void Write(const std::filesystem::path& target, std::string_view text) {
    OpenTemporary temporary = CreateAndFill(target, text);
    // The flush runs before Finish renames, so after a crash the target cannot name text that
    // never reached the disk.
    const int error = Finish(temporary, target, Flush(temporary.fd));
    if (error != 0) Fail("cannot replace", target, error);
    FlushFolder(target.parent_path());
}

// Items succeed or fail one by one: a failure is put in that item's error and the rest go on. Only
// this one folder is synced, so the targets should lie directly in it.
void WriteBatch(const std::filesystem::path& folder, std::vector<BatchItem>& items) {
    std::vector<OpenTemporary> temporaries(items.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            temporaries[i] = CreateAndFill(items[i].target, items[i].text);
            open.push_back(i);
        } catch (const std::exception& error) {
            items[i].error = error.what();
        }
    }
    for (std::size_t i : open) {
        const int error = Finish(temporaries[i], items[i].target, Flush(temporaries[i].fd));
        if (error != 0) items[i].error = std::system_error(error, std::generic_category(), "cannot replace " + items[i].target.string()).what();
    }
    if (!open.empty()) FlushFolder(folder);
}

// All or nothing up to the intent file: before it exists no target has been touched, and a failure
// deletes the temporaries. Targets must lie directly in folder, because the intent file records
// bare file names that recovery joins to folder.
void CommitGroup(const std::filesystem::path& folder, const std::vector<BatchItem>& items) {
    if (items.empty()) return;
    for (const auto& item : items) {
        std::error_code ignored;
        // A rename over a folder would fail half-way through the group: refuse it before anything moves.
        if (std::filesystem::is_directory(item.target, ignored)) Fail("a folder stands where this file goes:", item.target, EISDIR);
    }
    std::vector<OpenTemporary> temporaries;
    // With room reserved, push_back cannot fail between creating a temporary and recording it for
    // discard.
    temporaries.reserve(items.size());
    auto discard = [&] {
        for (auto& temporary : temporaries) {
            if (temporary.fd >= 0) ::close(temporary.fd);
            ::unlink(temporary.path.c_str());
        }
    };
    try {
        for (const auto& item : items) {
            temporaries.push_back(CreateAndFill(item.target, item.text));
            auto& temporary = temporaries.back();
            int error = Flush(temporary.fd);
            if (::close(temporary.fd) != 0 && error == 0) error = errno;
            // Marks it closed so discard does not close the same descriptor number again.
            temporary.fd = -1;
            if (error != 0) Fail("cannot write", temporary.path, error);
        }
        engine::Json renames = engine::Json::array();
        for (std::size_t i = 0; i < items.size(); ++i)
            renames.push_back(engine::Json::array({std::filesystem::path(temporaries[i].path).filename().string(), items[i].target.filename().string()}));
        // The deciding step. Write is itself atomic, so recovery sees a complete list or none, and
        // by now the text of each temporary has been flushed.
        Write(folder / GroupIntentName, renames.dump());
    } catch (...) {
        discard();
        throw;
    }
    // From here the group is decided: a crash is finished at the next start.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Throws with the intent file still in place, so FinishInterruptedGroup can carry on with
        // the remaining renames.
        if (::rename(temporaries[i].path.c_str(), items[i].target.c_str()) != 0) Fail("cannot replace", items[i].target, errno);
    }
    // The renames must be durable before the intent file goes. If the intent file outlives a crash
    // after this point, recovery finds no temporaries left and moves nothing.
    FlushFolder(folder);
    ::unlink((folder / GroupIntentName).c_str());
}

// Reports trouble in problem instead of throwing it from the recovery steps. found is set once an
// intent file exists, and completed counts only renames done in this call. The intent file is
// removed whatever the outcome, so the same list is not tried again.
Recovery FinishInterruptedGroup(const std::filesystem::path& folder) {
    Recovery recovery;
    const auto intent = folder / GroupIntentName;
    std::error_code error;
    if (!std::filesystem::exists(intent, error)) return recovery;
    recovery.found = true;
    try {
        std::ifstream in(intent, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open it");
        std::ostringstream text;
        text << in.rdbuf();
        const engine::Json renames = engine::Json::parse(text.str());
        if (!renames.is_array()) throw std::runtime_error("not a list of renames");
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& entry : renames) {
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string())
                throw std::runtime_error("an entry is not a pair of file names");
            auto from = entry[0].get<std::string>(), to = entry[1].get<std::string>();
            // Both names must be plain and the source must look like one of our temporaries, so
            // renames stay inside folder. Pairs are all checked before the first rename; one bad
            // entry means nothing moves.
            const bool plain = !from.empty() && !to.empty() && from.find('/') == std::string::npos && to.find('/') == std::string::npos &&
                               from != ".." && to != ".." && to != "." && IsTemporaryName(from);
            if (!plain) throw std::runtime_error("an entry names a file outside the folder");
            pairs.emplace_back(std::move(from), std::move(to));
        }
        // Every rename that can happen happens: stopping at the first failure would leave half
        // a group. A file that cannot take its place keeps its new text under a name of its own.
        std::string failures;
        for (const auto& [from, to] : pairs) {
            if (!std::filesystem::is_regular_file(folder / from, error)) continue;  // renamed before the crash
            if (::rename((folder / from).c_str(), (folder / to).c_str()) == 0) {
                ++recovery.completed;
                continue;
            }
            // Taken before the string work and the second rename below, which can change errno.
            const int renameError = errno;
            const std::string aside = to + std::string(UnplacedMark);
            std::string failure = "cannot rename " + from + " to " + to + ": " + std::generic_category().message(renameError);
            // If the new text cannot be kept aside either, the temporary is deleted.
            if (::rename((folder / from).c_str(), (folder / aside).c_str()) == 0)
                failure += "; its new text was kept as " + aside;
            else
                ::unlink((folder / from).c_str());
            failures += (failures.empty() ? "" : "; ") + failure;
        }
        FlushFolder(folder);
        recovery.problem = failures;
    } catch (const std::exception& problem) {
        recovery.problem = problem.what();
    }
    ::unlink(intent.c_str());
    FlushFolder(folder);
    return recovery;
}

// Checks the shape only: "save.json.tmp-Ab12Cd" has the mark at 9 and length 20, leaving 11, the
// five of the mark plus mkstemp's six. A name that starts with the mark is refused.
bool IsTemporaryName(const std::string& fileName) {
    const auto at = fileName.rfind(TemporaryMark);
    return at != std::string::npos && at > 0 && fileName.size() - at == TemporaryMark.size() + 6;
}

}  // namespace game::AtomicFile
