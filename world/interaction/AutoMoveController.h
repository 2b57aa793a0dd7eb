#pragma once
// Drives an auto-move through the player's own channels: it turns the player object toward
// the target at rotationSpeed degrees a second, pitches the world camera within the
// touchpad's look limits, and holds the joystick full forward while walking. Any joystick
// press or look drag ends it. A short tap on the touchpad (under clickTime and
// clickPointerDelta) over "Ground" walks there while tap-to-move is allowed, with a marker
// 0.3 above the spot; the marker is made once and hidden when the controller switches off.
#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
#include "world/input/InputModel.h"
#include "world/input/JoystickModel.h"
#include "world/input/TouchpadModel.h"
#include "world/interaction/AutoMoveModel.h"
#include "world/interaction/CollectItemModel.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerFrameOrder.h"
#include "world/player/WorldCameraModel.h"

namespace game {

class IAutoMoveController {
public:
    virtual ~IAutoMoveController() = default;
};

class AutoMoveController : public IController, public IAutoMoveController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    // The per-frame step (public for tests).
    void Step();
    GameObject* PointView() const { return pointView.Get(); }

    Inject<TouchpadModel> touchpadModel{this};
    Inject<AutoMoveModel> autoMoveModel{this};
    Inject<JoystickModel> joystickModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<PlayerEventHandler> playerEventHandler{this};
    Inject<WorldCameraModel> worldCameraModel{this};
    Inject<PlayerFrameOrder> playerFrameOrder{this};

    // Turns from toward to by at most maxDegrees (to itself once within reach).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

private:
    void OnPointerDown(PointerEventData& data);
    void OnPointerUp(PointerEventData& data);
    void Tap(const Vector2& screenPoint);
    void UpdateMarker();
    void HorizontalTurn(float deltaTime);
    void VerticalTurn(float deltaTime);
    void Walk();

    float clickStartTime = 0;
    Vector2 clickStartPosition{0, 0};
    Handle<GameObject> pointView;
    bool moveFinished = false;
    Subscriptions _subscriptions;
};

class IAutoUseToolController {
public:
    virtual ~IAutoUseToolController() = default;
};

// Starts the walk to a tapped object once a ray from the player, within reach, hits that
// very object; a look drag, a joystick press or switching off ends auto-use.
class AutoUseToolController : public IController, public IAutoUseToolController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    Inject<AutoUseToolModel> autoUseToolModel{this};
    Inject<TouchpadModel> touchpadModel{this};
    Inject<JoystickModel> joystickModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<PlayerEventHandler> playerEventHandler{this};
    Inject<AutoMoveModel> autoMoveModel{this};
    Inject<InputModel> inputModel{this};
    Inject<CollectItemModel> collectItemModel{this};

private:
    void OnAutoUseChanged();
    bool attackStarted = false;
    Subscriptions _subscriptions;
};

}  // namespace game
