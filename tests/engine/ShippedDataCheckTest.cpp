// The start's reading of every shipped file: the shipped data reads whole, and each kind of
// broken file is named with the place in it, all of them in one pass.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ShippedDataCheck.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A copy of the shipped data to break, removed when the value dies.
class DataCopy {
public:
    // The process id in the name keeps test runs side by side out of each other's folder. Anything
    // left there by an earlier process with the same id is removed before copying.
    DataCopy() : _root(std::filesystem::temp_directory_path() / ("shipped-check-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_root);
        std::filesystem::copy(FG_DATA_DIR, _root, std::filesystem::copy_options::recursive);
    }
    ~DataCopy() { std::filesystem::remove_all(_root); }
    const std::filesystem::path& Root() const { return _root; }
    // The stream is a temporary, so the file is closed and complete when the call returns. It
    // makes no folders: the path's folder must exist already.
    void Write(const std::string& relative, const std::string& text) const { std::ofstream(_root / relative) << text; }

private:
    std::filesystem::path _root;
};

// True only if one single line holds all the texts. Searching the joined text instead would accept
// a file name from one problem and a path from another.
bool AnyHolds(const std::vector<std::string>& lines, std::initializer_list<const char*> texts) {
    for (const auto& line : lines) {
        bool all = true;
        for (const char* text : texts) all = all && line.find(text) != std::string::npos;
        if (all) return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The executable's own behaviour in the main scene, not linked into the tests: a stand-in with its field.
class SceneAnnouncerStandIn : public Behaviour {
public:
    std::string _message;
    FIELDS(SceneAnnouncerStandIn, _message)
};

}  // namespace

// Registered under the name the scene data uses; without it the main scene's component would be
// reported as an unknown type and the shipped data would not read whole.
REGISTER_COMPONENT_AS(SceneAnnouncerStandIn, "SceneAnnouncer")

TEST(ShippedDataCheck, TheShippedDataReadsWhole) {
    TestEngine engine;
    const auto problems = ShippedDataCheck::Run();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(ShippedDataCheck, NamesEveryBrokenFileAndThePlaceInIt) {
    // Declared before the engine, so it is destroyed after it and the folder stays in place as
    // long as the engine may read from it.
    DataCopy data;
    // The template has itself as a child, so following the children would have no end; the check
    // has to notice the loop.
    data.Write("templates/Booster_pistol.json", R"({"object": {"name": "Loop", "children": [{"template": "Booster_pistol"}]}})");
    data.Write("templates/fish/Fish_Fish3.json", R"({"object": {"name": "Fish", "components": [{"type": "Transform2"}]}})");
    data.Write("templates/views/Dot.json", R"({"object": {"name": "Dot", "layer": "seven"}})");
    data.Write("sprites/Icons.json", R"({"texture": "sprites/Icons.png", "sprites": [{"name": "coin", "rect": [0, 0, -16, 16]}]})");
    Json rod = Json::parse(std::ifstream(data.Root() / "animators/FPRod.json"));
    // Still a valid JSON number, so the fault lies in its size and not in its type. The rest of
    // the file is kept as shipped.
    rod["layers"][0]["states"][0]["speed"] = 1e30;
    data.Write("animators/FPRod.json", rod.dump());
    // A missing file has no content to point into, so the problem is expected to name the file
    // that needs it, FishingInit.json, as well.
    std::filesystem::remove(data.Root() / "animators/CastButton.json");
    // Write does not create folders, so the one for the stray mesh is made sure of here.
    std::filesystem::create_directories(data.Root() / "meshes/props");
    // One vertex only, so 0 is the sole valid index; the 9 stands third, which gives the path
    // /triangles/2.
    data.Write("meshes/props/Stray.json", R"({"vertices": [[0, 0, 0, 0, 1, 0, 1, 1, 1]], "triangles": [0, 0, 9]})");
    TestEngine::Options options;
    options.dataRoot = data.Root();
    // Built after all the files have been changed, so it starts on the altered copy.
    TestEngine engine(options);
    // A single run has to report all the faults: stopping at the first would fail the checks that
    // follow.
    const auto problems = ShippedDataCheck::Run();
    const std::string all = Joined(problems);
    EXPECT_TRUE(AnyHolds(problems, {"Booster_pistol.json", "places itself"})) << all;
    EXPECT_TRUE(AnyHolds(problems, {"Fish_Fish3.json", "/object/components/0/type", "Transform2"})) << all;
    EXPECT_TRUE(AnyHolds(problems, {"Dot.json", "/object/layer"})) << all;
    EXPECT_TRUE(AnyHolds(problems, {"Icons.json", "/sprites/0/rect"})) << all;
    EXPECT_TRUE(AnyHolds(problems, {"FPRod.json", "/layers/0/states/0/speed"})) << all;
    EXPECT_TRUE(AnyHolds(problems, {"Mesh props/Stray not loaded", "Stray.json", "/triangles/2", "vertex index 9"}))
        << "a mesh no template names yet is read too: " << all;
    EXPECT_TRUE(AnyHolds(problems, {"FishingInit.json", "CastButton.json", "file not found"}))
        << "a view whose animator file is gone is named with the file it needs: " << all;
}
