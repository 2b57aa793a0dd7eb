/*
 * Checks the game clock against a device clock that the tests move by hand. ClockScene builds the
 * clock on an inactive object, so day length, start offset and storage are in place before Wake
 * activates it. After that, Pass advances the device clock and runs one step, and the step turns
 * the elapsed device time, times the time scale, into ticks of which 10,000,000 make a second. The
 * last test lets a controller do the stepping from engine frames instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/storage/StorageModel.h"
#include "engine/time/Time.h"
#include "tests/support/TestEngine.h"
#include "world/time/GameTimeController.h"
#include "engine/app/Application.h"

using namespace game;

namespace {

// 24 x 60 x 60 = 86,400 seconds at 10,000,000 ticks each.
constexpr std::uint64_t RealDay = 864'000'000'000ull;

// The fixture owns the engine, while storage and clock only point at components of the scene
// object. A test must call Wake before it steps the clock.
struct ClockScene {
    explicit ClockScene(std::uint64_t dayDuration = RealDay, std::uint64_t startTicks = 0) {
        engine.EmptyScene();
        auto* object = GameObject::Create("Core");
        // Deactivated before the components are added, so that waking waits until they are
        // configured and a test has had the chance to write a saved file.
        object->SetActive(false);
        storage = object->AddComponent<StorageModel>();
        clock = object->AddComponent<GameTimeModel>();
        clock->SetDayDuration(dayDuration);
        clock->SetStartTicks(startTicks);
        clock->SetStorageModel(storage);
    }
    void Wake() { clock->GetGameObject().SetActive(true); }
    // Real time passes on the device clock, then one step of the game clock.
    void Pass(double seconds, float frame = 0.5f) {
        // The device clock has to move first, because the step measures the time since its
        // previous reading. The frame length plays no part in the ticks; it drives only the scale
        // fade.
        engine.Clock().AdvanceSeconds(seconds);
        clock->UpdateProcess(frame);
    }
    TestEngine engine;
    StorageModel* storage = nullptr;
    GameTimeModel* clock = nullptr;
};

}  // namespace

TEST(GameTimeModel, UnitsOfTheGameDay) {
    // With a start offset, the two readings differ: hours, minutes and seconds come from the full
    // 37,230,040,000 ticks, while the game duration leaves out the offset of 30,000,000,000 and
    // gives 7,230,040,000.
    ClockScene scene(RealDay, 30'000'000'000ull);
    scene.Wake();
    scene.clock->SetTicks(37'230'040'000ull);  // 1 h 2 min 3.004 s
    EXPECT_EQ(scene.clock->GameDurationTicks(), 7'230'040'000ull);
    EXPECT_EQ(scene.clock->Hours(), 1u);
    EXPECT_EQ(scene.clock->Minutes(), 2u);
    EXPECT_EQ(scene.clock->Seconds(), 3u);
    EXPECT_EQ(scene.clock->Miliseconds(), 4u);
    EXPECT_EQ(scene.clock->Days(), 0u);
    EXPECT_NEAR(scene.clock->TimeOfDay(), 1.0342f, 1e-3f);

    // One tick before midnight is closer to 24 hours than a float can express, so plain rounding
    // would give 24.0. The time of day must stay below that.
    scene.clock->SetTicks(RealDay - 1);
    EXPECT_EQ(scene.clock->Hours(), 23u);
    EXPECT_LT(scene.clock->TimeOfDay(), 24.0f);
    EXPECT_GT(scene.clock->TimeOfDay(), 23.99f);
}

TEST(GameTimeModel, CrossingMidnightRaisesOnChangeDayOnce) {
    ClockScene scene;
    scene.Wake();
    scene.clock->SetTicks(RealDay - 10'000'000);  // one second before midnight
    // The steps walk across midnight: 1 s before it, then 0.5 s, then 0.1 s before it, then 0.1 s
    // past it. Only the step that crosses may raise the event, and a further second within the new
    // day must not repeat it.
    scene.Pass(0.5);
    int changes = 0;
    scene.clock->OnChangeDay.Subscribe([&] { ++changes; });
    scene.Pass(0.4);
    EXPECT_EQ(changes, 0);
    scene.Pass(0.2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scene.clock->Days(), 1u);
    EXPECT_EQ(scene.clock->Hours(), 0u);
    scene.Pass(1);
    EXPECT_EQ(changes, 1);
}

TEST(GameTimeModel, AdvancesByRealTimeTimesTheTimeScale) {
    struct Case {
        float scale;
        double seconds;
        std::uint64_t expected;
    };
    // The expected ticks are seconds x scale x 10,000,000, for example 1.5 x 2 x 10,000,000 =
    // 30,000,000.
    for (const Case& c : {Case{1.0f, 10, 100'000'000}, Case{0.5f, 10, 50'000'000}, Case{2.0f, 1.5, 30'000'000},
                          Case{0.0f, 10, 0}}) {
        ClockScene scene;
        scene.Wake();
        Time::SetTimeScale(c.scale);
        const std::uint64_t before = scene.clock->Ticks();
        scene.Pass(c.seconds);
        EXPECT_EQ(scene.clock->Ticks() - before, c.expected) << "scale " << c.scale;
        // The real-time reference moved too: nothing is caught up later.
        Time::SetTimeScale(1);
        // No device time has passed since the last step, so this one must add nothing. Had the
        // stopped case kept its old reference, the 10 seconds would appear now that the scale is 1
        // again.
        scene.clock->UpdateProcess(0);
        EXPECT_EQ(scene.clock->Ticks() - before, c.expected) << "scale " << c.scale;
    }
}

TEST(GameTimeModel, CatchesUpOnTheWholeIntervalSinceItsPreviousStep) {
    ClockScene scene;
    scene.Wake();
    scene.Pass(1);
    const std::uint64_t before = scene.clock->Ticks();
    scene.engine.Clock().AdvanceSeconds(300);  // five minutes in the background, no step
    // The frame length of 0.016 s must not limit the result: 300 s on the device clock give 300 x
    // 10,000,000 ticks.
    scene.clock->UpdateProcess(0.016f);
    EXPECT_EQ(scene.clock->Ticks() - before, 3'000'000'000ull);
}

TEST(GameTimeModel, ClockSetBackNeverMakesTheTicksGoBackOrWrap) {
    ClockScene scene(RealDay, 5'000'000'000ull);
    scene.Wake();
    scene.Pass(2);
    const std::uint64_t before = scene.clock->Ticks();
    // The elapsed time is negative here, and the ticks are unsigned, so subtracting it would wrap
    // to a huge count. The step adds nothing but still takes the new reading as its reference,
    // which lets the next second count normally.
    scene.Pass(-3600);  // the device clock is set back one hour
    EXPECT_EQ(scene.clock->Ticks(), before);
    EXPECT_EQ(scene.clock->GameDurationTicks(), 20'000'000ull);
    scene.Pass(1);  // measured from the new reading
    EXPECT_EQ(scene.clock->Ticks(), before + 10'000'000ull);
    // Setting a value below the start offset stores 0, not a wrapped count.
    scene.clock->SetTicks(1);
    EXPECT_EQ(scene.clock->GameDurationTicks(), 0u);
    EXPECT_EQ(scene.clock->Ticks(), 5'000'000'000ull);
}

TEST(GameTimeModel, EveryStepMarksTheRecordChanged) {
    ClockScene scene;
    scene.Wake();
    // Saving empties the list of changed records first, so the single entry found later must come
    // from the step.
    scene.storage->SaveChanged();
    EXPECT_TRUE(scene.storage->Changed().empty());
    scene.Pass(0.1);
    ASSERT_EQ(scene.storage->Changed().size(), 1u);
    EXPECT_EQ(scene.storage->Changed()[0], &scene.clock->GetData());
}

TEST(GameTimeModel, WakingLoadsTheSavedTicks) {
    ClockScene scene(RealDay, 1000);
    {
        // The file is named after the record's UUID and must exist before Wake. The enclosing
        // block closes the stream, so its content is on disk by then.
        std::ofstream file(scene.engine.DataDir() / scene.clock->GetData().UUID());
        file << R"({"_uuid":"whatever","Ticks":4242})";
    }
    scene.Wake();
    EXPECT_EQ(scene.clock->GameDurationTicks(), 4242u);
    // The saved number is the duration without the offset, so the total reads 4242 + 1000 = 5242.
    EXPECT_EQ(scene.clock->Ticks(), 5242u);
    EXPECT_EQ(scene.clock->DayLast(), 0u);
}

TEST(GameTimeModel, TickConversions) {
    struct Case {
        float seconds;
        std::int64_t ticks;
    };
    // Seconds are rounded to whole milliseconds of 10,000 ticks: 0.4 ms becomes 0, 0.6 ms becomes
    // one millisecond, and negative values round the same way. NaN gives 0.
    for (const Case& c : {Case{1.5f, 15'000'000}, Case{0.0004f, 0}, Case{0.0006f, 10'000}, Case{-0.0006f, -10'000},
                          Case{std::nanf(""), 0}})
        EXPECT_EQ(GameTimeModel::GetTicks(c.seconds), c.ticks) << c.seconds;
    ClockScene scene;
    // Single precision: within a float's step of a quarter day.
    EXPECT_NEAR(static_cast<double>(scene.clock->GetHourTicks(6)), RealDay / 4.0, 2e4);
    // A negative hour gives 0, since the unsigned result could not hold it.
    EXPECT_EQ(scene.clock->GetHourTicks(-1), 0u);
    EXPECT_FLOAT_EQ(GameTimeModel::GetSecondsTotal(15'000'000), 1.5f);
    EXPECT_EQ(GameTimeModel::RealTimeNowTick(), Clock::FromDate(2026, 6, 1, 12, 0, 0));
}

TEST(GameTimeModel, DayShorterThanAMillisecondUnitDividesByNoZero) {
    ExpectErrors expected{"GameTimeModel: the day lasts 0 ticks"};
    // A day of 1000 ticks has 41 whole ticks in an hour and less than one in a minute, so integer
    // units of such a day come out as 0 and cannot be used as divisors.
    for (std::uint64_t day : {0ull, 1ull, 1000ull}) {
        ClockScene scene(day);
        LogCapture log;
        scene.Wake();
        scene.clock->SetTicks(12345);
        EXPECT_LT(scene.clock->Hours(), 24u);
        EXPECT_LT(scene.clock->Miliseconds(), 1000u);
        EXPECT_LT(scene.clock->TimeOfDay(), 24.0f);
        // Only the zero length is reported, and once in total, although several readings are
        // taken.
        EXPECT_EQ(log.CountLevel(LogLevel::Error), day == 0 ? 1 : 0);
    }
}

TEST(GameTimeModel, ScaleFadeRunsOnRealFrameTimeAndEndsExactly) {
    ClockScene scene;
    scene.Wake();
    Time::SetTimeScale(1);
    scene.clock->ScaleTo(0.5f, 2);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // Each 0.5 s frame moves the scale by 0.5 x 0.5 / 2 = 0.125. The equal steps show that the
    // falling scale does not slow its own fade.
    const float expected[] = {0.875f, 0.75f, 0.625f, 0.5f};
    for (float value : expected) {
        scene.Pass(0.5, 0.5f);
        EXPECT_FLOAT_EQ(Time::TimeScale(), value);
    }
    scene.Pass(0.5, 0.5f);
    // Compared exactly, after one step more than the fade needs: it must land on the target and
    // not run past it.
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST(GameTimeModel, ScaleStackAndErrors) {
    ClockScene scene;
    scene.Wake();
    Time::SetTimeScale(0.25f);
    scene.clock->ScaleRestore(3);  // empty stack: 1 at once, whatever the duration
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Leaving the game stops time, and returning brings back the scale that was in force before,
    // here 1.
    scene.clock->OutGame();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(scene.clock->IsOutGame());
    scene.clock->InGame();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(scene.clock->IsInGame());
    try {
        scene.clock->ScaleTo(-1, 1);
        FAIL() << "a negative target is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "to");
    }
    try {
        scene.clock->ScaleTo(1, -1);
        FAIL() << "a negative duration is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "time");
    }
    // The refused calls must leave no trace: neither a changed scale nor a fade that has begun.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(scene.clock->RemainingFadeTime(), 0.0f);
}

TEST(GameTimeController, StepsTheClockEachFrameAndCatchesUpAfterBeingOffOrPaused) {
    ClockScene scene;
    auto* update = scene.clock->GetGameObject().AddComponent<GameUpdateModel>();
    scene.Wake();
    GameTimeController controller;
    // The models are assigned by hand because no injection runs here, and this has to happen
    // before Enable starts the stepping.
    controller.gameUpdateModel.Assign(update);
    controller.gameTimeModel.Assign(scene.clock);
    controller.Enable();
    const std::uint64_t start = scene.clock->Ticks();
    // Step moves the device clock along with the frames: 60 x 0.5 s = 30 s.
    scene.engine.Step(60, 0.5f);  // 30 s of frames
    EXPECT_EQ(scene.clock->Ticks() - start, 300'000'000ull);
    controller.Disable();
    scene.engine.Step(20, 0.5f);
    EXPECT_EQ(scene.clock->Ticks() - start, 300'000'000ull);  // switched off: it stands
    // The application goes to the background for a minute.
    Application::NotifyPause(true);
    scene.engine.Clock().AdvanceSeconds(60);
    Application::NotifyPause(false);
    // Enabling again keeps the reference of the last step before Disable, so the next frame covers
    // the whole gap.
    controller.Enable();
    scene.engine.Step(1, 0.5f);
    // 10 s switched off, 60 s away, and the new frame: all caught up.
    EXPECT_EQ(scene.clock->Ticks() - start, 300'000'000ull + 705'000'000ull);
}
