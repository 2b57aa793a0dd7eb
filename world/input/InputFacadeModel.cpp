/*
 * Funnels several input signals into OnPlayerInput. OnEnable looks up the models and subscribes to
 * those it finds, and OnDisable undoes each subscription by its own means: callback, token,
 * subscription set or returned function.
 */
#include "world/input/InputFacadeModel.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/input/InputModel.h"
#include "world/input/JoystickModel.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

namespace {
template <class T>
T* Model() {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<T>() : nullptr;
}
// View and StopAttack are left out, so looking around or releasing an attack does not count as
// acting.
constexpr PlayerActions FacadeActions[] = {PlayerActions::Attack, PlayerActions::AttackOnce, PlayerActions::Movement};

std::vector<InputFacadeModel::Source>& Sources() {
    // A function-local static is built on first use, so AddSource works from another file's static
    // initialiser, whatever order those run in.
    static std::vector<InputFacadeModel::Source> sources;
    return sources;
}
}  // namespace

void InputFacadeModel::AddSource(Source source) { Sources().push_back(std::move(source)); }

void InputFacadeModel::OnEnable() {
    _handler = UniqueCallback<>::Bind(this, &InputFacadeModel::Raise);
    _inputModel.Reset(Model<InputModel>());
    if (InputModel* input = _inputModel.Get())
        for (PlayerActions action : FacadeActions) input->OnInput().AddListener(action, _handler);
    _playerEventHandler.Reset(Model<PlayerEventHandler>());
    // An AttackOnce action can raise the event from the bus and again from here when the hub's
    // attempt succeeds.
    if (PlayerEventHandler* hub = _playerEventHandler.Get()) _attackOnceToken = hub->AttackOnce.AddListener([this] { Raise(); });
    for (const Source& source : Sources())
        if (auto unsubscribe = source([this] { Raise(); })) _sourceUnsubscribers.push_back(std::move(unsubscribe));
    if (JoystickModel* joystick = Model<JoystickModel>()) _subscriptions.Add(joystick->OnInteract, [this] { Raise(); });
}

void InputFacadeModel::OnDisable() {
    if (InputModel* input = _inputModel.Get())
        for (PlayerActions action : FacadeActions) input->OnInput().RemoveListener(action, _handler);
    if (PlayerEventHandler* hub = _playerEventHandler.Get()) hub->AttackOnce.RemoveListener(_attackOnceToken);
    _attackOnceToken = {};
    _subscriptions.Clear();
    for (auto& unsubscribe : _sourceUnsubscribers) unsubscribe();
    // Emptied so that the next enabling starts anew and no unsubscriber runs twice.
    _sourceUnsubscribers.clear();
}

REGISTER_COMPONENT(InputFacadeModel)
REGISTER_COMPONENT(InputModel)

}  // namespace game
