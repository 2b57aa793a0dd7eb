#include "core/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

namespace game::AtomicFile {

namespace {

constexpr std::string_view TemporaryMark = ".tmp-";

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

struct OpenTemporary {
    std::string path;
    int fd = -1;
};

// Creates the unique temporary file beside target and writes text into it (not yet flushed).
OpenTemporary CreateAndFill(const std::filesystem::path& target, std::string_view text) {
    OpenTemporary temporary;
    temporary.path = target.string() + std::string(TemporaryMark) + "XXXXXX";
    temporary.fd = ::mkstemp(temporary.path.data());
    if (temporary.fd < 0) Fail("cannot create a temporary file for", target, errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(temporary.fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(temporary.fd);
            ::unlink(temporary.path.c_str());
            Fail("cannot write", temporary.path, error);
        }
        written += static_cast<std::size_t>(n);
    }
    return temporary;
}

int Flush(int fd) {
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// Closes, renames over target; returns 0 or the error.
int Finish(OpenTemporary& temporary, const std::filesystem::path& target, int flushError) {
    int error = flushError;
    if (::close(temporary.fd) != 0 && error == 0) error = errno;
    temporary.fd = -1;
    if (error == 0 && ::rename(temporary.path.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.path.c_str());
    return error;
}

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
    const int error = Finish(temporary, target, Flush(temporary.fd));
    if (error != 0) Fail("cannot replace", target, error);
    FlushFolder(target.parent_path());
}

void WriteBatch(const std::filesystem::path& folder, std::vector<BatchItem>& items) {
    std::vector<OpenTemporary> temporaries(items.size());
    std::vector<int> flushErrors(items.size(), 0);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            temporaries[i] = CreateAndFill(items[i].target, items[i].text);
            open.push_back(i);
        } catch (const std::exception& error) {
            items[i].error = error.what();
        }
    }
    // The flushes are the cost of a save. The disk serves several at once faster than one
    // after the other, so a large batch flushes on a few short-lived threads; the call still
    // returns only when every file is on disk.
    const std::size_t threadCount = open.size() >= 8 ? std::min<std::size_t>(16, open.size() / 3) : 0;
    if (threadCount == 0) {
        for (std::size_t i : open) flushErrors[i] = Flush(temporaries[i].fd);
    } else {
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t k = next++; k < open.size(); k = next++) flushErrors[open[k]] = Flush(temporaries[open[k]].fd);
        };
        std::vector<std::thread> threads;
        threads.reserve(threadCount);
        for (std::size_t t = 0; t < threadCount; ++t) threads.emplace_back(work);
        for (auto& thread : threads) thread.join();
    }
    for (std::size_t i : open) {
        const int error = Finish(temporaries[i], items[i].target, flushErrors[i]);
        if (error != 0) items[i].error = std::system_error(error, std::generic_category(), "cannot replace " + items[i].target.string()).what();
    }
    if (!open.empty()) FlushFolder(folder);
}

bool IsTemporaryName(const std::string& fileName) {
    const auto at = fileName.rfind(TemporaryMark);
    return at != std::string::npos && at > 0 && fileName.size() - at == TemporaryMark.size() + 6;
}

}  // namespace game::AtomicFile
