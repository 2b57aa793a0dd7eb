#pragma once
// The size bar of the fish card and the journal: a main slider for the weight (or the high
// end of a lost fish's range), an additional one for the low end, and the weight text.
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "core/Game.h"

namespace game {

class FishSizeView : public Behaviour {
public:
    void Reset();
    void SetSuccessFishSize(float size, float maxSize);
    void SetFailurFishSize(float sizeLow, float sizeHigh, float maxSize);
    // A preview: a size of 0.5 to 5 out of 5; after a failure a range around it.
    void SetRandomFishSize(bool success);

    // "999 g", "1.00 kg": a weight in grams as the card writes it, with the decimal mark of
    // the culture (the device's language: a point in English and Korean, a comma in the
    // other languages of the game).
    static std::string SuccessText(float weight, const std::string& culture);
    // "200-350 g", "0.80-1.20 kg": both ends in the unit of the high end.
    static std::string FailureText(float low, float high, const std::string& culture);

    Text* SizeText() const { return sizeText.Get(); }
    float MainFill() const;
    float AdditionalFill() const;

    FIELDS(FishSizeView, fillMain, fillAdditional, fishingSliderMain, fishingSliderAdditional, sizeText, animationTime,
           textAnimationTime, minFillAmount, maxFillAmount, ease)

private:
    TweenPtr AnimateSlider(bool main, float target);
    void ShowText(std::string text);

    Handle<Image> fillMain;
    Handle<Image> fillAdditional;
    Handle<Slider> fishingSliderMain;
    Handle<Slider> fishingSliderAdditional;
    Handle<Text> sizeText;
    float animationTime = 0.5f;
    float textAnimationTime = 0.2f;
    float minFillAmount = 0.2f;
    float maxFillAmount = 0.8f;
    Ease ease = Ease::OutElastic;
    TweenPtr mainSliderTweener;
    TweenPtr additionalSliderTweener;
};

}  // namespace game
