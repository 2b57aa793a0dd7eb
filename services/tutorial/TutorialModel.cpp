/*
 * Moves the tutorial through its saved record and announces the moves, and translates between
 * modificator names in scene data and the loaded assets. SetNextStep advances until the list runs
 * out and then completes, while Modificator answers from the flags and step at the time of the
 * call. The record changes before the matching event is raised, so listeners read the new state.
 */
#include "services/tutorial/TutorialModel.h"

#include "core/states/ControllerDataAssets.h"
#include "core/storage/RecordStorage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/Json.h"

namespace game {

void TutorialModel::OnEnable() {
    if (_loaded) return;
    // Keeps the record from being processed again each time the component is re-enabled.
    _loaded = true;
    TryProcessingRecord(_data);
}

void TutorialModel::ValidateFields(ReadContext& context) const {
    if (tutorialModificators.empty() || StepsCount() == StepsInTheTutorial) return;
    context.At("tutorialModificators", [&] {
        context.Fail("the tutorial has " + std::to_string(StepsInTheTutorial) + " steps, one modificator each, not " +
                     std::to_string(StepsCount()));
    });
}

void TutorialModel::SetIsComplete(bool value) {
    _data.SetIsComplete(value);
    if (value) OnComplete.Invoke();
}

std::shared_ptr<TutorialModificator> TutorialModel::Modificator() const {
    const int step = _data.step;
    // The step comes from a save, so both ends are checked before it indexes the list; with eight
    // entries 0 to 7 pass.
    if (_data.isActive && !_data.isComplete && step >= 0 && step < StepsCount()) {
        if (auto modificator = tutorialModificators[static_cast<std::size_t>(step)].modificator) return modificator;
    }
    return std::make_shared<TutorialModificator>();
}

void TutorialModel::SetTutorialModificators(std::vector<std::shared_ptr<TutorialModificator>> modificators) {
    tutorialModificators.clear();
    for (auto& modificator : modificators) {
        // The name is read before the pointer is moved out; a null entry gets an empty name, and
        // its step yields the empty modificator.
        const std::string name = modificator ? modificator->name : std::string();
        tutorialModificators.push_back({name, std::move(modificator)});
    }
}

void TutorialModel::ActivateTutorial() {
    _data.SetIsActive(true);
    OnIsActiveChanged.Invoke();
}

void TutorialModel::CompleteTuturial() {
    // Active is cleared before completion is stored, so OnComplete listeners already see the
    // tutorial stopped; OnIsActiveChanged comes last.
    _data.SetIsActive(false);
    SetIsComplete(true);
    OnIsActiveChanged.Invoke();
}

void TutorialModel::SetStep(int step) {
    _data.SetStep(step);
    OnStepChanged.Invoke();
}

void TutorialModel::SetNextStep() {
    // Compared in 64 bits: a saved step at the top of int must not wrap to a small index.
    const long long next = static_cast<long long>(_data.step) + 1;
    // With eight steps, step 6 moves on to 7, and step 7 completes the tutorial.
    if (next < StepsCount())
        SetStep(static_cast<int>(next));
    else
        CompleteTuturial();
}

void TutorialModel::SetShowTutorialSeagul(bool value) {
    _showTutorialSeagul = value;
    OnShowTutorailSeagullChanged.Invoke();
}

}  // namespace game

namespace engine {

void JsonTraits<game::TutorialModificatorAsset>::Read(game::TutorialModificatorAsset& value, const Json& json,
                                                      ReadContext& context) {
    if (!json.is_string()) context.Fail("expected the name of a TutorialModificator asset");
    value.name = json.get<std::string>();
    std::shared_ptr<game::ModificatorBase> read;
    try {
        read = game::ControllerDataAssets::Modificator(value.name);
    } catch (const DataError& error) {
        context.Fail(std::string("cannot read the modificator: ") + error.what());
    }
    // The cast gives null for an asset of another kind, which is then reported by name.
    value.modificator = std::dynamic_pointer_cast<game::TutorialModificator>(read);
    if (!value.modificator) context.Fail("\"" + value.name + "\" is not a TutorialModificator");
}

void JsonTraits<game::TutorialModificatorAsset>::Write(const game::TutorialModificatorAsset& value, Json& json) {
    json::Set(json, value.name);
}

}  // namespace engine

REGISTER_COMPONENT(game::TutorialModel)
