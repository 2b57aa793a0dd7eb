/*
 * Shows and hides views by configuration. A show takes a controller and then a view, from a pool
 * or newly built, checks that they fit together, enables the controller and calls the view's Show;
 * a hide goes the other way and returns both to their pools. _entries keeps the record of a built
 * view through showing, hiding and pooling, while _activeViews lists the views now shown under
 * each configuration. The view's own OnShow and OnHide events drive the end-show and end-hide
 * steps, which can therefore run inside the call or later.
 */
#include "core/views/ViewsSystem.h"

#include "core/helpers/Format.h"

#include <algorithm>

#include "engine/app/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace game {

namespace {
std::string ViewName(const ViewConfigData& row) {
    return EnumToString(row.GetViewConfigID()) + " (" + std::string(row.View()) + ")";
}

// The view component on a template's root: the first component of the row's view type.
IView* FindViewOn(const GameObject& root, const ComponentType& viewType, Component** component) {
    for (const auto& candidate : root.Components()) {
        if (!viewType.isInstance(*candidate)) continue;
        // A component can match the row's type without being an IView; the search then goes on.
        // Both pointers are handed out because the component feeds the handle that notices
        // destruction, while the IView takes the calls.
        if (auto* view = dynamic_cast<IView*>(candidate.get())) {
            *component = candidate.get();
            return view;
        }
    }
    return nullptr;
}
}  // namespace

// The views mapper is not among these references and has its own setter.
void ViewsSystem::SetReferences(ViewsProvider* viewsProvider, LayersProvider* layersProvider,
                                InjectionSystem* injectionSystem, Transform* baseLayerPool) {
    _viewsProvider.Reset(viewsProvider);
    _layersProvider.Reset(layersProvider);
    _injectionSystem.Reset(injectionSystem);
    _baseLayerPool.Reset(baseLayerPool);
}

const ViewConfigData* ViewsSystem::RowOf(ViewConfigID viewConfigID) const {
    return _ViewsMapper ? _ViewsMapper->Row(viewConfigID) : ViewsMapper::Find(viewConfigID);
}

IView* ViewsSystem::Show(ViewConfigID viewConfigID, std::shared_ptr<IDataViewController> data,
                         Transform* viewContainer) {
    return ShowChecked(viewConfigID, std::move(data), viewContainer, nullptr, {});
}

// Shared path of both Show forms: the plain one passes no check, the templated one a test for T
// and its name for the error. What can be refused is tested before the view is switched on, and a
// refusal hands back the controller and view already taken.
IView* ViewsSystem::ShowChecked(ViewConfigID viewConfigID, std::shared_ptr<IDataViewController> data,
                                Transform* viewContainer, TypeCheck check, const std::string& typeName) {
    // Runs before any reference into _entries is taken, because it erases entries.
    PruneDestroyed();
    const ViewConfigData* row = RowOf(viewConfigID);
    if (!row) {
        Log::Error("ViewsSystem: no view configuration " + EnumToString(viewConfigID));
        return nullptr;
    }
    Transform* container = viewContainer;
    if (!container) {
        container = _layersProvider ? _layersProvider->LayerOf(row->GetLayerID()) : nullptr;
        if (!container) {
            Log::Error("ViewsSystem: no object for the layer " + EnumToString(row->GetLayerID()) + " of " +
                       ViewName(*row));
            // A missing layer is logged but does not stop the show: the view goes under this
            // system's own object.
            container = &GetTransform();
        }
    }

    // The controller comes first, so data of the wrong kind is refused before anything is shown.
    ControllerSlot controller;
    // For a row without a controller this block is skipped and the data goes unused.
    if (row->HasController()) {
        if (!TakeController(*row, controller)) return nullptr;
        if (data) {
            auto* taker = dynamic_cast<IViewControllerData*>(controller.controller);
            if (!taker || !taker->Accepts(*data)) {
                Log::Error("ViewsSystem: refused to show " + ViewName(*row) + ": " + std::string(row->Controller()) +
                           " does not take data of the kind " + TypeNameOf(typeid(*data)));
                // A controller created just now is pooled too, so the next show of its type reuses
                // it.
                ReturnController(controller);
                return nullptr;
            }
        }
    }

    IView* view = TakeView(*row, container);
    if (!view) {
        if (controller.controller) ReturnController(controller);
        return nullptr;
    }
    // The entry exists already, made by BuildView and kept while the view was pooled. The
    // reference stays valid when a nested Show inserts other entries, since an unordered_map does
    // not move its elements.
    ViewEntry& entry = _entries[view];
    const bool controllerRefuses = controller.controller && !controller.controller->AcceptsView(*view);
    if ((check && !check(*view)) || controllerRefuses) {
        Log::Error("ViewsSystem: refused to show " + ViewName(*row) + ": the view is not a " +
                   (controllerRefuses ? "view of " + std::string(row->Controller()) : typeName));
        // TakeView has already moved the view under the container, so a refusal has to move it
        // back to its holder and pool it under its own type.
        entry.component->GetGameObject().SetActive(false);
        if (Transform* holder = PoolHolderFor(*row)) entry.component->GetTransform().SetParent(holder, true);
        _poolViews[entry.type].push_back({view, entry.component});
        if (controller.controller) ReturnController(controller);
        return nullptr;
    }
    entry.component->GetGameObject().SetActive(true);
    entry.config = row;
    entry.hiding = false;
    // Listed before the controller and the listeners run, so code called from Enable or begin-show
    // already finds the view active and can hide it.
    _activeViews[static_cast<std::size_t>(viewConfigID)].push_back(view);

    if (controller.controller) {
        // The reference cast cannot fail, because the check above refused data for a controller
        // without this interface. The data goes in before Enable, so it is there when the
        // controller starts.
        if (data) dynamic_cast<IViewControllerData&>(*controller.controller).Set(std::move(data));
        // Stored before Enable, so GetController answers, and a Hide made from inside Enable can
        // reach the controller to disable it.
        entry.controller = controller;
        controller.controller->Enable(view);
    }
    _onBeginShowAction.Invoke(viewConfigID);
    // A begin-show listener may have hidden the view again: then it is not shown.
    const auto& active = _activeViews[static_cast<std::size_t>(viewConfigID)];
    if (std::find(active.begin(), active.end(), view) == active.end()) return view;
    if (entry.showToken) view->OnShow().Unsubscribe(entry.showToken);
    // Subscribed before view->Show(), since a view that appears at once reports shown inside that
    // call.
    entry.showToken = view->OnShow().Subscribe([this](IView& shown) { OnViewShown(shown); });
    view->Show();
    return view;
}

// Takes the most recently pooled controller of the row's type, dropping pooled ones whose
// component is gone, and otherwise creates one on this system's own object. When it answers false,
// slot is unchanged.
bool ViewsSystem::TakeController(const ViewConfigData& row, ControllerSlot& slot) {
    auto pool = _poolControllers.find(row.Controller());
    if (pool != _poolControllers.end()) {
        while (!pool->second.empty()) {
            ControllerSlot pooled = pool->second.back();
            pool->second.pop_back();
            if (pooled.Alive()) {
                slot = pooled;
                return true;
            }
        }
    }
    const ComponentType* type = ComponentRegistry::Find(std::string(row.Controller()));
    if (!type || !type->create) {
        Log::Error("ViewsSystem: cannot show " + ViewName(row) + ": the controller " + std::string(row.Controller()) +
                   " does not exist yet");
        return false;
    }
    auto created = type->create();
    // Tested before the object is handed to AddComponent, so a class that is not a view controller
    // never gets onto this system's object.
    auto* controller = dynamic_cast<IViewController*>(created.get());
    if (!controller) {
        Log::Error("ViewsSystem: cannot show " + ViewName(row) + ": " + std::string(row.Controller()) +
                   " is not a view controller");
        return false;
    }
    Component* component = GetGameObject().AddComponent(std::move(created));
    ++_createdControllers;
    if (auto* injectable = dynamic_cast<Injectable*>(controller)) {
        if (_injectionSystem) {
            _injectionSystem->Inject(*injectable);
        } else if (!_warnedNoInjection) {
            _warnedNoInjection = true;
            Log::Warning("ViewsSystem: no injection system, view controllers are not injected");
        }
    }
    slot.controller = controller;
    slot.component.Reset(component);
    // A string_view, also used as the key of _poolControllers. It copies no characters, so the
    // table's text must outlive the slot and the pool.
    slot.type = row.Controller();
    return true;
}

void ViewsSystem::ReturnController(ControllerSlot slot) {
    // A controller whose component was destroyed is dropped here instead of being pooled.
    if (slot.Alive()) _poolControllers[slot.type].push_back(slot);
}

IView* ViewsSystem::TakeView(const ViewConfigData& row, Transform* container) {
    const ComponentType* viewType = ComponentRegistry::Find(std::string(row.View()));
    if (!viewType) {
        Log::Error("ViewsSystem: cannot show " + ViewName(row) + ": the view type does not exist yet");
        return nullptr;
    }
    // Views go back to the pool of their own kind: a row whose template carries a kind derived
    // from the row's view type (the rare fish banner) is served from that kind's pool.
    const auto built = _builtViewType.find(row.GetViewConfigID());
    // Until a row has built a view, its declared type is the key. If a row declares A and its
    // template carries a derived B, the first show looks under A and builds; BuildView records B,
    // and later shows of that row look under B.
    auto pool = _poolViews.find(built != _builtViewType.end() ? built->second : viewType->name);
    if (pool != _poolViews.end()) {
        while (!pool->second.empty()) {
            PooledView pooled = pool->second.back();
            pool->second.pop_back();
            if (!pooled.component) continue;  // destroyed by someone else
            pooled.component->GetTransform().SetParent(container, true);
            return pooled.view;
        }
    }
    return BuildView(row, container);
}

// Builds a view from its template and opens its entry. Every failure returns before Attach, while
// root still owns the new object, so a rejected template leaves nothing in the scene.
IView* ViewsSystem::BuildView(const ViewConfigData& row, Transform* container) {
    const std::string templateName =
        _viewsProvider ? _viewsProvider->TemplateOf(row.GetViewID()) : ViewsProvider::DefaultTemplateOf(row.GetViewID());
    const std::string relative = "templates/" + templateName + ".json";
    if (templateName.empty() || !Assets::Exists(relative)) {
        Log::Error("ViewsSystem: cannot show " + ViewName(row) + ": no template " + relative);
        return nullptr;
    }
    std::unique_ptr<GameObject> root;
    // A template that fails to build becomes a logged error and a null view, so the exception does
    // not leave Show.
    try {
        root = SceneLoader::BuildNamedTemplate(templateName);
    } catch (const std::exception& error) {
        Log::Error("ViewsSystem: cannot show " + ViewName(row) + ": " + error.what());
        return nullptr;
    }
    // Not tested for null: TakeView, the only caller, has already returned if this same lookup
    // fails.
    const ComponentType* viewType = ComponentRegistry::Find(std::string(row.View()));
    Component* component = nullptr;
    IView* view = FindViewOn(*root, *viewType, &component);
    if (!view) {
        Log::Error("ViewsSystem: cannot show " + ViewName(row) + ": the root of " + relative + " carries no " +
                   std::string(row.View()));
        return nullptr;
    }
    // Built switched off; Show switches it on once it is placed and checked.
    root->SetActive(false);
    GameObject::Attach(std::move(root), container, nullptr);
    ViewEntry& entry = _entries[view];
    // The key is an address, which a new view may share with one destroyed earlier, so the entry
    // is reset to its defaults.
    entry = ViewEntry{};
    entry.component.Reset(component);
    // The component's own registered type becomes the pool key, which keeps derived kinds apart
    // from their base. The row's type stands in if the component has none.
    const ComponentType* own = ComponentRegistry::TypeOf(*component);
    entry.type = own ? own->name : viewType->name;
    _builtViewType[row.GetViewConfigID()] = entry.type;
    return view;
}

void ViewsSystem::PruneDestroyed() {
    for (auto found = _entries.begin(); found != _entries.end();) {
        if (found->second.component) {
            ++found;
            continue;
        }
        // The view's object was destroyed: it is shown nowhere.
        ViewEntry& entry = found->second;
        // found->first is dangling by now; it is compared as an address and never dereferenced.
        // For a view that was pooled or hiding, this removes nothing.
        if (entry.config) RemoveActive(entry.config->GetViewConfigID(), found->first);
        // Its controller may hold the dead view: it is destroyed, never called or pooled again.
        if (Component* controller = entry.controller.component.Get()) Object::Destroy(controller);
        found = _entries.erase(found);
    }
    for (auto& [type, pool] : _poolViews) std::erase_if(pool, [](const PooledView& pooled) { return !pooled.component; });
}

void ViewsSystem::Hide(IView* view) {
    PruneDestroyed();
    // The lookup uses the pointer as a key only, so null, unknown and destroyed views all end in
    // the error below.
    ViewEntry* entry = EntryOf(view);
    if (!entry || !entry->config) {
        Log::Error("ViewsSystem: Hide of a view this system never showed");
        return;
    }
    auto& active = _activeViews[static_cast<std::size_t>(entry->config->GetViewConfigID())];
    if (std::find(active.begin(), active.end(), view) == active.end()) return;
    // Taken off the active list before StartHide, so a second Hide from the controller or a
    // listener returns early instead of starting the hide twice.
    RemoveActive(entry->config->GetViewConfigID(), view);
    StartHide(*view, *entry);
}

// Expects an entry with its config set and a view already off the active list, as Hide and HideAll
// arrange.
void ViewsSystem::StartHide(IView& view, ViewEntry& entry) {
    // Read up front, because the view may finish hiding inside view.Hide(), and an end-hide
    // listener may then show it again with another row.
    const ViewConfigID id = entry.config->GetViewConfigID();
    entry.hiding = true;
    // A view hidden before it reported shown no longer owes an end-show.
    if (entry.showToken) {
        view.OnShow().Unsubscribe(entry.showToken);
        entry.showToken = {};
    }
    if (entry.controller.controller && entry.controller.Alive()) entry.controller.controller->Disable();
    if (entry.hideToken) view.OnHide().Unsubscribe(entry.hideToken);
    // Must be in place before view.Hide(), as a view may report hidden inside that call. The
    // hiding flag is already true by then, which OnViewHidden requires.
    entry.hideToken = view.OnHide().Subscribe([this](IView& hidden) { OnViewHidden(hidden); });
    view.Hide();
    _onBeginHideAction.Invoke(id);
}

void ViewsSystem::HideAll() {
    PruneDestroyed();
    // A copy, because each hide edits the active lists and listeners may show or hide views
    // meanwhile. A view that is not in the copy, such as one first shown by a listener, stays up.
    std::vector<IView*> shown;
    for (const auto& views : _activeViews) shown.insert(shown.end(), views.begin(), views.end());
    for (IView* view : shown) {
        ViewEntry* entry = EntryOf(view);
        // The view may have been destroyed since the copy was made.
        if (!entry || !entry->config) continue;
        auto& active = _activeViews[static_cast<std::size_t>(entry->config->GetViewConfigID())];
        if (std::find(active.begin(), active.end(), view) == active.end()) continue;  // hidden by a listener
        RemoveActive(entry->config->GetViewConfigID(), view);
        StartHide(*view, *entry);
    }
    OnHideAll.Invoke();
}

// Runs once per show: it drops its own subscription before raising end-show. The config is set by
// then, since ShowChecked stores the row before it subscribes.
void ViewsSystem::OnViewShown(IView& view) {
    ViewEntry* entry = EntryOf(&view);
    if (!entry) return;
    view.OnShow().Unsubscribe(entry->showToken);
    entry->showToken = {};
    _onEndShowAction.Invoke(entry->config->GetViewConfigID());
}

void ViewsSystem::OnViewHidden(IView& view) {
    ViewEntry* entry = EntryOf(&view);
    // A hide report that did not start in StartHide is ignored, so a view is not pooled twice for
    // one hide.
    if (!entry || !entry->hiding) return;
    view.OnHide().Unsubscribe(entry->hideToken);
    entry->hideToken = {};
    entry->hiding = false;
    // Refers to the table row itself, not to the entry's pointer, so it still names the right
    // configuration if the entry changes.
    const ViewConfigData& row = *entry->config;
    GameObject& object = entry->component->GetGameObject();
    object.SetActive(false);
    if (Transform* holder = PoolHolderFor(row)) object.GetTransform().SetParent(holder, true);
    _poolViews[entry->type].push_back({&view, entry->component});
    if (entry->controller.controller) {
        ReturnController(entry->controller);
        // Emptied once the controller is pooled; otherwise this entry could still reach a
        // controller that now serves another view.
        entry->controller = {};
    }
    // Raised last, so a listener that shows the same configuration again can get the view and
    // controller just pooled.
    _onEndHideAction.Invoke(row.GetViewConfigID());
}

// A view whose component is gone counts as unknown even before PruneDestroyed has erased its
// entry.
ViewsSystem::ViewEntry* ViewsSystem::EntryOf(const IView* view) {
    if (!view) return nullptr;
    auto found = _entries.find(view);
    if (found == _entries.end() || !found->second.component) return nullptr;
    return &found->second;
}

const ViewsSystem::ViewEntry* ViewsSystem::EntryOf(const IView* view) const {
    return const_cast<ViewsSystem*>(this)->EntryOf(view);
}

void ViewsSystem::RemoveActive(ViewConfigID id, const IView* view) {
    auto& active = _activeViews[static_cast<std::size_t>(id)];
    // Keeps the order of the remaining views, and does nothing when the view is not listed, which
    // PruneDestroyed relies on.
    active.erase(std::remove(active.begin(), active.end(), view), active.end());
}

Transform* ViewsSystem::PoolHolderFor(const ViewConfigData& row) {
    // Hidden views of the base layer wait under their own pool object when one is set; the others
    // wait under this system's object.
    if (row.GetLayerID() == LayerID::Base && _baseLayerPool) return _baseLayerPool.Get();
    return &GetTransform();
}

void ViewsSystem::ShowLayer(LayerID layerID) {
    // Without a provider or an object for the layer, nothing happens.
    if (Transform* layer = _layersProvider ? _layersProvider->LayerOf(layerID) : nullptr)
        layer->GetGameObject().SetActive(true);
}

void ViewsSystem::HideLayer(LayerID layerID) {
    if (Transform* layer = _layersProvider ? _layersProvider->LayerOf(layerID) : nullptr)
        layer->GetGameObject().SetActive(false);
}

bool ViewsSystem::IsShow(ViewConfigID viewConfigID) const {
    // Pruning changes the bookkeeping from a const method, so that a destroyed view does not read
    // as shown.
    const_cast<ViewsSystem*>(this)->PruneDestroyed();
    const auto index = static_cast<std::size_t>(viewConfigID);
    // A negative ID would turn into a huge index, so this one bound covers both ends.
    return index < _activeViews.size() && !_activeViews[index].empty();
}

IViewController* ViewsSystem::GetController(const IView* view) const {
    const ViewEntry* entry = EntryOf(view);
    // Still answers while the view is hiding, because the slot is emptied in OnViewHidden.
    if (!entry || !entry->controller.Alive()) return nullptr;
    return entry->controller.controller;
}

const ViewConfigData* ViewsSystem::ConfigOf(const IView* view) const {
    const ViewEntry* entry = EntryOf(view);
    return entry ? entry->config : nullptr;
}

const std::vector<IView*>& ViewsSystem::ActiveViews(ViewConfigID viewConfigID) const {
    // Static, so the reference returned for an ID out of range stays valid after the call.
    static const std::vector<IView*> none;
    const_cast<ViewsSystem*>(this)->PruneDestroyed();
    const auto index = static_cast<std::size_t>(viewConfigID);
    // This is the live list, not a copy: a caller that hides views while walking it must copy it
    // first.
    return index < _activeViews.size() ? _activeViews[index] : none;
}

std::size_t ViewsSystem::PooledViewCount(std::string_view viewType) const {
    // The key is a view's own registered type, which can be more derived than the type in the row.
    // Views destroyed since the last prune are still counted.
    auto found = _poolViews.find(std::string(viewType));
    return found == _poolViews.end() ? 0 : found->second.size();
}

std::size_t ViewsSystem::PooledControllerCount(std::string_view controllerType) const {
    auto found = _poolControllers.find(controllerType);
    return found == _poolControllers.end() ? 0 : found->second.size();
}

bool ViewsSystem::ValidateViewsSafeArea(bool showPopup, bool forceShowPopupOnError) {
    constexpr std::string_view fitter = "SafeAreaFitter";
    // One text per layer, indexed by the LayerID value. A row whose layer is 7 or more is skipped
    // below and does not affect the result.
    std::array<std::string, 7> sections;
    bool allFound = true;
    for (ViewConfigID id : EnumsHelper::GetValues<ViewConfigID>()) {
        if (id == ViewConfigID::None) continue;
        const ViewConfigData* row = RowOf(id);
        if (!row) continue;
        const auto layer = static_cast<std::size_t>(row->GetLayerID());
        if (layer >= sections.size()) continue;
        bool inTemplate = false;
        const std::string templateName = _viewsProvider ? _viewsProvider->TemplateOf(row->GetViewID())
                                                        : ViewsProvider::DefaultTemplateOf(row->GetViewID());
        const std::string relative = "templates/" + templateName + ".json";
        if (!templateName.empty() && Assets::Exists(relative)) {
            try {
                inTemplate = SceneLoader::TemplateHasComponent(templateName, fitter);
            } catch (const std::exception& error) {
                // An unreadable template counts as having no fitter, but the layer object can
                // still supply one.
                Log::Warning("ViewsSystem: cannot read " + relative + ": " + error.what());
            }
        }
        Transform* layerObject = _layersProvider ? _layersProvider->LayerOf(row->GetLayerID()) : nullptr;
        const ComponentType* fitterType = ComponentRegistry::Find(std::string(fitter));
        bool onLayer = false;
        if (layerObject && fitterType)
            for (const auto& component : layerObject->GetGameObject().Components())
                onLayer = onLayer || fitterType->isInstance(*component);
        // The template takes precedence: with a fitter in both places the row is reported as
        // having its own, and the layer is named only when the template has none.
        if (inTemplate)
            sections[layer] += Format("+ {0} has Safe Area", id) + "\n";
        else if (onLayer)
            sections[layer] += Format("+ {0} has Safe Area on {1}", row->GetViewID(), row->GetLayerID()) + "\n";
        else
            sections[layer] += Format("- {0} no safe area", row->GetViewID()) + "\n";
        // One row without a fitter makes the result false for good, yet the loop goes on so that
        // the report covers the remaining rows.
        allFound = allFound && (inTemplate || onLayer);
    }
    std::string report;
    for (LayerID layer : EnumsHelper::GetValues<LayerID>()) {
        if (layer == LayerID::None) continue;
        report += "=======" + EnumToString(layer) + " Layer=======\n";
        // Indexed without a bounds check, so each LayerID value other than None has to stay below
        // the 7 sections.
        report += sections[static_cast<std::size_t>(layer)];
        report += "\n";
    }
    _lastSafeAreaReport = std::move(report);
    (void)showPopup;
    (void)forceShowPopupOnError;  // presenting the report is an editor window; nothing to show here
    return allFound;
}

REGISTER_COMPONENT(ViewsSystem)

}  // namespace game
