#pragma once
// The registered on-screen markers, each a key with a marker kind and a world position, and the
// marker kinds themselves (scene data). Targets register and remove their markers here; the
// markers view reads them every late frame.
// Scene data: { "type": "TokensModel", "tokenConfigs": [ { "sprite": "Markers/pin", ... } ] }
#include <map>
#include <string>
#include <vector>

#include "core/Game.h"

namespace game {

class TokensModel : public Behaviour {
public:
    struct TokenData {
        int configIdx = 0;
        Vector3 _position{};
        Vector3 position() const { return _position; }
    };
    // One marker kind: its picture, and how it fades and shrinks between the near and the
    // max distance (from which on it is not drawn).
    struct TokenConfigData {
        std::string sprite;
        Color nearColor{1, 1, 1, 1};
        Color maxColor{1, 1, 1, 1};
        float nearDistance = 20;
        float maxDistance = 900;
        float scaleNear = 0.8f;
        float scaleMax = 0.2f;
        bool playAnimation = false;
        bool hideoutOvViewSight = false;
        FIELDS(TokenConfigData, sprite, nearColor, maxColor, nearDistance, maxDistance, scaleNear, scaleMax,
               playAnimation, hideoutOvViewSight)
    };

    void ShowToken(const std::string& key, int configIdx, const Vector3& position);
    void HideToken(const std::string& key);
    void UpdateToken(const std::string& key, const Vector3& position);
    void HideAll();
    void ReshowAll();

    int tokensCount() const { return static_cast<int>(tokens.size()); }
    const std::map<std::string, TokenData>& Tokens() const { return tokens; }
    float pixelsInMeter() const { return _pixelsInMeter; }

    // The marker kind of a registered key; a key not registered throws std::out_of_range.
    const TokenConfigData& ConfigOf(const std::string& key) const;
    const std::string& GetTokenSprite(const std::string& key) const { return ConfigOf(key).sprite; }
    Color GetTokenNearColor(const std::string& key) const { return ConfigOf(key).nearColor; }
    Color GetTokenMaxColor(const std::string& key) const { return ConfigOf(key).maxColor; }
    float GetTokenNearDistance(const std::string& key) const { return ConfigOf(key).nearDistance; }
    float GetTokenMaxDistance(const std::string& key) const { return ConfigOf(key).maxDistance; }
    float GetTokenScaleNear(const std::string& key) const { return ConfigOf(key).scaleNear; }
    float GetTokenScaleMax(const std::string& key) const { return ConfigOf(key).scaleMax; }
    bool GetTokenIsPlayAnimation(const std::string& key) const { return ConfigOf(key).playAnimation; }
    bool GetHideOutOfViewSight(const std::string& key) const { return ConfigOf(key).hideoutOvViewSight; }
    Vector3 GetTokenPosition(const std::string& key) const { return tokens.at(key)._position; }

    Event<const std::string&, Vector3> onShow;
    Event<const std::string&> onHide;

    std::vector<TokenConfigData> tokenConfigs;
    FIELDS(TokensModel, tokenConfigs)

private:
    std::map<std::string, TokenData> tokens;
    float _pixelsInMeter = 100;
};

}  // namespace game
