#pragma once
// What can be outlined: a colour index and its renderers (every renderer below the
// target's parent, gathered once). OutlineManager is the registry of outlined targets that
// outlines one target at a time; the collectables' highlight works on its own.
#include <map>
#include <vector>

#include "core/Game.h"
#include "engine/render/Renderer.h"
#include "world/player/effects/Outline.h"

namespace game {

class IOutlineTarget {
public:
    virtual ~IOutlineTarget() = default;
    virtual int GetColor() const = 0;
    virtual bool IsUseWeaponRange() const = 0;
    virtual const std::vector<Handle<Renderer>>& GetRenderers() = 0;
    virtual Event<IOutlineTarget*>& OnUpdateRendererList() = 0;
};

class OutlineTarget : public Behaviour, public IOutlineTarget {
public:
    int GetColor() const override { return _color; }
    bool IsUseWeaponRange() const override { return _isUseWeaponRange; }
    const std::vector<Handle<Renderer>>& GetRenderers() override;
    Event<IOutlineTarget*>& OnUpdateRendererList() override { return _onUpdateRendererList; }
    FIELDS(OutlineTarget, _color, _renderers, _isUseWeaponRange)

private:
    int _color = 0;
    std::vector<Handle<Renderer>> _renderers;
    bool _isUseWeaponRange = false;
    Event<IOutlineTarget*> _onUpdateRendererList;
};

class OutlineManager : public Behaviour {
public:
    void RegisterObject(IOutlineTarget* target);
    void UnRegisterObject(IOutlineTarget* target);
    void UpdateRendererList(IOutlineTarget* target);
    void SetOutline(IOutlineTarget* target);
    bool IsRegistered(IOutlineTarget* target) const { return Find(target) != nullptr; }

private:
    struct Record {
        Handle<Component> target;  // reads as none once the target is destroyed
        std::vector<std::pair<Handle<Renderer>, Handle<Outline>>> outlines;
        EventToken token;
    };
    Record* Find(IOutlineTarget* target);
    const Record* Find(IOutlineTarget* target) const;
    static Outline* OutlineOf(Renderer& renderer);

    std::vector<Record> outlineDicByTarget;
    Handle<Component> _wasTarget;
};

}  // namespace game
