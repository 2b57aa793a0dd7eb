/*
 * Shows the simulated advert and reports how many seconds it stayed up. Open instantiates the
 * template, adds the countdown and wires the close button to Close, which destroys the panel and
 * passes the duration to the callback. Both use unscaled time, so the time scale does not affect
 * the count.
 */
#include "engine/ads/AdvertPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Counts the reward's seconds down on the panel's label while it is up.
class AdvertCountdown : public Behaviour {
public:
    Handle<Text> label;
    std::string kind;
    double openedAt = 0.0;
    float rewardSeconds = 0.0f;
    void Update() override {
        Text* text = label.Get();
        if (!text) return;
        // With a 5 s reward and 1.2 s gone, 3.8 is left and the label says 4; rounding up avoids
        // showing 0 too early.
        const double left = rewardSeconds - (Time::UnscaledTime() - openedAt);
        if (left > 0) text->SetText(fmt::format("Advert: {}\nReward in {:.0f} s", kind, std::ceil(left)));
        else text->SetText(fmt::format("Advert: {}", kind));
    }
};

}  // namespace

void AdvertPanel::Open(const std::string& kind, std::function<void(double)> closed) {
    // An advert still up is closed first, so its callback gets a report before it is replaced.
    if (_object) Close();
    _kind = kind;
    _closed = std::move(closed);
    _openedAt = Time::UnscaledTime();
    GameObject* panel = Instantiate(TemplateName);
    if (!panel) {
        Log::Error(std::string("The simulated advert cannot be shown: no template ") + TemplateName);
        auto report = std::move(_closed);
        _closed = nullptr;
        // Zero seconds are reported at once, so the caller is not left waiting for a panel that
        // never opened.
        if (report) report(0.0);
        return;
    }
    _object = panel;
    auto* countdown = panel->AddComponent<AdvertCountdown>();
    if (Transform* label = panel->GetTransform().Find("Label")) countdown->label = label->GetGameObject().GetComponent<Text>();
    countdown->kind = kind;
    countdown->openedAt = _openedAt;
    countdown->rewardSeconds = kind == "rewarded" ? _rewardSeconds : 0.0f;
    // Run once by hand so the label is filled in before its first regular update.
    countdown->Update();
    if (Transform* close = panel->GetTransform().Find("Close"))
        if (Button* button = close->GetGameObject().GetComponent<Button>()) {
            // The weak pointer lets the button outlive this object harmlessly. It needs this
            // object to be held by a shared_ptr; otherwise the lock fails and a tap does nothing.
            std::weak_ptr<AdvertPanel> self = weak_from_this();
            button->OnClick().Subscribe([self] {
                if (auto panel = self.lock()) panel->Close();
            });
        }
}

void AdvertPanel::Close() {
    const double seconds = Time::UnscaledTime() - _openedAt;
    if (GameObject* object = _object.Get()) Object::Destroy(object);
    _object = {};
    // The member is emptied before the call because the callback may open the next advert and
    // store a new one here. A second Close then reports nothing.
    auto report = std::move(_closed);
    _closed = nullptr;
    if (report) report(seconds);
}

}  // namespace engine
