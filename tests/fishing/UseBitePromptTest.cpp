// The use-bait prompt comes up when the bite view model asks for it and goes away by itself
// once its animation has played.
#include <gtest/gtest.h>

#include "fishing/bite/FishingBiteViewModel.h"
#include "inventory/baits/UseBiteView.h"
#include "tests/fishing/PointerPlay.h"

using namespace game;
using playertest::Find;
using playertest::Shown;

TEST(UseBitePrompt, ShowsWhenAskedAndHidesItselfWhenItsAnimationEnds) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    EXPECT_FALSE(Shown<UseBiteView>());
    Find<FishingBiteViewModel>().SetShowUseBite(true);
    engine.Step(1);
    UseBiteView* prompt = Shown<UseBiteView>();
    ASSERT_TRUE(prompt);
    const float length = prompt->AnimationLength();
    engine.Step(static_cast<int>(length * 60) - 6);
    EXPECT_TRUE(Shown<UseBiteView>()) << "still playing";
    engine.Step(12);
    EXPECT_FALSE(Shown<UseBiteView>()) << "gone once its animation ended";

    // Asked again, it comes back; an end reported early hides it at once.
    Find<FishingBiteViewModel>().SetShowUseBite(true);
    engine.Step(1);
    ASSERT_TRUE(Shown<UseBiteView>());
    Shown<UseBiteView>()->AnimationEnd();
    engine.Step(1);
    EXPECT_FALSE(Shown<UseBiteView>());
}
