#pragma once
// Hands a short tap on the touchpad (which covers the screen) to the world object under
// it, as the platform's press on a collider: every click handler on the object hit by a
// ray from the main camera through the tap takes it.
//
// Scene data: { "type": "WorldTapDispatcher", "_touchpadModel": { "ref": "/PlayerModels", "component": "TouchpadModel" },
//               "_clickTime": 0.5, "_clickPointerDelta": 10 }
#include "core/Game.h"
#include "engine/ui/PointerEventData.h"
#include "world/input/TouchpadModel.h"

namespace game {

class WorldTapDispatcher : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    // The press on the collider under a screen point; true when an object took it.
    static bool PressAt(const Vector2& screenPoint, PointerEventData& data);
    FIELDS(WorldTapDispatcher, _touchpadModel, _clickTime, _clickPointerDelta)

private:
    Handle<TouchpadModel> _touchpadModel;
    float _clickTime = 0.5f;
    float _clickPointerDelta = 10;
    float _pressTime = 0;
    Vector2 _pressPosition{0, 0};
    Subscriptions _subscriptions;
};

}  // namespace game
