// The two short-lived lines of the HUD: the warning any part of the game raises and the
// banner with the name of the zone the player walks into. Each scales in, stays four seconds
// and fades out; a newer one replaces it at once and gets four seconds of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/controllers/ControllersModel.h"
#include "core/states/ControllerIDCollection.h"
#include "core/states/ModificatorBase.h"
#include "core/views/ViewsSystem.h"
#include "engine/physics/Physics.h"
#include "inventory/zones/ZoneMessageView.h"
#include "inventory/zones/ZoneMessageViewController.h"
#include "services/localization/LocalizationModel.h"
#include "services/warnings/WarningModel.h"
#include "services/warnings/WarningView.h"
#include "tests/world/PlayerTestScene.h"
#include "world/zones/ZoneModel.h"

using namespace game;
using namespace playertest;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// The banner of a configuration on screen, or none.
template <class V>
V* ShownBanner(ViewConfigID id) {
    const auto& shown = Find<ViewsSystem>().ActiveViews(id);
    return shown.empty() ? nullptr : dynamic_cast<V*>(shown.front());
}

std::string TextOf(const MessageBannerView& view) { return view.MessageText() ? view.MessageText()->GetText() : "<no text>"; }
float AlphaOf(const MessageBannerView& view) { return view.Group() ? view.Group()->Alpha() : -1; }
float ScaleOf(const MessageBannerView& view) { return view.MessageTransform() ? view.MessageTransform()->LocalScale().x : -1; }

// Steps whole frames up to a moment in seconds since the clock was started.
struct Timeline {
    TestEngine& engine;
    float now = 0;
    void StepTo(float at) {
        while (now + Frame / 2 < at) {
            engine.Step(1, Frame);
            now += Frame;
        }
    }
};

// The player walks in short steps, one a frame, as the character would.
void WalkTo(TestEngine& engine, const Vector3& to) {
    const Vector3 from = PlayerPosition();
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / 0.1f)));
    for (int i = 1; i <= steps; ++i) {
        Hub().GetTransform().SetPosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Physics::SyncTransforms();
        engine.Step(1);
    }
    engine.Step(2);
}

// A point of the face Pirate camp shares with Sandy beach, at the player's feet, and the step across.
const Vector3 CampToBeach{46, 2.05f, 30};
const Vector3 East{1, 0, 0};

std::shared_ptr<TutorialModificator> SwitchingOff(ControllerID id) {
    auto off = std::make_shared<TutorialModificator>();
    off->name = "Off";
    off->modificators.emplace_back(std::make_shared<ControllerIDsCollectionNew>("Off", std::vector<ControllerID>{id}),
                                   ProcessingType::Deactivate);
    return off;
}

}  // namespace

// A second warning a second after the first takes its place at once, starts its scale-in
// over, and stays its own four seconds before the fade, past the moment the first one would
// have gone.
TEST(Warning, ANewerWarningReplacesTheShownOneAndIsHeldFourSecondsOfItsOwn) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& warnings = Find<WarningModel>();
    Timeline time{engine};
    struct Moment {
        float at;
        const char* raise;  // a warning given at this moment, or none
        bool shown;
        const char* text;
        const char* look;  // "growing", "full", "fading"
    };
    const Moment moments[] = {
        {0.0f, "First", true, "First", "growing"},
        {0.6f, nullptr, true, "First", "full"},
        {1.0f, "Second", true, "Second", "growing"},
        {1.6f, nullptr, true, "Second", "full"},
        {4.6f, nullptr, true, "Second", "full"},  // the first's four seconds and fade are over
        {4.95f, nullptr, true, "Second", "full"},
        {5.25f, nullptr, true, "Second", "fading"},
        {5.8f, nullptr, false, "", ""},
        {7.0f, nullptr, false, "", ""},
    };
    for (const Moment& moment : moments) {
        time.StepTo(moment.at);
        if (moment.raise) warnings.ShowWarning(moment.raise);
        const std::string where = "at " + std::to_string(moment.at) + " s";
        WarningView* view = ShownBanner<WarningView>(ViewConfigID::WarningConfig);
        ASSERT_EQ(view != nullptr, moment.shown) << where;
        if (!view) continue;
        EXPECT_EQ(TextOf(*view), moment.text) << where;
        const std::string look = moment.look;
        if (look == "growing") {
            EXPECT_LT(ScaleOf(*view), 0.05f) << where << ": the scale-in starts from nothing";
            EXPECT_FLOAT_EQ(AlphaOf(*view), 1) << where;
        } else if (look == "full") {
            EXPECT_FLOAT_EQ(ScaleOf(*view), 1) << where;
            EXPECT_FLOAT_EQ(AlphaOf(*view), 1) << where;
        } else {
            EXPECT_GT(AlphaOf(*view), 0) << where;
            EXPECT_LT(AlphaOf(*view), 0.9f) << where << ": fading out";
        }
    }
}

TEST(Warning, AnEmptyTextShowsAnEmptyLineAndAWarningOutlivesItsControllerSwitchedOff) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& warnings = Find<WarningModel>();
    warnings.ShowWarning("");
    engine.Step(1);
    WarningView* view = ShownBanner<WarningView>(ViewConfigID::WarningConfig);
    ASSERT_NE(view, nullptr) << "an empty warning is still shown";
    EXPECT_EQ(TextOf(*view), "");

    warnings.ShowWarning("Full");
    Find<ControllersModel>().ApplyModificator(SwitchingOff(ControllerID::WarningController));
    engine.Step(1);
    ASSERT_NE(ShownBanner<WarningView>(ViewConfigID::WarningConfig), nullptr) << "switching off leaves it be";
    warnings.ShowWarning("Unheard");
    engine.Step(1);
    EXPECT_EQ(TextOf(*ShownBanner<WarningView>(ViewConfigID::WarningConfig)), "Full") << "no one listens now";
    engine.Step(static_cast<int>(5.0f / Frame));
    EXPECT_EQ(ShownBanner<WarningView>(ViewConfigID::WarningConfig), nullptr) << "it hid itself";
}

// Walking over a border names the new zone; walking about inside it names nothing again.
TEST(ZoneBanner, WalkingIntoAnotherZoneNamesItInTheLanguageOfTheMoment) {
    TestEngine engine;
    LoadGameScene(engine);
    WalkTo(engine, CampToBeach - East * 2.0f);
    ASSERT_EQ(Find<ZoneModel>().PlayerZone(), ZoneID::PirateCamp);
    engine.Step(static_cast<int>(5.0f / Frame));
    ASSERT_EQ(ShownBanner<ZoneMessageView>(ViewConfigID::ZoneMessageConfig), nullptr) << "the start's banner is gone";

    WalkTo(engine, CampToBeach + East * 2.0f);
    ASSERT_EQ(Find<ZoneModel>().PlayerZone(), ZoneID::SandyBeach);
    ZoneMessageView* banner = ShownBanner<ZoneMessageView>(ViewConfigID::ZoneMessageConfig);
    ASSERT_NE(banner, nullptr) << "entering the beach";
    EXPECT_EQ(TextOf(*banner), Find<LocalizationModel>().GetString(LocalizationKeyID::SandyBeach));
    engine.Step(static_cast<int>(5.0f / Frame));
    ASSERT_EQ(ShownBanner<ZoneMessageView>(ViewConfigID::ZoneMessageConfig), nullptr) << "gone after 4 s and the fade";

    WalkTo(engine, CampToBeach + East * 6.0f);
    EXPECT_EQ(ShownBanner<ZoneMessageView>(ViewConfigID::ZoneMessageConfig), nullptr) << "still on the beach";

    Find<LocalizationModel>().SetLanguage(LocalizationLanguageID::German);
    WalkTo(engine, CampToBeach - East * 2.0f);
    banner = ShownBanner<ZoneMessageView>(ViewConfigID::ZoneMessageConfig);
    ASSERT_NE(banner, nullptr) << "back in the camp";
    EXPECT_EQ(TextOf(*banner), "Piratenlager");
}

TEST(ZoneBanner, SwitchedOnWhileThePlayerStandsInAZoneItNamesThatZoneAtOnce) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& controllers = Find<ControllersModel>();
    controllers.ApplyModificator(SwitchingOff(ControllerID::ZoneMessageController));
    engine.Step(static_cast<int>(5.0f / Frame));
    ASSERT_EQ(ShownBanner<ZoneMessageView>(ViewConfigID::ZoneMessageConfig), nullptr);
    ASSERT_TRUE(Find<ZoneModel>().PlayerZoneIsSet());

    controllers.RemoveTutorialModificator();
    ZoneMessageView* banner = ShownBanner<ZoneMessageView>(ViewConfigID::ZoneMessageConfig);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(TextOf(*banner), Find<LocalizationModel>().GetString(LocalizationKeyID::PirateCamp));
}

// Every zone has a text named like it, so no banner is ever blank.
TEST(ZoneBanner, EveryZoneHasItsNamedText) {
    TestEngine engine;
    LoadGameScene(engine);
    for (const ZoneID zone : EnumsHelper::GetValues<ZoneID>()) {
        const LocalizationKeyID key = ZoneMessageViewController::ZoneNameKey(zone);
        ASSERT_NE(key, LocalizationKeyID::None) << EnumName(zone);
        EXPECT_EQ(EnumName(key), EnumName(zone));
        EXPECT_FALSE(Find<LocalizationModel>().GetString(key).empty()) << EnumName(zone);
    }
}
