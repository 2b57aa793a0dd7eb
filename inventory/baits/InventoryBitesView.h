#pragma once
// The bait panel on the HUD: a sliding strip with the no-bait cell, the bait cells (more are
// cloned from the first as cells are bought), the two add-cell buttons, and beside it the
// baits button with the fill text and bar. It folds by sliding the strip xAxisAnimationShift
// to the right, out of its mask; it flashes its highlight when a bait arrives or is refused.
#include <optional>
#include <string>
#include <vector>

#include "core/views/ViewBase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/cellviews/CellView.h"

namespace game {

class InventoryBitesView : public ViewBase {
public:
    void Awake() override;
    void OnDestroy() override { KillTweens(); }

    // The bait cell views, in list order (Id = list index once the panel numbers them).
    std::vector<CellView*> Cells() const;
    // Clones the first cell view under the same parent, appended to the list and the layout.
    CellView* AddCell();
    CellView* DefautlCell() const { return defaultCell.Get(); }

    void SetAddCellButtonActive(bool active);
    void SetAddCellVideoButtonActive(bool active);
    bool IsAddCellButtonActive() const;
    bool IsAddCellVideoButtonActive() const;
    void AddCellButtonText(const std::string& text);
    void AddCellVideoButtonText(const std::string& text);
    void SetCountText(const std::string& text);
    void SetFillAmount(float fill);

    void PlayUnfoldAnimation();
    void PlayCollapseAnimation();
    void SetHilightAdd();
    void SetHilightFull();
    void PlayHilightAnimation();
    void PlayHilightButtonAnimation();

    RectTransform* UnfoldTarget() const { return unfoldAniamtoinTarget.Get(); }
    float XAxisAnimationShift() const { return xAxisAnimationShift; }
    const std::optional<float>& DefaultXPosition() const { return defaultXPosition; }
    Image* HilightImage() const { return hilight.Get(); }
    Color AddHilightColor() const { return addHilightColor; }
    Color FullHilightColor() const { return fullHilightColor; }
    Button* AddCellButton() const { return addCellButton.Get(); }
    Button* AddCellVideoButton() const { return addCellVideoButton.Get(); }
    Button* BaitsButton() const { return baitsButton.Get(); }
    Text* CountText() const { return countText.Get(); }
    Text* AddCellButtonLabel() const { return addCellButtonText.Get(); }
    Text* AddCellVideoButtonLabel() const { return addCellVideoButtonText.Get(); }
    Image* FillImage() const { return fillImage.Get(); }

    void SelectBite() { OnSelectBite.Invoke(); }
    void ResetBite() { OnResetBite.Invoke(); }
    void BaitsButtonClick() { OnBaitsButtonClick.Invoke(); }
    void AddCellButtonClick() { OnAddCellButtonClick.Invoke(); }
    void AddCellVideoButtonClick() { OnAddCellVideoButtonClick.Invoke(); }
    Event<> OnSelectBite;
    Event<> OnResetBite;
    Event<> OnBaitsButtonClick;
    Event<> OnAddCellButtonClick;
    Event<> OnAddCellVideoButtonClick;

    FIELDS(InventoryBitesView, cells, defaultCell, addCellButton, addCellVideoButton, baitsButton, addCellButtonText,
           addCellVideoButtonText, countText, fillImage, hilight, addHilightColor, fullHilightColor,
           unfoldAniamtoinTarget, animationTime, xAxisAnimationShift, startDelay, buttonDelay, hilightTime1,
           hilightTime2, hilighEase1, hilighEase2, baitsButtonScale1, baitsButtonScale2, buttonScale1, buttonScale2,
           buttonTime1, buttonTime2, buttonEase1, buttonEase2)

private:
    void KillTweens();
    // Remembers the strip's anchored x the first time it slides.
    float DefaultX();
    void SetTextFitted(Text* label, float& baseSize, const std::string& text);

    std::vector<Handle<CellView>> cells;
    Handle<CellView> defaultCell;
    Handle<Button> addCellButton;
    Handle<Button> addCellVideoButton;
    Handle<Button> baitsButton;
    Handle<Text> addCellButtonText;
    Handle<Text> addCellVideoButtonText;
    Handle<Text> countText;
    Handle<Image> fillImage;
    Handle<Image> hilight;
    Color addHilightColor{0.45f, 1, 0.45f, 0};
    Color fullHilightColor{1, 0.35f, 0.3f, 0};
    Handle<RectTransform> unfoldAniamtoinTarget;
    std::optional<float> defaultXPosition;
    float animationTime = 0.3f;
    float xAxisAnimationShift = 100;
    float startDelay = 0.1f;
    float buttonDelay = 0.1f;
    float hilightTime1 = 0.3f;
    float hilightTime2 = 0.3f;
    Ease hilighEase1 = Ease::InBounce;
    Ease hilighEase2 = Ease::InBounce;
    float baitsButtonScale1 = 1.3f;
    float baitsButtonScale2 = 1;
    float buttonScale1 = 1.2f;
    float buttonScale2 = 1;
    float buttonTime1 = 0.3f;
    float buttonTime2 = 0.3f;
    Ease buttonEase1 = Ease::InBounce;
    Ease buttonEase2 = Ease::InBounce;
    SequencePtr buttonTweens;
    SequencePtr hilightTweens;
    SequencePtr baitsButtonTweens;
    TweenPtr slideTween;
    float _addFontSize = 0;
    float _videoFontSize = 0;
    Subscriptions _buttons;
};

}  // namespace game
