// The zone boards carry their zone's name and price, painted on both faces in the player's
// language and painted again when the language changes.
#include <gtest/gtest.h>

#include "inventory/zones/ZoneBoardSign.h"
#include "inventory/zones/ZonesModel.h"
#include "services/localization/LocalizationModel.h"
#include "tests/world/IslandsTestScene.h"

using namespace game;
using namespace islandstest;

namespace {

ZoneBoardSign& Sign(const std::string& zone) { return At<ZoneBoardSign>(Zone(zone) + "/Gate/Board"); }

// Dark pixels in a band of the sign's rows (top row 0), where the ink of a line lies.
int InkIn(const Texture2D& texture, int top, int bottom) {
    int ink = 0;
    const auto& pixels = texture.Pixels();
    for (int y = top; y < bottom; ++y) {
        const int row = texture.Height() - 1 - y;  // the texture keeps its bottom row first
        for (int x = 0; x < texture.Width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(row * texture.Width() + x) * 4;
            if (pixels[at] < 90 && pixels[at + 1] < 60) ++ink;
        }
    }
    return ink;
}

}  // namespace

TEST(ZoneBoardSign, EachBoardShowsItsZonesNameAndPriceOnBothFaces) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& texts = Find<LocalizationModel>();
    for (const char* zone : {"SandyBeach", "Rocks", "Lake", "Boat"}) {
        SCOPED_TRACE(zone);
        const ZoneID id = *EnumParse<ZoneID>(zone);
        const ZoneBoardSign& sign = Sign(zone);
        const std::vector<std::string> expected{texts.GetString(*EnumParse<LocalizationKeyID>(zone)),
                                                std::to_string(Find<ZonesModel>().GetZoneData(id)->coinsPrice)};
        EXPECT_EQ(sign.Lines(), expected);
        ASSERT_TRUE(sign.Texture());
        for (const char* face : {"Front", "Back"})
            EXPECT_EQ(ObjectAt(Zone(zone) + "/Gate/Board/" + face).GetComponent<MeshRenderer>()->GetMaterial().MainTexture(),
                      sign.Texture())
                << face;
        // Both lines are written: ink where the name stands and where the price stands.
        EXPECT_GT(InkIn(*sign.Texture(), ZoneBoardSign::kNameTop, ZoneBoardSign::kNameTop + ZoneBoardSign::kNameHeight), 200);
        EXPECT_GT(InkIn(*sign.Texture(), ZoneBoardSign::kPriceTop, ZoneBoardSign::kPriceTop + ZoneBoardSign::kPriceHeight),
                  150);
    }
}

TEST(ZoneBoardSign, ALanguageSwitchRepaintsTheBoards) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& texts = Find<LocalizationModel>();
    texts.SetLanguage(LocalizationLanguageID::English);
    const auto before = Sign("SandyBeach").Texture();
    texts.SetLanguage(LocalizationLanguageID::Russian);
    EXPECT_EQ(Sign("SandyBeach").Lines().front(), "Песчаный пляж");
    EXPECT_NE(Sign("SandyBeach").Texture(), before);
    EXPECT_EQ(ObjectAt(Zone("SandyBeach") + "/Gate/Board/Front").GetComponent<MeshRenderer>()->GetMaterial().MainTexture(),
              Sign("SandyBeach").Texture());
}

TEST(ZoneBoardSign, ABoardPutAwayWhileTheLanguageChangesIsRepaintedWhenItStandsAgain) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& texts = Find<LocalizationModel>();
    auto& zones = Find<ZonesModel>();
    texts.SetLanguage(LocalizationLanguageID::English);
    zones.SetTablesActive(false);
    texts.SetLanguage(LocalizationLanguageID::German);
    zones.SetTablesActive(true);
    EXPECT_EQ(Sign("Rocks").Lines().front(), texts.GetString(LocalizationKeyID::Rocks));
}
