#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A canvas of 2,000 elements: 40 panels of 49 cells, one cell icon in seven.
struct BigCanvas {
    Engine engine{[] {
        EngineOptions options;
        options.dataRoot = FG_DATA_DIR;
        return options;
    }()};
    BigCanvas() {
        SceneManager::RegisterScene("Bench", Json{{"objects", Json::array()}});
        SceneManager::LoadScene("Bench");
        auto* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>(), nullptr);
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        int count = 1;
        for (int p = 0; p < 40; ++p) {
            auto* panel = Make("Panel", canvas, (p % 8) * 240.0f, (p / 8) * 216.0f, 240, 216);
            if (p % 5 == 0) panel->AddComponent<CanvasGroup>();
            ++count;
            for (int c = 0; c < 49 && count < 2000; ++c, ++count) {
                auto* cell = Make("Cell", panel, (c % 7) * 34.0f, (c / 7) * 30.0f, 32, 28);
                if (c % 7 == 0 && count + 1 < 2000) {
                    Make("Icon", cell, 2, 2, 10, 10)->GetComponent<Image>()->SetRaycastTarget(false);
                    ++count;
                }
            }
        }
        UiSystem::Current().Rebuild();
    }
    static GameObject* Make(const char* name, GameObject* parent, float x, float y, float w, float h) {
        auto* object = GameObject::Create(name, std::make_unique<RectTransform>(), &parent->GetTransform());
        auto& rect = static_cast<RectTransform&>(object->GetTransform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x, y});
        object->AddComponent<Image>();
        return object;
    }
};

// The test against the drawn list: the cost of one pointer event once the frame's list exists.
void BM_UiHitTest2000(benchmark::State& state) {
    BigCanvas canvas;
    auto& ui = UiSystem::Current();
    benchmark::DoNotOptimize(ui.DrawList().size());
    float x = 0;
    for (auto _ : state) {
        x = x > 1900 ? 0 : x + 37;
        benchmark::DoNotOptimize(ui.HitTest({x, 5}));  // low rows sit at the start of the list: the worst case
    }
}
BENCHMARK(BM_UiHitTest2000);

// Building the frame's draw list (layout sync, groups, sorting) and one test: once a frame, before the first pointer event.
void BM_UiDrawListBuild2000(benchmark::State& state) {
    BigCanvas canvas;
    float x = 0;
    for (auto _ : state) {
        x = x > 1900 ? 0 : x + 37;
        benchmark::DoNotOptimize(EventSystem::Current().RaycastTop({x, 5}));
    }
}
BENCHMARK(BM_UiDrawListBuild2000);

}  // namespace
