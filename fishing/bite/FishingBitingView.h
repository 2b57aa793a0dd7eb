#pragma once
// The full-screen tap area while waiting for a bite. Any press raises OnPointerDown_; a bite
// shows the bite message ("Biting"), the rest of the time it is hidden ("Idle").
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/EventHandlers.h"
#include "services/vibration/Vibration.h"

namespace game {

class FishingBitingView : public ViewBase, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { OnPointerDown_.Invoke(); }
    // A bite buzzes (while the player's vibration setting is on) and shows the message.
    void SetBiting(bool isBiting);
    // The animator trigger last set: "Biting" or "Idle".
    const std::string& AnimatorTrigger() const { return _trigger; }

    Event<> OnPointerDown_;

    FIELDS(FishingBitingView, _biteMessage, _vibration)

private:
    Handle<GameObject> _biteMessage;
    Handle<Vibration> _vibration;
    std::string _trigger = "Idle";
};

}  // namespace game
