#pragma once
// Marks a world object on screen while it is active: enabling registers its marker in the
// markers model, disabling removes it. A repainting target follows a moving object.
// Scene data: { "type": "TokenTarget", "tokenConfigId": 0, "repaint": false, "itself": true,
//               "target": { "ref": "/World/Other" } }
#include <string>

#include "core/Game.h"
#include "quests/markers/TokensModel.h"

namespace game {



class TokenTarget : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void Refresh();

    const std::string& tockenID() const { return _tockenID; }
    int tockenIndex() const { return _tockenIndex; }
    // The point marked: this object, or the target when one is given and itself is false.
    Vector3 MarkedPosition() const;

    // The next marker number, shared by all targets.
    static inline int tockenCounter = 1;

    Handle<TokensModel> tokensModel;
    int tokenConfigId = 0;
    bool repaint = false;
    bool itself = true;
    Handle<Transform> target;
    FIELDS(TokenTarget, tokensModel, tokenConfigId, repaint, itself, target)

private:
    TokensModel* Model();
    Routine FollowTarget();

    int _tockenIndex = 0;
    std::string _tockenID;
};

}  // namespace game
