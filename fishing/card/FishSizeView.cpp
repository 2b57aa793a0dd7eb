/*
 * Animates the weight bar of the fish card and reveals the weight as text once the bar has
 * arrived. A caught fish runs the main slider to its share of the maximum; a lost one runs the
 * main slider to the upper bound and the additional one to the lower bound. Both go through
 * AnimateSlider, which stores the new tween without killing the one before it, so Reset belongs
 * before each new run.
 */
#include "fishing/card/FishSizeView.h"

#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NumberFormat.h"

namespace game {

namespace {

// The decimal mark of a device language: a comma for these, a point for English, Korean
// and any language the game does not know.
char DecimalSeparatorOf(const std::string& culture) {
    // The names are compared exactly, so any language not listed, such as Italian, gets the point.
    static const char* const comma[] = {"Russian", "German",   "Spanish",  "Greek",     "French",
                                        "Dutch",   "Turkish",  "Romanian", "Portuguese"};
    for (const char* language : comma)
        if (culture == language) return ',';
    return '.';
}

std::string Number(double value, int decimals, char separator) {
    std::string text = NumberFormat::Fixed(value, decimals);
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

void SetTension(Slider* slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace

// Takes grams and switches to kilograms at 1000: 850 reads "850 g", 1250 reads "1.25 kg", or "1,25
// kg" in German.
std::string FishSizeView::SuccessText(float weight, const std::string& culture) {
    const char separator = DecimalSeparatorOf(culture);
    if (weight < 1000) return Number(weight, 0, separator) + " g";
    return Number(weight / 1000.0, 2, separator) + " kg";
}

// The upper bound alone picks the unit for both numbers, so 900 and 1100 read "0.90-1.10 kg".
std::string FishSizeView::FailureText(float low, float high, const std::string& culture) {
    const char separator = DecimalSeparatorOf(culture);
    if (high < 1000) return Number(low, 0, separator) + "-" + Number(high, 0, separator) + " g";
    return Number(low / 1000.0, 2, separator) + "-" + Number(high / 1000.0, 2, separator) + " kg";
}

float FishSizeView::MainFill() const { return fillMain ? fillMain->FillAmount() : 0; }
float FishSizeView::AdditionalFill() const { return fillAdditional ? fillAdditional->FillAmount() : 0; }

void FishSizeView::Reset() {
    SetTension(fishingSliderMain.Get(), 0);
    // Just the main bar returns to its start here; the additional one is set or animated by the
    // call that shows the next size.
    if (fillMain) fillMain->SetFillAmount(minFillAmount);
    if (mainSliderTweener) mainSliderTweener->Kill();
    if (additionalSliderTweener) additionalSliderTweener->Kill();
    mainSliderTweener.reset();
    additionalSliderTweener.reset();
    if (Text* text = sizeText.Get()) {
        // The text's scale tween is not kept in a field, so it is killed through the transform it
        // works on.
        Tweens::Kill(&text->GetTransform());
        text->GetTransform().SetLocalScale(Vector3{0, 0, 0});
    }
}

TweenPtr FishSizeView::AnimateSlider(bool main, float target) {
    // The tween's getter and setter outlive this call, so the running value sits in a float that
    // both lambdas own. The view is reached through a handle, as it may be gone before the tween
    // ends.
    auto value = std::make_shared<float>(0.0f);
    Handle<FishSizeView> self(this);
    auto tween = Tweens::To([value] { return *value; },
                            [value, self, main](const float& v) {
                                *value = v;
                                FishSizeView* view = self.Get();
                                if (!view) return;
                                // The two fills run in opposite directions between the limits.
                                // With limits 0.1 and 0.9 and v at 0.25, the main fill is 0.1 +
                                // 0.2 = 0.3 and the additional one 0.9 - 0.2 = 0.7.
                                const float span = view->maxFillAmount - view->minFillAmount;
                                if (main) {
                                    SetTension(view->fishingSliderMain.Get(), v);
                                    if (view->fillMain) view->fillMain->SetFillAmount(view->minFillAmount + v * span);
                                } else {
                                    SetTension(view->fishingSliderAdditional.Get(), v);
                                    if (view->fillAdditional)
                                        view->fillAdditional->SetFillAmount(view->maxFillAmount - v * span);
                                }
                            },
                            target, animationTime);
    tween->SetEase(ease).SetTarget(this);
    (main ? mainSliderTweener : additionalSliderTweener) = tween;
    return tween;
}

void FishSizeView::ShowText(std::string text) {
    Text* label = sizeText.Get();
    if (!label) return;
    Tweens::Kill(&label->GetTransform());
    // Shrunk to nothing before the text changes, so the new text grows in from zero.
    label->GetTransform().SetLocalScale(Vector3{0, 0, 0});
    label->SetText(std::move(text));
    Tweens::Scale(label->GetTransform(), 1.0f, textAnimationTime);
}

void FishSizeView::SetSuccessFishSize(float size, float maxSize) {
    if (Slider* extra = fishingSliderAdditional.Get()) extra->GetGameObject().SetActive(false);
    if (fillAdditional) fillAdditional->SetFillAmount(1);
    // 1500 g of a 6000 g maximum gives 0.25. A maximum of 0 or less leaves the bar at its start
    // instead of dividing by it.
    const float target = maxSize > 0 ? size / maxSize : 0;
    Handle<FishSizeView> self(this);
    AnimateSlider(true, target)->OnComplete([self, size] {
        if (FishSizeView* view = self.Get()) view->ShowText(SuccessText(size, Application::SystemLanguage()));
    });
}

void FishSizeView::SetFailurFishSize(float sizeLow, float sizeHigh, float maxSize) {
    if (Slider* extra = fishingSliderAdditional.Get()) extra->GetGameObject().SetActive(true);
    const float high = maxSize > 0 ? sizeHigh / maxSize : 0;
    const float low = maxSize > 0 ? sizeLow / maxSize : 0;
    Handle<FishSizeView> self(this);
    // The main tween alone carries the text callback, so the range is revealed once although two
    // sliders run. Both last animationTime.
    AnimateSlider(true, high)->OnComplete([self, sizeLow, sizeHigh] {
        if (FishSizeView* view = self.Get())
            view->ShowText(FailureText(sizeLow, sizeHigh, Application::SystemLanguage()));
    });
    AnimateSlider(false, low);
}

void FishSizeView::SetRandomFishSize(bool success) {
    constexpr float maxSize = 5;
    const float size = Random::Range(0.5f, maxSize);
    if (success) return SetSuccessFishSize(size, maxSize);
    const float low = std::clamp(size - Random::Range(0.3f, 1.0f), 0.5f, maxSize);
    const float high = std::clamp(size + Random::Range(0.3f, 1.0f), 0.5f, maxSize);
    SetFailurFishSize(low, high, maxSize);
}

}  // namespace game

REGISTER_COMPONENT(game::FishSizeView)
