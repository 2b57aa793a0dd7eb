#include "services/tutorial/TutorialModel.h"

#include "core/storage/RecordStorage.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void TutorialModel::OnEnable() {
    if (_loaded) return;
    _loaded = true;
    TryProcessingRecord(_data);
}

void TutorialModel::SetIsComplete(bool value) {
    _data.SetIsComplete(value);
    if (value) OnComplete.Invoke();
}

void TutorialModel::ActivateTutorial() {
    _data.SetIsActive(true);
    OnIsActiveChanged.Invoke();
}

void TutorialModel::CompleteTuturial() {
    _data.SetIsActive(false);
    SetIsComplete(true);
    OnIsActiveChanged.Invoke();
}

void TutorialModel::SetStep(int step) {
    _data.SetStep(step);
    OnStepChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::TutorialModel)
