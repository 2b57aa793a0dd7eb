/*
 * Runs the carousel in two halves. Init spreads the active cards evenly over the scrollbar's range
 * and hooks their taps; after that drags, presses and taps only change _state, and Update turns
 * that state into a scrollbar value, card scales and possibly a new selection through
 * StepSwipeSnap. CreateNeededCards must come before Init, and until Init has run with at least one
 * active card Update does nothing.
 */
#include "fishing/journal/FishSwipeView.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace game {

// Gives up at the first missing template, container or FishCardView, so there may be fewer cards
// than asked for.
void FishSwipeView::CreateNeededCards(int cardsCount) {
    for (int i = static_cast<int>(fishCards.size()); i < cardsCount; ++i) {
        const GameObject* original = cardTemplate.Get();
        RectTransform* parent = cardContainer.Get();
        if (!original || !parent) return;
        GameObject* copy = Instantiate(*original, parent);
        FishCardView* card = copy ? copy->GetComponent<FishCardView>() : nullptr;
        if (!card) return;
        copy->SetActive(true);
        fishCards.emplace_back(card);
    }
}

void FishSwipeView::Init() {
    int active = 0;
    for (const auto& card : fishCards)
        if (card && card->GetGameObject().ActiveSelf()) ++active;
    // One card sits at 0 with a spacing of one; the spacing is only divided for two or more.
    _distance = active > 1 ? 1.0f / static_cast<float>(active - 1) : 1.0f;
    // With 5 active cards the spacing is 0.25 and the positions are 0, 0.25, 0.5, 0.75 and 1.
    _pos.assign(static_cast<std::size_t>(active), 0.0f);
    for (int i = 0; i < active; ++i) _pos[i] = _distance * static_cast<float>(i);
    _scales.assign(_pos.size(), baseCellScale);
    // A glide toward a card that a shorter list no longer has is dropped.
    if (_state.automoveCardId >= active) _state.automove = false;
    // Without cards nothing is selected.
    if (active == 0) _selectedCardID = -1;

    // Init runs on every refill, so the old hooks go first; otherwise one tap would be answered
    // several times.
    _cardSubscriptions.Clear();
    for (const auto& handle : fishCards) {
        FishCardView* card = handle.Get();
        if (!card) continue;
        _cardSubscriptions.Add(card->OnClick, [this](FishCardView& c) { OnCardClick(c); });
        _cardSubscriptions.Add(card->OnCardPointerDown, [this](FishCardView& c) { OnCardPointerDown(c); });
    }
    _inited = true;
    if (active == 1) SetSelectedCard(0);
}

void FishSwipeView::MoveScrollToCard(int cardId) {
    if (cardId < 0 || cardId >= static_cast<int>(_pos.size())) return;
    _state.automoveCardId = cardId;
    _state.automove = true;
}

void FishSwipeView::OnBeginDrag() {
    _state.isScrollDraging = true;
    _state.automove = false;
}

void FishSwipeView::OnEndDrag() { _state.isScrollDraging = false; }

// A press counts as a drag from the start, which stops a running glide; OnCardClick or OnEndDrag
// ends it.
void FishSwipeView::OnCardPointerDown(FishCardView& /*card*/) {
    _state.isScrollDraging = true;
    _state.automove = false;
}

void FishSwipeView::OnCardClick(FishCardView& card) {
    _state.isScrollDraging = false;
    MoveScrollToCard(card.CardID);
}

// The next Init hooks the cards again.
void FishSwipeView::OnDisable() { _cardSubscriptions.Clear(); }

SwipeSnapSettings FishSwipeView::Settings() const {
    return {snappingScrollSpeed, automoveScrollSpeed, baseCellScale, hilightCellScale, maxSnappingVelocity,
            maxSelectionVelocity};
}

void FishSwipeView::Update() {
    if (!_inited || _pos.empty()) return;
    Scrollbar* bar = scrollbar.Get();
    ScrollRect* scroll = scrollRect.Get();
    const float value = bar ? bar->Value() : _state.scrollPpos;
    const float speed = scroll ? std::fabs(scroll->Velocity().x) : 0.0f;
    const SwipeSnapResult step = StepSwipeSnap(Settings(), _state, _pos, _distance, 1.0f, value, speed, _scales);
    if (bar && step.scrollValue != value) {
        bar->SetValue(step.scrollValue);
        // Reads the value back so that the state holds what the bar accepted.
        _state.scrollPpos = bar->Value();
    }
    for (std::size_t i = 0; i < _scales.size() && i < fishCards.size(); ++i)
        if (FishCardView* card = fishCards[i].Get()) card->GetTransform().SetLocalScale({_scales[i], _scales[i], _scales[i]});
    // A negative selectCard leaves the selection as it is.
    if (step.selectCard >= 0) SetSelectedCard(step.selectCard);
}

// Returns early for the same card, so the event is raised once per change even if Update asks for
// that card again. The event comes last, when SelectedCardID already gives the new index.
void FishSwipeView::SetSelectedCard(int index) {
    if (index == _selectedCardID) return;
    if (_selectedCardID >= 0 && _selectedCardID < static_cast<int>(fishCards.size()))
        if (FishCardView* previous = fishCards[_selectedCardID].Get()) previous->SetOutlineSelected(false);
    _selectedCardID = index;
    if (index >= 0 && index < static_cast<int>(fishCards.size()))
        if (FishCardView* card = fishCards[index].Get()) card->SetOutlineSelected(true);
    OnSelectedCardChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::FishSwipeView, OPERATION(game::FishSwipeView, OnBeginDrag),
                   OPERATION(game::FishSwipeView, OnEndDrag))
