#pragma once
// The markers over the world: one marker per registered key, over its object while that is on
// screen, on the border of the marker area with an arrow when it is off screen or behind the
// player; scaled and coloured by distance, with the distance in metres when looked straight at.
// Markers are pooled for the life of the view: cahceCount made up front, more when all are used.
#include <string>
#include <vector>

#include "core/views/ViewBase.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "quests/markers/TokenSingle.h"
#include "quests/markers/TokensModel.h"

namespace game {

class TokensView : public ViewBase {
public:
    // Squared distance (canvas units) from the centre within which a marker counts as looked at.
    static constexpr float nearScreenZone = 1000;

    // The marker area inside a view of width W and height H, spacings kept clear on each side.
    struct Area {
        float width = 0, height = 0;
        float minX = 0, maxX = 0, minY = 0, maxY = 0, maxDx = 0, maxDy = 0, midX = 0, midY = 0;
        static Area Of(float width, float height, float horisontalSpacing, float vertivalSpacing);
    };
    // A camera's screen point (pixels from the bottom-left, z the depth in front of the camera)
    // in the marker area of a view covering viewPixels on screen. The third component is the
    // depth when the marker sits over its object, 0 when it sits on the border.
    static Vector3 ConvertToArea(Vector3 screenPoint, const Rect& viewPixels, const Area& area);

    void AddToken(const std::string& key, TokensModel* model, Camera* camera);
    void DeleteToken(const std::string& key);
    void UpdateTokens();
    Vector2 centerPoint() const { return {_area.midX, _area.midY}; }

    const std::vector<TokenSingle*>& ActiveTokens() const { return activeTokens; }
    std::size_t CachedCount() const { return cachedTokens.size(); }
    TokenSingle* Find(const std::string& key) const;
    const Area& MarkerArea() const { return _area; }

    Event<> onHideLast;

    int cahceCount = 500;
    float vertivalSpacing = 50;
    float horisontalSpacing = 150;
    FIELDS(TokensView, prefab, cahceCount, vertivalSpacing, horisontalSpacing)

private:
    void Prepare();
    TokenSingle* MakeToken();
    void UpdateToken(const std::string& key, const Vector3& position);
    Vector3 ConvertPosition(const Vector3& world) const;

    Handle<TokenSingle> prefab;  // an inactive marker inside the view, copied for the pool
    std::vector<TokenSingle*> cachedTokens;
    std::vector<TokenSingle*> activeTokens;
    bool _cacheMade = false;
    Area _area;
    Handle<TokensModel> model;
    Handle<Camera> watchCamera;
};

}  // namespace game
