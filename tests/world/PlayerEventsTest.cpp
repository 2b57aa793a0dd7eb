/*
 * Exercises the small pieces that player events are made of: a value that tells its listeners
 * about changes, an activity that needs approval to start or stop, an attempt that a tryer may
 * refuse, and a plain message. Each test builds them directly, attaches listeners that count or
 * record, and reads the result right after the call, with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/app/Log.h"
#include "tests/support/TestEngine.h"
#include "world/player/PlayerEvents.h"

using namespace game;

TEST(PlayerEvents, ChangedValueRaisesOnRealChangesOnlyUnlessForced) {
    ChangedValue<float> health{100.0f};
    EXPECT_EQ(health.Value(), 100.0f);
    EXPECT_EQ(health.LastValue(), 0.0f) << "a constructed value's last value is the type's default";
    int changes = 0;
    health.AddChangeListener([&] { ++changes; });
    health.Set(100);
    EXPECT_EQ(changes, 0) << "the same value";
    health.SetForce(100);
    EXPECT_EQ(changes, 1);
    health.Set(80);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(health.LastValue(), 100.0f);
    // Writes the value without telling anyone: it goes from 80 to 10 while the count stays at 2.
    health.SetSilence(10);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(health.Value(), 10.0f);
}

TEST(PlayerEvents, ANoneReferenceIsNeverEqualSoSettingNoneRaisesEveryTime) {
    struct Item {};
    ChangedValue<Item*> equipped;
    int changes = 0;
    equipped.AddChangeListener([&] { ++changes; });
    // The value is already none here, yet both calls count, unlike the repeated number in the test
    // above.
    equipped.Set(nullptr);
    equipped.Set(nullptr);
    EXPECT_EQ(changes, 2);
    Item rod;
    equipped.Set(&rod);
    equipped.Set(&rod);
    EXPECT_EQ(changes, 3) << "the same object twice raises once";
}

TEST(PlayerEvents, ActivityAsksItsApproversInOrderAndStopsAtTheFirstRefusal) {
    TestEngine engine;
    LogCapture log;
    Activity walk;
    EXPECT_FALSE(walk.TryStart());
    EXPECT_EQ(log.Count("[Activity] - You tried to start an activity which has no tryer (if no one checks if the "
                        "activity can start, it won't start)."),
              1);

    std::vector<std::string> asked;
    walk.AddStartTryer([&] {
        asked.push_back("first");
        return false;
    });
    walk.AddStartTryer([&] {
        asked.push_back("second");
        return true;
    });
    EXPECT_FALSE(walk.TryStart());
    EXPECT_EQ(asked, (std::vector<std::string>{"first"}));

    Activity jump;
    int starts = 0;
    jump.AddStartTryer([] { return true; });
    jump.AddStartListener([&] { ++starts; });
    EXPECT_TRUE(jump.TryStart());
    EXPECT_FALSE(jump.TryStart()) << "already active";
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(jump.TryStop()) << "no stop approver";
    // Forcing skips the approvers, so this works where TryStop was just refused.
    jump.ForceStop();
    EXPECT_FALSE(jump.Active());
    jump.ForceStart();
    // The first forced start raises the count from 1 to 2; this one finds the activity running and
    // adds nothing.
    jump.ForceStart();
    EXPECT_EQ(starts, 2) << "forcing an active activity does nothing";
}

TEST(PlayerEvents, AnAttemptWithoutATryerSucceedsAndTheTryerCanRefuse) {
    Attempt<> attackOnce;
    int told = 0;
    attackOnce.AddListener([&] { ++told; });
    EXPECT_TRUE(attackOnce.Try());
    EXPECT_EQ(told, 1);
    attackOnce.SetTryer([] { return false; });
    EXPECT_FALSE(attackOnce.Try());
    EXPECT_EQ(told, 1) << "a refused request tells nobody";

    Attempt<int, bool> change;
    std::pair<int, bool> seen{0, false};
    // The tryer sees the same arguments as the listeners and decides first, so item 0 never
    // reaches them and item 3 does.
    change.SetTryer([](int item, bool) { return item > 0; });
    change.AddListener([&](int item, bool instantly) { seen = {item, instantly}; });
    EXPECT_FALSE(change.Try(0, true));
    EXPECT_TRUE(change.Try(3, true));
    EXPECT_EQ(seen, (std::pair<int, bool>{3, true}));

    Message<float> land;
    float height = 0;
    // Sending with nobody listening has to be harmless.
    land.Send(1);
    land.AddListener([&](float h) { height = h; });
    land.Send(2.5f);
    EXPECT_EQ(height, 2.5f);
}
