/*
 * Keeps the window's cell list, fits its labels and slides it sideways. Both animations share one
 * remembered resting x and one tween slot, and each ends the running slide before it starts its
 * own.
 */
#include "inventory/fishinventory/InventoryView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::vector<CellView*> InventoryView::CellViews() const {
    std::vector<CellView*> views;
    views.reserve(cells.size());
    for (const auto& cell : cells)
        if (CellView* view = cell.Get()) views.push_back(view);
    return views;
}

CellView* InventoryView::AddCellView() {
    CellView* first = cells.empty() ? nullptr : cells.front().Get();
    if (!first) return nullptr;
    Transform* parent = first->GetTransform().Parent();
    GameObject* clone = Instantiate(first->GetGameObject(), parent);
    if (!clone) return nullptr;
    clone->GetTransform().SetSiblingIndex(0);
    CellView* view = clone->GetComponent<CellView>();
    // The clone goes last in the list although it is first among its siblings, so the indexes of
    // the existing views do not shift.
    cells.emplace_back(view);
    return view;
}

// The first call for a label records its font size, and later calls start from that record.
// Starting from the current size would shrink the label further with every long text.
void InventoryView::SetTextOf(const Handle<Text>& field, std::string text) {
    Text* label = field.Get();
    if (!label) return;
    float base = label->FontSize();
    bool known = false;
    for (const auto& [handle, size] : _baseFontSizes)
        if (handle.Get() == label) base = size, known = true;
    if (!known) _baseFontSizes.emplace_back(field, base);
    // The base size and the new text must both be set before PreferredWidth is read, since the
    // ratio below is taken against the base size.
    label->SetFontSize(base);
    label->SetText(std::move(text));
    const auto* rect = dynamic_cast<const RectTransform*>(&label->GetTransform());
    const float width = rect ? rect->Size().x : 0;
    const float wanted = label->PreferredWidth();
    // With a base size of 30, a label 200 wide and a text that wants 300, the font becomes 30 *
    // 200 / 300 = 20. A label without a known width keeps the base size.
    if (width > 0 && wanted > width) label->SetFontSize(base * width / wanted);
}

// Recorded once only: reading x again in the middle of a slide would make a shifted position the
// resting one.
void InventoryView::RememberDefaultX() {
    RectTransform* rect = GetRectTransform();
    if (rect && !defaultXPosition) defaultXPosition = rect->AnchoredPosition().x;
}

void InventoryView::KillSlide() {
    if (_slide) _slide->Kill(false);
    _slide.reset();
}

void InventoryView::PlayUnfoldAnimation() {
    if (GameObject* holder = ButtonsHolder()) holder->SetActive(false);
    RememberDefaultX();
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    KillSlide();
    const float x = *defaultXPosition;
    const float y = rect->AnchoredPosition().y;
    // With a resting x of 20 and a shift of 100, the window jumps to 120 and slides back to 20.
    // The buttons stay hidden until the slide completes.
    rect->SetAnchoredPosition({x + xAxisAnimationShift, y});
    Handle<InventoryView> self(this);
    _slide = Tweens::AnchorPos(*rect, {x, y}, animationTime);
    _slide->OnComplete([self] {
        if (InventoryView* view = self.Get())
            if (GameObject* holder = view->ButtonsHolder()) holder->SetActive(true);
    });
}

void InventoryView::PlayCollapseAnimation() {
    RememberDefaultX();
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    KillSlide();
    const float x = *defaultXPosition;
    const float y = rect->AnchoredPosition().y;
    rect->SetAnchoredPosition({x, y});
    _slide = Tweens::AnchorPos(*rect, {x + xAxisAnimationShift, y}, animationTime);
}

void InventoryView::OnDestroy() { KillSlide(); }

}  // namespace game

REGISTER_COMPONENT(game::InventoryView, OPERATION(game::InventoryView, SellButtonClick),
                   OPERATION(game::InventoryView, AddCellButtonClick),
                   OPERATION(game::InventoryView, AddCellVideoButtonClick))
