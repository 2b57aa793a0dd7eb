/*
 * Keeps the card's scene references as handles and hands them out as raw pointers for a controller
 * to fill. A getter returns whatever its handle resolves to at that moment, which can be null, so
 * callers check before use. The numbers travel separately as ViewData: SetViewData stores a copy
 * and the show animation reads it later, so it must be set before the animation starts.
 */
#pragma once
// The fish card: the window that ends every attempt that reached the pull. A won pull shows
// the fish (name, icon, stars, weight on the size bar, a new-fish or record mark, continue);
// a lost one a black silhouette with a question mark, the fish-gone text, a weight range,
// the bait that was lost and the paid retries.
#include <string>
#include <vector>

#include "core/views/ViewBase.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishing/card/FishSizeView.h"

namespace game {

class FishInfoView : public ViewBase {
public:
    // Weights are in grams, the unit FishSizeView prints them in. A won pull shows fishSize, a
    // lost one the range from fishSizeLow to fishSizeHigh, and maxFishSize scales either to the
    // bar.
    struct ViewData {
        float fishSize = 0;
        float fishSizeLow = 0;
        float fishSizeHigh = 0;
        float maxFishSize = 0;
        // How many entries of the stars list are switched on, counted from its front. A number
        // above the list's size lights them all.
        int stars = 0;
        bool newFish = false;
        bool recordFish = false;
    };

    // Nothing clears _hasData again, so a reused card keeps its previous numbers until the next
    // call.
    void SetViewData(const ViewData& data) {
        _data = data;
        _hasData = true;
    }
    // Null until the first SetViewData. The pointer leads to the member itself, so a later
    // SetViewData changes what it shows.
    const ViewData* Data() const { return _hasData ? &_data : nullptr; }

    // success selects the exact weight with a possible mark, or the weight range without one; the
    // stars follow in both cases.
    void PlayShowAnimation(bool success);
    void ActivateNewFishLabel(bool value) { SetActive(newFishLabel, value); }
    void ActivateRecordFishLabel(bool value) { SetActive(recordFishLabel, value); }
    // Kills the sequence as well as tweens on the single stars, then shrinks the stars to nothing.
    void ResetStars();
    // Begins with ResetStars, so a repeated call restarts the stars instead of running two
    // sequences at once.
    void SetStars();
    // Activates the label at scale 0 and, after 0.5 s, grows it to full size over 1.5 s. Null is
    // ignored.
    void LabelAnimatoin(GameObject* label);

    const std::string& BackroundWinSprite() const { return backroundWinSprite; }
    const std::string& BackroundLoseSprite() const { return backroundLoseSprite; }
    const std::string& DefaultBaitSprite() const { return defaultBaitSprite; }
    RectTransform* Rect() const { return rectTransform.Get(); }
    Text* FishNameField() const { return fishNameField.Get(); }
    Text* FishGoneText() const { return fishGoneText.Get(); }
    Text* RewardField() const { return rewardField.Get(); }
    Text* TryAgainCoinsText() const { return tryAgainCoinsText.Get(); }
    Text* TryAgainPearlsText() const { return tryAgainPearlsText.Get(); }
    Button* ContinueButton() const { return continueButton.Get(); }
    Button* TryAgainCoinsButton() const { return tryAgainCoinsButton.Get(); }
    Button* TryAgainPearlsButton() const { return tryAgainPearlsButton.Get(); }
    Button* CloseButton() const { return closeButton.Get(); }
    FishSizeView* GetFishSizeView() const { return fishSizeView.Get(); }
    const std::vector<Handle<RectTransform>>& Stars() const { return stars; }
    Image* FishIcon() const { return fishIcon.Get(); }
    Image* FishButtonIcon() const { return fishButtonIcon.Get(); }
    Image* BaitButtonIcon() const { return baitButtonIcon.Get(); }
    Image* BaitLostIcon() const { return baitLostIcon.Get(); }
    Image* Backround() const { return backround.Get(); }
    GameObject* QuestionSign() const { return questionSign.Get(); }
    GameObject* NewFishLabel() const { return newFishLabel.Get(); }
    GameObject* BaitLost() const { return baitLost.Get(); }
    GameObject* RecordFishLabel() const { return recordFishLabel.Get(); }
    Text* NewFishText() const { return newFishText.Get(); }
    Text* RecordFishText() const { return recordFishText.Get(); }
    void SetCompleteButtonLable(const std::string& text) {
        if (Text* label = completeButtonLable.Get()) label->SetText(text);
    }

    FIELDS(FishInfoView, backroundWinSprite, backroundLoseSprite, defaultBaitSprite, rectTransform, fishNameField,
           fishGoneText, rewardField, tryAgainCoinsText, tryAgainPearlsText, continueButton, tryAgainCoinsButton,
           tryAgainPearlsButton, closeButton, fishSizeView, stars, fishIcon, fishButtonIcon, baitButtonIcon,
           baitLostIcon, backround, questionSign, newFishLabel, baitLost, recordFishLabel, newFishText, recordFishText,
           completeButtonLable, animationTime, ease, startPosition, endPosition)

private:
    static void SetActive(const Handle<GameObject>& object, bool value) {
        if (GameObject* target = object.Get()) target->SetActive(value);
    }

    std::string backroundWinSprite;
    std::string backroundLoseSprite;
    std::string defaultBaitSprite;
    Handle<RectTransform> rectTransform;
    Handle<Text> fishNameField;
    Handle<Text> fishGoneText;
    Handle<Text> rewardField;
    Handle<Text> tryAgainCoinsText;
    Handle<Text> tryAgainPearlsText;
    Handle<Button> continueButton;
    Handle<Button> tryAgainCoinsButton;
    Handle<Button> tryAgainPearlsButton;
    Handle<Button> closeButton;
    Handle<FishSizeView> fishSizeView;
    // The order of the list is the order in which the stars appear.
    std::vector<Handle<RectTransform>> stars;
    Handle<Image> fishIcon;
    Handle<Image> fishButtonIcon;
    Handle<Image> baitButtonIcon;
    Handle<Image> baitLostIcon;
    Handle<Image> backround;
    Handle<GameObject> questionSign;
    Handle<GameObject> newFishLabel;
    Handle<GameObject> baitLost;
    Handle<GameObject> recordFishLabel;
    Handle<Text> newFishText;
    Handle<Text> recordFishText;
    Handle<Text> completeButtonLable;
    // Covers the slide alone; the size bar, mark and stars start after it.
    float animationTime = 0.3f;
    Ease ease = Ease::InQuad;  // kept for the scene; the show animation uses the default ease
    // Anchored positions: with these defaults the card travels 1200 units along y to its resting
    // place.
    Vector2 startPosition{0, -1200};
    Vector2 endPosition{0, 0};

    ViewData _data;
    bool _hasData = false;
    // Held so that ResetStars can kill a sequence that is still running.
    SequencePtr _starsSequence;
};

}  // namespace game
