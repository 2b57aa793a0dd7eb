#pragma once
// One event for "the player acted": a use or attack action, a walk action, a successful
// AttackOnce, a cast request or a press on the joystick. Nothing listens yet.
#include <functional>
#include <vector>

#include "core/Game.h"
#include "core/events/UniqueCallback.h"

namespace game {

class InputModel;
class JoystickModel;
class PlayerEventHandler;

class InputFacadeModel : public Behaviour {
public:
    // A signal of a layer above the world (the fishing model's cast request): given the
    // facade's handler, it subscribes it and answers how to unsubscribe. Registered once,
    // from a static initialiser of that layer; each enabling subscribes every source.
    using Source = std::function<std::function<void()>(std::function<void()> handler)>;
    static void AddSource(Source source);

    void OnEnable() override;
    void OnDisable() override;

    Event<> OnPlayerInput;

private:
    void Raise() { OnPlayerInput.Invoke(); }

    Handle<InputModel> _inputModel;
    Handle<PlayerEventHandler> _playerEventHandler;
    UniqueCallback<> _handler;
    EventToken _attackOnceToken;
    Subscriptions _subscriptions;
    std::vector<std::function<void()>> _sourceUnsubscribers;
};

}  // namespace game
