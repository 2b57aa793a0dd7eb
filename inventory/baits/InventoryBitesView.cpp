/*
 * Drives the widgets of the bait panel and holds no bait rules of its own. Clicks wired up in
 * Awake leave as the view's events, and calls coming in set texts, fill, button visibility and
 * cells. The animations share one pattern: kill the tween kept from the last run, then build and
 * keep a new one, so two runs never pull at the same property. Widget handles are checked before
 * use, so a scene may leave some of them unset.
 */
#include "inventory/baits/InventoryBitesView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"

namespace game {

void InventoryBitesView::Awake() {
    // Subscriptions from an earlier Awake would raise each event twice per click.
    _buttons.Clear();
    if (CellView* none = defaultCell.Get()) _buttons.Add(none->OnClick, [this](CellView&) { ResetBite(); });
    if (Button* button = baitsButton.Get()) _buttons.Add(button->OnClick(), [this] { BaitsButtonClick(); });
    if (Button* button = addCellButton.Get()) _buttons.Add(button->OnClick(), [this] { AddCellButtonClick(); });
    if (Button* button = addCellVideoButton.Get()) _buttons.Add(button->OnClick(), [this] { AddCellVideoButtonClick(); });
}

std::vector<CellView*> InventoryBitesView::Cells() const {
    std::vector<CellView*> views;
    // Empty handles are skipped, so a position in the result can differ from the position in
    // cells.
    for (const auto& cell : cells)
        if (CellView* view = cell.Get()) views.push_back(view);
    return views;
}

CellView* InventoryBitesView::AddCell() {
    const std::vector<CellView*> views = Cells();
    if (views.empty()) return nullptr;
    // The first live cell is the template, so at least one must exist; with none the method
    // returns null and adds nothing.
    const GameObject& first = views.front()->GetGameObject();
    Transform* parent = first.GetTransform().Parent();
    GameObject* copy = Instantiate(first, parent);
    // A clone counts as a cell only if it carries a CellView; otherwise the list stays as it was.
    CellView* view = copy ? copy->GetComponent<CellView>() : nullptr;
    if (!view) return nullptr;
    cells.emplace_back(view);
    return view;
}

void InventoryBitesView::SetAddCellButtonActive(bool active) {
    if (Button* button = addCellButton.Get()) button->GetGameObject().SetActive(active);
}

void InventoryBitesView::SetAddCellVideoButtonActive(bool active) {
    if (Button* button = addCellVideoButton.Get()) button->GetGameObject().SetActive(active);
}

bool InventoryBitesView::IsAddCellButtonActive() const {
    const Button* button = addCellButton.Get();
    return button && button->GetGameObject().ActiveSelf();
}

bool InventoryBitesView::IsAddCellVideoButtonActive() const {
    const Button* button = addCellVideoButton.Get();
    return button && button->GetGameObject().ActiveSelf();
}

// A label shrinks to its box's width: "add cell" is long in some languages.
void InventoryBitesView::SetTextFitted(Text* label, float& baseSize, const std::string& text) {
    if (!label) return;
    // A base size of 0 means not read yet. The label's own size is taken once, before any
    // shrinking, so later texts are fitted from the original size and not from an already reduced
    // one.
    if (baseSize <= 0) baseSize = label->FontSize();
    // Back to full size before measuring, since PreferredWidth is compared with the box at the
    // base size.
    label->SetFontSize(baseSize);
    label->SetText(text);
    const auto* rect = dynamic_cast<const RectTransform*>(&label->GetTransform());
    const float width = rect ? rect->Size().x : 0;
    const float wanted = label->PreferredWidth();
    // A base size of 30 in a box 120 wide with a text wanting 150 gives 30 * 120 / 150 = 24. A
    // text that fits keeps the base size, and a box without a width is left alone.
    if (width > 0 && wanted > width) label->SetFontSize(baseSize * width / wanted);
}

void InventoryBitesView::AddCellButtonText(const std::string& text) {
    SetTextFitted(addCellButtonText.Get(), _addFontSize, text);
}

void InventoryBitesView::AddCellVideoButtonText(const std::string& text) {
    SetTextFitted(addCellVideoButtonText.Get(), _videoFontSize, text);
}

void InventoryBitesView::SetCountText(const std::string& text) {
    if (Text* label = countText.Get()) label->SetText(text);
}

void InventoryBitesView::SetFillAmount(float fill) {
    if (Image* image = fillImage.Get()) image->SetFillAmount(fill);
}

float InventoryBitesView::DefaultX() {
    RectTransform* panel = unfoldAniamtoinTarget.Get();
    // Read only once: during or after a slide the strip is off its resting place, and reading x
    // again would shift that place with each run.
    if (!defaultXPosition && panel) defaultXPosition = panel->AnchoredPosition().x;
    return defaultXPosition.value_or(0);
}

void InventoryBitesView::PlayUnfoldAnimation() {
    RectTransform* panel = unfoldAniamtoinTarget.Get();
    if (!panel) return;
    if (slideTween) slideTween->Kill();
    // Collapsing leaves the strip active, so this matters when the strip starts out inactive.
    panel->GetGameObject().SetActive(true);
    const float x = DefaultX();
    const float y = panel->AnchoredPosition().y;
    // The slide starts from the shifted place wherever the strip is now: with a resting x of 20
    // and a shift of 100 it jumps to 120 and moves back to 20.
    panel->SetAnchoredPosition({x + xAxisAnimationShift, y});
    slideTween = Tweens::AnchorPos(*panel, {x, y}, animationTime);
}

void InventoryBitesView::PlayCollapseAnimation() {
    RectTransform* panel = unfoldAniamtoinTarget.Get();
    if (!panel) return;
    if (slideTween) slideTween->Kill();
    const float x = DefaultX();
    const float y = panel->AnchoredPosition().y;
    // The reverse path: the strip is first put at rest, so a collapse that interrupts an unfold
    // jumps there before sliding out.
    panel->SetAnchoredPosition({x, y});
    slideTween = Tweens::AnchorPos(*panel, {x + xAxisAnimationShift, y}, animationTime);
}

void InventoryBitesView::SetHilightAdd() {
    // Both default colours have alpha 0, so setting one only picks the tint; the image shows once
    // PlayHilightAnimation fades it in.
    if (Image* image = hilight.Get()) image->SetColor(addHilightColor);
}

void InventoryBitesView::SetHilightFull() {
    if (Image* image = hilight.Get()) image->SetColor(fullHilightColor);
}

void InventoryBitesView::PlayHilightAnimation() {
    if (hilightTweens) hilightTweens->Kill();
    if (Image* image = hilight.Get()) {
        hilightTweens = Tweens::Sequence();
        // With the default times the flash takes 0.1 s of delay, 0.3 s of fading in and 0.3 s of
        // fading out, 0.7 s in all.
        hilightTweens->AppendInterval(startDelay);
        hilightTweens->Append(Tweens::Fade(*image, 1, hilightTime1)->SetEase(hilighEase1).Ptr());
        hilightTweens->Append(Tweens::Fade(*image, 0, hilightTime2)->SetEase(hilighEase2).Ptr());
    }
    if (baitsButtonTweens) baitsButtonTweens->Kill();
    if (Button* button = baitsButton.Get()) {
        Transform& transform = button->GetTransform();
        baitsButtonTweens = Tweens::Sequence();
        baitsButtonTweens->AppendInterval(startDelay);
        // The scaling uses the delay and times of the highlight, so button and flash move in step;
        // only the easing is taken from the button's settings.
        baitsButtonTweens->Append(Tweens::Scale(transform, baitsButtonScale1, hilightTime1)->SetEase(buttonEase1).Ptr());
        baitsButtonTweens->Append(Tweens::Scale(transform, baitsButtonScale2, hilightTime2)->SetEase(buttonEase2).Ptr());
    }
}

void InventoryBitesView::PlayHilightButtonAnimation() {
    // Killed before the button is looked up, so an old pulse ends even when there is no button to
    // start a new one on.
    if (buttonTweens) buttonTweens->Kill();
    Button* button = addCellButton.Get();
    if (!button) return;
    Transform& transform = button->GetTransform();
    buttonTweens = Tweens::Sequence();
    buttonTweens->AppendInterval(buttonDelay);
    buttonTweens->Append(Tweens::Scale(transform, buttonScale1, buttonTime1)->SetEase(buttonEase1).Ptr());
    buttonTweens->Append(Tweens::Scale(transform, buttonScale2, buttonTime2)->SetEase(buttonEase2).Ptr());
}

void InventoryBitesView::KillTweens() {
    // The sequences are converted to TweenPtr because the braced list needs a single element type.
    // OnDestroy calls this so that no tween goes on changing widgets of a destroyed panel.
    for (const TweenPtr& tween : {TweenPtr(buttonTweens), TweenPtr(hilightTweens), TweenPtr(baitsButtonTweens), slideTween})
        if (tween) tween->Kill();
}

}  // namespace game

// The click methods are registered as operations too, next to the subscriptions made in Awake.
REGISTER_COMPONENT(game::InventoryBitesView, OPERATION(game::InventoryBitesView, ResetBite),
                   OPERATION(game::InventoryBitesView, BaitsButtonClick),
                   OPERATION(game::InventoryBitesView, AddCellButtonClick),
                   OPERATION(game::InventoryBitesView, AddCellVideoButtonClick))
