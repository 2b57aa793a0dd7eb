#pragma once
// One roulette strip: a column of prize cells that speeds up, rolls, and on a stop request
// slows down once its won prize next wraps from the bottom to the top, landing with that
// prize exactly in the middle (y = 0). Cells roll downward; one falling below the bottom
// bound jumps up by the strip's length. Stop shows the won prize alone at once.
//
// Speeds are interface units per second, accelerations per second squared; all movement
// uses the scaled frame time. Cells farther than _visibleHalfHeight plus half a cell from the
// middle are switched off, so only the window's few are drawn.
#include <vector>

#include "core/Game.h"
#include "engine/ui/RectTransform.h"
#include "inventory/lootbox/RouletteCellView.h"
#include "inventory/rewards/IReward.h"

namespace game {

#define FG_ROLL_STATE(X) X(NOT_MOVING, 0) X(RUN_UP, 1) X(ROLLING, 2) X(SLOW_DOWN, 3)
GAME_ENUM(RollState, int, FG_ROLL_STATE)

class RouletteSlotView : public Behaviour {
public:
    static constexpr int minimumCellsCount = 3;

    void SetIsVisible(bool value) { GetGameObject().SetActive(value); }
    // Builds the strip top to bottom; the cell of the target (the last, with repeats) is the
    // one that lands.
    void SetItems(const RewardList& items, const RewardPtr& target);
    // Starts the run-up and, with a delay other than 0, asks to stop that many seconds later.
    // Refused, with an error line, on a strip too short, without its target or already moving.
    void StartSpin(float stopDelay);
    // A stop request: honoured on the target's next wrap while running up or rolling.
    void StopSpin();
    // Stops at once: the strip gives way to the won prize alone.
    void Stop();

    void Update() override;

    RollState State() const { return _state; }
    float Speed() const { return _speed; }
    float TopBound() const { return _topBound; }
    float BottomBound() const { return _bottomBound; }
    bool NeedToStop() const { return _needToStop; }
    const std::vector<Handle<RectTransform>>& Cells() const { return _cells; }
    RectTransform* TargetSlot() const { return _targetSlot.Get(); }
    RouletteCellView* TemplateCell() const { return _cell.Get(); }
    const RewardPtr& TargetItem() const { return _targetItem; }

    Event<> OnStop;

    FIELDS(RouletteSlotView, _cell, _cellsContainer, _cellHeight, _spacing, _maxSpeed, _minSpeed, _startAcceleration,
           _stopAcceleration, _visibleHalfHeight)

private:
    Routine StopAfter(float seconds);
    void Roll(float dt);
    void SlowDown(float dt);
    void Land();
    void ClearCells();
    void ShowInWindow(RectTransform& cell, float y) const;

    Handle<RouletteCellView> _cell;
    Handle<RectTransform> _cellsContainer;
    float _cellHeight = 180;
    float _spacing = 20;
    float _maxSpeed = 3000;
    float _minSpeed = 400;
    float _startAcceleration = 6000;
    float _stopAcceleration = 3000;
    float _visibleHalfHeight = 140;

    RollState _state = RollState::NOT_MOVING;
    float _speed = 0;
    float _topBound = 0;
    float _bottomBound = 0;
    std::vector<Handle<RectTransform>> _cells;
    Handle<RectTransform> _targetSlot;
    RewardPtr _targetItem;
    bool _needToStop = false;
    RoutineHandle _stopRequest;
};

}  // namespace game

