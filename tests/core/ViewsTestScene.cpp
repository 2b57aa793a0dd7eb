/*
 * Builds the scene the views tests run in and the rows that point configurations at test classes.
 * The constructor clears the journal, creates layers, providers and pool, adds and wires the views
 * system, and only then steps the engine once. A lookup tries the test rows first and falls back
 * to the fixed table. Listen turns keyed events into journal entries, which land in the same list
 * as those written by the views and controllers.
 */
#include "tests/core/ViewsTestScene.h"

#include "engine/scene/ComponentRegistry.h"

namespace views_test {

// One list serves the whole test program, created on first use. Entries outlive the test that
// wrote them until the next ViewsScene clears the list.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Some rows share classes so that pooling across configurations can be tested:
// SpesialMessageConfig and FishRecivedConfig have the same view and controller, and so do
// FishInfoConfig and Inventory, which differ in layer.
ViewsTViewsMapper::ViewsTViewsMapper() {
    _rows = {
        ViewConfigData(ViewConfigID::FishInfoConfig, ViewID::FishInfo, "ViewsTPlainView", "ViewsTDataController",
                       LayerID::Window),
        ViewConfigData(ViewConfigID::LootBoxConfig, ViewID::LootBox, "ViewsTAnimatedView", "ViewsTAnimatedController",
                       LayerID::Popup),
        ViewConfigData(ViewConfigID::SpesialMessageConfig, ViewID::SpecialMessage, "ViewsTMessageView",
                       "ViewsTMessageController", LayerID::Base),
        ViewConfigData(ViewConfigID::FishRecivedConfig, ViewID::RegularFishMessage, "ViewsTMessageView",
                       "ViewsTMessageController", LayerID::Base),
        ViewConfigData(ViewConfigID::Dot, ViewID::Dot, "ViewsTDotView", "", LayerID::Base),
        ViewConfigData(ViewConfigID::Inventory, ViewID::Inventory, "ViewsTPlainView", "ViewsTDataController",
                       LayerID::Base),
        ViewConfigData(ViewConfigID::Joystick, ViewID::Joystick, "ViewsTPlainView", "", LayerID::Base),  // no template
        ViewConfigData(ViewConfigID::StoreConfig, ViewID::Store, "ViewsTPlainView", "ViewsTAnimatedController",
                       LayerID::Popup),  // the controller wants another view type
        ViewConfigData(ViewConfigID::TestSwipeConfig, ViewID::TestSwipe, "ViewsTPlainView", "ViewsTMissingController",
                       LayerID::Popup),  // no class has the controller's name
    };
}

// The pointer returned leads into _rows. The rows are filled only in the constructor, so it stays
// valid for as long as the mapper lives; adding rows later could move them.
const ViewConfigData* ViewsTViewsMapper::Row(ViewConfigID id) const {
    for (const auto& row : _rows)
        if (row.GetViewConfigID() == id) return &row;
    return ViewsMapper::Row(id);
}

ViewsScene::ViewsScene() {
    Journal().clear();
    engine.EmptyScene("ViewsScene");
    auto* canvas = GameObject::Create("Canvas");
    auto* systems = GameObject::Create("Views");
    model = systems->AddComponent<ViewsTModel>();
    injection = systems->AddComponent<InjectionSystem>();
    auto* provider = systems->AddComponent<ViewsProvider>();
    layers = systems->AddComponent<LayersProvider>();
    auto* mapper = systems->AddComponent<ViewsTViewsMapper>();
    for (LayerID id : EnumsHelper::GetValues<LayerID>()) {
        // None stands for no layer, so it gets no object; the others are appended in the order of
        // the enum.
        if (id == LayerID::None) continue;
        auto* layer = GameObject::Create(std::string(EnumName(id)), &canvas->GetTransform());
        layers->Data().push_back(Handle<Transform>(&layer->GetTransform()));
    }
    auto* pool = GameObject::Create("BasePool", &canvas->GetTransform());
    // Views parented here are inactive in the hierarchy whatever their own flag says.
    pool->SetActive(false);
    basePool = &pool->GetTransform();
    views = systems->AddComponent<ViewsSystem>();
    views->SetReferences(provider, layers, injection, basePool);
    views->SetViewsMapper(mapper);
    // The first frame runs only after references and mapper are set, so the components meet a
    // fully wired system.
    engine.Step();
}

void ViewsScene::Listen(std::initializer_list<ViewConfigID> ids) {
    for (ViewConfigID id : ids) {
        // The callbacks outlive this pass of the loop, so each captures its own copy of the text.
        // For FishInfoConfig it is "25", giving entries such as "begin-show 25".
        const std::string n = std::to_string(static_cast<int>(id));
        views->OnBeginShow().AddListener(id, UniqueCallback<>([n] { Journal().push_back("begin-show " + n); }));
        views->OnEndShow().AddListener(id, UniqueCallback<>([n] { Journal().push_back("end-show " + n); }));
        views->OnBeginHide().AddListener(id, UniqueCallback<>([n] { Journal().push_back("begin-hide " + n); }));
        views->OnEndHide().AddListener(id, UniqueCallback<>([n] { Journal().push_back("end-hide " + n); }));
    }
}

// The rows name their classes by string; registration is what ties such a name to a class that can
// be created.
REGISTER_COMPONENT(ViewsTModel)
REGISTER_COMPONENT(ViewsTPlainView)
REGISTER_COMPONENT(ViewsTMessageView)
REGISTER_COMPONENT(ViewsTDotView)
REGISTER_COMPONENT(ViewsTAnimatedView)
REGISTER_COMPONENT(ViewsTDataController)
REGISTER_COMPONENT(ViewsTAnimatedController)
REGISTER_COMPONENT(ViewsTMessageController)

}  // namespace views_test
