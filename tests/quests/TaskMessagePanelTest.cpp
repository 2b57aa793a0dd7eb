// The HUD task panel: shown while wanted, not blocked (or let through the block) and no window
// is open; a new task slides the old one out and the new one in, a one-shot duration speeding
// up that one show; the bar restarts empty with every task and animates from there.
#include <gtest/gtest.h>

#include <cmath>

#include "core/views/ViewsSystem.h"
#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"
#include "inventory/zones/ZoneUnlockViewModel.h"
#include "quests/tutorial/TaskMessageView.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "tests/fishing/PointerPlay.h"

using namespace playertest;

namespace {

// Each test starts from a freshly loaded scene. The tests drive the panel through its view model
// and read the result from the view, counting time in frames, where 60 frames make a second.
class TaskMessagePanel : public ::testing::Test {
protected:
    TestEngine engine;
    void SetUp() override { LoadGameScene(engine); }

    static TaskMessageViewModel& Model() { return Find<TaskMessageViewModel>(); }
    static bool Open() { return Find<ViewsSystem>().IsShow(ViewConfigID::TaskMessageConfig); }
    // Null while the panel is closed, so a test can check for it before reading the view.
    static TaskMessageView* Panel() { return Open() ? Shown<TaskMessageView>() : nullptr; }
    // Frames stepped until the condition holds (at most two seconds' worth).
    template <class F>
    int FramesUntil(F condition) {
        // The condition is tested before the first step, so one that already holds gives 0. When
        // it never holds the result is 120 and not a failure, and it is then the caller's
        // comparison of the count that fails.
        int frames = 0;
        while (!condition() && frames < 120) {
            engine.Step(1);
            ++frames;
        }
        return frames;
    }
    // The panel shown with a task and settled at its resting place.
    TaskMessageView& ShowSettled(const std::string& task) {
        // The text goes in before the panel is shown. Written afterwards it would be a new task,
        // and the panel would slide out and in once more.
        Model().SetMessage(task);
        Model().SetShow(true);
        TaskMessageView* panel = Panel();
        if (!panel) throw std::runtime_error("the panel did not open");
        // IsShowing turns true only when the slide in has ended, not when the panel opens, so
        // waiting for it leaves the panel at rest.
        FramesUntil([panel] { return panel->IsShowing(); });
        return *panel;
    }
    IView* OpenAWindow() {
        const int price = 100;
        return Find<ViewsSystem>().Show(ViewConfigID::ZoneUnlockConfig, std::make_shared<ZoneUnlockViewData>(ZoneID::Boat, price));
    }
};

}  // namespace

TEST_F(TaskMessagePanel, ShownExactlyWhenWantedNotBlockedOrLetThroughAndNoWindowIsOpen) {
    // The four switches are the four bits, giving all 16 combinations. For example 3 is wanted but
    // blocked, so hidden; 7 is let through the block, so shown; 15 is the same with a window open,
    // so hidden again.
    for (int bits = 0; bits < 16; ++bits) {
        const bool show = bits & 1, block = bits & 2, ignore = bits & 4, window = bits & 8;
        const std::string name = std::string("show ") + (show ? "on" : "off") + ", block " + (block ? "on" : "off") +
                                 ", ignore " + (ignore ? "on" : "off") + (window ? ", a window open" : "");
        // Closes what the row before left open, above all its window, which would otherwise hide
        // the panel in this row too.
        Find<ViewsSystem>().HideAll();
        engine.Step(1);
        Model().SetShow(show);
        Model().SetBlockShow(block);
        Model().SetIgnoreShowBlock(ignore);
        if (window) {
            ASSERT_NE(OpenAWindow(), nullptr) << name;
        }
        engine.Step(1);
        EXPECT_EQ(Open(), show && (!block || ignore) && !window) << name;
    }
}

TEST_F(TaskMessagePanel, TheBlockHoldsItUntilLetThroughAndAWindowHidesItUntilClosed) {
    Model().SetMessage("Catch a fish");
    Model().SetShow(true);
    Model().SetBlockShow(true);
    EXPECT_FALSE(Open());
    Model().SetIgnoreShowBlock(true);
    EXPECT_TRUE(Open());
    Model().SetIgnoreShowBlock(false);
    engine.Step(1);
    EXPECT_FALSE(Open());
    Model().SetBlockShow(false);
    ASSERT_TRUE(Open());
    // The slide in takes 18 frames, so after 30 the panel is at rest. The check at the end for a
    // fresh slide then cannot be met by the first one still running.
    engine.Step(30);

    IView* window = OpenAWindow();
    ASSERT_NE(window, nullptr);
    engine.Step(1);
    EXPECT_FALSE(Open()) << "a window hides the panel";
    Model().SetMessage("Take the reward");
    Find<ViewsSystem>().Hide(window);
    // Up to a second is allowed, because the panel may come back only once the window has really
    // gone.
    ASSERT_TRUE(engine.StepUntil([] { return Open(); }, 60)) << "the last window closed brings it back";
    EXPECT_EQ(Panel()->Task(), "Take the reward") << "with the text written meanwhile";
    EXPECT_FALSE(Panel()->IsShowing()) << "sliding in afresh";
}

TEST_F(TaskMessagePanel, ANewTaskSlidesTheOldOneOutThenTheNewOneInAtTheOneShotSpeedOnce) {
    // Normal show and hide take 0.3 s (18 frames), the one-shot show 0.1 s (6 frames).
    Model().SetOneShotAnimationTime(0.1f);
    Model().SetMessage("Catch a fish");
    Model().SetShow(true);
    TaskMessageView* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Task(), "Catch a fish");
    // The one-shot time was set before the panel appeared, yet 18 frames are expected and not 6.
    // The first appearance ignores it but still uses it up, so it cannot speed up a later task.
    const int firstShow = FramesUntil([panel] { return panel->IsShowing(); });
    EXPECT_NEAR(firstShow, 18, 2) << "the first appearance takes the normal time";
    EXPECT_FALSE(Model().OneShotAnimationTime().has_value()) << "and uses the one-shot time up";
    ASSERT_TRUE(panel->DefaultYPosition().has_value());
    const float resting = *panel->DefaultYPosition();
    EXPECT_NEAR(resting, Assets::LoadJson("templates/views/TaskMessage.json")["object"]["transform"]["_anchoredPosition"][1].get<float>(), 0.01f)
        << "it rests where its template places it";
    EXPECT_NEAR(panel->Height(), resting, 0.01f);

    struct Case {
        const char* task;
        std::optional<float> oneShot;
        int showFrames;
    };
    // At 60 frames a second 0.1 s is 6 frames and 0.3 s is 18. The middle row sets no one-shot
    // time, which shows that the one from the row before did not linger.
    const Case cases[] = {{"Take the reward", 0.1f, 6}, {"Sell the fish", std::nullopt, 18}, {"Upgrade the rod", 0.1f, 6}};
    std::string old = "Catch a fish";
    for (const Case& c : cases) {
        // Set before the message, since writing the message is what starts the change of task.
        if (c.oneShot) Model().SetOneShotAnimationTime(*c.oneShot);
        Model().SetMessage(c.task);
        EXPECT_FALSE(panel->IsShowing()) << c.task;
        EXPECT_EQ(panel->Task(), old) << c.task << ": the old task slides out first";
        // The text is swapped at the end of the slide out, so waiting for the new text measures
        // the hide alone, and the count that follows measures the show alone.
        const int hide = FramesUntil([&] { return panel->Task() == c.task; });
        EXPECT_NEAR(hide, 18, 2) << c.task << ": the hide always takes the normal time";
        // At the moment of the swap the panel is at its hidden height, the resting height plus the
        // shift, so the change of text is not seen at rest.
        EXPECT_NEAR(panel->Height(), resting + panel->YAxisAnimationShift(), 0.01f) << c.task;
        const int show = FramesUntil([panel] { return panel->IsShowing(); });
        EXPECT_NEAR(show, c.showFrames, 2) << c.task;
        EXPECT_FALSE(Model().OneShotAnimationTime().has_value()) << c.task;
        EXPECT_NEAR(panel->Height(), resting, 0.01f) << c.task << ": back at its resting height";
        EXPECT_NEAR(panel->Canvas()->Alpha(), 1, 1e-4f) << c.task;
        old = c.task;
    }
}

TEST_F(TaskMessagePanel, ATaskWrittenWhileHiddenChangesNothingUntilThePanelShows) {
    TaskMessageView& panel = ShowSettled("Catch a fish");
    Model().SetShow(false);
    engine.Step(1);
    ASSERT_FALSE(Open());
    Model().SetMessage("Select the bait");
    // Longer than a full slide, so a change that was merely late would have shown by now.
    engine.Step(30);
    EXPECT_FALSE(Open());
    EXPECT_EQ(panel.Task(), "Catch a fish");
    Model().SetShow(true);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->Task(), "Select the bait");
}

TEST_F(TaskMessagePanel, EachNewTaskEmptiesTheBarAtOnceAndAFillAnimatesFromThere) {
    Model().SetShowFill(true);  // set before the panel shows
    TaskMessageView& panel = ShowSettled("Catch 3 fish");
    EXPECT_TRUE(panel.IsFillShown());
    EXPECT_EQ(panel.FillAmount(), 0);

    Model().SetFillAmount(0.6f);
    engine.Step(1);
    EXPECT_GT(panel.FillAmount(), 0);
    // 0.05 s is three frames, so after one the bar is part of the way, and after the three more
    // stepped below it has arrived.
    EXPECT_LT(panel.FillAmount(), 0.6f) << "on its way over 0.05 s";
    engine.Step(3);
    EXPECT_FLOAT_EQ(panel.FillAmount(), 0.6f);

    Model().SetMessage("Catch 5 fish");
    FramesUntil([&] { return panel.Task() == "Catch 5 fish"; });
    // The bar is read in the very frame the new text appears. Running down from 0.6 would leave it
    // above zero here.
    EXPECT_EQ(panel.FillAmount(), 0) << "a new task starts empty, without animation";
    Model().SetShowFill(false);
    EXPECT_FALSE(panel.IsFillShown());
}

TEST_F(TaskMessagePanel, TheHeaderIsTheLocalizedWordForTaskInTheCurrentLanguage) {
    TaskMessageView& panel = ShowSettled("Catch a fish");
    auto& texts = Find<LocalizationModel>();
    EXPECT_EQ(panel.TaskLable(), texts.GetString(LocalizationKeyID::task));
    EXPECT_EQ(panel.TaskLable(), "Task");
    texts.SetLanguage(LocalizationLanguageID::German);
    EXPECT_EQ(panel.TaskLable(), texts.GetString(LocalizationLanguageID::German, LocalizationKeyID::task));
    // Keeps the check above honest: a German text equal to the English word would pass it without
    // any change of language.
    EXPECT_NE(panel.TaskLable(), "Task");
}

TEST_F(TaskMessagePanel, AOneShotTimeOfZeroOrLessIsIgnored) {
    TaskMessageView& panel = ShowSettled("Catch a fish");
    struct Case {
        float time;
        bool kept;
    };
    for (const Case c : {Case{0, false}, Case{-0.5f, false}, Case{0.2f, true}}) {
        // Given to the view directly, past the model, so it is the view's own check of the value
        // that is tested.
        panel.SetAnimationTimeOnce(c.time);
        EXPECT_EQ(panel.OneShotAnimationTime().has_value(), c.kept) << c.time;
        panel.PlayShowAnimation();
        EXPECT_FALSE(panel.OneShotAnimationTime().has_value()) << c.time << ": a show uses it up";
        const float resting = *panel.DefaultYPosition();
        // The panel was already at rest, so the time is measured by its height coming back there.
        // A refused time gives the normal 18 frames, and 0.2 s gives 12.
        const int frames = FramesUntil([&] { return std::abs(panel.Height() - resting) < 0.01f; });
        EXPECT_NEAR(frames, c.kept ? 12 : 18, 2) << c.time;
    }
}
