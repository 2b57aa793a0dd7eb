/*
 * Wraps the shipped scene so that tests can work the debug windows by tapping and then look at
 * what is on screen. The accessors give a view only while ViewsSystem reports it shown, so a null
 * result means hidden, and Tap turns that null into an exception naming the path it wanted. Each
 * tap is followed by one frame. OpenPanel and OpenOptions tap only what is still missing and throw
 * if the window stays shut.
 */
#pragma once
// The shipped main scene in a development build (its debug controllers switched on), with
// taps on the developer's switch, mini buttons, cheat panel and options window.
#include <stdexcept>
#include <string>

#include "core/views/ViewsSystem.h"
#include "debug/options/DebugOptionsView.h"
#include "debug/panel/DebugMiniButtonView.h"
#include "debug/panel/DebugSwitchButtonView.h"
#include "debug/panel/DebugView.h"
#include "tests/fishing/PointerPlay.h"

namespace debugtest {

using namespace game;
using playertest::Find;

inline TestEngine::Options Development(bool development = true) {
    TestEngine::Options options;
    options.developmentBuild = development;
    return options;
}

struct DebugPanelScene {
    explicit DebugPanelScene(bool development = true) : engine(Development(development)) {
        playertest::LoadGameScene(engine);
    }

    template <class V>
    V* Shown(ViewConfigID id) {
        // Asks by id first, so the typed search runs only for a view that is shown.
        return Find<ViewsSystem>().IsShow(id) ? playertest::Shown<V>() : nullptr;
    }
    DebugSwitchButtonView* Switch() { return Shown<DebugSwitchButtonView>(ViewConfigID::DebugSwitchConfig); }
    DebugMiniButtonView* MiniButtons() { return Shown<DebugMiniButtonView>(ViewConfigID::DebugMiniButtonConfig); }
    DebugView* Panel() { return Shown<DebugView>(ViewConfigID::Debug); }
    DebugOptionsView* Options() { return Shown<DebugOptionsView>(ViewConfigID::DebugOptionsConfig); }

    template <class V>
    void Tap(V* view, const char* path) {
        if (!view) throw std::runtime_error(std::string("the view with ") + path + " is not shown");
        playertest::TapChild(*view, path);
        engine.Step(1);
    }
    void TapSwitch() { Tap(Switch(), "SwitchButton"); }
    void TapMini(const char* which) { Tap(MiniButtons(), which); }
    // Opens the cheat panel as a developer does: the switch, then the middle mini button.
    DebugView& OpenPanel() {
        // The switch is a toggle: tapping it with the mini buttons already out would hide them.
        if (!MiniButtons()) TapSwitch();
        if (!Panel()) TapMini("MainButton");
        if (!Panel()) throw std::runtime_error("the cheat panel did not open");
        return *Panel();
    }
    DebugOptionsView& OpenOptions() {
        if (!MiniButtons()) TapSwitch();
        // The right mini button toggles too, so an open window is left alone.
        if (!Options()) TapMini("RightButton");
        if (!Options()) throw std::runtime_error("the options window did not open");
        return *Options();
    }
    void TapPanel(const char* path) { Tap(Panel(), path); }

    TestEngine engine;
};

}  // namespace debugtest
