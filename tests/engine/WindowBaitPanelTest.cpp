// The bait panel in the game's own window, drawn offscreen: folded at the start, a click on the
// baits button slides its strip in, and each piece is drawn where the panel's template lays it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"
#include "tests/support/ReturningPlayerSave.h"

using namespace engine;

namespace {

constexpr int Width = 640, Height = 360;

std::filesystem::path GameExecutable() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "fishing-game";
}

int RunGame(const std::filesystem::path& folder, const std::string& arguments) {
    // No advert to give: the pearl cell button shows, not the video one.
    std::filesystem::create_directories(folder / "save");
    std::ofstream(folder / "save" / "ads-service.json") << "{\"fill\": false}";
    testsupport::WriteReturningPlayerSave(folder / "save");  // not about the first session
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" "
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + GameExecutable().string() +
                                "' --width " + std::to_string(Width) + " --height " + std::to_string(Height) +
                                " --seed 1 --data-dir '" + (folder / "save").string() + "' " + arguments + " > '" +
                                (folder / "log.txt").string() + "' 2>&1";
    return std::system(command.c_str());
}

// Keeps only what lays out and draws, every object switched on, so each piece has its place.
void KeepLayoutOnly(Json& object) {
    Json components = Json::array();
    for (const Json& component : object.value("components", Json::array()))
        for (const char* type : {"Image", "Text"})
            if (component["type"] == type) components.push_back(component);
    object["components"] = components;
    object["active"] = true;
    if (object.contains("children"))
        for (Json& child : object["children"]) KeepLayoutOnly(child);
}

// Where the pieces of the panel land on the window, unfolded: the template laid out on a canvas
// scaled as the game's is.
struct PanelLayout {
    Rect button, defaultCell, addCell;
};

PanelLayout LayOut() {
    Json panel = Assets::LoadJson("templates/views/InventoryBites.json")["object"];
    KeepLayoutOnly(panel);
    Json canvas = {{"name", "Canvas"},
                   {"transform", {{"type", "RectTransform"}}},
                   {"components", Json::array({Json{{"type", "Canvas"}},
                                               Json{{"type", "CanvasScaler"},
                                                    {"_referenceResolution", {1920, 1080}},
                                                    {"_matchWidthOrHeight", 1}}})},
                   {"children", Json::array({panel})}};
    SceneManager::RegisterScene("BaitPanelLayout", Json{{"objects", Json::array({canvas})}});
    SceneManager::LoadScene("BaitPanelLayout");
    Engine::Current().Step(0.016f);
    auto rectOf = [](const std::string& path) {
        GameObject* element = EventSystem::FindByPath("/Canvas/InventoryBites/" + path);
        if (!element) {
            ADD_FAILURE() << "no " << path;
            return Rect{};
        }
        return dynamic_cast<RectTransform&>(element->GetTransform()).WorldRect();
    };
    return {rectOf("BaitsButton"), rectOf("Viewport/Slide/DefaultCell"), rectOf("Viewport/Slide/AddCell")};
}

}  // namespace

TEST(WindowBaitPanel, AClickOnTheBaitsButtonSlidesTheStripInWhereItsTemplatePutsIt) {
    ASSERT_TRUE(std::filesystem::exists(GameExecutable())) << GameExecutable();
    EngineOptions options;
    options.screenWidth = Width;
    options.screenHeight = Height;
    options.dataRoot = FG_DATA_DIR;
    Engine layout(options);
    const PanelLayout at = LayOut();
    ASSERT_GT(at.button.width, 0);
    ASSERT_GT(at.addCell.width, 0);

    const auto folder = std::filesystem::temp_directory_path() / ("fishing-game-baits-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const Vector2 press = at.button.Center();
    {
        std::ofstream script(folder / "unfold.json");
        script << "[{\"time\": 1.5, \"type\": \"down\", \"x\": " << press.x << ", \"y\": " << press.y << "},"
               << " {\"time\": 1.55, \"type\": \"up\", \"x\": " << press.x << ", \"y\": " << press.y << "}]";
    }
    ASSERT_EQ(RunGame(folder, "--frames 80 --fixed-dt 0.02 --screenshot '" + (folder / "folded.png").string() + "'"), 0);
    ASSERT_EQ(RunGame(folder, "--frames 150 --fixed-dt 0.02 --input '" + (folder / "unfold.json").string() +
                                  "' --screenshot '" + (folder / "unfolded.png").string() + "'"),
              0);
    const TestImage folded = LoadTestPng(folder / "folded.png");
    const TestImage unfolded = LoadTestPng(folder / "unfolded.png");
    ASSERT_EQ(unfolded.width, Width);

    const auto buttonColour = Bytes(0.12f, 0.19f, 0.26f);
    const auto addColour = Bytes(0.35f, 0.4f, 0.9f);
    const auto outlineColour = Bytes(1, 0.85f, 0.25f);  // the no-bait cell is the choice at the start
    const Vector2 addAt{at.addCell.x + 3, at.addCell.y + 3};  // a corner, clear of the label
    const Vector2 outlineAt{at.defaultCell.x + 1, at.defaultCell.Center().y};  // the 8-unit frame
    // The button's edge: its middle holds the bait icon.
    // Nearly opaque: the sky shows through a little.
    EXPECT_TRUE(Near(folded.At(at.button.x + 3, at.button.y + 3), buttonColour, 24)) << "the baits button is always there";
    EXPECT_FALSE(Near(folded.At(addAt.x, addAt.y), addColour)) << "folded, the strip is out of sight";
    EXPECT_FALSE(Near(folded.At(outlineAt.x, outlineAt.y), outlineColour));
    EXPECT_TRUE(Near(unfolded.At(addAt.x, addAt.y), addColour)) << "unfolded, the pearl button shows";
    EXPECT_TRUE(Near(unfolded.At(outlineAt.x, outlineAt.y), outlineColour)) << "and the no-bait cell, outlined";

    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
