// World markers: a marked object active in the world shows a marker over it while on screen,
// on the border with an arrow when it is off screen or behind the player, scaled and coloured
// by distance, with the distance in metres when looked straight at; the view opens with the
// first marker and closes with the last.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/controllers/ControllersModel.h"
#include "core/views/ViewsSystem.h"
#include "engine/render/Screen.h"
#include "quests/markers/TokenController.h"
#include "quests/markers/TokenTarget.h"
#include "quests/markers/TokensModel.h"
#include "quests/markers/TokensView.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"
#include "tests/support/ExpectErrors.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/equipment/PlayerCameras.h"

using namespace playertest;

namespace {

// Each test loads the game scene afresh at 1280x720, so a changed resolution or marker setting
// does not carry over from one test to the next.
class WorldMarkers : public ::testing::Test {
protected:
    TestEngine engine;
    void SetUp() override {
        Screen::SetResolution(1280, 720);
        LoadGameScene(engine);  // the markers' controller is on in every game
        engine.Step(1);
    }
    static TokensModel& Tokens() { return Find<TokensModel>(); }
    static bool ViewOpen() { return Find<ViewsSystem>().IsShow(ViewConfigID::TokensConfig); }
    static Camera& Eye() { return *Find<PlayerCameras>().CameraWorld(); }
    // The scene's fish marker object, moved to a point given in the world camera's frame
    // (x right, y up, z ahead, metres) and switched on.
    static GameObject& MarkAt(Vector3 local) {
        GameObject& marker = *Find<TutorialGameObjectsModel>().FishToken();
        const Transform& eye = Eye().GetTransform();
        // Built from the camera's own axes, so a case reads the same wherever the player stands
        // and looks. With the eye at (0, 2, 0) looking along z, the point {0, 0, 10} lands at (0,
        // 2, 10).
        marker.GetTransform().SetPosition(eye.Position() + eye.Right() * local.x + eye.Up() * local.y + eye.Forward() * local.z);
        // Switched off and on after the move, because a marker is registered with the position it
        // has when it becomes active. An already active object would otherwise keep its old place.
        marker.SetActive(false);
        marker.SetActive(true);
        return marker;
    }
    // Asks the views system first and gives null when the view is closed, so callers assert on the
    // result before using it.
    static TokenSingle* Shown(const GameObject& marker) {
        TokensView* view = Find<ViewsSystem>().IsShow(ViewConfigID::TokensConfig) ? SceneManager::FindObjectOfType<TokensView>() : nullptr;
        return view ? view->Find(marker.GetComponent<TokenTarget>()->tockenID()) : nullptr;
    }
};

// A point straight ahead, at the distance, turned by the angles (degrees) right and up.
Vector3 Toward(float distance, float right, float up) {
    const float yaw = right * 3.14159265f / 180, pitch = up * 3.14159265f / 180;
    // The bracket is a vector of length 1, so the result lies exactly at the distance. Toward(10,
    // 10, 0) is about (1.74, 0, 9.85); Toward(30, -150, 0) is about (-15, 0, -26), behind and to
    // the left.
    return Vector3{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)} * distance;
}

}  // namespace

TEST_F(WorldMarkers, ProjectedByDistanceAndDirectionOnEveryScreen) {
    struct Screens {
        int width, height;
    };
    // Canvas units: the canvas is 1080 high whatever the screen, its width follows the shape.
    enum Where { Over, Centre, RightBorder, LeftBorder, BottomBorder };
    struct Case {
        const char* name;
        Vector3 local;
        Where where;
        float scale;   // <0: near colour and "N m" text at scale 1
        float blend;   // 0 near colour, 1 max colour, <0 white
        bool arrow;
    };
    // The blends fit a straight run from 20 m to 900 m: (30 - 20) / 880 is 0.0114 and (460 - 20) /
    // 880 is 0.5. At 10 m the blend is still 0, and from 900 m on the marker is white with scale
    // 0.
    const Case cases[] = {
        {"ahead within the near distance, looked at", {0, 0, 10}, Centre, -1, 0, false},
        {"ahead within the near distance, off the centre", Toward(10, 10, 0), Over, 0.8f, 0, false},
        {"460 m ahead, off the centre", Toward(460, 8, 0), Over, 0.5f, 0.5f, false},
        {"900 m ahead", Toward(900, 8, 0), Over, 0, -1, false},
        {"1200 m ahead", Toward(1200, 8, 0), Over, 0, -1, false},
        {"far to the right, in front", Toward(30, 80, 0), RightBorder, 0.8f, 0.0114f, true},
        {"behind, to the left", Toward(30, -150, 0), LeftBorder, 0.8f, 0.0114f, true},
        {"directly behind", {0, 0, -30}, BottomBorder, 0.8f, 0.0114f, true},
    };
    // One usual shape, one wider and one narrower, so a border or centre worked out for a fixed
    // width fails on at least one of them.
    for (const Screens screen : {Screens{1280, 720}, Screens{1560, 720}, Screens{1024, 768}}) {
        Screen::SetResolution(screen.width, screen.height);
        engine.Step(2);
        // Width in canvas units: 1920 for 1280x720, 2340 for 1560x720 and 1440 for 1024x768.
        const float W = 1080.0f * screen.width / screen.height, H = 1080;
        for (const Case& c : cases) {
            const std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height) + ", " + c.name;
            GameObject& marker = MarkAt(c.local);
            engine.Step(1);
            TokenSingle* token = Shown(marker);
            ASSERT_NE(token, nullptr) << name;
            const Vector2 at = token->Rect()->AnchoredPosition();
            const Vector3 screenPoint = Eye().WorldToScreenPoint(marker.GetTransform().Position());
            // Pixels to canvas units, with the same factor on both axes: 1.5 on a 720-high screen,
            // so pixel (640, 360) becomes (960, 540), the centre of the 1920-wide canvas.
            const Vector2 over{screenPoint.x * H / screen.height, screenPoint.y * H / screen.height};
            switch (c.where) {
            case Centre:
                EXPECT_NEAR(at.x, W / 2, 1) << name;
                EXPECT_NEAR(at.y, H / 2, 1) << name;
                break;
            case Over:
                EXPECT_NEAR(at.x, over.x, 1) << name;
                EXPECT_NEAR(at.y, over.y, 1) << name;
                // Makes sure the case really tests a marker away from the centre, where no
                // distance text is expected.
                EXPECT_GT(std::hypot(at.x - W / 2, at.y - H / 2), 40) << name << ": off the centre";
                break;
            case RightBorder:
                // The side borders are inset by 150 units, so x is 1770 on a 1920-wide canvas. The
                // height is not checked for these cases.
                EXPECT_NEAR(at.x, W - 150, 1) << name;
                break;
            case LeftBorder:
                EXPECT_NEAR(at.x, 150, 1) << name;
                break;
            // A point directly behind has no side to lean to, and its plain projection would fall
            // on the middle of the screen. It is expected at the middle of the bottom edge
            // instead, 50 units up.
            case BottomBorder:
                EXPECT_NEAR(at.x, W / 2, 1) << name;
                EXPECT_NEAR(at.y, 50, 1) << name << ": on the bottom border, not over the centre";
                break;
            }
            const auto& kind = Tokens().tokenConfigs[0];
            const Color color = token->Picture()->GetColor();
            // A negative scale marks the looked-at case. The text is fixed at "10 m", so a new
            // case of this sort has to stand 10 m away or bring its own text.
            if (c.scale < 0) {
                EXPECT_NEAR(token->GetTransform().LocalScale().x, 1, 1e-4f) << name;
                EXPECT_EQ(token->TextField()->GetText(), "10 m") << name;
            } else {
                EXPECT_NEAR(token->GetTransform().LocalScale().x, c.scale, 0.01f) << name;
                EXPECT_EQ(token->TextField()->GetText(), "") << name;
            }
            // Mixed channel by channel from the kind's own two colours, so changing them in the
            // settings does not break the test. A blend of 0.5 gives the halfway colour.
            const Color expected = c.blend < 0 ? Color{1, 1, 1, 1}
                                               : Color{kind.nearColor.r + (kind.maxColor.r - kind.nearColor.r) * c.blend,
                                                       kind.nearColor.g + (kind.maxColor.g - kind.nearColor.g) * c.blend,
                                                       kind.nearColor.b + (kind.maxColor.b - kind.nearColor.b) * c.blend,
                                                       kind.nearColor.a + (kind.maxColor.a - kind.nearColor.a) * c.blend};
            EXPECT_NEAR(color.g, expected.g, 0.01f) << name;
            EXPECT_NEAR(color.b, expected.b, 0.01f) << name;
            EXPECT_NEAR(color.a, expected.a, 0.01f) << name;
            EXPECT_EQ(token->IsArrowShown(), c.arrow) << name;
            // Holds for the far cases too: at 900 m the picture still counts as shown, and it is
            // the scale of 0 that takes it from sight.
            EXPECT_TRUE(token->IsImageShown()) << name;
        }
    }
}

TEST_F(WorldMarkers, AMarkerKindHiddenOnTheBorderShowsNeitherPictureNorArrowThere) {
    // Set before the marker is shown, on kind 0, the one the fish marker uses.
    Tokens().tokenConfigs[0].hideoutOvViewSight = true;
    GameObject& marker = MarkAt({0, 0, -30});
    engine.Step(1);
    TokenSingle* token = Shown(marker);
    ASSERT_NE(token, nullptr);
    EXPECT_FALSE(token->IsArrowShown());
    EXPECT_FALSE(token->IsImageShown());
    // Moved in front without being shown afresh: the same marker, over its object again.
    Tokens().UpdateToken(marker.GetComponent<TokenTarget>()->tockenID(),
                         Eye().GetTransform().Position() + Eye().GetTransform().Forward() * 30.0f);
    // The view places its markers as frames run, so the new position shows after this step. The
    // token pointer is kept from before, which checks that the same marker comes back.
    engine.Step(1);
    EXPECT_TRUE(token->IsImageShown()) << "over its object it shows again";
    EXPECT_FALSE(token->IsArrowShown());
}

// The count runs 0, 1, 2, 1, 0 and 1 again, and the view has to be open exactly while it is above
// 0.
TEST_F(WorldMarkers, TheViewOpensWithTheFirstMarkerAndClosesWithTheLast) {
    EXPECT_FALSE(ViewOpen());
    GameObject& marker = MarkAt({0, 0, 10});
    EXPECT_EQ(Tokens().tokensCount(), 1) << "enabling registers the marker once";
    EXPECT_TRUE(ViewOpen());
    // A second scene object with a key of its own; a repeated key would be refused and the count
    // would stay at 1.
    GameObject& other = *Find<TutorialGameObjectsModel>().UnlockBoardToken();
    other.SetActive(true);
    EXPECT_EQ(Tokens().tokensCount(), 2);
    marker.SetActive(false);
    EXPECT_TRUE(ViewOpen()) << "one marker is left";
    other.SetActive(false);
    EXPECT_EQ(Tokens().tokensCount(), 0);
    EXPECT_FALSE(ViewOpen());
    marker.SetActive(true);
    EXPECT_TRUE(ViewOpen()) << "enabling again reopens it";
}

TEST_F(WorldMarkers, ARepaintingTargetFollowsItsObjectAndAStillOneKeepsWhereItWasShown) {
    GameObject& marker = MarkAt({0, 0, 10});
    TokenTarget& target = *marker.GetComponent<TokenTarget>();
    const Vector3 shownAt = marker.GetTransform().Position();
    // Moved after it was shown and without being switched off, so the model must still give the
    // old point.
    marker.GetTransform().SetPosition(shownAt + Vector3{0, 5, 0});
    engine.Step(2);
    EXPECT_EQ(Tokens().GetTokenPosition(target.tockenID()), shownAt);
    // The object is switched off and on after the flag is set, so it registers anew with it. The
    // move by 7 comes after that, so only following the object can bring the model to the new
    // point.
    target.repaint = true;
    marker.SetActive(false);
    marker.SetActive(true);
    marker.GetTransform().SetPosition(shownAt + Vector3{0, 7, 0});
    engine.Step(2);
    EXPECT_TRUE(Tokens().GetTokenPosition(target.tockenID()) == (shownAt + Vector3{0, 7, 0}));
}

TEST_F(WorldMarkers, ARepeatedKeyIsRefusedAndSaidAndAnUnknownKeyHasNoKind) {
    // Stands before the calls, so the message is already expected when the second registration
    // logs it.
    ExpectErrors expected{"Token Twice exist"};
    Tokens().ShowToken("Twice", 0, {1, 2, 3});
    Tokens().ShowToken("Twice", 0, {4, 5, 6});
    EXPECT_TRUE(Tokens().GetTokenPosition("Twice") == Vector3(1, 2, 3)) << "the first registration holds";
    // Asking about an unknown key throws, while hiding one below is quietly accepted and leaves
    // the count at 1 for "Twice".
    EXPECT_THROW((void)Tokens().GetTokenSprite("Nobody"), std::out_of_range);
    Tokens().HideToken("Nobody");
    EXPECT_EQ(Tokens().tokensCount(), 1);
}

TEST_F(WorldMarkers, MoreMarkersThanThePoolHoldsAreAllShown) {
    const Vector3 ahead = Eye().GetTransform().Position() + Eye().GetTransform().Forward() * 20.0f;
    // Shown first because it opens the view, which can be looked up only after that.
    Tokens().ShowToken("First", 0, ahead);
    auto* view = SceneManager::FindObjectOfType<TokensView>();
    ASSERT_NE(view, nullptr);
    // One pooled marker is already in use by "First", hence the 1 added to those still cached.
    // With 9 cached the pool is 10; the loop adds Marker1 to Marker12, 13 markers in all, and the
    // last is number pooled + 2.
    const int pooled = static_cast<int>(view->CachedCount()) + 1;
    for (int i = 1; i < pooled + 3; ++i) Tokens().ShowToken("Marker" + std::to_string(i), 0, ahead);
    EXPECT_EQ(view->ActiveTokens().size(), static_cast<std::size_t>(pooled + 3));
    engine.Step(1);
    TokenSingle* last = view->Find("Marker" + std::to_string(pooled + 2));
    ASSERT_NE(last, nullptr);
    // The last marker lies beyond the pool, so it had to be made on demand; being listed is not
    // enough, its object must be active too.
    EXPECT_TRUE(last->GetGameObject().ActiveSelf());
    Tokens().HideAll();
    EXPECT_FALSE(ViewOpen());
}
