#pragma once
// The simulated advert as the player sees it: a plain full-screen panel (template
// "ads/SimulatedAdvert") over everything, saying what kind of advert it stands for and, for
// a rewarded one, how long until the reward; the player closes it with its close button.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/MobileAds.h"
#include "engine/scene/GameObject.h"

namespace engine {

class AdvertPanel : public mobileads::IAdvertPanel, public std::enable_shared_from_this<AdvertPanel> {
public:
    static constexpr const char* TemplateName = "ads/SimulatedAdvert";

    // The panel's rewarded countdown runs for rewardSeconds (0: none).
    explicit AdvertPanel(float rewardSeconds = 0.0f) : _rewardSeconds(rewardSeconds) {}
    void Open(const std::string& kind, std::function<void(double)> closed) override;
    void SetRewardSeconds(float seconds) { _rewardSeconds = seconds; }

    bool IsOpen() const { return static_cast<bool>(_object); }
    GameObject* Object() const { return _object.Get(); }
    // Closes it as the player's tap on the close button does.
    void Close();

private:
    Handle<GameObject> _object;
    std::function<void(double)> _closed;
    double _openedAt = 0.0;
    float _rewardSeconds = 0.0f;
    std::string _kind;
};

}  // namespace engine
