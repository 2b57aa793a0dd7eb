/*
 * Turns logged errors into test failures unless an ExpectErrors in scope declares them. A log sink
 * installed for the run offers each error to the active expectations, and an expectation that ends
 * without its error fails the test too.
 */
#include "tests/support/ExpectErrors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>

#include "engine/app/Log.h"

namespace {

// Expectations in force, innermost last. Worker threads may log too.
std::mutex& ExpectationsMutex() {
    static std::mutex mutex;
    return mutex;
}
// Hold the mutex while using the list. It does not own its entries; each removes itself when
// destroyed.
std::vector<ExpectErrors*>& ActiveExpectations() {
    static std::vector<ExpectErrors*> active;
    return active;
}

const char* Label(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info:
            return "info";
        case engine::LogLevel::Warning:
            return "warning";
        case engine::LogLevel::Error:
            return "error";
    }
    return "?";
}

void JudgeLine(const engine::LogEntry& entry) {
    std::fprintf(stderr, "[%s] %s\n", Label(entry.level), entry.message.c_str());
    if (entry.level != engine::LogLevel::Error) return;
    {
        std::lock_guard lock(ExpectationsMutex());
        // Innermost first: the one that accepts a line keeps it, so outer expectations of the same
        // text are not counted.
        for (auto it = ActiveExpectations().rbegin(); it != ActiveExpectations().rend(); ++it)
            if ((*it)->Accept(entry.message)) return;
    }
    ADD_FAILURE() << "unexpected error logged: " << entry.message
                  << "\n(a test that provokes it declares it: ExpectErrors expected{\"...\"};)";
}

// Installed once before the first test, for the whole run.
class ErrorsFailTests : public ::testing::Environment {
public:
    void SetUp() override { engine::Log::SetSink(JudgeLine); }
    void TearDown() override { engine::Log::SetSink({}); }
};

// Runs during static initialisation, before the tests start. GoogleTest owns and deletes the
// environment.
[[maybe_unused]] const auto* const kInstalled = ::testing::AddGlobalTestEnvironment(new ErrorsFailTests);

}  // namespace

ExpectErrors::ExpectErrors(std::initializer_list<std::string> texts) {
    // Filled before registering, so a logging thread cannot meet a half-built list.
    for (const auto& text : texts) _expected.push_back({text, 0});
    std::lock_guard lock(ExpectationsMutex());
    ActiveExpectations().push_back(this);
}

ExpectErrors::~ExpectErrors() {
    {
        std::lock_guard lock(ExpectationsMutex());
        // Unregistered first, so the counts can then be read without the lock.
        std::erase(ActiveExpectations(), this);
    }
    for (const auto& expected : _expected)
        EXPECT_GT(expected.seen, 0) << "expected an error line containing \"" << expected.text << "\", none came";
}

bool ExpectErrors::Accept(const std::string& line) {
    bool accepted = false;
    // Goes on after a match: one line counts for each declared text it contains.
    for (auto& expected : _expected) {
        if (line.find(expected.text) != std::string::npos) {
            ++expected.seen;
            accepted = true;
        }
    }
    return accepted;
}

// Takes the text exactly as declared, not a piece of it; an undeclared one gives 0.
int ExpectErrors::Count(const std::string& text) const {
    for (const auto& expected : _expected)
        if (expected.text == text) return expected.seen;
    return 0;
}
