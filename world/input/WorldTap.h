#pragma once
// A press on a world object's collider. The touchpad lies behind the HUD over the whole
// screen, so a tap (short and nearly still) that lands on it is handed on to the collider under
// the finger as a click: a bait picked up, a board tapped. Drags stay looks.
#include <unordered_map>

#include "core/Game.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Camera;
}

namespace game {

class WorldTap {
public:
    static constexpr float clickTime = 0.5f;          // longest press that is a tap, in seconds
    static constexpr float clickPointerDelta = 10.0f;  // farthest the finger may move, in pixels

    void Down(const PointerEventData& data);
    // Clicks the collider under a completed tap; true when one took it.
    bool Up(PointerEventData& data, const Camera* camera);

private:
    struct Press {
        double time;
        Vector2 position;
    };
    std::unordered_map<int, Press> _presses;
};

}  // namespace game
