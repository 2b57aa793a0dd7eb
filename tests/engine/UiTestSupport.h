/*
 * Builds small UI trees for tests and records the pointer events that reach them. MakeCanvas makes
 * a root with no parent, and MakeElement hangs rectangles under it or under one another, so a test
 * can work out screen coordinates by adding up the offsets. A PointerRecorder added to an element
 * turns each callback into a line of text, which lets a test compare a whole event sequence with a
 * list of strings.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A root canvas at the default 1920 x 1080 screen, one unit per pixel.
inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* object = engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), nullptr);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return object;
}

// An element placed by its lower-left corner in the parent's lower-left corner, with an image.
inline engine::GameObject* MakeElement(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                       float h, bool withImage = true) {
    auto* object = engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), &parent->GetTransform());
    auto& rect = static_cast<engine::RectTransform&>(object->GetTransform());
    // With both anchors on the same point, the size delta is the full size and the anchored
    // position is a plain offset. An element at 100, 100 inside a parent at 100, 50 therefore
    // starts at 200, 150.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({x, y});
    if (withImage) object->AddComponent<engine::Image>();
    return object;
}

// The cast is unchecked, so the object must have been created with a RectTransform, as MakeCanvas
// and MakeElement do.
inline engine::RectTransform& RectOf(engine::GameObject* object) {
    return static_cast<engine::RectTransform&>(object->GetTransform());
}

// Writes every pointer event it receives to a shared log: "down:Name:pointer".
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Each recorder starts with a log of its own. Point several recorders at one log to see the
    // order of events across elements.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<engine::Vector2> dragDeltas;
    bool withDrag = true;

    void Write(const char* kind, const engine::PointerEventData& data) {
        log->push_back(std::string(kind) + ":" + GetGameObject().Name() + ":" + std::to_string(data.pointerId));
    }
    void OnPointerDown(engine::PointerEventData& data) override { Write("down", data); }
    void OnPointerUp(engine::PointerEventData& data) override { Write("up", data); }
    void OnPointerClick(engine::PointerEventData& data) override { Write("click", data); }
    void OnPointerEnter(engine::PointerEventData& data) override { Write("enter", data); }
    void OnPointerExit(engine::PointerEventData& data) override { Write("exit", data); }
    void OnBeginDrag(engine::PointerEventData& data) override { Write("begindrag", data); }
    void OnDrag(engine::PointerEventData& data) override {
        Write("drag", data);
        // The log line has no room for the movement, so deltas are kept here, one for each "drag"
        // line and in the same order.
        dragDeltas.push_back(data.delta);
    }
    void OnEndDrag(engine::PointerEventData& data) override { Write("enddrag", data); }
};

}  // namespace uitest
