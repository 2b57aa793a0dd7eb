/*
 * Checks how UniqueAction keeps an ordered list of callbacks per key, and what adding, removing
 * and invoking do to that list. Most tests bind Listener objects to one shared log, so that both
 * the number and the order of calls can be compared. Others use lambdas with counters, which also
 * cover changes made while an invocation is running, exceptions and callback equality. The last
 * two tests cover the form with an argument and the form whose keys may be of different types.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/UniqueAction.h"

using namespace game;

namespace {

enum class Key { A = 25, B = 50 };
// Shares the number 25 with Key::A on purpose, so that only the type can tell the two keys apart
// in the untyped test.
enum class Other { A = 25 };

// Holds a borrowed pointer to the test's log, so the log is declared before the listeners and
// outlives them. The name is what shows up in the log, with the argument appended by Take.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void Call() { log->push_back(name); }
    void Take(int value) { log->push_back(name + std::to_string(value)); }
};

}  // namespace

TEST(UniqueAction, InvokingAKeyReachesOnlyItsListenersInOrder) {
    UniqueAction<Key> action;
    std::vector<std::string> log;
    Listener first{&log, "1"}, second{&log, "2"}, other{&log, "B"};
    action.Invoke(Key::A);  // never had a listener: nothing happens
    action.AddListener(Key::A, UniqueCallback<>::Bind(&first, &Listener::Call));
    action.AddListener(Key::A, UniqueCallback<>::Bind(&second, &Listener::Call));
    action.AddListener(Key::B, UniqueCallback<>::Bind(&other, &Listener::Call));
    action.Invoke(Key::A);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2"}));
}

TEST(UniqueAction, SameListenerTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    UniqueAction<Key> action;
    std::vector<std::string> log;
    Listener l{&log, "L"};
    action.AddListener(Key::A, UniqueCallback<>::Bind(&l, &Listener::Call));
    action.AddListener(Key::A, UniqueCallback<>::Bind(&l, &Listener::Call));
    action.Invoke(Key::A);
    EXPECT_EQ(log.size(), 2u);
    // A freshly made callback for the same object and operation removes it.
    action.RemoveListener(Key::A, UniqueCallback<>::Bind(&l, &Listener::Call));
    log.clear();
    action.Invoke(Key::A);
    EXPECT_EQ(log.size(), 1u);
}

TEST(UniqueAction, RemovalTakesTheLastEqualOccurrenceAndKeepsTheEmptyEntry) {
    UniqueAction<Key> action;
    std::vector<std::string> log;
    Listener x{&log, "x"}, y{&log, "y"};
    action.AddListener(Key::A, UniqueCallback<>::Bind(&x, &Listener::Call));
    action.AddListener(Key::A, UniqueCallback<>::Bind(&y, &Listener::Call));
    action.AddListener(Key::A, UniqueCallback<>::Bind(&x, &Listener::Call));
    action.RemoveListener(Key::A, UniqueCallback<>::Bind(&x, &Listener::Call));
    action.Invoke(Key::A);
    // The list was x, y, x. Dropping the last x leaves x, y, while dropping the first would have
    // logged y, x.
    EXPECT_EQ(log, (std::vector<std::string>{"x", "y"}));

    // Another object's listener with the same operation is not equal.
    Listener z{&log, "z"};
    action.RemoveListener(Key::A, UniqueCallback<>::Bind(&z, &Listener::Call));
    action.RemoveListener(Key::B, UniqueCallback<>::Bind(&x, &Listener::Call));  // no entry: nothing
    EXPECT_EQ(action.ListenerCount(Key::A), 2u);

    action.RemoveListener(Key::A, UniqueCallback<>::Bind(&x, &Listener::Call));
    action.RemoveListener(Key::A, UniqueCallback<>::Bind(&y, &Listener::Call));
    // Removing listeners one at a time leaves the key present with a count of 0.
    // RemoveAllListeners with a key differs: the test for it expects the entry to be gone.
    EXPECT_TRUE(action.HasEntry(Key::A));
    EXPECT_EQ(action.ListenerCount(Key::A), 0u);
    log.clear();
    action.Invoke(Key::A);
    EXPECT_TRUE(log.empty());
    // Adding later works as on a fresh key.
    Listener m{&log, "M"};
    action.AddListener(Key::A, UniqueCallback<>::Bind(&m, &Listener::Call));
    action.Invoke(Key::A);
    EXPECT_EQ(log, (std::vector<std::string>{"M"}));
}

TEST(UniqueAction, ListenerRemovingItselfDuringInvokeIsCalledOnceThenNotAgain) {
    UniqueAction<Key> action;
    int selfCalls = 0, afterCalls = 0, addedCalls = 0;
    struct Self {
        UniqueAction<Key>* action;
        int* calls;
        int* addedCalls;
        void Call() {
            ++*calls;
            // Changes the list while Invoke is still going through it. The listener registered
            // after this one must still get its call, which afterCalls checks.
            action->RemoveListener(Key::B, UniqueCallback<>::Bind(this, &Self::Call));
            // Added during the invocation: only later invocations reach it.
            int* added = addedCalls;
            // The pointer is captured by value because the callback runs after Call has returned,
            // when a reference to the local would dangle.
            action->AddListener(Key::B, UniqueCallback<>([added] { ++*added; }));
        }
    } self{&action, &selfCalls, &addedCalls};
    action.AddListener(Key::B, UniqueCallback<>::Bind(&self, &Self::Call));
    action.AddListener(Key::B, UniqueCallback<>([&] { ++afterCalls; }));
    action.Invoke(Key::B);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(afterCalls, 1);
    EXPECT_EQ(addedCalls, 0);
    // The second round meets the list the first one left: the lambda counting afterCalls, now at
    // 2, and the callback added during the first round, now at 1.
    action.Invoke(Key::B);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(afterCalls, 2);
    EXPECT_EQ(addedCalls, 1);
}

TEST(UniqueAction, RemoveAllByKeyAndWithoutKey) {
    UniqueAction<Key> action;
    int a = 0, b = 0;
    action.AddListener(Key::A, UniqueCallback<>([&] { ++a; }));
    action.AddListener(Key::B, UniqueCallback<>([&] { ++b; }));
    action.RemoveAllListeners(Key::B);
    action.Invoke(Key::A);
    action.Invoke(Key::B);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(action.HasEntry(Key::B));
    // The overload without a key clears Key::A too, so the next Invoke leaves a at 1.
    action.RemoveAllListeners();
    action.Invoke(Key::A);
    EXPECT_EQ(a, 1);
}

TEST(UniqueAction, LambdaCallbackEqualsOnlyItsCopies) {
    UniqueAction<Key> action;
    int calls = 0;
    // Kept in a variable because a lambda callback can only be removed through a copy of the same
    // callback. The same source text written again makes a different one.
    UniqueCallback<> kept([&] { ++calls; });
    action.AddListener(Key::A, kept);
    action.RemoveListener(Key::A, UniqueCallback<>([&] { ++calls; }));  // a new lambda: not equal
    action.Invoke(Key::A);
    EXPECT_EQ(calls, 1);
    action.RemoveListener(Key::A, kept);
    action.Invoke(Key::A);
    EXPECT_EQ(calls, 1);
}

TEST(UniqueAction, ThrowingListenerEndsTheInvocationAndReachesTheCaller) {
    UniqueAction<Key> action;
    int after = 0;
    action.AddListener(Key::A, UniqueCallback<>([] { throw std::runtime_error("boom"); }));
    action.AddListener(Key::A, UniqueCallback<>([&] { ++after; }));
    // Invoke lets the exception through and does not go on to the next listener, so after stays 0.
    EXPECT_THROW(action.Invoke(Key::A), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(UniqueAction, OneArgumentFormHandsTheArgumentToEachListener) {
    UniqueAction<Key, int> action;
    std::vector<std::string> log;
    Listener l{&log, "L"};
    // Listeners are added and removed through the interface, while Invoke is called on the
    // concrete object. Both must work on the same list.
    IUniqueEvent<Key, int>& face = action;
    face.AddListener(Key::A, UniqueCallback<int>::Bind(&l, &Listener::Take));
    action.Invoke(Key::A, 7);
    action.Invoke(Key::B, 8);
    face.RemoveListener(Key::A, UniqueCallback<int>::Bind(&l, &Listener::Take));
    action.Invoke(Key::A, 9);
    // Only 7 is logged: 8 went to a key without listeners, and 9 came after the removal.
    EXPECT_EQ(log, (std::vector<std::string>{"L7"}));
}

TEST(UniqueAction, UntypedKeysCompareByValueAndType) {
    UniqueAction<> action;
    std::vector<std::string> log;
    Listener l{&log, "L"};
    action.AddListener(Key::A, UniqueCallback<>::Bind(&l, &Listener::Call));
    // Stored under a std::string but invoked below with a literal, so both spellings have to lead
    // to the same key.
    action.AddListener(std::string("store"), UniqueCallback<>([&] { log.push_back("store"); }));
    action.Invoke(Other::A);  // equal number, other enumeration: another key
    // A plain int of 25 is a third type with the same number and must not reach the listener of
    // Key::A either.
    action.Invoke(25);
    EXPECT_TRUE(log.empty());
    action.Invoke(Key::A);
    action.Invoke("store");
    EXPECT_EQ(log, (std::vector<std::string>{"L", "store"}));
    action.RemoveListener(Key::A, UniqueCallback<>::Bind(&l, &Listener::Call));
    action.Invoke(Key::A);
    EXPECT_EQ(log.size(), 2u);
}
