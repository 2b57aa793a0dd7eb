#include <gtest/gtest.h>

#include <memory>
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
