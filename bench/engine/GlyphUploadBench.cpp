// A text showing 50 characters the atlas has not baked yet, in the running main scene
// (offscreen, 1280x720): one frame each, every frame 50 new ones (16 frames use up the
// ranges). Its floor, in the same run: BM_GlyphsBakedBefore, the same frame with 50
// characters the atlas already holds. The aim: new glyphs cost at most 1 ms more than the floor.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/ui/Text.h"
#include "engine/window/GameWindow.h"

using namespace engine;

namespace {

// Characters of the shipped font that no shipped text uses: Latin Extended-B, IPA, Greek
// Extended, mathematical operators, box drawing and geometric shapes.
std::vector<char32_t> UnusedCharacters() {
    // Both ends of each range are included, which gives 208 + 96 + 255 + 256 + 128 + 96 = 1039
    // entries: 20 full batches of 50. The ranges do not overlap, so no character comes up twice
    // and a later batch never asks for one that an earlier batch had baked.
    std::vector<char32_t> codepoints;
    for (auto [first, last] : {std::pair<char32_t, char32_t>{0x180, 0x24F}, {0x250, 0x2AF}, {0x1F00, 0x1FFE},
                               {0x2200, 0x22FF}, {0x2500, 0x257F}, {0x25A0, 0x25FF}})
        for (char32_t c = first; c <= last; ++c) codepoints.push_back(c);
    return codepoints;
}

// Encodes up to count characters starting at from, and returns a shorter string if the list ends
// first. Three bytes are the longest form written, so codepoints must stay below 0x10000; the list
// above ends at 0x25FF.
std::string Utf8(const std::vector<char32_t>& codepoints, std::size_t from, std::size_t count) {
    std::string text;
    for (std::size_t i = from; i < from + count && i < codepoints.size(); ++i) {
        const char32_t c = codepoints[i];
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 + 6 bits: 0x24F becomes C9 8F.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes carry 4 + 6 + 6 bits: 0x2200 becomes E2 88 80.
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// range(0): 1 shows new characters every frame, 0 the same baked ones.
void GlyphFrames(benchmark::State& state, bool fresh) {
    // The last argument 0 keeps a driver already set in the environment. Both must be set before
    // the window opens, since SDL reads them when it starts up.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The process id keeps two runs at the same time out of each other's directory.
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("fishing-game-glyph-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    EngineOptions options;
    options.dataRoot = FG_DATA_DIR;
    options.persistentDataPath = saves;
    options.headless = false;
    Engine engine(options);
    GameWindow window;
    std::string error;
    if (!window.Open(WindowSettings{}, error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Json scene = bench::ReturningPlayersMainScene();
    for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
    // The canvas is added as one more root object, so the label's path below starts at
    // /BenchCanvas.
    scene["objects"].push_back(Json::parse(R"({"name": "BenchCanvas", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}], "children": [{"name": "Label", "transform": {"type": "RectTransform",
        "_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0, 0], "_anchoredPosition": [20, 300],
        "_sizeDelta": [1240, 120]}, "components": [{"type": "Text", "_text": "", "_fontSize": 28}]}]})"));
    SceneManager::RegisterScene("BenchGlyphScene", scene);
    SceneManager::LoadScene("BenchGlyphScene");
    GameObject* label = SceneManager::GetSceneByName("BenchGlyphScene")->Find("/BenchCanvas/Label");
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) {
        state.SkipWithError("no label in the scene");
        return;
    }
    const std::vector<char32_t> unused = UnusedCharacters();
    const std::string baked = "The quick brown fox jumps over the lazy dog 0123";
    // glFinish waits until the GPU is done, so uploads and drawing fall inside the time taken
    // around this call and do not spill into the next frame.
    auto frame = [&] {
        window.PumpEvents();
        engine.Step(1.0f / 120.0f);
        window.Render();
        window.Present();
        glFinish();
    };
    text->SetText(baked);
    // Unmeasured frames: they get the baked text's characters into the atlas and the scene past
    // its first frames.
    for (int i = 0; i < 5; ++i) frame();
    std::vector<double> milliseconds;
    std::size_t next = 0;
    for (auto _ : state) {
        if (fresh) {
            // Checked before the text is built, so a short batch is never measured.
            if (next + 50 > unused.size()) {
                state.SkipWithError("out of unused characters");
                break;
            }
            text->SetText(Utf8(unused, next, 50));
            next += 50;
        } else {
            // The text changes every frame here too, but brings no new character: "Th" is cut off
            // and "ab" added, both letters already in the sentence, and the length stays 48. The
            // altered form comes first, as the warm-up showed the plain one.
            text->SetText(next++ % 2 ? baked : baked.substr(2) + "ab");
        }
        // The clock starts after SetText, so the counters below cover the frame alone, while the
        // library's own time includes the text change.
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) {
        // With 16 sorted samples these are index 8 for the median and index 14 for p90.
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
        state.counters["max_ms"] = milliseconds.back();
    }
    engine.Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);
}

void BM_GlyphsBakedBefore(benchmark::State& state) { GlyphFrames(state, false); }
void BM_GlyphsNewInAFrame(benchmark::State& state) { GlyphFrames(state, true); }

}  // namespace

// The count is fixed because fresh characters run out: 16 frames take 800 of the 1039, while a
// 21st frame would end in the skip.
BENCHMARK(BM_GlyphsBakedBefore)->Unit(benchmark::kMillisecond)->Iterations(16);
BENCHMARK(BM_GlyphsNewInAFrame)->Unit(benchmark::kMillisecond)->Iterations(16);
