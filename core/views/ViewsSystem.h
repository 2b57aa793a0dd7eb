#pragma once
// Puts screens and widgets (views) on the canvas and takes them off again. A caller names
// what it wants by ViewConfigID; the views table (ViewsMapper) gives the template, the view
// type, the controller type and the layer. Hidden views and their controllers go back to
// pools (views by view type, controllers by controller type) and are reused; neither is
// destroyed, and a controller taken from its pool is not injected again.
//
// Events per ViewConfigID, in this order for a show: begin-show after the controller is
// enabled and before the view's own Show; end-show when the view reports shown. For a hide:
// the controller's Disable, the view's own Hide, then begin-hide; end-hide once the view and
// its controller are back in their pools. A view that hides at once therefore raises
// end-hide before begin-hide.
//
// Scene data: { "type": "ViewsSystem", "_viewsProvider": {"ref": ..., "component": "ViewsProvider"},
//   "_layersProvider": {...}, "_ViewsMapper": {...}, "_injectionSystem": {...}, "_baseLayerPool": {"ref": ...} }
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/events/UniqueAction.h"
#include "core/injection/InjectionSystem.h"
#include "core/views/IViewController.h"
#include "core/views/LayersProvider.h"
#include "core/views/ViewsMapper.h"
#include "core/views/ViewsProvider.h"

namespace game {

class ViewsSystem : public Behaviour {
public:
    // Shows a view of the configuration under container (null: the row's layer) and hands the
    // data to its controller. Answers the view, or null when nothing was shown: an ID outside
    // 1..55, a template or class that does not exist yet, or data of a kind the controller does
    // not take (refused before anything changes, with an error naming the view).
    IView* Show(ViewConfigID viewConfigID, std::shared_ptr<IDataViewController> data = nullptr,
                Transform* viewContainer = nullptr);
    // The same, answering the view as a T; a view that is not a T is refused (error, null).
    template <class T>
    T* Show(ViewConfigID viewConfigID, std::shared_ptr<IDataViewController> data = nullptr,
            Transform* viewContainer = nullptr) {
        IView* view = ShowChecked(
            viewConfigID, std::move(data), viewContainer, [](IView& shown) { return dynamic_cast<T*>(&shown) != nullptr; },
            TypeNameOf<T>());
        return dynamic_cast<T*>(view);
    }

    // Takes a shown view off the screen; a view not shown (hidden, or still hiding) is left alone.
    void Hide(IView* view);
    // Hides every shown view, then raises OnHideAll.
    void HideAll();
    // Switch a layer's parent object on or off; the views under it keep their state.
    void ShowLayer(LayerID layerID);
    void HideLayer(LayerID layerID);

    bool IsShow(ViewConfigID viewConfigID) const;
    // The controller driving a shown view, or null.
    IViewController* GetController(const IView* view) const;
    // The row a view was last shown with (kept while it is pooled), or null.
    const ViewConfigData* ConfigOf(const IView* view) const;
    // The views shown under a configuration.
    const std::vector<IView*>& ActiveViews(ViewConfigID viewConfigID) const;
    std::size_t PooledViewCount(std::string_view viewType) const;
    std::size_t PooledControllerCount(std::string_view controllerType) const;
    // How many controllers were created (each injected once).
    int CreatedControllerCount() const { return _createdControllers; }

    // Development check: whether every configuration's template (or its layer object) carries a
    // safe-area fitter. The report lists each layer's configurations; presenting it is an editor
    // facility, so here it is only kept (LastSafeAreaReport).
    bool ValidateViewsSafeArea(bool showPopup, bool forceShowPopupOnError);
    bool TestSaveAreas() { return ValidateViewsSafeArea(true, false); }
    const std::string& LastSafeAreaReport() const { return _lastSafeAreaReport; }

    IUniqueEvent<ViewConfigID>& OnBeginShow() { return _onBeginShowAction; }
    IUniqueEvent<ViewConfigID>& OnEndShow() { return _onEndShowAction; }
    IUniqueEvent<ViewConfigID>& OnBeginHide() { return _onBeginHideAction; }
    IUniqueEvent<ViewConfigID>& OnEndHide() { return _onEndHideAction; }
    Event<> OnHideAll;

    ViewsProvider* GetViewsProvider() const { return _viewsProvider.Get(); }
    LayersProvider* GetLayersProvider() const { return _layersProvider.Get(); }
    ViewsMapper* GetViewsMapper() const { return _ViewsMapper.Get(); }
    InjectionSystem* GetInjectionSystem() const { return _injectionSystem.Get(); }
    void SetReferences(ViewsProvider* viewsProvider, LayersProvider* layersProvider, InjectionSystem* injectionSystem,
                       Transform* baseLayerPool);
    void SetViewsMapper(ViewsMapper* mapper) { _ViewsMapper.Reset(mapper); }
    // The table row of a configuration (through the scene's mapper when it has one), or null.
    const ViewConfigData* RowOf(ViewConfigID viewConfigID) const;

    FIELDS(ViewsSystem, _viewsProvider, _layersProvider, _ViewsMapper, _injectionSystem, _baseLayerPool)

private:
    struct ControllerSlot {
        IViewController* controller = nullptr;
        Handle<Component> component;
        std::string_view type;  // registered type name (the table's spelling)
        bool Alive() const { return component.Get() != nullptr; }
    };
    struct PooledView {
        IView* view = nullptr;
        Handle<Component> component;
    };
    struct ViewEntry {
        Handle<Component> component;
        std::string type;                        // the view's own registered type
        const ViewConfigData* config = nullptr;  // the row it was last shown with
        ControllerSlot controller;               // while shown with a controller
        EventToken showToken;
        EventToken hideToken;
        bool hiding = false;
    };
    using TypeCheck = bool (*)(IView&);

    IView* ShowChecked(ViewConfigID viewConfigID, std::shared_ptr<IDataViewController> data, Transform* viewContainer,
                       TypeCheck check, const std::string& typeName);
    bool TakeController(const ViewConfigData& row, ControllerSlot& slot);
    void ReturnController(ControllerSlot slot);
    IView* TakeView(const ViewConfigData& row, Transform* container);
    IView* BuildView(const ViewConfigData& row, Transform* container);
    void StartHide(IView& view, ViewEntry& entry);
    void OnViewShown(IView& view);
    void OnViewHidden(IView& view);
    ViewEntry* EntryOf(const IView* view);
    const ViewEntry* EntryOf(const IView* view) const;
    void RemoveActive(ViewConfigID id, const IView* view);
    // Forgets every view whose object was destroyed, so none reads as shown or is handed out again.
    void PruneDestroyed();
    Transform* PoolHolderFor(const ViewConfigData& row);

    Handle<ViewsProvider> _viewsProvider;
    Handle<LayersProvider> _layersProvider;
    Handle<ViewsMapper> _ViewsMapper;
    Handle<InjectionSystem> _injectionSystem;
    Handle<Transform> _baseLayerPool;

    std::unordered_map<std::string, std::vector<PooledView>> _poolViews;
    std::unordered_map<std::string_view, std::vector<ControllerSlot>> _poolControllers;
    std::array<std::vector<IView*>, ViewsMapper::RowCount + 1> _activeViews;
    std::unordered_map<const IView*, ViewEntry> _entries;
    std::unordered_map<ViewConfigID, std::string> _builtViewType;  // the kind each row's template builds
    int _createdControllers = 0;
    std::string _lastSafeAreaReport;
    bool _warnedNoInjection = false;

    UniqueAction<ViewConfigID> _onBeginShowAction;
    UniqueAction<ViewConfigID> _onEndShowAction;
    UniqueAction<ViewConfigID> _onBeginHideAction;
    UniqueAction<ViewConfigID> _onEndHideAction;
};

}  // namespace game
