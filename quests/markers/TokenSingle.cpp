/*
 * Displays one marker from the data the view hands round. Init must come first, since it binds the
 * marker to a key and SetTokenData drops data for other keys. An accepted update settles
 * visibility, then place, colour, text and arrow, and last records the animation trigger.
 */
#include "quests/markers/TokenSingle.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace game {

void TokenSingle::Init(const std::string& key, const std::string& sprite) {
    if (Text* text = _text.Get()) text->SetText("");
    if (Image* image = _image.Get()) image->SetSpriteName(sprite);
    _key = key;
    // Looked up once and kept when the marker is reused for another key. If the transform is not a
    // RectTransform it stays null, and placing is skipped.
    if (!myPos) myPos = dynamic_cast<RectTransform*>(&GetGameObject().GetTransform());
}

void TokenSingle::UpdateVisability(bool notVisible) {
    if (Image* image = _arrowImage.Get()) image->GetGameObject().SetActive(!notVisible);
    if (Image* image = _image.Get()) image->GetGameObject().SetActive(!notVisible);
}

bool TokenSingle::IsArrowShown() const { return arrow && arrow->GetGameObject().ActiveInHierarchy(); }
bool TokenSingle::IsImageShown() const { return _image && _image->GetGameObject().ActiveInHierarchy(); }

void TokenSingle::SetTokenData(const std::string& key, Vector2 position, float scale, const Color& color,
                               const std::string& text, bool isArrow, Vector2 center, bool animate,
                               bool hideoutOvViewSight) {
    // The view offers each key's data to every active marker, so this test picks out the right
    // one.
    if (key != _key) return;
    const bool hidden = isArrow && hideoutOvViewSight;
    UpdateVisability(hidden);
    // A hidden marker keeps its old place and colour; the next visible update switches its images
    // back on before anything else.
    if (hidden) return;
    playAnimation = animate;
    if (RectTransform* rect = Rect()) {
        rect->SetAnchoredPosition(position);
        rect->SetLocalScale(Vector3{scale, scale, scale});
    }
    if (Image* image = _image.Get()) image->SetColor(color);
    if (Text* label = _text.Get()) {
        label->SetColor(color);
        label->SetText(text);
    }
    if (RectTransform* pointer = arrow.Get()) {
        if (isArrow) {
            // The arrow is drawn pointing up; turn it toward the border the marker sits on.
            const Vector2 toward = position - center;
            // Zero degrees is up and positive turns are counterclockwise: a marker straight right
            // of the centre, toward = (100, 0), gives -90, and one straight left gives 90.
            const float degrees = std::atan2(-toward.x, toward.y) * 180.0f / 3.14159265f;
            pointer->SetLocalRotation(Math::EulerToQuaternion(Vector3{0, 0, degrees}));
            if (Image* image = _arrowImage.Get()) image->SetColor(color);
            pointer->GetGameObject().SetActive(true);
        } else {
            pointer->GetGameObject().SetActive(false);
        }
    }
    UpdateAnimationState();
}

void TokenSingle::UpdateAnimationState() { _lastTrigger = AnimationTrigger(); }

}  // namespace game

REGISTER_COMPONENT(game::TokenSingle)
