/*
 * Times the tween, animator and layout work of a frame by calling those systems directly, without
 * stepping the whole engine. The setup builds a canvas, its tweened rows and the animators in an
 * empty scene, all before the timed loop. Each iteration then sets some triggers, ticks the tweens
 * and the animators, and refreshes the canvas last, after the tweens have changed it.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/Json.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Go leads from Idle to Busy; the way back has no condition, only the exit time. Only Busy's clip
// has a track, so the position keys are in play only for triggered animators.
const char* kGraph = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Power", "type": "Float"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "Loop"}, {"name": "Busy", "clip": "Move"}],
    "transitions": [
      {"from": "Idle", "to": "Busy", "conditions": [{"parameter": "Go", "mode": "If"}], "duration": 0.2},
      {"from": "Busy", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.2}]}],
  "clips": {
    "Loop": {"length": 1, "loop": true},
    "Move": {"length": 0.5, "tracks": [{"path": "", "property": "position",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 2, 3]}]}]}}
})";

// One frame of the canvas-side work: 500 tweens on canvas elements (two panels of
// 250 rows with layout groups) and 200 animators, then the canvas layout pass.
void BM_TweensAnimatorsAndLayoutFrame(benchmark::State& state) {
    EngineOptions options;
    options.dataRoot = FG_DATA_DIR;
    Engine engine(options);
    SceneManager::RegisterScene("Bench", Json{{"objects", Json::array()}});
    SceneManager::LoadScene("Bench");
    auto* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>(), nullptr);
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < 2; ++p) {
        auto* panel = GameObject::Create("Panel", std::make_unique<RectTransform>(), &canvas->GetTransform());
        panel->AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
        for (int i = 0; i < 250; ++i) {
            auto* row = GameObject::Create("Row", std::make_unique<RectTransform>(), &panel->GetTransform());
            row->AddComponent<Image>();
            auto& rect = static_cast<RectTransform&>(row->GetTransform());
            // Durations run from 0.5 s for row 0 to 0.749 s for row 249, so the rows of a panel
            // drift out of step instead of all turning on the same frame.
            Tweens::Scale(rect, 1.2f, 0.5f + 0.001f * static_cast<float>(i))->SetLoops(-1, LoopType::Yoyo);
        }
    }
    // Registered before the animators below ask for it by name, and parsed once, outside the
    // timing.
    AnimatorLibrary::Current().RegisterController("Bench", Json::parse(kGraph));
    std::vector<Animator*> animators;
    for (int i = 0; i < 200; ++i) {
        auto* object = GameObject::Create("Animated");
        auto* animator = object->AddComponent<Animator>();
        animator->SetController("Bench");
        animators.push_back(animator);
    }
    // Selects the ten animators to trigger: frame 0 takes 0 to 9, frame 19 takes 190 to 199, and
    // frame 20 starts again at 0.
    int frame = 0;
    for (auto _ : state) {
        // A few animators get a trigger every frame, as game code would.
        for (int i = 0; i < 10; ++i) animators[static_cast<std::size_t>((frame * 10 + i) % 200)]->SetTrigger("Go");
        ++frame;
        TweenManager::Current().Tick(1.0f / 60, 1.0f / 60);
        for (Animator* animator : animators) animator->Tick(1.0f / 60);
        UiSystem::Current().Refresh();
    }
    // Read after the loop, so it shows how many tweens were still active at the end.
    state.counters["tweens"] = TweenManager::Current().ActiveCount();
}
BENCHMARK(BM_TweensAnimatorsAndLayoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
