// Under AddressSanitizer the leak check normally runs from an exit handler, while the software
// renderer's worker threads are being torn down; stopping a thread half-way through its exit
// can crash the checker itself ("Tracer caught signal 11") after every test has passed. Running
// the check once the tests are done, while those threads still idle, checks the same memory and
// turns the check at exit into a no-op.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckBeforeExit : public ::testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

[[maybe_unused]] const auto* const kInstalled = ::testing::AddGlobalTestEnvironment(new LeakCheckBeforeExit);

}  // namespace
#endif
