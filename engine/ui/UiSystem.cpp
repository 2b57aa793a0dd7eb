#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasChanges.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiComponentKind.h"
#include "engine/ui/UiScreen.h"

namespace engine {

bool UiDrawItem::Contains(const Vector2& point) const {
    if (clipped && !clip.Contains(point)) return false;
    if (axisAligned) return bounds.Contains(point);
    // Inside a convex quad: on the same side of every edge.
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = corners[static_cast<std::size_t>(i)];
        const Vector2 b = corners[static_cast<std::size_t>((i + 1) % 4)];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        positive = positive || cross > 0;
        negative = negative || cross < 0;
    }
    return !(positive && negative);
}

UiSystem& UiSystem::Current() { return Engine::Current().GetSystem<UiSystem>(); }

void UiSystem::Register(Canvas* canvas) {
    for (const auto& known : _canvases)
        if (known.Get() == canvas) return;
    _canvases.emplace_back(canvas);
    CanvasChanges::Mark();
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(_canvases, [canvas](const Handle<Canvas>& known) { return !known || known.Get() == canvas; });
    CanvasChanges::Mark();
}

void UiSystem::Refresh() {
    _refreshedFrame = Time::FrameCount();
    _frozenFrame = -1;
    const Vector2 screen = UiScreen::Size();
    if (_laidOut && _layoutRevision == CanvasChanges::Revision() && _laidOutScreen == screen) return;
    // Changes the layout makes itself move the count on: the next frame lays out once
    // more and, finding nothing left to move, settles.
    _layoutRevision = CanvasChanges::Revision();
    _laidOutScreen = screen;
    _laidOut = true;
    ++_layouts;
    std::erase_if(_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    const auto canvases = _canvases;
    for (const auto& handle : canvases) {
        Canvas* canvas = handle.Get();
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        canvas->FitToScreen();
        LayoutGroup::LayoutTree(canvas->GetGameObject());
    }
}

void UiSystem::Update() { Refresh(); }

const std::vector<UiDrawItem>& UiSystem::DrawList() {
    const std::int64_t frame = Time::FrameCount();
    const bool inFrame = Engine::Current().InFrame();
    const bool frozen = inFrame && _frozenFrame == frame;
    if (!_valid || (!frozen && _builtRevision != CanvasChanges::Revision())) Rebuild();
    // Inside a frame, before its refresh, the list stays as the first pointer event found
    // it; between frames, it is what the player sees until the next frame's refresh.
    if (!inFrame)
        _frozenFrame = frame + 1;
    else if (_refreshedFrame != frame)
        _frozenFrame = frame;
    return _items;
}

namespace {

using SortGroup = UiSystem::SortGroup;

struct VisitState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool raycasterOn = true;  // the sorting canvas's ray caster, when it has one, is enabled
    bool clipped = false;
    Rect clip;
    int group = 0;
    Component* camera = nullptr;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    const Vector2 max = glm::min(a.Max(), b.Max());
    return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

bool RaycasterOn(const GameObject& object) {
    const auto* raycaster = object.GetComponent<GraphicRaycaster>();
    return !raycaster || raycaster->Enabled();
}

class Builder {
public:
    explicit Builder(std::vector<SortGroup>& storage) : _storage(storage) {}
    std::vector<SortGroup>& _storage;
    std::size_t used = 0;

    int AddGroup(Canvas* canvas, int order) {
        if (used == _storage.size()) _storage.emplace_back();
        SortGroup& group = _storage[used];
        group.canvas = canvas;
        group.order = order;
        group.items.clear();
        return static_cast<int>(used++);
    }
    SortGroup& Group(int index) { return _storage[static_cast<std::size_t>(index)]; }

    void Visit(GameObject& object, const Matrix4& parentWorld, const Rect& parentRect, VisitState state) {
        if (!object.ActiveSelf()) return;
        Transform& transform = object.GetTransform();
        auto* rectTransform = (UiKindOf(transform) & kUiRectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
        if (rectTransform) rectTransform->SyncWith(parentRect);
        Matrix4 world;
        const Quaternion rotation = transform.LocalRotation();
        if (rotation.w == 1 && rotation.x == 0 && rotation.y == 0 && rotation.z == 0) {
            // Most elements only move and scale: no full matrix product for them.
            const Vector3 position = transform.LocalPosition();
            const Vector3 scale = transform.LocalScale();
            world[0] = parentWorld[0] * scale.x;
            world[1] = parentWorld[1] * scale.y;
            world[2] = parentWorld[2] * scale.z;
            world[3] = parentWorld[0] * position.x + parentWorld[1] * position.y + parentWorld[2] * position.z + parentWorld[3];
        } else {
            world = parentWorld * transform.LocalMatrix();
        }
        const Rect rect = rectTransform ? rectTransform->RectIn(parentRect) : Rect{};

        std::array<Vector2, 4> corners{};
        Rect bounds;
        bool axisAligned = true;
        bool cornersReady = false;
        const auto computeCorners = [&] {
            if (cornersReady) return;
            const Vector2 origin(world[3]), alongX(world[0]), alongY(world[1]);
            const auto corner = [&](float x, float y) { return origin + alongX * x + alongY * y; };
            corners = {corner(rect.x, rect.y), corner(rect.x, rect.y + rect.height),
                       corner(rect.x + rect.width, rect.y + rect.height), corner(rect.x + rect.width, rect.y)};
            Vector2 min = corners[0], max = corners[0];
            for (const auto& c : corners) {
                min = glm::min(min, c);
                max = glm::max(max, c);
            }
            bounds = {min.x, min.y, max.x - min.x, max.y - min.y};
            axisAligned = corners[0].x == corners[1].x && corners[0].y == corners[3].y;
            cornersReady = true;
        };

        // Canvases, groups and masks of this object apply to its own graphics too.
        for (const auto& component : object.Components()) {
            Component* raw = component.get();
            const std::uint16_t kind = UiKindOf(*raw);
            if (kind & kUiCanvas) {
                auto* canvas = static_cast<Canvas*>(raw);
                if (canvas->Enabled() && canvas->OverrideSorting() && used > 0) {
                    state.group = AddGroup(canvas, canvas->SortingOrder());
                    state.raycasterOn = RaycasterOn(object);
                }
            } else if (kind & kUiCanvasGroup) {
                auto* group = static_cast<CanvasGroup*>(raw);
                if (!group->Enabled()) continue;
                if (group->IgnoreParentGroups()) {
                    state.alpha = 1;
                    state.blocksRaycasts = true;
                }
                state.alpha *= group->Alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            } else if (kind & kUiRectMask) {
                auto* mask = static_cast<RectMask*>(raw);
                if (!mask->Enabled()) continue;
                computeCorners();
                const float padding = mask->Padding();
                Rect inner{bounds.x + padding, bounds.y + padding, std::max(0.0f, bounds.width - 2 * padding),
                           std::max(0.0f, bounds.height - 2 * padding)};
                state.clip = state.clipped ? Intersect(state.clip, inner) : inner;
                state.clipped = true;
            }
        }
        for (const auto& component : object.Components()) {
            if (!(UiKindOf(*component) & kUiGraphic) || !rectTransform) continue;
            auto* graphic = static_cast<Graphic*>(component.get());
            if (!graphic->Enabled()) continue;
            computeCorners();
            UiDrawItem item;
            item.graphic.Reset(graphic);
            SortGroup& group = Group(state.group);
            item.sortingCanvas = group.canvas;
            item.sortingOrder = group.order;
            item.corners = corners;
            item.bounds = bounds;
            item.axisAligned = axisAligned;
            item.clipped = state.clipped;
            item.clip = state.clip;
            item.groupAlpha = state.alpha;
            item.raycastable = graphic->RaycastTarget() && state.blocksRaycasts && state.raycasterOn;
            item.camera = state.camera;
            group.items.push_back(item);
        }
        for (const auto& child : object.Children()) Visit(*child, world, rect, state);
    }
};

}  // namespace

void UiSystem::Rebuild() {
    std::erase_if(_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> roots;
    for (const auto& handle : _canvases) {
        Canvas* canvas = handle.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() && canvas->GetRectTransform())
            roots.push_back(canvas);
    }
    Builder builder(_groups);
    for (Canvas* root : roots) {
        VisitState state;
        state.group = builder.AddGroup(root, root->SortingOrder());
        state.camera = root->WorldCamera();
        state.raycasterOn = RaycasterOn(root->GetGameObject());
        // The groups above the canvas still count.
        const CanvasGroup::Inherited above =
            root->GetGameObject().Parent() ? CanvasGroup::Of(*root->GetGameObject().Parent()) : CanvasGroup::Inherited{};
        state.alpha = above.alpha;
        state.blocksRaycasts = above.blocksRaycasts;
        Transform* parent = root->GetTransform().Parent();
        const Matrix4 parentWorld = parent ? parent->LocalToWorldMatrix() : Matrix4(1.0f);
        builder.Visit(root->GetGameObject(), parentWorld, root->GetRectTransform()->ParentRect(), state);
    }
    std::vector<std::size_t> order(builder.used);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return _groups[a].order < _groups[b].order; });
    _items.clear();
    _items.reserve(_reserve);
    for (std::size_t index : order) {
        auto& items = _groups[index].items;
        _items.insert(_items.end(), items.begin(), items.end());
    }
    _reserve = std::max(_reserve, _items.size());
    // What the walk itself moved (positions brought in step with anchors) is in the list.
    _builtRevision = CanvasChanges::Revision();
    ++_rebuilds;
    _valid = true;
}

const UiDrawItem* UiSystem::HitTest(const Vector2& point) const {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (!it->raycastable || !it->bounds.Contains(point)) continue;
        if (!it->Contains(point)) continue;
        const Graphic* graphic = it->graphic.Get();
        if (!graphic || !graphic->HitsScreenPoint(point)) continue;
        return &*it;
    }
    return nullptr;
}

}  // namespace engine
