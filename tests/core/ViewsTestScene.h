#pragma once
// A small main scene for the views tests: a canvas with the six layers, the views system with
// its providers and an injection container, and a mapper whose rows name test classes.
#include <memory>
#include <string>
#include <vector>

#include "core/injection/InjectionSystem.h"
#include "core/views/ViewBase.h"
#include "core/views/ViewControllerBase.h"
#include "core/views/ViewsSystem.h"
#include "tests/support/TestEngine.h"

namespace views_test {

using namespace game;

// What happened, in order, across views, controllers and keyed events.
std::vector<std::string>& Journal();

class ViewsTModel : public Behaviour {};

class ViewsTPlainView : public ViewBase {
public:
    void Show() override {
        Journal().push_back("view-show");
        ViewBase::Show();
    }
    void Hide() override {
        Journal().push_back("view-hide");
        ViewBase::Hide();
    }
};
class ViewsTMessageView : public ViewBase {};
class ViewsTDotView : public ViewBase {};

// Reports shown and hidden only when its animation is finished by hand.
class ViewsTAnimatedView : public Behaviour, public IView {
public:
    void Show() override { Journal().push_back("view-show"); }
    void Hide() override { Journal().push_back("view-hide"); }
    void FinishShow() { _onShow.Invoke(*this); }
    void FinishHide() { _onHide.Invoke(*this); }
    Event<IView&>& OnShow() override { return _onShow; }
    Event<IView&>& OnHide() override { return _onHide; }

private:
    Event<IView&> _onShow;
    Event<IView&> _onHide;
};

struct ViewsTData : IDataViewController {
    explicit ViewsTData(int v) : value(v) {}
    int value;
};
struct OtherData : IDataViewController {};

class ViewsTDataController : public ViewControllerBase<ViewsTPlainView, ViewsTData> {
public:
    Inject<ViewsTModel> model{this};
    int shows = 0;

protected:
    void Show() override {
        ++shows;
        Journal().push_back("controller-enable");
    }
    void Hide() override { Journal().push_back("controller-disable"); }
};

class ViewsTAnimatedController : public ViewControllerBase<ViewsTAnimatedView> {
protected:
    void Show() override { Journal().push_back("controller-enable"); }
    void Hide() override { Journal().push_back("controller-disable"); }
};

class ViewsTMessageController : public ViewControllerBase<ViewsTMessageView> {
protected:
    void Show() override {}
    void Hide() override {}
};

// The fixed table with a few rows pointed at test classes; the others as they stand.
class ViewsTViewsMapper : public ViewsMapper {
public:
    ViewsTViewsMapper();
    const ViewConfigData* Row(ViewConfigID id) const override;

private:
    std::vector<ViewConfigData> _rows;
};

struct ViewsScene {
    ViewsScene();
    TestEngine engine{TestEngine::Options{.dataRoot = FixturePath("views")}};
    ViewsSystem* views = nullptr;
    InjectionSystem* injection = nullptr;
    LayersProvider* layers = nullptr;
    ViewsTModel* model = nullptr;
    Transform* basePool = nullptr;
    Transform* Layer(LayerID id) const { return layers->LayerOf(id); }
    // Records the four keyed events of these configurations in the journal.
    void Listen(std::initializer_list<ViewConfigID> ids);
};

}  // namespace views_test
