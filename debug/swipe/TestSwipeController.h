#pragma once
// The swipe test's controller: the view runs itself, so showing and hiding it do nothing here.
#include "core/views/ViewControllerBase.h"
#include "debug/swipe/TestSwipeView.h"

namespace game {

class TestSwipeController : public ViewControllerBase<TestSwipeView> {
protected:
    void Show() override {}
    void Hide() override {}
};

}  // namespace game
