#pragma once
// Landed fish give the rod experience (the fish's health times the configured multiplier,
// a half going to the even neighbour), and whole cards' worth of experience turn into cards.
#include "core/controllers/IController.h"
#include "fishing/GivingFishModel.h"
#include "inventory/rods/FishingRodsModel.h"

namespace game {

class RodsExperienceController : public IController {
public:
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<GivingFishModel> givingFishModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    int ExpForCard() const;
    float FishHealthExpMultiplier() const;
    // The experience a fish of this health gives.
    static int ExperienceFor(int health, float multiplier);

private:
    void OnFisingSuccessfulHandler();
    void OnRodExpirienceChanged();
    Subscriptions _subscriptions;
};

}  // namespace game
