#pragma once
// Bases of the controllers the views system attaches to shown views (scene components added
// to the views system's object, injected once when created):
//     class FishInfoViewController : public ViewControllerBase<FishInfoView, FishInfoData> {
//         void Show() override { View()->SetName(Data()->name); }
//         void Hide() override {}
//     };
// ViewControllerBase<V>::Enable stores the view (a view that is not a V throws std::bad_cast;
// none stays none) and calls Show; Disable calls Hide. The view is not cleared on disable.
// ViewControllerBase<V,D> also takes data of kind D; the views system hands it over before
// Enable, and only when a caller gave some, so a reused controller keeps its last data.
#include <memory>
#include <typeinfo>

#include "core/injection/Inject.h"
#include "core/views/IViewController.h"

namespace game {

template <class V, class D = void>
class ViewControllerBase;

template <class V>
class ViewControllerBase<V, void> : public Behaviour, public IViewController, public virtual Injectable {
public:
    void Enable(IView* view) override {
        V* typed = view ? dynamic_cast<V*>(view) : nullptr;
        if (view && !typed) throw std::bad_cast();
        _view = typed;
        Show();
    }
    void Disable() override { Hide(); }
    bool AcceptsView(const IView& view) const override { return dynamic_cast<const V*>(&view) != nullptr; }

    V* View() const { return _view; }

protected:
    virtual void Show() = 0;
    virtual void Hide() = 0;

private:
    V* _view = nullptr;
};

template <class V, class D>
class ViewControllerBase : public ViewControllerBase<V, void>, public IViewControllerData {
public:
    bool Accepts(const IDataViewController& data) const override { return dynamic_cast<const D*>(&data) != nullptr; }
    void Set(std::shared_ptr<IDataViewController> data) override {
        if (!data) {
            _data.reset();
            return;
        }
        auto typed = std::dynamic_pointer_cast<D>(data);
        if (!typed) throw std::bad_cast();
        _data = std::move(typed);
    }

    D* Data() const { return _data.get(); }
    const std::shared_ptr<D>& SharedData() const { return _data; }

private:
    std::shared_ptr<D> _data;
};

}  // namespace game
