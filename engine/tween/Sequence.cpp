/*
 * Plays tweens and callbacks on a timeline that is itself a tween. The building calls place items
 * and extend _duration; while playing, Apply turns the eased fraction into a timeline position and
 * PlayTo steps the items there. What has been reached is kept in _time and in each item's fired
 * flag, which have to be reset together to replay.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

// Linear keeps the timeline in step with elapsed time; another ease would speed up and slow down
// everything inside.
Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

void Sequence::Add(float start, const TweenPtr& tween) {
    if (!tween || tween.get() == this) return;
    // The flag stops Finish from killing the tween by itself, so that a later loop can rewind and
    // replay it.
    tween->_inSequence = true;
    Item item;
    item.start = std::max(0.0f, start);
    item.tween = tween;
    // Only noted here; Apply sorts before the next playback.
    if (!_items.empty() && item.start < _items.back().start) _sorted = false;
    _items.push_back(std::move(item));
    _duration = std::max(_duration, start + tween->FullDuration());
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Taken before Add extends _duration. Appending tweens of 2 s and 3 s starts them at 0 and 2,
    // and a Join then starts at 2, not at 5.
    _lastStart = _duration;
    Add(_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Add(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    Add(time, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seconds > 0) _duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!(seconds > 0)) return *this;
    // All items shift alike, so their order holds and no new sort is needed.
    for (auto& item : _items) item.start += seconds;
    _duration += seconds;
    _lastStart += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(_duration, std::move(callback)); }

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    Item item;
    item.start = std::max(0.0f, time);
    item.callback = std::move(callback);
    if (!_items.empty() && item.start < _items.back().start) _sorted = false;
    _items.push_back(std::move(item));
    _duration = std::max(_duration, item.start);
    return *this;
}

void Sequence::KillChildren() {
    for (auto& item : _items)
        if (item.tween) item.tween->Kill();
}

void Sequence::Rewind() {
    Tween::Rewind();
    // Latest first, so the earliest tween's start value is what remains.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        it->fired = false;
        if (it->tween) it->tween->Rewind();
    }
    _time = 0;
    _loop = 0;
}

void Sequence::Apply(float eased, int /*loop*/) {
    if (!_sorted) {
        // Stable, so items with the same start keep the order in which they were added.
        std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
        _sorted = true;
    }
    // With a duration of 5, a fraction of 0.1 is position 0.5. Coming from 4.9 that is a step
    // back, which is how a restart is noticed.
    const float target = eased * _duration;
    // A restarted loop begins from the top: everything goes back first.
    if (target < _time) {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            it->fired = false;
            if (it->tween) it->tween->Rewind();
        }
        _time = 0;
        ++_loop;
    }
    PlayTo(target);
}

void Sequence::PlayTo(float target) {
    const float from = _time;
    std::vector<float> marks;
    for (const auto& item : _items) {
        // From 0 to 3, with a tween over 0 to 1 and a callback at 2, the marks are 1, 2 and 3.
        if (item.start > from && item.start < target) marks.push_back(item.start);
        if (item.tween) {
            const float end = item.start + item.tween->FullDuration();
            if (end > from && end < target) marks.push_back(end);
        }
    }
    marks.push_back(target);
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    // Stepping mark by mark keeps callbacks and completions in timeline order.
    for (const float mark : marks) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            // Asked again for each item, as a callback just run may have killed this sequence.
            if (!IsActive()) return;
            Item& item = _items[i];
            // Relies on the items being sorted by start.
            if (item.start > mark) break;
            if (!item.tween) {
                if (!item.fired) {
                    item.fired = true;
                    if (item.callback) item.callback();
                }
                continue;
            }
            const TweenPtr tween = item.tween;
            if (tween->IsComplete() || !tween->IsActive()) continue;
            // The limit makes a tween land exactly on its end, even when the mark lies beyond it.
            tween->GoTo(std::min(mark - item.start, tween->FullDuration()));
        }
        _time = mark;
    }
}

}  // namespace engine
