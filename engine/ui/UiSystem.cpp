#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdint>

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

namespace {

// A whole build places objects this far apart in draw order, so that a subtree drawn again
// later can place new children inside its own range.
constexpr std::uint64_t kPlaceSpacing = std::uint64_t{1} << 32;
// Whole builds of every run: the places an element holds are valid for one build only.
std::uint64_t lastWalk = 0;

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

RectTransform* RectOf(GameObject& object) {
    Transform& transform = object.GetTransform();
    return (UiKindOf(transform) & kUiRectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform* RectAbove(const RectTransform& element) {
    for (Transform* node = element.Parent(); node; node = node->Parent())
        if (UiKindOf(*node) & kUiRectTransform) return static_cast<RectTransform*>(node);
    return nullptr;
}

Canvas* EnabledCanvasOn(const GameObject& object) {
    auto* canvas = static_cast<Canvas*>(FirstOfKind(object, kUiCanvas));
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

// An object's world matrix, its rectangle and, when asked for, its corners on the screen.
struct Placement {
    Matrix4 world{1.0f};
    Rect rect;
    std::array<Vector2, 4> corners{};
    Rect bounds;
    bool axisAligned = true;
    bool cornersReady = false;

    Placement(const Transform& transform, const RectTransform* rectTransform, const Matrix4& parentWorld,
              const Rect& parentRect) {
        const Quaternion rotation = transform.LocalRotation();
        if (rotation.w == 1 && rotation.x == 0 && rotation.y == 0 && rotation.z == 0) {
            // Most elements only move and scale: no full matrix product for them.
            const Vector3 position = transform.LocalPosition();
            const Vector3 scale = transform.LocalScale();
            world[0] = parentWorld[0] * scale.x;
            world[1] = parentWorld[1] * scale.y;
            world[2] = parentWorld[2] * scale.z;
            world[3] = parentWorld[0] * position.x + parentWorld[1] * position.y + parentWorld[2] * position.z +
                       parentWorld[3];
        } else {
            world = parentWorld * transform.LocalMatrix();
        }
        if (rectTransform) rect = rectTransform->RectIn(parentRect);
    }

    void EnsureCorners() {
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
    }
};

// Walks elements in draw order, placing each one (its place in the order is where its
// graphics go, and its subtree's places follow it) and collecting the graphics by sorting
// root. A walk of one subtree keeps to the sorting root it lies in: meeting a sorting
// canvas of its own, it stops counting on its items (nestedCanvasMet).
class Builder {
public:
    Builder(std::vector<SortGroup>& storage, std::uint64_t walk, std::uint64_t first, std::uint64_t step, bool subtree)
        : _storage(storage), _walk(walk), _next(first), _step(step), _subtree(subtree) {}

    std::size_t used = 0;
    std::size_t visited = 0;
    bool nestedCanvasMet = false;

    int AddGroup(Canvas* canvas, int order) {
        if (used == _storage.size()) _storage.emplace_back();
        SortGroup& group = _storage[used];
        group.canvas = canvas;
        group.order = order;
        group.items.clear();
        return static_cast<int>(used++);
    }
    SortGroup& Group(int index) { return _storage[static_cast<std::size_t>(index)]; }

    // What an object's canvases, groups and masks pass down to its own graphics and its subtree.
    // Above a walked subtree (descending), each sorting canvas only chooses its ray caster.
    void ApplyComponents(GameObject& object, Placement& place, VisitState& state, bool descending) {
        for (const auto& component : object.Components()) {
            Component* raw = component.get();
            const std::uint16_t kind = UiKindOf(*raw);
            if (kind & kUiCanvas) {
                auto* canvas = static_cast<Canvas*>(raw);
                if (!canvas->Enabled() || !canvas->OverrideSorting()) continue;
                if (descending || Group(state.group).canvas == canvas) {
                    state.raycasterOn = RaycasterOn(object);
                } else if (_subtree) {
                    nestedCanvasMet = true;
                } else {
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
                place.EnsureCorners();
                const Rect& bounds = place.bounds;
                const float padding = mask->Padding();
                Rect inner{bounds.x + padding, bounds.y + padding, std::max(0.0f, bounds.width - 2 * padding),
                           std::max(0.0f, bounds.height - 2 * padding)};
                state.clip = state.clipped ? Intersect(state.clip, inner) : inner;
                state.clipped = true;
            }
        }
    }

    void Visit(GameObject& object, const Matrix4& parentWorld, const Rect& parentRect, VisitState state) {
        RectTransform* rectTransform = RectOf(object);
        ++visited;
        const std::uint64_t place = _next;
        _next += _step;
        if (!object.ActiveSelf()) {
            // Hidden, it keeps a place of its own: shown again, only its subtree is walked.
            if (rectTransform) {
                CanvasSlot& slot = rectTransform->Slot();
                slot.order = place;
                slot.end = _next;
                slot.walk = _walk;
            }
            return;
        }
        if (rectTransform) rectTransform->SyncWith(parentRect);
        Placement placement(object.GetTransform(), rectTransform, parentWorld, parentRect);
        ApplyComponents(object, placement, state, false);
        if (rectTransform) {
            for (const auto& component : object.Components()) {
                if (!(UiKindOf(*component) & kUiGraphic)) continue;
                auto* graphic = static_cast<Graphic*>(component.get());
                if (!graphic->Enabled()) continue;
                placement.EnsureCorners();
                UiDrawItem item;
                item.graphic.Reset(graphic);
                SortGroup& group = Group(state.group);
                item.sortingCanvas = group.canvas;
                item.sortingOrder = group.order;
                item.corners = placement.corners;
                item.bounds = placement.bounds;
                item.axisAligned = placement.axisAligned;
                item.clipped = state.clipped;
                item.clip = state.clip;
                item.groupAlpha = state.alpha;
                item.raycastable = graphic->RaycastTarget() && state.blocksRaycasts && state.raycasterOn;
                item.camera = state.camera;
                item.place = place;
                group.items.push_back(item);
            }
        }
        for (const auto& child : object.Children()) Visit(*child, placement.world, placement.rect, state);
        if (rectTransform) {
            CanvasSlot& slot = rectTransform->Slot();
            slot.order = place;
            slot.end = _next;
            slot.walk = _walk;
        }
    }

private:
    std::vector<SortGroup>& _storage;
    std::uint64_t _walk;
    std::uint64_t _next;
    std::uint64_t _step;
    bool _subtree;
};

bool HiddenAbove(const RectTransform& element) {
    for (const GameObject* node = element.GetGameObject().Parent(); node; node = node->Parent())
        if (!node->ActiveSelf()) return true;
    return false;
}

// The objects a walk of the subtree places: every active one and the hidden ones below them.
std::size_t CountPlaced(const GameObject& object) {
    std::size_t count = 1;
    if (object.ActiveSelf())
        for (const auto& child : object.Children()) count += CountPlaced(*child);
    return count;
}

}  // namespace

UiSystem& UiSystem::Current() { return Engine::Current().GetSystem<UiSystem>(); }

void UiSystem::Register(Canvas* canvas) {
    for (const auto& known : _canvases)
        if (known.Get() == canvas) return;
    _canvases.emplace_back(canvas);
    CanvasChanges::MarkAll();
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(_canvases, [canvas](const Handle<Canvas>& known) { return !known || known.Get() == canvas; });
    CanvasChanges::MarkAll();
}

void UiSystem::Queue(const std::vector<Handle<RectTransform>>& elements, bool forDrawing) {
    // Past this many, a whole pass costs less than finding the subtrees (and a run that
    // never draws, headless, keeps no growing list).
    const std::size_t most = std::max<std::size_t>(4096, _items.size());
    if (!_layOutAll) {
        _toLayOut.insert(_toLayOut.end(), elements.begin(), elements.end());
        if (_toLayOut.size() > most) {
            _toLayOut.clear();
            _layOutAll = true;
        }
    }
    if (forDrawing && !_drawAll) {
        _toDraw.insert(_toDraw.end(), elements.begin(), elements.end());
        if (_toDraw.size() > most) {
            _toDraw.clear();
            _drawAll = true;
        }
    }
}

void UiSystem::TakeNotices() {
    if (!CanvasChanges::Pending()) return;
    const CanvasChanges::Notices notices = CanvasChanges::Take();
    if (notices.all) {
        _layOutAll = true;
        _drawAll = true;
    }
    Queue(notices.elements, true);
}

void UiSystem::TakeOwnNotices() {
    // What a walk moved itself (positions brought in step with anchors) is in the list
    // already; only the layout still has to see it.
    const CanvasChanges::Notices own = CanvasChanges::Take();
    if (own.all) _layOutAll = true;
    Queue(own.elements, false);
    _builtRevision = CanvasChanges::Revision();
}

void UiSystem::Refresh() {
    _refreshedFrame = Time::FrameCount();
    _frozenFrame = -1;
    TakeNotices();
    const Vector2 screen = UiScreen::Size();
    if (_laidOut && !_layOutAll && _laidOutScreen == screen) {
        if (!_toLayOut.empty()) LayOutChanged();
        return;
    }
    // The changes the layout makes itself are noticed too: the next frame lays those
    // elements out once more and, finding nothing left to move, settles.
    if (_laidOutScreen != screen) _drawAll = true;
    _laidOutScreen = screen;
    _laidOut = true;
    _layOutAll = false;
    _toLayOut.clear();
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

void UiSystem::LayOutChanged() {
    // A change inside a layout controller's children moves its layout, and that controller's
    // size moves the one above it: lay out from the topmost of such a chain.
    ++_pick;
    std::vector<GameObject*> roots;
    for (const auto& handle : _toLayOut) {
        RectTransform* element = handle.Get();
        if (!element) continue;
        GameObject* root = &element->GetGameObject();
        while (GameObject* parent = root->Parent()) {
            if (!FirstOfKind(*parent, kUiLayoutGroup) && !FirstOfKind(*parent, kUiContentSizeFitter)) break;
            root = parent;
        }
        RectTransform* rect = RectOf(*root);
        if (!rect) continue;  // a plain object lays nothing out
        if (rect->Slot().picked == _pick) continue;
        rect->Slot().picked = _pick;
        roots.push_back(root);
    }
    _toLayOut.clear();
    ++_layouts;
    for (GameObject* root : roots) {
        bool covered = false;
        for (GameObject* node = root->Parent(); node && !covered; node = node->Parent())
            if (RectTransform* rect = RectOf(*node)) covered = rect->Slot().picked == _pick;
        if (!covered) LayoutGroup::LayoutTree(*root);
    }
}

void UiSystem::Update() { Refresh(); }

const std::vector<UiDrawItem>& UiSystem::DrawList() {
    const std::int64_t frame = Time::FrameCount();
    const bool inFrame = Engine::Current().InFrame();
    const bool frozen = inFrame && _frozenFrame == frame;
    if (!_valid || (!frozen && _builtRevision != CanvasChanges::Revision())) UpdateDrawList();
    // Inside a frame, before its refresh, the list stays as the first pointer event found
    // it; between frames, it is what the player sees until the next frame's refresh.
    if (!inFrame)
        _frozenFrame = frame + 1;
    else if (_refreshedFrame != frame)
        _frozenFrame = frame;
    return _items;
}

void UiSystem::UpdateDrawList() {
    TakeNotices();
    if (!_valid || _drawAll) {
        Rebuild();
        return;
    }
    // Each noticed element's subtree once, and none inside another one drawn again.
    ++_pick;
    std::vector<RectTransform*> picked;
    for (const auto& handle : _toDraw) {
        RectTransform* element = handle.Get();
        if (!element || HiddenAbove(*element)) continue;  // drawn again with the hidden one above it
        // Hidden itself, and not placed: it has no entries to take out.
        if (!element->GetGameObject().ActiveSelf() && element->Slot().walk != _walk) continue;
        // An element the last build did not place (new, moved, shown again) is drawn with the
        // nearest placed one above it.
        while (element && element->Slot().walk != _walk) element = RectAbove(*element);
        if (!element || element->Slot().picked == _pick) continue;
        element->Slot().picked = _pick;
        picked.push_back(element);
    }
    _toDraw.clear();
    for (RectTransform* element : picked) {
        bool covered = false;
        for (RectTransform* above = RectAbove(*element); above && !covered; above = RectAbove(*above))
            covered = above->Slot().picked == _pick;
        if (covered) continue;
        if (!RedrawSubtree(*element)) {
            Rebuild();
            return;
        }
    }
    TakeOwnNotices();
}

bool UiSystem::RedrawSubtree(RectTransform& element) {
    GameObject& object = element.GetGameObject();
    // The ancestors, nearest first, and the canvases among them.
    _chain.clear();
    for (GameObject* node = object.Parent(); node; node = node->Parent()) _chain.push_back(node);
    GameObject* rootObject = nullptr;
    Canvas* root = nullptr;
    Canvas* sorting = nullptr;  // the nearest sorting canvas inside the root
    for (GameObject* node : _chain) {
        Canvas* canvas = EnabledCanvasOn(*node);
        if (!canvas) continue;
        if (!sorting && canvas->OverrideSorting()) sorting = canvas;
        root = canvas;
        rootObject = node;
    }
    Canvas* own = EnabledCanvasOn(object);
    if (own && !root) return false;  // a root canvas: the order of roots may move too
    if (!root) return true;          // under no canvas: nothing drawn
    if (sorting == root) sorting = nullptr;
    if (own && own->OverrideSorting()) sorting = own;  // the whole of its own sorting root
    for (GameObject* node : _chain)
        if (!node->ActiveSelf()) return true;  // hidden above: its entries left with the hidden one

    Segment* segment = nullptr;
    for (Segment& candidate : _segments) {
        Canvas* canvas = candidate.canvas.Get();
        if (canvas == (sorting ? sorting : root) && candidate.nested == (sorting != nullptr)) segment = &candidate;
        // A sorting root inside the subtree has entries of its own elsewhere in the list.
        else if (candidate.nested && canvas && canvas->GetTransform().IsChildOf(element))
            return false;
    }
    if (!segment) return !root->IsActiveAndEnabled() || !root->GetRectTransform();  // a root the list does not hold

    // Come down from the root canvas as the whole build does, to start the subtree with the
    // state its ancestors hand it.
    VisitState state;
    state.camera = root->WorldCamera();
    state.raycasterOn = RaycasterOn(*rootObject);
    const CanvasGroup::Inherited above = rootObject->Parent() ? CanvasGroup::Of(*rootObject->Parent()) : CanvasGroup::Inherited{};
    state.alpha = above.alpha;
    state.blocksRaycasts = above.blocksRaycasts;
    Transform* rootParent = rootObject->GetTransform().Parent();
    Matrix4 world = rootParent ? rootParent->LocalToWorldMatrix() : Matrix4(1.0f);
    Rect rect = root->GetRectTransform()->ParentRect();
    const CanvasSlot slot = element.Slot();
    const std::size_t count = CountPlaced(object);
    const std::uint64_t step = (slot.end - slot.order) / (count + 1);
    if (step == 0) return false;  // the subtree outgrew its range: a whole build spaces everything again
    _subtreeGroups.resize(1);
    SortGroup& group = _subtreeGroups.front();
    group.canvas = segment->canvas.Get();
    group.order = segment->order;
    group.items.clear();
    Builder builder(_subtreeGroups, _walk, slot.order, step, true);
    builder.used = 1;
    const auto fromRoot = std::find(_chain.rbegin(), _chain.rend(), rootObject);
    for (auto it = fromRoot; it != _chain.rend(); ++it) {
        GameObject& node = **it;
        RectTransform* nodeRect = RectOf(node);
        Placement placement(node.GetTransform(), nodeRect, world, rect);
        builder.ApplyComponents(node, placement, state, true);
        world = placement.world;
        rect = placement.rect;
    }
    builder.Visit(object, world, rect, state);
    element.Slot().end = slot.end;
    if (builder.nestedCanvasMet) return false;

    // Splice: the subtree's entries are the segment's items placed inside its range.
    const auto begin = _items.begin() + static_cast<std::ptrdiff_t>(segment->begin);
    const auto end = _items.begin() + static_cast<std::ptrdiff_t>(segment->end);
    const auto byPlace = [](const UiDrawItem& item, std::uint64_t place) { return item.place < place; };
    const auto first = std::lower_bound(begin, end, slot.order, byPlace);
    const auto last = std::lower_bound(first, end, slot.end, byPlace);
    const std::size_t removed = static_cast<std::size_t>(last - first);
    const std::vector<UiDrawItem>& added = group.items;
    const std::size_t kept = std::min(removed, added.size());
    std::copy_n(added.begin(), kept, first);
    if (removed > kept)
        _items.erase(first + static_cast<std::ptrdiff_t>(kept), last);
    else if (added.size() > kept)
        _items.insert(last, added.begin() + static_cast<std::ptrdiff_t>(kept), added.end());
    const std::ptrdiff_t grown = static_cast<std::ptrdiff_t>(added.size()) - static_cast<std::ptrdiff_t>(removed);
    if (grown != 0) {
        bool after = false;
        for (Segment& s : _segments) {
            if (after) s.begin = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(s.begin) + grown);
            if (after || &s == segment) s.end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(s.end) + grown);
            after = after || &s == segment;
        }
    }
    ++_splices;
    _splicedObjects += builder.visited;
    return true;
}

void UiSystem::Rebuild() {
    TakeNotices();
    _toDraw.clear();
    _drawAll = false;
    _walk = ++lastWalk;
    std::erase_if(_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> roots;
    for (const auto& handle : _canvases) {
        Canvas* canvas = handle.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() && canvas->GetRectTransform())
            roots.push_back(canvas);
    }
    Builder builder(_groups, _walk, kPlaceSpacing, kPlaceSpacing, false);
    std::vector<bool> nested;
    for (Canvas* root : roots) {
        VisitState state;
        const std::size_t firstGroup = builder.used;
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
        nested.resize(builder.used, true);
        nested[firstGroup] = false;
    }
    std::vector<std::size_t> order(builder.used);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return _groups[a].order < _groups[b].order; });
    _items.clear();
    _items.reserve(_reserve);
    _segments.clear();
    for (std::size_t index : order) {
        const auto& items = _groups[index].items;
        Segment segment;
        segment.canvas.Reset(_groups[index].canvas);
        segment.order = _groups[index].order;
        segment.nested = nested[index];
        segment.begin = _items.size();
        _items.insert(_items.end(), items.begin(), items.end());
        segment.end = _items.size();
        _segments.push_back(segment);
    }
    _reserve = std::max(_reserve, _items.size());
    TakeOwnNotices();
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
