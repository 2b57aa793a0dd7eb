#pragma once
// The slider pull's state and tuning: the player's and the fish's slider values (each write
// raises its event), the rows by difficulty and the win time of the fast test mode. Nothing
// is saved; the sliders keep their values from one pull to the next.
//
// Scene data: { "type": "FishingCraftModel", "difficultyDataDictionary": "fishing/PullCraftDifficultyConfig.json" }
#include "fishing/difficulty/PullDifficultyConfig.h"

namespace game {

class FishingCraftModel : public Behaviour {
public:
    float PlayerSlider() const { return _playerSlider; }
    void SetPlayerSlider(float value) {
        _playerSlider = value;
        OnPlayerSliderChanged.Invoke(value);
    }
    float FishSlider() const { return _fishSlider; }
    void SetFishSlider(float value) {
        _fishSlider = value;
        OnFishSliderChanged.Invoke(value);
    }
    float FastWinTime() const { return fastWinTime; }
    void SetFastWinTime(float value) { fastWinTime = value; }

    // The row of that difficulty, or none.
    const PullCrafDifficultyData* GetPullDifficultyData(PullDifficulty difficulty) const {
        return difficultyDataDictionary.GetPullDifficultyData(difficulty);
    }
    PullCraftDifficultyConfig& Rows() { return difficultyDataDictionary; }

    Event<float> OnPlayerSliderChanged;
    Event<float> OnFishSliderChanged;

    FIELDS(FishingCraftModel, fastWinTime, difficultyDataDictionary)

private:
    float _playerSlider = 0;
    float _fishSlider = 0;
    float fastWinTime = 2;
    PullCraftDifficultyConfig difficultyDataDictionary;
};

}  // namespace game
