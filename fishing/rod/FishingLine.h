#pragma once
// The line from the rod tip to the float: it arcs up during the throw, sags once the float
// lands and pulls taut on the hook. It follows the fishing model's events and is rebuilt only
// in frames in which the rod tip, the float point or the bend changed. The rod is drawn by
// its own camera, so its tip is taken where it is seen on screen: projected with the weapon
// camera and back into the world with the world camera.
//
// Scene data (next to a LineRenderer): { "type": "FishingLine", "rodPoint": { "ref": ... },
//   "fishingFloatPoint": { "ref": ... }, "tangentRodView": ..., "tangentFloatView": ...,
//   "dropCurve": { "keys": [...] }, "dropPower": 0.6, "dropTime": 1.3, "anglCount": 15 }
// The cameras default to the PlayerCameras on the root of the hierarchy.
#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "core/injection/Inject.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "fishing/FishingModel.h"
#include "fishing/rod/FishingLineCurve.h"

namespace game {


class FishingLine : public Behaviour, public Injectable {
public:
    Inject<FishingModel> model{this};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The model arrives by injection before the call: subscribe again.
    void SetFishingModel(FishingModel* fishingModel);

    // Where the rod tip is seen, in the world.
    Vector3 RodTipPosition() const;
    float tanglePower() const { return _tanglePower; }
    void SetTanglePower(float power) { _tanglePower = power; }
    const Vector3& tangentRod() const { return _curve.tangentRod; }
    const Vector3& tangentFloat() const { return _curve.tangentFloat; }
    bool IsSubscribed() const { return _isSubscribed; }
    bool IsShown() const { return line && line->Enabled(); }
    LineRenderer* Renderer() const { return line.Get(); }
    // How many times the points were rebuilt: what tests and benchmarks read.
    std::uint64_t RebuildCount() const { return _rebuilds; }

    FIELDS(FishingLine, anglCount, rodPoint, fishingFloatPoint, tangentRodView, tangentFloatView, dropCurve, dropPower,
           dropTime, worldCamera, weaponCamera, tangentLenght)

private:
    void Subscribe();
    void UnSubscribe();
    void TakeParts();
    void Show();
    void Hide();
    void StartBend(float from, float to, float length);
    Routine BendChange(float from, float to, float length);
    void Rebuild(const Vector3& rod, const Vector3& floatPoint);

    std::int32_t anglCount = 15;
    Handle<Transform> rodPoint;
    Handle<Transform> fishingFloatPoint;
    Handle<Transform> tangentRodView;
    Handle<Transform> tangentFloatView;
    AnimationCurve dropCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float dropPower = 0.6f;
    float dropTime = 1.3f;
    Handle<Camera> worldCamera;
    Handle<Camera> weaponCamera;
    float tangentLenght = 0.45f;

    Handle<LineRenderer> line;
    bool _isSubscribed = false;
    Subscriptions _subscriptions;
    float _tanglePower = 0;
    Vector3 wasPodPos{0, 0, 0};
    Vector3 wasFloatPos{0, 0, 0};
    float wasTension = -1;
    FishingLineCurve _curve;
    std::vector<Vector3> _points;
    std::uint64_t _rebuilds = 0;
};

}  // namespace game
