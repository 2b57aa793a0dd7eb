#pragma once
// Something in the world the player can look at. GenericLookAtTarget serves traders,
// quest givers, zone boards, fishing water and collectables (with the cursor they ask
// for); MinableLookAtTarget sits on mineable objects and names the tool they need.
// The scene's FPObjectDataProvider checks at its start that it knows every kind.
#include "core/Game.h"
#include "world/ToolID.h"
#include "world/interaction/LookAtObjectType.h"

namespace game {

class ILookAtTarget {
public:
    virtual ~ILookAtTarget() = default;
    virtual LookAtObjectType lookAtObjectType() const = 0;
    // Called when this becomes the current look-at target.
    virtual void LookAt() = 0;
};

class GenericLookAtTarget : public Behaviour, public ILookAtTarget {
public:
    LookAtObjectType lookAtObjectType() const override { return _lookAtObjectType; }
    void LookAt() override {}
    game::CursorID CursorID() const { return _cursorID; }
    void Set(game::CursorID cursor, LookAtObjectType kind) {
        _cursorID = cursor;
        _lookAtObjectType = kind;
    }
    FIELDS(GenericLookAtTarget, _cursorID, _lookAtObjectType)

private:
    game::CursorID _cursorID = game::CursorID::None;
    LookAtObjectType _lookAtObjectType = LookAtObjectType::none;
};

class MinableLookAtTarget : public Behaviour, public ILookAtTarget {
public:
    LookAtObjectType lookAtObjectType() const override { return LookAtObjectType::minableObject; }
    // Hands itself to the scene's LookAtModel as the looked-at mineable.
    void LookAt() override;
    game::ToolID ToolID() const { return toolID; }
    void SetToolID(game::ToolID tool) { toolID = tool; }
    FIELDS(MinableLookAtTarget, toolID)

private:
    game::ToolID toolID = game::ToolID::none;
};

}  // namespace game
