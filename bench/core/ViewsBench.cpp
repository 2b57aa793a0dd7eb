// Show then Hide of a pooled view with its controller: the cost every screen pays each time
// it opens and closes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "core/injection/InjectionSystem.h"
#include "core/views/ViewBase.h"
#include "core/views/ViewControllerBase.h"
#include "core/views/ViewsSystem.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"

using namespace game;

namespace {

class ViewsBenchView : public ViewBase {};
// The callbacks are almost empty, leaving the views system's own work as what is measured.
class ViewsBenchController : public ViewControllerBase<ViewsBenchView> {
protected:
    void Show() override { ++shows; }
    void Hide() override {}
    int shows = 0;
};
// The names registered here have to match the strings in the mapper's row and the type in the
// template file, since those refer to the classes by name.
REGISTER_COMPONENT(ViewsBenchView)
REGISTER_COMPONENT(ViewsBenchController)

class ViewsBenchMapper : public ViewsMapper {
public:
    // Answers for one id and leaves the others to the base class. The row is static because the
    // caller gets a pointer to it, which has to outlive the call.
    const ViewConfigData* Row(ViewConfigID id) const override {
        static const ViewConfigData row(ViewConfigID::FishInfoConfig, ViewID::FishInfo, "ViewsBenchView",
                                        "ViewsBenchController", LayerID::Window);
        return id == ViewConfigID::FishInfoConfig ? &row : ViewsMapper::Row(id);
    }
};

// Builds a minimal data folder holding just the template of the one view shown. The process id in
// its name keeps runs at the same time apart.
std::filesystem::path BenchDataRoot() {
    const auto root = std::filesystem::temp_directory_path() / ("fishing-game-views-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates" / "views");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before an engine reads it.
    std::ofstream(root / "templates" / "views" / "FishInfo.json")
        << R"({ "object": { "name": "FishInfo", "components": [ { "type": "ViewsBenchView" } ] } })";
    return root;
}

void BM_ViewsShowHidePooledViewWithController(benchmark::State& state) {
    const auto root = BenchDataRoot();
    EngineOptions options;
    options.dataRoot = root;
    // Saves go inside the same folder, so the single removal at the end clears both.
    options.persistentDataPath = root / "save";
    Engine engine(options);
    auto* canvas = GameObject::Create("Canvas");
    auto* systems = GameObject::Create("Views");
    auto* injection = systems->AddComponent<InjectionSystem>();
    auto* provider = systems->AddComponent<ViewsProvider>();
    auto* layers = systems->AddComponent<LayersProvider>();
    auto* mapper = systems->AddComponent<ViewsBenchMapper>();
    // Each layer except None gets an object of its own under the canvas, added in the order of the
    // enum.
    for (LayerID id : EnumsHelper::GetValues<LayerID>()) {
        if (id == LayerID::None) continue;
        auto* layer = GameObject::Create(std::string(EnumName(id)), &canvas->GetTransform());
        layers->Data().push_back(Handle<Transform>(&layer->GetTransform()));
    }
    auto* views = systems->AddComponent<ViewsSystem>();
    views->SetReferences(provider, layers, injection, nullptr);
    views->SetViewsMapper(mapper);
    int ends = 0;
    views->OnEndHide().AddListener(ViewConfigID::FishInfoConfig, UniqueCallback<>([&] { ++ends; }));
    // Built once and run for a frame (its Start is done), pooled from here on.
    IView* first = views->Show(ViewConfigID::FishInfoConfig);
    // The first Show and this frame stay outside the loop, so the timed rounds do not pay for
    // building the view or for its Start.
    engine.Step(1.0f / 60.0f);
    views->Hide(first);
    for (auto _ : state) {
        IView* view = views->Show(ViewConfigID::FishInfoConfig);
        views->Hide(view);
        benchmark::DoNotOptimize(view);
    }
    // The extra one is the Hide before the loop: after 1000 iterations the listener must have
    // counted 1001 ends. More than one created controller would mean that construction was being
    // timed.
    if (views->CreatedControllerCount() != 1 || ends != static_cast<int>(state.iterations()) + 1)
        state.SkipWithError("the pooled view or controller was not reused");
    // With an error_code a failed removal does not throw, so it cannot spoil a finished
    // measurement.
    std::error_code error;
    std::filesystem::remove_all(root, error);
}
BENCHMARK(BM_ViewsShowHidePooledViewWithController);

}  // namespace
