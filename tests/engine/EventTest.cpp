#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/Event.h"

using namespace engine;

TEST(Event, ListenersRunInSubscriptionOrderWithArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> seen;
    event.Subscribe([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Event, AListenerRemovingItselfDuringAnInvocationDoesNotDisturbTheOthers) {
    Event<> event;
    std::vector<std::string> seen;
    EventToken self;
    event.Subscribe([&] { seen.push_back("first"); });
    self = event.Subscribe([&] {
        seen.push_back("self");
        event.Unsubscribe(self);
    });
    event.Subscribe([&] { seen.push_back("last"); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "self", "last", "first", "last"}));
}

TEST(Event, AListenerAddedDuringAnInvocationRunsFromTheNextOne) {
    Event<> event;
    int added = 0;
    event.Subscribe([&] { event.Subscribe([&] { ++added; }); });
    event.Invoke();
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(Event, SubscriptionsBagUnsubscribesOnClearAndSurvivesADeadEvent) {
    int calls = 0;
    Subscriptions bag;
    Event<> event;
    bag.Add(event, [&] { ++calls; });
    event.Invoke();
    bag.Clear();
    event.Invoke();
    EXPECT_EQ(calls, 1);

    Subscriptions lateBag;
    {
        Event<int> shortLived;
        lateBag.Add(shortLived, [&](int) { ++calls; });
    }
    lateBag.Clear();  // the event is gone: nothing to do, nothing to crash
    EXPECT_TRUE(lateBag.Empty());
}

TEST(Event, AListenerRemovedByAnEarlierOneStillRunsInThatInvocationOnly) {
    Event<> event;
    std::vector<std::string> seen;
    EventToken later;
    event.Subscribe([&] {
        seen.push_back("first");
        event.Unsubscribe(later);
    });
    later = event.Subscribe([&] { seen.push_back("later"); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "later", "first"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, ClearDuringAnInvocationFinishesItAndSilencesTheNext) {
    Event<> event;
    int calls = 0;
    event.Subscribe([&] {
        ++calls;
        event.Clear();
    });
    event.Subscribe([&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(event.HasListeners());
    event.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(Event, AListenerMayDestroyTheEventItRunsFrom) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    event->Subscribe([&](int value) {
        sum += value;
        event.reset();
    });
    event->Subscribe([&](int value) { sum += 10 * value; });
    event->Invoke(1);
    EXPECT_EQ(sum, 11);
    EXPECT_EQ(event, nullptr);
}

// Removals in any order, some during invocations, some twice, over many listeners: the
// survivors still run once each, in subscription order.
TEST(Event, ManyRemovalsKeepTheSurvivorsInOrder) {
    Event<> event;
    std::vector<int> seen;
    std::vector<EventToken> tokens;
    for (int i = 0; i < 300; ++i) tokens.push_back(event.Subscribe([&seen, i] { seen.push_back(i); }));
    std::vector<int> expected;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) expected.push_back(i);
        else event.Unsubscribe(tokens[static_cast<std::size_t>(i)]);
    }
    event.Unsubscribe(tokens[1]);  // already gone: nothing happens
    EXPECT_EQ(event.ListenerCount(), expected.size());
    event.Invoke();
    EXPECT_EQ(seen, expected);

    seen.clear();
    event.Subscribe([&] { event.Unsubscribe(tokens[0]); });
    event.Invoke();  // tokens[0] ran before the removal, the rest as before
    EXPECT_EQ(seen, expected);
    seen.clear();
    event.Invoke();
    expected.erase(expected.begin());
    EXPECT_EQ(seen, expected);
    event.Unsubscribe(tokens[299]);
    event.Invoke();
    EXPECT_EQ(seen.size(), 2 * expected.size());
}

// What a listener captures is released as soon as it is removed outside an invocation, also
// after an invocation that a listener broke off by throwing.
TEST(Event, ARemovedListenerReleasesItsCapturesAlsoAfterAThrow) {
    Event<> event;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    EventToken thrower = event.Subscribe([] { throw std::runtime_error("listener failed"); });
    EventToken holder = event.Subscribe([owner, &calls] { calls += *owner + 1; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    event.Unsubscribe(thrower);
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owner.use_count(), 2);
    event.Unsubscribe(holder);
    EXPECT_EQ(owner.use_count(), 1);
    EXPECT_FALSE(event.HasListeners());

    // Removed during an invocation, it is let go when the invocation ends.
    auto held = std::make_shared<int>(0);
    EventToken late = event.Subscribe([held] {});
    EventToken remover = event.Subscribe([&] { event.Unsubscribe(late); });
    event.Subscribe([&] { EXPECT_EQ(held.use_count(), 2) << "still held while the invocation runs"; });
    event.Invoke();
    EXPECT_EQ(held.use_count(), 1);
    event.Unsubscribe(remover);
}

// Letting go of a listener may run its owner's destructor, which unsubscribes more from the
// same event: the list is in order before that happens, whichever way the listener left.
TEST(Event, AListenerLetGoMayUnsubscribeOthersFromItsOwnersDestructor) {
    struct Owner {
        Event<>& event;
        std::vector<EventToken> others;
        ~Owner() {
            for (EventToken token : others) event.Unsubscribe(token);
        }
    };
    for (const char* way : {"unsubscribed", "cleared", "unsubscribed during an invocation"}) {
        Event<> event;
        std::vector<std::string> seen;
        auto owner = std::make_shared<Owner>(Owner{event, {}});
        EventToken first = event.Subscribe([owner] {});
        for (int i = 0; i < 4; ++i)
            owner->others.push_back(event.Subscribe([&seen, i] { seen.push_back("other" + std::to_string(i)); }));
        EventToken last = event.Subscribe([&] { seen.push_back("last"); });
        owner.reset();
        if (std::string(way) == "unsubscribed") event.Unsubscribe(first);
        else if (std::string(way) == "cleared") event.Clear();
        else {
            EventToken remover = event.Subscribe([&] { event.Unsubscribe(first); });
            event.Invoke();
            event.Unsubscribe(remover);
            seen.clear();
        }
        event.Invoke();
        if (std::string(way) == "cleared") EXPECT_TRUE(seen.empty()) << way;
        else EXPECT_EQ(seen, (std::vector<std::string>{"last"})) << way;
        EXPECT_EQ(event.ListenerCount(), std::string(way) == "cleared" ? 0u : 1u) << way;
        event.Unsubscribe(last);
    }
}

// A listener added during an invocation is not called by it, but is by an invocation nested in
// it, and a listener added there may itself subscribe more: no entry moves under a running call.
TEST(Event, ListenersAddedDuringAnInvocationRunInNestedOnesAndStayPut) {
    Event<int> event;
    std::vector<std::string> seen;
    bool nested = false;
    event.Subscribe([&](int depth) {
        seen.push_back("outer" + std::to_string(depth));
        if (depth > 0) return;
        for (int i = 0; i < 50; ++i)
            event.Subscribe([&seen, &event, i](int d) {
                if (i == 0) seen.push_back("added" + std::to_string(d));
                if (i == 0 && d == 1) event.Subscribe([](int) {});
            });
        nested = true;
        event.Invoke(1);
    });
    event.Invoke(0);
    EXPECT_TRUE(nested);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer0", "outer1", "added1"}));
    EXPECT_EQ(event.ListenerCount(), 52u);
    seen.clear();
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer2", "added2"}));
}
