/*
 * Holds a table of single faults in the shipped data, and the means to lay one out on disk and
 * recognise its report. Each case carries a function from a file's text to its damaged text.
 * WriteHostileData copies the whole data folder, then applies that function to one file of the
 * copy. SomeLineHolds can then compare a run's output with the texts the case expects. The damage
 * is computed from the current shipped files, so a case depends on the keys it edits being there.
 */
#include "tests/app/HostileShippedData.h"

#include <sstream>

#include "engine/serialization/Json.h"
#include "tests/app/GameProcess.h"

namespace app_test {
namespace {

using Edit = std::function<void(engine::Json&)>;

// Wraps an edit of the parsed document as a damage function from text to text. The edit is
// captured by value because the returned function outlives this call. The result always holds a
// text, so cases that remove a file use a lambda of their own.
std::function<std::optional<std::string>(const std::string&)> EditJson(Edit edit) {
    return [edit](const std::string& text) -> std::optional<std::string> {
        engine::Json document = engine::Json::parse(text);
        edit(document);
        return document.dump(1);
    };
}

// Keeps the first half of the bytes, rounded down: 101 bytes leave 50. A JSON object cut this way
// loses its closing brace and no longer parses.
std::optional<std::string> Torn(const std::string& text) { return text.substr(0, text.size() / 2); }

// The first component of a type anywhere under an object.
engine::Json* FindComponent(engine::Json& object, const std::string& type) {
    // An object's own components come before its children, and each child is searched to its full
    // depth before the next. The pointer leads into the document itself, so writing through it
    // changes what EditJson dumps.
    if (object.contains("components"))
        for (auto& component : object["components"])
            if (component.value("type", "") == type) return &component;
    if (object.contains("children"))
        for (auto& child : object["children"])
            if (engine::Json* found = FindComponent(child, type)) return found;
    return nullptr;
}

// Throws instead of returning null, so a case whose component has left the scene fails loudly
// rather than leaving the file undamaged.
engine::Json& SceneComponent(engine::Json& scene, const std::string& type) {
    for (auto& object : scene["objects"])
        if (engine::Json* found = FindComponent(object, type)) return *found;
    throw std::runtime_error("the scene has no " + type);
}

engine::Json& FirstTerrainShape(engine::Json& islands) {
    engine::Json* terrain = FindComponent(islands["object"], "Terrain");
    if (!terrain) throw std::runtime_error("the islands have no terrain");
    return (*terrain)["_shape"];
}

}  // namespace

const std::vector<HostileShippedFile>& HostileShippedFiles() {
    // Built once, on the first call; the returned reference stays valid for later callers.
    static const std::vector<HostileShippedFile> files{
        {"a template placed only in a pull that places itself", "templates/Booster_pistol.json",
         [](const std::string&) -> std::optional<std::string> {
             // The shipped text is ignored: the replacement is a template whose only child is the
             // template itself, so expanding it would never end.
             return R"({ "object": { "name": "Loop", "children": [ { "template": "Booster_pistol" } ] } })";
         },
         {"Booster_pistol.json", "places itself"}},
        {"a torn pick-up template", "templates/collectables/Coin.json", Torn, {"Coin.json"}},
        {"an unknown component in a fish template", "templates/fish/Fish_Fish7.json",
         EditJson([](engine::Json& d) { d["object"]["components"].push_back({{"type", "NoSuchComponent"}}); }),
         {"Fish_Fish7.json", "/object/components/", "NoSuchComponent"}},
        {"a fish model's triangle past its last vertex", "meshes/fish/Fish5.json",
         EditJson([](engine::Json& d) { d["triangles"][0] = 100000; }), {"Fish5.json", "/triangles/0", "vertex index 100000"}},
        {"a fish model gone", "meshes/fish/Secret_fish2.json",
         [](const std::string&) -> std::optional<std::string> { return std::nullopt; },
         {"Fish_Secret_fish2.json", "/_mesh", "Secret_fish2.json", "file not found"}},
        {"a value of the wrong type in a view template", "templates/views/LootBox.json",
         EditJson([](engine::Json& d) { d["object"]["active"] = "yes"; }), {"LootBox.json", "/object/active"}},
        {"a torn animator of the rod", "animators/FPRod.json", Torn, {"FPRod.json"}},
        {"the rod's animator missing", "animators/FPRod.json",
         [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, {"FPRod.json"}},
        {"a looping clip of a microsecond", "animators/FPTool.json",
         EditJson([](engine::Json& d) {
             // At a millionth of a second, one frame of 1/60 second would span about 16,667 loops,
             // with the event at time 0 due in each.
             d["clips"]["Idle"]["length"] = 1e-6;
             d["clips"]["Idle"]["events"] = engine::Json::parse(R"([{"time": 0, "function": "Nothing"}])");
         }),
         {"FPTool.json", "/clips/Idle/length"}},
        {"a state speed of 1e30", "animators/CastButton.json",
         EditJson([](engine::Json& d) { d["layers"][0]["states"][0]["speed"] = 1e30; }),
         {"CastButton.json", "/layers/0/states/0/speed"}},
        {"a torn sprite sheet", "sprites/Icons.json", Torn, {"Icons.json"}},
        {"a sprite whose rect is a word", "sprites/Cursors.json",
         EditJson([](engine::Json& d) { d["sprites"][0]["rect"] = "wide"; }), {"Cursors.json", "/sprites/0/rect"}},
        {"an empty list of footstep sounds", "scenes/GameScene.json",
         EditJson([](engine::Json& d) { SceneComponent(d, "FootstepPlayer")["_groundStepIds"] = engine::Json::array(); }),
         {"GameScene.json", "/components/", "_groundStepIds"}},
        {"an island top of 3e38 under a hill as high", "templates/islands/Islands.json",
         EditJson([](engine::Json& d) {
             // Each number alone fits a 32-bit float, whose limit is about 3.4e38, but top and
             // hill add up to 6e38 and do not.
             engine::Json& shape = FirstTerrainShape(d);
             shape["top"] = 3e38;
             shape["hills"][0]["height"] = 3e38;
         }),
         {"Islands.json", "_shape"}},
        {"an island a hundred thousand kilometres high", "templates/islands/Islands.json",
         EditJson([](engine::Json& d) { FirstTerrainShape(d)["top"] = 1e8; }), {"Islands.json", "_shape"}},
        {"the rod in every tool slot", "assets/PlayerWeapons.json",
         EditJson([](engine::Json& d) {
             // The slot must be taken by reference, or only a copy would change. The expected
             // texts point at entry 1, not entry 0.
             for (auto& slot : d["_templates"]) slot = "player/FP_Rod";
         }),
         {"PlayerWeapons.json", "/_templates/1", "FPTool"}},
        {"a tutorial fish named by a text id the fish data does not use", "scenes/GameScene.json",
         EditJson([](engine::Json& d) { SceneComponent(d, "TutorialGameObjectsModel")["tutorialFishId"] = "fish0_dovra"; }),
         {"GameScene.json", "tutorialFishId"}},
    };
    return files;
}

void WriteHostileData(const HostileShippedFile& hostile, const std::filesystem::path& to) {
    CopyShippedData(to);
    const auto file = to / hostile.file;
    // The text comes from the fresh copy, so the shipped folder is left alone, and copying first
    // also undoes an earlier case's damage to the same folder. An empty result means removal,
    // which differs from a result holding an empty text.
    const auto damaged = hostile.damage(ReadText(file));
    if (damaged) WriteText(file, *damaged);
    else std::filesystem::remove(file);
}

bool SomeLineHolds(const std::string& output, const std::vector<std::string>& texts) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Starts afresh for each line, so texts spread over two lines do not count as a match.
        // With no texts the first line matches, while an empty output has no line and gives false.
        bool all = true;
        for (const auto& text : texts) all = all && line.find(text) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace app_test
