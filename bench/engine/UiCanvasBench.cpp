#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A canvas of `count` elements: panels of 49 cells, one cell icon in seven.
struct BigCanvas {
    Engine engine{[] {
        EngineOptions options;
        options.dataRoot = FG_DATA_DIR;
        return options;
    }()};
    std::vector<GameObject*> cells;
    explicit BigCanvas(int elements) {
        SceneManager::RegisterScene("Bench", Json{{"objects", Json::array()}});
        SceneManager::LoadScene("Bench");
        auto* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>(), nullptr);
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        int count = 1;
        for (int p = 0; count < elements; ++p) {
            auto* panel = Make("Panel", canvas, (p % 8) * 240.0f, (p / 8 % 5) * 216.0f, 240, 216);
            if (p % 5 == 0) panel->AddComponent<CanvasGroup>();
            ++count;
            for (int c = 0; c < 49 && count < elements; ++c, ++count) {
                auto* cell = Make("Cell", panel, (c % 7) * 34.0f, (c / 7) * 30.0f, 32, 28);
                cells.push_back(cell);
                if (c % 7 == 0 && count + 1 < elements) {
                    Make("Icon", cell, 2, 2, 10, 10)->GetComponent<Image>()->SetRaycastTarget(false);
                    ++count;
                }
            }
        }
        engine.Step(0.016f);
        UiSystem::Current().DrawList();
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

void CanvasSizes(benchmark::internal::Benchmark* bench) {
    for (int size : {1000, 2000, 10000, 100000}) bench->Arg(size);
}

// The floor of the frame benchmarks below: a frame of the same engine with no canvas.
void BM_FrameWithoutCanvas(benchmark::State& state) {
    BigCanvas canvas(1);
    for (auto _ : state) canvas.engine.Step(0.016f);
}
BENCHMARK(BM_FrameWithoutCanvas)->Unit(benchmark::kMicrosecond);

// A whole frame over a canvas where nothing changes, and the renderer's call for the list.
void BM_UiIdleFrame(benchmark::State& state) {
    BigCanvas canvas(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        canvas.engine.Step(0.016f);
        benchmark::DoNotOptimize(UiSystem::Current().DrawList().size());
    }
    state.counters["rebuilds"] = static_cast<double>(UiSystem::Current().RebuildCount());
}
BENCHMARK(BM_UiIdleFrame)->Apply(CanvasSizes)->Unit(benchmark::kMicrosecond);

// What the canvas did over the run: objects its subtree walks visited per frame, whole builds.
struct CanvasWork {
    UiSystem& ui = UiSystem::Current();
    std::uint64_t walked = ui.SplicedObjectCount();
    std::uint64_t rebuilds = ui.RebuildCount();
    void Report(benchmark::State& state) const {
        state.counters["walked/frame"] = benchmark::Counter(static_cast<double>(ui.SplicedObjectCount() - walked),
                                                            benchmark::Counter::kAvgIterations);
        state.counters["rebuilds"] = static_cast<double>(ui.RebuildCount() - rebuilds);
    }
};

// One cell moves each frame: its subtree is walked again and its entries replaced in place.
void BM_UiOneElementMovedFrame(benchmark::State& state) {
    BigCanvas canvas(static_cast<int>(state.range(0)));
    auto& cell = static_cast<RectTransform&>(canvas.cells[canvas.cells.size() / 2]->GetTransform());
    const CanvasWork work;
    float x = 0;
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 1;
        cell.SetAnchoredPosition({x, 0});
        canvas.engine.Step(0.016f);
        benchmark::DoNotOptimize(UiSystem::Current().DrawList().size());
    }
    work.Report(state);
}
BENCHMARK(BM_UiOneElementMovedFrame)->Apply(CanvasSizes)->Unit(benchmark::kMicrosecond);

// One cell hidden and shown in turn: its entries leave the list and come back, so the
// entries after it move along.
void BM_UiOneElementToggledFrame(benchmark::State& state) {
    BigCanvas canvas(static_cast<int>(state.range(0)));
    GameObject* cell = canvas.cells[canvas.cells.size() / 2];
    const CanvasWork work;
    for (auto _ : state) {
        cell->SetActive(!cell->ActiveSelf());
        canvas.engine.Step(0.016f);
        benchmark::DoNotOptimize(UiSystem::Current().DrawList().size());
    }
    work.Report(state);
}
BENCHMARK(BM_UiOneElementToggledFrame)->Apply(CanvasSizes)->Unit(benchmark::kMicrosecond);

// Building the draw list from scratch (layout sync, groups, sorting): what every frame paid before
// the canvas tracked its changes, and what a change of a canvas's own settings costs now.
void BM_UiDrawListBuild(benchmark::State& state) {
    BigCanvas canvas(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UiSystem::Current().Rebuild();
        benchmark::DoNotOptimize(UiSystem::Current().DrawList().size());
    }
}
BENCHMARK(BM_UiDrawListBuild)->Apply(CanvasSizes)->Unit(benchmark::kMicrosecond);

// The test against the current list: the cost of one pointer event once the list exists.
void BM_UiHitTest(benchmark::State& state) {
    BigCanvas canvas(static_cast<int>(state.range(0)));
    auto& ui = UiSystem::Current();
    float x = 0;
    for (auto _ : state) {
        x = x > 1900 ? 0 : x + 37;
        benchmark::DoNotOptimize(ui.HitTest({x, 5}));  // low rows sit at the start of the list: the worst case
    }
}
BENCHMARK(BM_UiHitTest)->Apply(CanvasSizes);

// A code query of what lies under a point (RaycastTop) on an unchanged canvas: the current list serves it.
void BM_UiRaycastTopQuery(benchmark::State& state) {
    BigCanvas canvas(static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        x = x > 1900 ? 0 : x + 37;
        benchmark::DoNotOptimize(EventSystem::Current().RaycastTop({x, 5}));
    }
}
BENCHMARK(BM_UiRaycastTopQuery)->Apply(CanvasSizes);

}  // namespace
