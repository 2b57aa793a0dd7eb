#pragma once
// Per-step overlay controllers of the tutorial's modificators. Each holds its own picture
// index but never lets the overlay show, so switching one on or off changes nothing on
// screen: the steps show the overlay through TutorialUIController.
#include <memory>

#include "core/views/ViewEnableController.h"
#include "quests/tutorial/TutorialDarkView.h"
#include "quests/tutorial/TutorialDarkViewControllerData.h"

namespace game {

class TutoriaUIStepControllerBase : public ViewEnableController<TutorialDarkView> {
public:
    explicit TutoriaUIStepControllerBase(int step) : _data(std::make_shared<TutorialDarkViewControllerData>(step)) {}

    void Enable() override { UpdateViewVisible(); }
    void Disable() override { Hide(); }

    const TutorialDarkViewControllerData& StepData() const { return *_data; }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::TutorialDarkConfig; }
    bool IsCanShow() const override { return false; }
    std::shared_ptr<IDataViewController> Data() const override { return _data; }

private:
    std::shared_ptr<TutorialDarkViewControllerData> _data;
};

template <int N>
class TutoriaUIStepController : public TutoriaUIStepControllerBase {
public:
    TutoriaUIStepController() : TutoriaUIStepControllerBase(N) {}
};

using TutoriaUIStep0Controller = TutoriaUIStepController<0>;
using TutoriaUIStep1Controller = TutoriaUIStepController<1>;
using TutoriaUIStep2Controller = TutoriaUIStepController<2>;
using TutoriaUIStep3Controller = TutoriaUIStepController<3>;
using TutoriaUIStep4Controller = TutoriaUIStepController<4>;
using TutoriaUIStep5Controller = TutoriaUIStepController<5>;
using TutoriaUIStep6Controller = TutoriaUIStepController<6>;

}  // namespace game
