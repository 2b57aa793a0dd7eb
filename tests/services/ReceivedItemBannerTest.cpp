// The received-item banner over the game's own scene: the rare banner for a rare item, else
// the regular one, filled from its data with the upper text in capitals; the flag a caller
// waits on is up from the showing until no banner is left, and nothing shows while the
// banner's controller is off.
#include <gtest/gtest.h>

#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsSystem.h"
#include "inventory/data/ItemDbModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/messages/SpecialMessageView.h"
#include "services/messages/SpesialMessagesModel.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {

class ReceivedItemBanner : public ::testing::Test {
protected:
    TestEngine engine;
    void SetUp() override { playertest::LoadGameScene(engine); }

    static SpesialMessagesModel& Model() { return Find<SpesialMessagesModel>(); }
    static ViewsSystem& Views() { return Find<ViewsSystem>(); }
    static SpecialMessageView* Shown(ViewConfigID id) {
        const auto& views = Views().ActiveViews(id);
        return views.empty() ? nullptr : dynamic_cast<SpecialMessageView*>(views.back());
    }
    static std::shared_ptr<RecivedItemMessageData> FishData(FishID fish, std::string name) {
        return std::make_shared<RecivedItemMessageData>(Find<ItemDbModel>().GetFishData(fish)->Icon(), std::move(name), "");
    }
    // Steps until no banner is on the screen; the seconds it took.
    float RunOut() {
        int frames = 0;
        while ((Views().IsShow(ViewConfigID::FishRecivedConfig) || Views().IsShow(ViewConfigID::RareFishRecivedConfig)) &&
               frames < 60 * 30) {
            engine.Step(1);
            ++frames;
        }
        return frames / 60.0f;
    }
};

}  // namespace

TEST_F(ReceivedItemBanner, TheRareOrTheRegularBannerShowsTheItemWithItsNameInCapitals) {
    struct Case {
        const char* name;
        bool isRare;
        ViewConfigID shown, notShown;
    };
    for (const Case c : {Case{"regular", false, ViewConfigID::FishRecivedConfig, ViewConfigID::RareFishRecivedConfig},
                         Case{"rare", true, ViewConfigID::RareFishRecivedConfig, ViewConfigID::FishRecivedConfig}}) {
        auto data = FishData(FishID::Fish4, "Golden perch");
        Model().RecivedItem(data, c.isRare);
        SpecialMessageView* banner = Shown(c.shown);
        ASSERT_NE(banner, nullptr) << c.name;
        EXPECT_FALSE(Views().IsShow(c.notShown)) << c.name;
        EXPECT_EQ(banner->IconImage()->SpriteName(), data->Icon()) << c.name;
        EXPECT_EQ(banner->UpperTextLabel()->GetText(), "GOLDEN PERCH") << c.name;
        EXPECT_EQ(banner->BottomTextLabel()->GetText(), "") << c.name;
        EXPECT_EQ(dynamic_cast<RareFishMessageView*>(banner) != nullptr, c.isRare) << c.name << ": its own template";
        EXPECT_TRUE(Model().MessageDisplayed()) << c.name;
        const float stayed = RunOut();
        EXPECT_GT(stayed, 1.0f) << c.name << ": long enough to read";
        EXPECT_LT(stayed, 10.0f) << c.name;
        EXPECT_FALSE(Model().MessageDisplayed()) << c.name << ": a waiting caller goes on once it closed";
    }
}

TEST_F(ReceivedItemBanner, TheCapitalsFollowTheLanguagesOwnRules) {
    Find<LocalizationModel>().SetLanguage(LocalizationLanguageID::Turkish);
    Model().RecivedItem(FishData(FishID::Fish1, "istavrit"), false);
    ASSERT_NE(Shown(ViewConfigID::FishRecivedConfig), nullptr);
    EXPECT_EQ(Shown(ViewConfigID::FishRecivedConfig)->UpperTextLabel()->GetText(), "\xC4\xB0STAVR\xC4\xB0T");
}

TEST_F(ReceivedItemBanner, WithItsControllerOffNothingShowsAndACallerNeedNotWait) {
    Find<ControllersSystem>().Deactivation(ControllerID::SpesialMessagesController);
    Model().SetMessageDisplayed(true);
    Model().RecivedItem(FishData(FishID::Fish2, "Perch"), true);
    EXPECT_FALSE(Model().MessageDisplayed());
    EXPECT_FALSE(Views().IsShow(ViewConfigID::RareFishRecivedConfig));
    EXPECT_FALSE(Views().IsShow(ViewConfigID::FishRecivedConfig));
}

// Two items in a row put two banners up: the caller of the second waits for both.
TEST_F(ReceivedItemBanner, TheFlagStaysUpUntilTheLastBannerHasClosed) {
    Model().RecivedItem(FishData(FishID::Fish2, "Perch"), false);
    engine.Step(60);
    Model().RecivedItem(FishData(FishID::Fish3, "Carp"), true);
    for (int frame = 0; frame < 60 * 30 && Views().IsShow(ViewConfigID::FishRecivedConfig); ++frame) engine.Step(1);
    ASSERT_FALSE(Views().IsShow(ViewConfigID::FishRecivedConfig));
    EXPECT_TRUE(Views().IsShow(ViewConfigID::RareFishRecivedConfig));
    EXPECT_TRUE(Model().MessageDisplayed()) << "the rare banner is still up";
    RunOut();
    EXPECT_FALSE(Model().MessageDisplayed());
}

// A banner goes back to the pool of its own template: the next rare item gets the rare
// banner again, never a regular one, and a banner is built once and reused after.
TEST_F(ReceivedItemBanner, EachBannerIsReusedForItsOwnKindOnly) {
    Model().RecivedItem(FishData(FishID::Fish2, "Perch"), false);
    SpecialMessageView* regular = Shown(ViewConfigID::FishRecivedConfig);
    RunOut();
    Model().RecivedItem(FishData(FishID::Fish3, "Carp"), true);
    SpecialMessageView* rare = Shown(ViewConfigID::RareFishRecivedConfig);
    ASSERT_NE(rare, nullptr);
    EXPECT_NE(rare, regular);
    EXPECT_NE(dynamic_cast<RareFishMessageView*>(rare), nullptr);
    RunOut();
    Model().RecivedItem(FishData(FishID::Fish2, "Perch"), false);
    EXPECT_EQ(Shown(ViewConfigID::FishRecivedConfig), regular) << "the pooled regular banner";
    RunOut();
    Model().RecivedItem(FishData(FishID::Fish3, "Carp"), true);
    EXPECT_EQ(Shown(ViewConfigID::RareFishRecivedConfig), rare) << "the pooled rare banner";
}
