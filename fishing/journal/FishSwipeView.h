#pragma once
// The journal's row of fish cards as a carousel: the player drags the row sideways, and once
// it has slowed it glides to the nearest card, which becomes the selected one; the cards near
// the scroll position grow. A tap on a card, or the journal asking for a card, moves the row
// straight there and holds it until the next drag or press. The position is the horizontal
// scrollbar's value, 0 on the first card and 1 on the last.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "fishing/journal/FishCardView.h"
#include "fishing/journal/SwipeSnapStep.h"

namespace game {

class FishSwipeView : public Behaviour {
public:
    // Creates cards from the template until there are at least `cardsCount`; never removes one.
    void CreateNeededCards(int cardsCount);
    // Places the active cards on the positions and hooks every card's taps.
    void Init();
    // Ignored for a card outside the positions.
    void MoveScrollToCard(int cardId);
    // Bound to the scroll view's drag begin and end.
    void OnBeginDrag();
    void OnEndDrag();

    void Update() override;
    void OnDisable() override;

    int SelectedCardID() const { return _selectedCardID; }
    const std::vector<Handle<FishCardView>>& FishCards() const { return fishCards; }
    const std::vector<float>& Positions() const { return _pos; }
    bool IsAutomove() const { return _state.automove; }
    Scrollbar* GetScrollbar() const { return scrollbar.Get(); }
    ScrollRect* GetScrollRect() const { return scrollRect.Get(); }

    Event<> OnSelectedCardChanged;

    FIELDS(FishSwipeView, cardContainer, cardTemplate, fishCards, scrollbar, scrollRect, snappingScrollSpeed,
           automoveScrollSpeed, baseCellScale, hilightCellScale, maxSnappingVelocity, maxSelectionVelocity)

private:
    void OnCardClick(FishCardView& card);
    void OnCardPointerDown(FishCardView& card);
    void SetSelectedCard(int index);
    SwipeSnapSettings Settings() const;

    Handle<RectTransform> cardContainer;
    Handle<GameObject> cardTemplate;
    std::vector<Handle<FishCardView>> fishCards;
    Handle<Scrollbar> scrollbar;
    Handle<ScrollRect> scrollRect;
    float snappingScrollSpeed = 0.1f;
    float automoveScrollSpeed = 10;
    float baseCellScale = 1;
    float hilightCellScale = 1.5f;
    float maxSnappingVelocity = 10;
    float maxSelectionVelocity = 5;

    bool _inited = false;
    SwipeSnapState _state;
    std::vector<float> _pos;
    std::vector<float> _scales;
    float _distance = 1;
    int _selectedCardID = -1;
    Subscriptions _cardSubscriptions;
};

}  // namespace game
