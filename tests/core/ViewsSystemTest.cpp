/*
 * Runs the views system in a small scene and checks event order, pooling, refusals, hiding,
 * layers, the fixed configuration table, the safe-area report and views destroyed from outside.
 * Views, controllers and keyed listeners all write to one shared journal, so comparing a single
 * list proves the order between them. Building a scene clears the journal; a test interested only
 * in a later step shows its views first, then calls Listen and clears the journal again. The
 * number in an entry is the configuration's enum value, 25 for FishInfoConfig and 26 for
 * LootBoxConfig.
 */
#include <gtest/gtest.h>

#include "core/views/HeldView.h"
#include "engine/ui/SafeAreaFitter.h"
#include "tests/core/ViewsTestScene.h"

using namespace views_test;
using Strings = std::vector<std::string>;

namespace {
// IView is not itself a Component, so this casts across to the component side of the same object.
// The result is dereferenced unchecked: pass only a non-null view that is a live component, which
// rules out the null of a refused Show.
Component& ComponentOf(IView* view) { return *dynamic_cast<Component*>(view); }
Transform* ParentOf(IView* view) { return ComponentOf(view).GetTransform().Parent(); }
// Reads the object's own flag and ignores its parents, so a view parked under the inactive base
// pool is not reported inactive merely because of where it hangs.
bool Active(IView* view) { return ComponentOf(view).GetGameObject().ActiveSelf(); }
}  // namespace

TEST(ViewsSystem, ShowOfAPlainViewRaisesEnableBeginShowViewShowEndShowInOrder) {
    ViewsScene scene;
    scene.Listen({ViewConfigID::FishInfoConfig});
    IView* view = scene.views->Show(ViewConfigID::FishInfoConfig, std::make_shared<ViewsTData>(3));
    ASSERT_NE(view, nullptr);
    // The controller is enabled before the first keyed event. The plain view reports itself shown
    // from within its own Show, so end-show is already in the journal when the call returns.
    EXPECT_EQ(Journal(), (Strings{"controller-enable", "begin-show 25", "view-show", "end-show 25"}));
    EXPECT_EQ(ParentOf(view), scene.Layer(LayerID::Window));
    EXPECT_TRUE(Active(view));
    EXPECT_TRUE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
    auto* controller = dynamic_cast<ViewsTDataController*>(scene.views->GetController(view));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Data()->value, 3);
    EXPECT_EQ(controller->View(), dynamic_cast<ViewsTPlainView*>(view));
}

TEST(ViewsSystem, HideOfAPlainViewRaisesEndHideBeforeBeginHide) {
    ViewsScene scene;
    IView* view = scene.views->Show(ViewConfigID::FishInfoConfig);
    scene.Listen({ViewConfigID::FishInfoConfig});
    // The Show above has already written controller and view entries, even without listeners, so
    // they are dropped to leave only those of the hide.
    Journal().clear();
    scene.views->Hide(view);
    // Begin-hide is raised after the view's Hide has returned. A plain view finishes hiding inside
    // that call, so its end-hide comes first; the animated view in the next test, which finishes
    // later, gives the opposite order.
    EXPECT_EQ(Journal(), (Strings{"controller-disable", "view-hide", "end-hide 25", "begin-hide 25"}));
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
    EXPECT_FALSE(Active(view));
    // A window-layer view goes back under the views system's own object.
    EXPECT_EQ(ParentOf(view), &scene.views->GetTransform());
    // Hiding parts the pair: the view no longer leads to a controller, and each goes to a pool
    // looked up by its class name.
    EXPECT_EQ(scene.views->GetController(view), nullptr);
    EXPECT_EQ(scene.views->PooledViewCount("ViewsTPlainView"), 1u);
    EXPECT_EQ(scene.views->PooledControllerCount("ViewsTDataController"), 1u);
}

TEST(ViewsSystem, AnimatedViewEndsShowAndHideWhenItsAnimationReports) {
    ViewsScene scene;
    scene.Listen({ViewConfigID::LootBoxConfig});
    auto* view = scene.views->Show<ViewsTAnimatedView>(ViewConfigID::LootBoxConfig);
    ASSERT_NE(view, nullptr);
    // No end-show yet: the system waits for the view's OnShow event, which this view raises only
    // in FinishShow.
    EXPECT_EQ(Journal(), (Strings{"controller-enable", "begin-show 26", "view-show"}));
    view->FinishShow();
    EXPECT_EQ(Journal().back(), "end-show 26");
    Journal().clear();
    scene.views->Hide(view);
    EXPECT_EQ(Journal(), (Strings{"controller-disable", "view-hide", "begin-hide 26"}));
    // IsShow turns false as soon as hiding begins, while the object stays active until the view
    // reports the end. Code that needs the view to be gone from the screen has to wait for
    // end-hide.
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::LootBoxConfig));
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());  // still hiding
    scene.views->Hide(view);                          // still hiding: nothing happens
    EXPECT_EQ(Journal().size(), 3u);
    view->FinishHide();
    EXPECT_EQ(Journal().back(), "end-hide 26");
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene.views->PooledViewCount("ViewsTAnimatedView"), 1u);
}

TEST(ViewsSystem, ViewHiddenBeforeItReportedShownRaisesNoLateEndShow) {
    ViewsScene scene;
    auto* view = scene.views->Show<ViewsTAnimatedView>(ViewConfigID::LootBoxConfig);
    // The view is hidden while its shown report is still awaited, so whatever waits for that
    // report must be dropped before the view is pooled.
    scene.views->Hide(view);
    view->FinishHide();
    scene.Listen({ViewConfigID::LootBoxConfig});
    Journal().clear();
    auto* again = scene.views->Show<ViewsTAnimatedView>(ViewConfigID::LootBoxConfig);
    // Only the same object can carry a leftover from its first use, so without this check the
    // count below would prove nothing.
    ASSERT_EQ(again, view);
    view->FinishShow();
    // Had the wait from the first Show survived, one FinishShow would be answered twice and the
    // count would be 2.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "end-show 26"), 1);
}

TEST(ViewsSystem, PooledViewAndControllerAreReusedWithoutNewInjectionAndKeepTheirData) {
    ViewsScene scene;
    IView* first = scene.views->Show(ViewConfigID::FishInfoConfig, std::make_shared<ViewsTData>(7));
    auto* controller = dynamic_cast<ViewsTDataController*>(scene.views->GetController(first));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->model.Get(), scene.model);  // injected once, at creation
    controller->model.Assign(nullptr);                // a second injection would fill it again
    scene.views->Hide(first);

    IView* second = scene.views->Show(ViewConfigID::FishInfoConfig);  // no data this time
    EXPECT_EQ(second, first);
    EXPECT_EQ(scene.views->GetController(second), controller);
    EXPECT_EQ(controller->model.Get(), nullptr);
    // Showing without data does not clear what a pooled controller holds: the 7 from the first
    // Show is still there. A caller that depends on fresh data has to pass it every time.
    EXPECT_EQ(controller->Data()->value, 7);
    EXPECT_EQ(controller->shows, 2);
    // Two shows, counted by the controller itself, came from a single creation.
    EXPECT_EQ(scene.views->CreatedControllerCount(), 1);
    EXPECT_EQ(ParentOf(second), scene.Layer(LayerID::Window));
}

TEST(ViewsSystem, DataOfTheWrongKindIsRefusedBeforeAnythingChanges) {
    // One text serves both cases, since both are offered the same OtherData.
    ExpectErrors expected{"does not take data of the kind views_test::OtherData"};
    struct Case {
        const char* name;
        ViewConfigID id;
    };
    // The two rows cover both ways to refuse: the FishInfo controller declares ViewsTData as its
    // data type, while the LootBox controller declares none at all.
    for (const Case& c : {Case{"controller takes other data", ViewConfigID::FishInfoConfig},
                          Case{"controller takes no data", ViewConfigID::LootBoxConfig}}) {
        // A new scene for each case starts with empty pools, empty layers and a cleared journal,
        // so the zero counts below belong to this case alone.
        ViewsScene scene;
        scene.Listen({c.id});
        LogCapture log;
        IView* view = scene.views->Show(c.id, std::make_shared<OtherData>());
        EXPECT_EQ(view, nullptr) << c.name;
        EXPECT_TRUE(Journal().empty()) << c.name;
        EXPECT_FALSE(scene.views->IsShow(c.id)) << c.name;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.Contains(EnumToString(c.id))) << c.name;
        // The cases aim at different layers, Window and Popup, so the sum covers both: a view
        // created before the refusal and left behind would make it 1.
        EXPECT_EQ(scene.Layer(LayerID::Window)->ChildCount() + scene.Layer(LayerID::Popup)->ChildCount(), 0) << c.name;
        // The right data (or none) still shows afterwards.
        EXPECT_NE(scene.views->Show(c.id), nullptr) << c.name;
    }
}

TEST(ViewsSystem, ViewWithoutControllerIgnoresData) {
    ViewsScene scene;
    LogCapture log;
    // The Dot row has an empty controller name, so there is no data type to compare with and the
    // data is passed over without an error.
    IView* dot = scene.views->Show(ViewConfigID::Dot, std::make_shared<OtherData>());
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(scene.views->GetController(dot), nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    scene.views->Hide(dot);
    EXPECT_EQ(ParentOf(dot), scene.basePool);  // a base-layer view returns under the base pool
}

TEST(ViewsSystem, SameConfigurationShownTwiceShowsTwoViewsUntilBothAreHidden) {
    ViewsScene scene;
    IView* a = scene.views->Show(ViewConfigID::Inventory);
    IView* b = scene.views->Show(ViewConfigID::Inventory);
    // The first view is still active and therefore not in the pool, so the second Show has to
    // supply another object.
    ASSERT_NE(a, b);
    EXPECT_EQ(scene.views->ActiveViews(ViewConfigID::Inventory).size(), 2u);
    scene.views->Hide(a);
    // The question is asked of the configuration, not of one view: it stays true while at least
    // one of its views is active.
    EXPECT_TRUE(scene.views->IsShow(ViewConfigID::Inventory));
    scene.views->Hide(b);
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::Inventory));
}

TEST(ViewsSystem, ConfigurationsSharingAViewTypeShareItsPoolAndControllers) {
    ViewsScene scene;
    IView* special = scene.views->Show(ViewConfigID::SpesialMessageConfig);
    IView* regular = scene.views->Show(ViewConfigID::FishRecivedConfig);
    // The object's name matches the row's view ID, SpecialMessage, and not the name of the
    // configuration.
    EXPECT_EQ(ComponentOf(special).GetGameObject().Name(), "SpecialMessage");
    scene.views->Hide(special);
    scene.views->Hide(regular);
    EXPECT_EQ(scene.views->PooledControllerCount("ViewsTMessageController"), 2u);
    EXPECT_EQ(scene.views->PooledViewCount("ViewsTMessageView"), 2u);
    IView* next1 = scene.views->Show(ViewConfigID::FishRecivedConfig);
    IView* next2 = scene.views->Show(ViewConfigID::FishRecivedConfig);
    // Four shows needed only two controllers, because the last two took both out of the shared
    // pool.
    EXPECT_EQ(scene.views->CreatedControllerCount(), 2);
    EXPECT_EQ(scene.views->PooledControllerCount("ViewsTMessageController"), 0u);
    // Both pooled views serve the other configuration, whichever template built them.
    EXPECT_TRUE((next1 == special && next2 == regular) || (next1 == regular && next2 == special));
    // The configuration belongs to the latest Show, not to the view's origin: this view was first
    // shown as SpesialMessageConfig and now answers with the other row.
    EXPECT_EQ(scene.views->ConfigOf(special)->GetViewConfigID(), ViewConfigID::FishRecivedConfig);
}

TEST(ViewsSystem, RowsWhoseTemplateOrClassDoesNotExistShowNothingAndSayWhy) {
    ExpectErrors expected{
        "cannot show Joystick (ViewsTPlainView): no template templates/views/Joystick.json",
        "the controller ViewsTMissingController does not exist yet",
        "no view configuration 56",
        "no view configuration None"};
    struct Case {
        const char* name;
        ViewConfigID id;
        const char* text;
    };
    // Each case stops at a different point: a row without a template, a row whose view class
    // exists but whose controller class does not, and two IDs without a row. The table has 55
    // rows, so the cast 56 finds none.
    for (const Case& c : {Case{"template missing", ViewConfigID::Joystick, "no template templates/views/Joystick.json"},
                          Case{"view class missing", ViewConfigID::TestSwipeConfig, "ViewsTMissingController does not exist"},
                          Case{"outside the table", static_cast<ViewConfigID>(56), "no view configuration 56"},
                          Case{"None", ViewConfigID::None, "no view configuration None"}}) {
        ViewsScene scene;
        scene.Listen({c.id});
        LogCapture log;
        EXPECT_EQ(scene.views->Show(c.id), nullptr) << c.name;
        // On failure the first logged message is printed, to show which reason was given instead;
        // the test for an empty log keeps the index valid.
        EXPECT_TRUE(log.Contains(c.text)) << c.name << ": " << (log.Entries().empty() ? "" : log.Entries()[0].message);
        EXPECT_TRUE(Journal().empty()) << c.name;
        EXPECT_FALSE(scene.views->IsShow(c.id)) << c.name;
    }
}

TEST(ViewsSystem, ShowOfTheWrongTypeIsRefusedAndTheViewPooled) {
    ExpectErrors expected{
        "the view is not a views_test::ViewsTAnimatedView",
        "the view is not a view of ViewsTAnimatedController"};
    ViewsScene scene;
    scene.Listen({ViewConfigID::FishInfoConfig, ViewConfigID::StoreConfig});
    LogCapture log;
    // Here the caller's type is at odds with the row: the row yields a ViewsTPlainView and the
    // template argument asks for another class.
    EXPECT_EQ(scene.views->Show<ViewsTAnimatedView>(ViewConfigID::FishInfoConfig), nullptr);
    // The store row's controller drives another view type than its template carries.
    EXPECT_EQ(scene.views->Show(ViewConfigID::StoreConfig), nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("FishInfoConfig"));
    EXPECT_TRUE(log.Contains("StoreConfig"));
    // Both refusals come before the controller is enabled and before begin-show, so listeners
    // never learn of the attempt.
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
    // A refused view is kept for reuse. Both rows name ViewsTPlainView and so share one pool,
    // which holds one view here and not two.
    EXPECT_EQ(scene.views->PooledViewCount("ViewsTPlainView"), 1u);
    EXPECT_NE(scene.views->Show<ViewsTPlainView>(ViewConfigID::FishInfoConfig), nullptr);
    // One controller of each class was created, one per refused row; the last Show took the pooled
    // ViewsTDataController.
    EXPECT_EQ(scene.views->CreatedControllerCount(), 2);
}

TEST(ViewsSystem, HideOfAViewNeverShownIsAnErrorAndASecondHideDoesNothing) {
    ExpectErrors expected{"Hide of a view this system never showed"};
    ViewsScene scene;
    // Built on the stack and never passed through Show, so the system has no record of it.
    ViewsTPlainView stranger;
    LogCapture log;
    scene.views->Hide(&stranger);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    IView* view = scene.views->Show(ViewConfigID::FishInfoConfig);
    scene.views->Hide(view);
    scene.Listen({ViewConfigID::FishInfoConfig});
    Journal().clear();
    // A view already back in the pool is known to the system, so hiding it again is silent, unlike
    // the stranger above.
    scene.views->Hide(view);
    EXPECT_TRUE(Journal().empty());
    // A second entry for the same view would let two later Shows hand out one object.
    EXPECT_EQ(scene.views->PooledViewCount("ViewsTPlainView"), 1u);
}

TEST(ViewsSystem, HideAllHidesEveryViewThenRaisesOnHideAll) {
    ViewsScene scene;
    IView* a = scene.views->Show(ViewConfigID::FishInfoConfig);
    IView* b = scene.views->Show(ViewConfigID::Dot);
    scene.Listen({ViewConfigID::FishInfoConfig, ViewConfigID::Dot});
    Journal().clear();
    bool hideAllRaised = false;
    scene.views->OnHideAll.Subscribe([&] {
        hideAllRaised = true;
        Journal().push_back("hide-all");
    });
    scene.views->HideAll();
    EXPECT_TRUE(hideAllRaised);
    // OnHideAll comes after the events of both views, so a listener finds them already hidden,
    // with or without a controller.
    EXPECT_EQ(Journal().back(), "hide-all");
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::Dot));
    EXPECT_FALSE(Active(a));
    EXPECT_FALSE(Active(b));
}

TEST(ViewsSystem, ShowLayerAndHideLayerSwitchTheLayerWithoutKeyedEvents) {
    ViewsScene scene;
    IView* view = scene.views->Show(ViewConfigID::FishInfoConfig);
    scene.Listen({ViewConfigID::FishInfoConfig});
    Journal().clear();
    scene.views->HideLayer(LayerID::Window);
    EXPECT_FALSE(scene.Layer(LayerID::Window)->GetGameObject().ActiveSelf());
    // Only the layer object is switched off; the view goes dark through its parent. It therefore
    // still counts as shown below, and no begin or end events are raised for it.
    EXPECT_FALSE(ComponentOf(view).GetGameObject().ActiveInHierarchy());
    scene.views->ShowLayer(LayerID::Window);
    EXPECT_TRUE(ComponentOf(view).GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
}

TEST(ViewsSystem, ContainerPlacesTheViewOutsideItsLayer) {
    ViewsScene scene;
    auto* holder = GameObject::Create("Holder");
    IView* view = scene.views->Show(ViewConfigID::Dot, nullptr, &holder->GetTransform());
    EXPECT_EQ(ParentOf(view), &holder->GetTransform());
}

TEST(ViewsMapper, TableHoldsFiftyFiveRowsInOrderWithTheStatedLayers) {
    // This is the fixed table itself, not the scene's mapper, so its rows name the game's own
    // classes instead of the test ones.
    const auto& rows = ViewsMapper::Datas();
    ASSERT_EQ(rows.size(), 55u);
    int windows = 0, popups = 0, overs = 0, overBase = 0, withoutController = 0;
    for (const auto& row : rows) {
        // Each comparison adds 0 or 1. The four layers counted here account for 6 + 6 + 4 + 1 = 17
        // of the 55 rows; the other 38 are not checked by layer.
        windows += row.GetLayerID() == LayerID::Window;
        popups += row.GetLayerID() == LayerID::Popup;
        overs += row.GetLayerID() == LayerID::Over;
        overBase += row.GetLayerID() == LayerID::OverBase;
        withoutController += !row.HasController();
    }
    EXPECT_EQ(windows, 6);
    EXPECT_EQ(popups, 6);
    EXPECT_EQ(overs, 4);
    EXPECT_EQ(overBase, 1);
    EXPECT_EQ(withoutController, 1);
    const ViewConfigData* rare = ViewsMapper::Find(ViewConfigID::RareFishRecivedConfig);
    // The view ID and the view class are separate columns: this row has an ID of its own but uses
    // the SpecialMessageView class.
    EXPECT_EQ(rare->GetViewID(), ViewID::RareFishMessage);
    EXPECT_EQ(rare->View(), "SpecialMessageView");
    EXPECT_EQ(ViewsMapper::Find(ViewConfigID::TestSwipeConfig)->Controller(), "TestSwipeController");
    EXPECT_EQ(ViewsMapper::Find(ViewConfigID::None), nullptr);
    EXPECT_EQ(ViewsMapper::Find(static_cast<ViewConfigID>(56)), nullptr);
    ViewsMapper mapper;
    // The index operator reports a missing row as an empty optional, where Find returns a null
    // pointer.
    EXPECT_FALSE(mapper[ViewConfigID::None].has_value());
    EXPECT_EQ(mapper[ViewConfigID::StoreConfig]->GetLayerID(), LayerID::Popup);
}

TEST(ViewsSystem, SafeAreaCheckFindsTheFitterInTemplatesOrOnLayers) {
    ViewsScene scene;
    // A fitter on the layer object covers the views of that layer, so FishInfo is reported as
    // fitted "on Window", while LootBox has its own. Dot has neither, and the overall result is
    // false.
    scene.Layer(LayerID::Window)->GetGameObject().AddComponent<SafeAreaFitter>();
    EXPECT_FALSE(scene.views->TestSaveAreas());
    const std::string& report = scene.views->LastSafeAreaReport();
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // starts-with test.
    EXPECT_EQ(report.rfind("=======Base Layer=======\n", 0), 0u) << report;
    EXPECT_NE(report.find("+ LootBoxConfig has Safe Area\n"), std::string::npos) << report;
    EXPECT_NE(report.find("+ FishInfo has Safe Area on Window\n"), std::string::npos) << report;
    EXPECT_NE(report.find("- Dot no safe area\n"), std::string::npos) << report;
    // Every layer but None has its section, in order, each closed by an empty line.
    std::size_t at = 0;
    for (const char* layer : {"Base", "Window", "Popup", "First", "Over", "OverBase"}) {
        // The equals signs before the name and the word after it keep "Base" and "Over" from
        // matching inside "OverBase".
        const std::size_t found = report.find(std::string("=======") + layer + " Layer=======\n", at);
        ASSERT_NE(found, std::string::npos) << layer;
        // The next search begins beyond this heading, so sections in the wrong order are not
        // found.
        at = found + 1;
    }
    EXPECT_EQ(report.substr(report.size() - 2), "\n\n");
}

TEST(ViewsSystem, ADestroyedViewReadsAsNoneEverywhereAndLeavesTheActiveSet) {
    ViewsScene scene;
    HeldView<ViewsTPlainView> held;
    ViewsTPlainView* first = held.Open(*scene.views, ViewConfigID::FishInfoConfig, std::make_shared<ViewsTData>(1), nullptr);
    ASSERT_NE(first, nullptr);
    auto* controller = dynamic_cast<Component*>(scene.views->GetController(first));
    ASSERT_NE(controller, nullptr);
    // The raw pointer cannot tell whether its object still exists, so a handle is taken while it
    // is alive; it reads as false once the object is gone.
    const Handle<Component> controllerHandle(controller);
    // The object is destroyed directly, without Hide. After the step below first must not be
    // dereferenced, so the checks go through held, the system and the handle.
    Object::Destroy(&first->GetGameObject());
    scene.engine.Step(1);
    EXPECT_FALSE(held);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
    EXPECT_TRUE(scene.views->ActiveViews(ViewConfigID::FishInfoConfig).empty());
    // The controller gets one more frame than the view, since it may go only after the view it
    // held is gone.
    scene.engine.Step(1);
    EXPECT_FALSE(controllerHandle);  // the controller that held the dead view is gone too
    // Closing lets it go quietly; opening again builds a new view.
    LogCapture log;
    held.Close(*scene.views);
    ViewsTPlainView* second = held.Open(*scene.views, ViewConfigID::FishInfoConfig, std::make_shared<ViewsTData>(2), nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Handle<Component>(second));
    EXPECT_TRUE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    held.Close(*scene.views);
    EXPECT_FALSE(scene.views->IsShow(ViewConfigID::FishInfoConfig));
}
