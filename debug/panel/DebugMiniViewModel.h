#pragma once
// The performance-graph flag the left mini button flips (on at start). The game draws no
// performance graph of its own: GetPerfomanceView finds the root object named
// "PerfomanceGraph" of its scene once and keeps it (none when the scene has none); nothing applies the flag.
#include "core/Game.h"

namespace game {

class DebugMiniViewModel : public Behaviour {
public:
    static constexpr const char* PerfomanceViewPath = "/PerfomanceGraph";

    bool ShowPerfomance() const { return _showPerfomance; }
    void SwitchShowPerfomance() { _showPerfomance = !_showPerfomance; }
    void SetShowPerfomance(bool value) { _showPerfomance = value; }
    GameObject* GetPerfomanceView();

private:
    bool _showPerfomance = true;
    bool _searched = false;
    Handle<GameObject> _perfomanceView;
};

}  // namespace game
