/*
 * Registers canvases with the UI system while they are enabled and fits root canvases to the
 * screen. The fit takes its scale from a CanvasScaler on the same object and changes the rectangle
 * only when it differs from the wanted one. Whether a canvas is a root is worked out from its
 * ancestors on each call, so it follows changes of parent.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    // A disabled canvas above does not count, so switching it off can make this one a root.
    for (const GameObject* node = GetGameObject().Parent(); node; node = node->Parent())
        if (auto* canvas = node->GetComponent<Canvas>(); canvas && canvas->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Keeps climbing after a match, so the outermost enabled canvas wins, not the nearest.
    for (const GameObject* node = GetGameObject().Parent(); node; node = node->Parent())
        if (auto* canvas = node->GetComponent<Canvas>(); canvas && canvas->Enabled()) root = canvas;
    return root;
}

float Canvas::ScaleFactor() const {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->ComputeScale(UiScreen::Size());
    return 1.0f;
}

RectTransform* Canvas::GetRectTransform() const { return GetTransform().As<RectTransform>(); }

// On a 2560 by 1440 screen with a 1920 by 1080 reference, the scale is 4/3, the size 1920 by 1080
// units and the position (1280, 720).
void Canvas::FitToScreen() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas()) return;
    const Vector2 screen = UiScreen::Size();
    const float scale = ScaleFactor();
    const Vector3 wantedScale{scale, scale, 1};
    if (rect->AnchorMin() == Vector2(0.5f) && rect->AnchorMax() == Vector2(0.5f) && rect->Pivot() == Vector2(0.5f) &&
        rect->SizeDelta() == screen / scale && rect->LocalScale() == wantedScale &&
        rect->AnchoredPosition() == screen * 0.5f)
        return;  // already fitted: leave the elements alone
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scale);
    rect->SetLocalScale({scale, scale, 1});
    rect->SetLocalRotation(Quaternion(1, 0, 0, 0));
    rect->SetAnchoredPosition(screen * 0.5f);
}

void Canvas::Awake() {
    if (!GetRectTransform()) Log::Error("Canvas on " + GetGameObject().Path() + " needs a RectTransform");
    // Pointer input reaches canvases through the event system: make sure it listens.
    EventSystem::Current();
}

void Canvas::OnEnable() {
    UiSystem::Current().Register(this);
    FitToScreen();
}

void Canvas::OnDisable() { UiSystem::Current().Unregister(this); }

}  // namespace engine

REGISTER_COMPONENT(engine::Canvas)
