/*
 * Draws the line between the rod tip and the float from three inputs: the two end positions and
 * _tanglePower. The model's events show or hide the renderer and start bends, whose routine
 * changes only _tanglePower. LateUpdate compares the inputs with those of the last build and calls
 * Rebuild when one differs, so changing the bend is enough to reshape a visible line.
 */
#include "fishing/rod/FishingLine.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "fishing/FishingModel.h"
#include "world/player/equipment/PlayerCameras.h"

namespace game {

void FishingLine::Start() {
    TakeParts();
    Hide();
}

void FishingLine::OnEnable() { Subscribe(); }

void FishingLine::OnDisable() {
    UnSubscribe();
    Hide();
}

void FishingLine::SetFishingModel(FishingModel*) {
    // The argument is unused, as the model is already injected. Subscribe does nothing while the
    // flag is set, so the old handlers have to go first.
    if (_isSubscribed) UnSubscribe();
    Subscribe();
}

void FishingLine::TakeParts() {
    // Only what is still unset is looked up, so references given by the scene win. Show calls this
    // too, as it can run before Start.
    if (!line) line.Reset(GetComponent<LineRenderer>());
    if (worldCamera && weaponCamera) return;
    const auto* cameras = GetTransform().Root().GetGameObject().GetComponent<PlayerCameras>();
    if (!cameras) return;
    if (!worldCamera) worldCamera.Reset(cameras->CameraWorld());
    if (!weaponCamera) weaponCamera.Reset(cameras->CameraTools());
}

void FishingLine::Subscribe() {
    FishingModel* fishing = model.Get();
    if (!fishing || _isSubscribed) return;
    _isSubscribed = true;
    _subscriptions.Add(fishing->OnThrowLineShow, [this](Vector3) {
        Show();
        // With the default dropPower the bend runs from -1.2 to 0. The curve limits its strength
        // to 1, so with the linear default the control points stand straight up for the first
        // sixth of the throw and then lean toward the line.
        if (FishingModel* m = model.Get()) StartBend(-2 * dropPower, 0, m->throwTime());
    });
    _subscriptions.Add(fishing->OnStartFishing, [this](bool isOk) {
        if (!isOk) {
            Hide();
            return;
        }
        Show();
        StartBend(0, dropPower, dropTime);
    });
    _subscriptions.Add(fishing->OnHookResult, [this](bool isOk) {
        if (!isOk) {
            Hide();
            return;
        }
        // A sag still running would write its own bend over the zero in the next frame.
        StopAllRoutines();
        _tanglePower = 0;
    });
    _subscriptions.Add(fishing->OnPull, [this](bool) { _tanglePower = 0; });
    _subscriptions.Add(fishing->OnFisingSuccessful, [this] { Hide(); });
    _subscriptions.Add(fishing->OnFishingFailTorn, [this] { Hide(); });
    _subscriptions.Add(fishing->OnFishingFailEscape, [this] { Hide(); });
}

void FishingLine::UnSubscribe() {
    if (!_isSubscribed) return;
    _subscriptions.Clear();
    _isSubscribed = false;
}

void FishingLine::Show() {
    TakeParts();
    if (!line) return;
    const Vector3 rod = RodTipPosition();
    const Vector3 floatPoint = fishingFloatPoint ? fishingFloatPoint->Position() : rod;
    Rebuild(rod, floatPoint);
    line->SetEnabled(true);
}

void FishingLine::Hide() {
    if (line) line->SetEnabled(false);
}

void FishingLine::StartBend(float from, float to, float length) {
    if (IsActiveAndEnabled()) StartRoutine(BendChange(from, to, length));
}

Routine FishingLine::BendChange(float from, float to, float length) {
    float t = 0;
    while (t < length) {
        t += Time::DeltaTime();
        // Both the time and the curve's result are clamped, so the bend stays between from and to.
        // From 0 to 0.6 over 1.3 s, the linear default gives 0.3 at 0.65 s. A length of 0 leaves
        // the bend as it was.
        const float k = std::clamp(dropCurve.Evaluate(std::clamp(t / length, 0.0f, 1.0f)), 0.0f, 1.0f);
        _tanglePower = from + (to - from) * k;
        co_await Wait::Frame();
    }
}

Vector3 FishingLine::RodTipPosition() const {
    if (!rodPoint) return GetTransform().Position();
    const Vector3 tip = rodPoint->Position();
    // With a camera missing, or one camera for both, there is nothing to convert between and the
    // tip is taken as it is.
    if (!worldCamera || !weaponCamera || worldCamera.Get() == weaponCamera.Get()) return tip;
    return worldCamera->ScreenToWorldPoint(weaponCamera->WorldToScreenPoint(tip));
}

void FishingLine::LateUpdate() {
    if (!line || !line->Enabled() || !_isSubscribed) return;
    const Vector3 rod = RodTipPosition();
    const Vector3 floatPoint = fishingFloatPoint ? fishingFloatPoint->Position() : rod;
    if (floatPoint == wasFloatPos && rod == wasPodPos && _tanglePower == wasTension) return;
    Rebuild(rod, floatPoint);
}

void FishingLine::Rebuild(const Vector3& rod, const Vector3& floatPoint) {
    // The inputs are recorded here for both callers, so after Show the next LateUpdate does not
    // build the same line again.
    wasPodPos = rod;
    wasFloatPos = floatPoint;
    wasTension = _tanglePower;
    _curve.Build(rod, floatPoint, _tanglePower, tangentLenght, anglCount, _points);
    if (tangentRodView) tangentRodView->SetPosition(_curve.tangentRod);
    if (tangentFloatView) tangentFloatView->SetPosition(_curve.tangentFloat);
    if (line) line->SetPositions(_points);
    ++_rebuilds;
}

}  // namespace game

REGISTER_COMPONENT(game::FishingLine)
