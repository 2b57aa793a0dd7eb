#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline. Append puts a tween after
// everything so far, Join starts it with the previous one, Insert at a time;
// intervals leave gaps. Callbacks and the completion callbacks of the tweens
// inside fire in timeline order, also when one long frame passes several.
// A tween inside a sequence is driven by it alone. Loops of a sequence restart it.
class Sequence : public Tween {
public:
    Sequence();
    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float time, Callback callback);

    std::size_t ItemCount() const { return _items.size(); }
    // Kills the tweens inside too.
    void KillChildren();

protected:
    void Apply(float eased, int loop) override;
    void Rewind() override;

private:
    struct Item {
        float start = 0;
        TweenPtr tween;    // or a callback
        Callback callback;
        bool fired = false;
    };
    void Add(float start, const TweenPtr& tween);
    void PlayTo(float time);

    std::vector<Item> _items;
    float _lastStart = 0;  // where the previous append began, for Join
    float _time = 0;       // the timeline position reached
    int _loop = 0;
    bool _sorted = true;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
