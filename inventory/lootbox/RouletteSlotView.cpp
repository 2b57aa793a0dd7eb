/*
 * Builds a column of cloned prize cells and moves it frame by frame through a small state machine.
 * SetItems has to come first, because StartSpin needs enough cells and a target cell. Update then
 * takes the strip from RUN_UP to ROLLING; Roll switches to SLOW_DOWN when the target wraps with a
 * stop pending, and SlowDown ends in Land. Land and Stop both raise OnStop after the state is back
 * at NOT_MOVING.
 */
#include "inventory/lootbox/RouletteSlotView.h"

#include <cmath>

#include "core/helpers/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"

namespace game {

void RouletteSlotView::ClearCells() {
    for (auto& cell : _cells)
        if (RectTransform* rect = cell.Get()) Object::Destroy(&rect->GetGameObject());
    _cells.clear();
    _targetSlot.Reset();
}

// With the default sizes a cell shows while |y| <= 140 + 90 = 230, so after landing the cells at 0
// and ±200 are on and those at ±400 are off.
void RouletteSlotView::ShowInWindow(RectTransform& cell, float y) const {
    cell.SetAnchoredPosition(Vector2(0, y));
    const bool inWindow = std::abs(y) <= _visibleHalfHeight + _cellHeight / 2;
    if (cell.GetGameObject().ActiveSelf() != inWindow) cell.GetGameObject().SetActive(inWindow);
}

void RouletteSlotView::SetItems(const RewardList& items, const RewardPtr& target) {
    // A delayed stop left from an earlier spin would otherwise fire into the next one.
    if (_stopRequest) StopRoutine(_stopRequest);
    _stopRequest = {};
    _targetItem = target;
    RouletteCellView* templateCell = _cell.Get();
    if (templateCell) templateCell->SetIsVisible(false);
    const float a = _cellHeight + _spacing;
    const float n = static_cast<float>(items.size());
    _bottomBound = -1.5f * a;
    // With the default step a = 200 and 10 items the bounds are -300 and 1700. The first cell
    // starts at 1600 and the last at -200, half a step inside each bound.
    _topBound = -1.5f * a + n * a;
    _needToStop = false;
    _state = RollState::NOT_MOVING;
    _speed = 0;
    ClearCells();
    if (!templateCell) return;
    Transform* container = _cellsContainer.Get();
    if (!container) container = &GetTransform();
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Positions use k, so a null item leaves a gap in the strip rather than closing it up.
        if (!items[k]) continue;
        GameObject* clone = Instantiate(templateCell->GetGameObject(), container);
        auto* rect = clone ? dynamic_cast<RectTransform*>(&clone->GetTransform()) : nullptr;
        if (!rect) continue;
        clone->SetActive(true);
        ShowInWindow(*rect, _topBound - 0.5f * a - static_cast<float>(k) * a);
        if (auto* cell = clone->GetComponent<RouletteCellView>()) cell->SetData(*items[k]);
        _cells.emplace_back(rect);
        // A target that is not among the items leaves _targetSlot empty, and StartSpin then
        // refuses.
        if (items[k] == target) _targetSlot.Reset(rect);
    }
}

void RouletteSlotView::StartSpin(float stopDelay) {
    if (static_cast<int>(_cells.size()) < minimumCellsCount || !_targetSlot || _state != RollState::NOT_MOVING) {
        Log::Error(Format("not expected beheaviour. Expected minimum {0} cells in this view", minimumCellsCount));
        return;
    }
    _state = RollState::RUN_UP;
    _speed = 0;
    if (stopDelay != 0) _stopRequest = StartRoutine(StopAfter(stopDelay));
}

Routine RouletteSlotView::StopAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    // Cleared first, so SetItems and Stop do not try to stop a routine that has already run its
    // course.
    _stopRequest = {};
    StopSpin();
}

// In the other states the request is dropped, not remembered for a later spin.
void RouletteSlotView::StopSpin() {
    if (_state == RollState::RUN_UP || _state == RollState::ROLLING) _needToStop = true;
}

void RouletteSlotView::Stop() {
    if (_stopRequest) StopRoutine(_stopRequest);
    _stopRequest = {};
    _state = RollState::NOT_MOVING;
    _speed = 0;
    _needToStop = false;
    ClearCells();
    if (RouletteCellView* cell = _cell.Get()) {
        cell->SetIsVisible(true);
        if (_targetItem) cell->SetData(*_targetItem);
        cell->PlayReceiveAnimation();
    }
    OnStop.Invoke();
}

void RouletteSlotView::Update() {
    const float dt = Time::DeltaTime();
    switch (_state) {
        case RollState::RUN_UP:
            _speed += _startAcceleration * dt;
            // The change to ROLLING comes before Roll, since Roll may set SLOW_DOWN and a later
            // assignment would overwrite it.
            if (_speed >= _maxSpeed) {
                _speed = _maxSpeed;
                _state = RollState::ROLLING;
            }
            Roll(dt);
            break;
        case RollState::ROLLING: Roll(dt); break;
        case RollState::SLOW_DOWN:
            SlowDown(dt);
            if (_state == RollState::SLOW_DOWN) Roll(dt);
            break;
        case RollState::NOT_MOVING: break;
    }
}

// The distance is fixed before the loop, so every cell moves equally even if the state changes
// midway. With bounds -300 and 1700, a cell at -350 wraps to 1650, and one at -2400 goes up two
// lengths to 1600.
void RouletteSlotView::Roll(float dt) {
    const float d = _speed * dt;
    const float length = _topBound - _bottomBound;
    for (auto& handle : _cells) {
        RectTransform* cell = handle.Get();
        if (!cell) continue;
        float y = cell->AnchoredPosition().y - d;
        if (y < _bottomBound) {
            if (cell == _targetSlot.Get() && _needToStop) {
                _state = RollState::SLOW_DOWN;
                _needToStop = false;
            }
            // Once per length, so a long frame cannot leave a cell below the strip.
            if (length > 0) y += length * std::ceil((_bottomBound - y) / length);
        }
        ShowInWindow(*cell, y);
    }
}

void RouletteSlotView::SlowDown(float dt) {
    // The floor keeps the strip moving until the target arrives. From 3000 the speed reaches 400
    // after about 1473 units; a target that wrapped to 1700 covers the last 227 or so at that
    // floor.
    _speed = std::max(_minSpeed, _speed - _stopAcceleration * dt);
    RectTransform* target = _targetSlot.Get();
    if (!target) return;
    const float targetY = target->AnchoredPosition().y;
    if (targetY > 0) return;
    Land();
}

void RouletteSlotView::Land() {
    // The target has usually run a little past the middle; at -12, every cell is lifted by 12,
    // which keeps the spacing.
    const float below = -_targetSlot->AnchoredPosition().y;
    for (auto& handle : _cells)
        if (RectTransform* cell = handle.Get()) ShowInWindow(*cell, cell->AnchoredPosition().y + below);
    _state = RollState::NOT_MOVING;
    _speed = 0;
    if (auto* cell = _targetSlot->GetComponent<RouletteCellView>()) cell->PlayReceiveAnimation();
    OnStop.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::RouletteSlotView)
