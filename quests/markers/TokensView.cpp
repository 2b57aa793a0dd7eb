/*
 * Draws the registered markers with a pool of TokenSingle objects. AddToken stores the model and
 * camera, measures the view and moves a marker from the pool to the active list; DeleteToken moves
 * it back. UpdateTokens projects each registered position into view units, works out scale, colour
 * and distance text, and offers the result to all active markers, which pick their own key. The z
 * of a converted point carries the state between these steps: exactly 0 means the marker sits on
 * the border and needs its arrow.
 */
#include "quests/markers/TokensView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace game {

// For a view of 1920 by 1080 with spacings 60 and 40, x runs from 60 to 1860 and y from 40 to
// 1040, the middle is (960, 540), and the half extents are 900 and 500.
TokensView::Area TokensView::Area::Of(float width, float height, float horisontalSpacing, float vertivalSpacing) {
    Area area;
    area.width = width;
    area.height = height;
    area.minX = horisontalSpacing;
    area.maxX = width - horisontalSpacing;
    area.minY = vertivalSpacing;
    area.maxY = height - vertivalSpacing;
    area.maxDx = (area.maxX - area.minX) / 2;
    area.maxDy = (area.maxY - area.minY) / 2;
    area.midX = (area.maxX + area.minX) / 2;
    area.midY = (area.maxY + area.minY) / 2;
    return area;
}

Vector3 TokensView::ConvertToArea(Vector3 screenPoint, const Rect& viewPixels, const Area& area) {
    // Pixels to the view's own units, from its bottom-left corner.
    const float k = viewPixels.height > 0 && area.height > 0 ? viewPixels.height / area.height : 1;
    // A view 2160 pixels high and 1080 units high gives k = 2, so a point 600 pixels from the left
    // edge lies at 300 units. Scaling z leaves its sign alone, and the sign is what matters here.
    const Vector3 s{(screenPoint.x - viewPixels.x) / k, (screenPoint.y - viewPixels.y) / k, screenPoint.z / k};
    const bool behind = s.z < 0;
    Vector2 dir{s.x - area.width / 2, s.y - area.height / 2};
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (length > 1e-4f) {
        dir /= length;
    } else {
        // Straight ahead the marker sits over its object; straight behind it has no side to
        // point to, so it goes to the bottom border with its arrow, not to the centre where it
        // would read as looked at.
        if (behind) return {area.midX, area.midY - area.maxDy, 0};
        return s;
    }
    // The limits shrink with the direction, so the farthest allowed points trace an ellipse rather
    // than a rectangle. With half extents 900 and 500, direction (0.6, 0.8) allows 540 sideways
    // and 400 up. A point at (2500, 540) in a 1920 by 1080 view has direction (1, 0) and is
    // clamped to (1860, 540).
    const float cx = std::clamp(s.x, area.midX - std::abs(dir.x) * area.maxDx, area.midX + std::abs(dir.x) * area.maxDx);
    const float cy = std::clamp(s.y, area.midY - std::abs(dir.y) * area.maxDy, area.midY + std::abs(dir.y) * area.maxDy);
    // In that same view a point behind the camera at (1200, 540) lies right of the middle, so it
    // goes to the left border at (60, 540).
    if (behind) {
        // The camera mirrors a point behind it: the marker goes to the border of the other side.
        return {cx < area.midX ? area.midX + area.maxDx * std::abs(dir.x) : area.midX - area.maxDx * std::abs(dir.x),
                cy < area.midY ? area.midY + area.maxDy * std::abs(dir.y) : area.midY - area.maxDy * std::abs(dir.y), 0};
    }
    // Along an axis the band is as narrow as the direction's share of it, down to none: a
    // point on the centre line would count as clamped by rounding alone, so half a unit of
    // clamping still leaves the marker over its object.
    constexpr float onTheBorder = 0.5f;
    if (std::abs(cx - s.x) > onTheBorder || std::abs(cy - s.y) > onTheBorder) return {cx, cy, 0};
    return s;
}

TokenSingle* TokensView::MakeToken() {
    // Null means there is no prefab or its copy has no TokenSingle. A good copy starts switched
    // off and stays so until AddToken hands it out.
    if (!prefab) return nullptr;
    GameObject* copy = Instantiate(prefab->GetGameObject(), &GetGameObject().GetTransform());
    TokenSingle* token = copy ? copy->GetComponent<TokenSingle>() : nullptr;
    if (token) copy->SetActive(false);
    return token;
}

void TokensView::Prepare() {
    // The pool is filled only once, even if no marker could be made then; AddToken makes one on
    // demand when it finds the pool empty.
    if (!_cacheMade) {
        _cacheMade = true;
        for (int i = 0; i < cahceCount; ++i)
            if (TokenSingle* token = MakeToken()) cachedTokens.push_back(token);
    }
    // The size is measured again at each AddToken. Without a RectTransform the view counts as
    // having no size.
    auto* rect = dynamic_cast<RectTransform*>(&GetGameObject().GetTransform());
    const Vector2 size = rect ? rect->Size() : Vector2{0, 0};
    _area = Area::Of(size.x, size.y, horisontalSpacing, vertivalSpacing);
}

// The key must already be registered in the model, because reading its sprite throws for an
// unknown one. The model and camera are stored before the early return, so the latest ones are
// used even if no marker is available.
void TokensView::AddToken(const std::string& key, TokensModel* tokens, Camera* camera) {
    watchCamera = camera;
    model = tokens;
    Prepare();
    // Every pooled marker in use: make one more rather than show nothing.
    if (cachedTokens.empty())
        if (TokenSingle* token = MakeToken()) cachedTokens.push_back(token);
    if (cachedTokens.empty() || !tokens) return;
    TokenSingle* token = cachedTokens.front();
    // Markers leave at the front and come back at the back, so the one idle longest is reused
    // first.
    cachedTokens.erase(cachedTokens.begin());
    activeTokens.push_back(token);
    token->Init(key, tokens->GetTokenSprite(key));
    // Switched on after Init, so a reused marker does not appear with its previous picture and
    // text.
    token->GetGameObject().SetActive(true);
}

void TokensView::DeleteToken(const std::string& key) {
    auto found = std::find_if(activeTokens.begin(), activeTokens.end(), [&](TokenSingle* token) {
        return token->GetGameObject().ActiveSelf() && token->key() == key;
    });
    if (found != activeTokens.end()) {
        TokenSingle* token = *found;
        token->GetGameObject().SetActive(false);
        activeTokens.erase(found);
        cachedTokens.push_back(token);
    }
    // Raised whenever no active marker is left, also when the key was not found.
    if (activeTokens.empty()) onHideLast.Invoke();
}

TokenSingle* TokensView::Find(const std::string& key) const {
    for (TokenSingle* token : activeTokens)
        if (token->key() == key) return token;
    return nullptr;
}

Vector3 TokensView::ConvertPosition(const Vector3& world) const {
    auto* rect = dynamic_cast<RectTransform*>(&const_cast<TokensView*>(this)->GetGameObject().GetTransform());
    // Without a RectTransform the whole screen stands in for the view's rectangle. The camera must
    // be set by now; UpdateTokens checks that before it converts anything.
    Rect pixels{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (rect) pixels = rect->WorldRect();
    return ConvertToArea(watchCamera->WorldToScreenPoint(world), pixels, _area);
}

void TokensView::UpdateTokens() {
    if (!model || !watchCamera) return;
    // The map is read in place, so nothing called from this loop may remove a marker.
    for (const auto& [key, data] : model->Tokens()) UpdateToken(key, data._position);
}

void TokensView::UpdateToken(const std::string& key, const Vector3& position) {
    const Vector3 p = ConvertPosition(position);
    const TokensModel::TokenConfigData& config = model->ConfigOf(key);
    Color color{1, 1, 1, 1};
    // Scale 0 keeps the marker invisible; it stays that way at maxDistance and beyond.
    float scale = 0;
    std::string text;
    if (p.z >= 0) {
        const Vector3 eye = watchCamera->GetGameObject().GetTransform().Position();
        const float distance = glm::length(position - eye);
        if (distance < config.maxDistance) {
            const float dx = p.x - _area.width / 2, dy = p.y - _area.height / 2;
            // Compares squared lengths, so nearScreenZone is a squared distance: a radius of 100
            // units needs 10000. Inside it the marker counts as looked at and shows its distance
            // at full size.
            if (dx * dx + dy * dy < nearScreenZone) {
                char metres[32];
                std::snprintf(metres, sizeof metres, "%.0f m", static_cast<double>(distance));
                text = metres;
                scale = 1;
                color = config.nearColor;
            } else {
                const float span = config.maxDistance - config.nearDistance;
                // From 0 at nearDistance to 1 at maxDistance. With 20 and 900, a distance of 460
                // gives t = 0.5, and scales 0.8 and 0.2 then give 0.5. A span of zero or less
                // would break the division, so it takes the far values.
                const float t = span > 0 ? std::clamp((distance - config.nearDistance) / span, 0.0f, 1.0f) : 1.0f;
                scale = config.scaleNear + (config.scaleMax - config.scaleNear) * t;
                color = Color{config.nearColor.r + (config.maxColor.r - config.nearColor.r) * t,
                              config.nearColor.g + (config.maxColor.g - config.nearColor.g) * t,
                              config.nearColor.b + (config.maxColor.b - config.nearColor.b) * t,
                              config.nearColor.a + (config.maxColor.a - config.nearColor.a) * t};
            }
        }
    }
    // Comparing z with 0 exactly works because ConvertToArea writes a literal 0 for a border
    // position.
    for (TokenSingle* token : activeTokens)
        if (token->GetGameObject().ActiveSelf())
            token->SetTokenData(key, Vector2{p.x, p.y}, scale, color, text, p.z == 0, centerPoint(), config.playAnimation,
                                config.hideoutOvViewSight);
}

}  // namespace game

REGISTER_COMPONENT(game::TokensView)
