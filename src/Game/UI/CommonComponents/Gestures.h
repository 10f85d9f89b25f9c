#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Pointer.h"

#include <optional>

namespace VEXO::Game::UI {

/// Tells when the finger goes down on an item and when it lifts. It attaches itself to any item.
class PointerEventHandler final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    Event<> PointerDownEvent;
    Event<> PointerUpEvent;

private:
    void OnCreate() override;
};

enum class GesturesAxis { Both, Horizontal, Vertical };

/// Turns each press on an item into one swipe or one tap, at most. It attaches itself to any item.
class GestureComponent final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    Event<> OnSwipeLeft;
    Event<> OnSwipeRight;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;
    Event<> OnTap;

private:
    void OnCreate() override;
    void OnPointerMove(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    /// The event of the swipe that a finger has made, if it has.
    const Event<>* RecognizeSwipe(Vector2 travel) const;

    /// Shares of the screen's height and width.
    Bound<float> _verticalThreshold{this, "verticalThreshold", 0.15f};
    Bound<float> _horizontalThreshold{this, "horizontalThreshold", 0.15f};
    Bound<GesturesAxis> _axis{this, "gesturesAxis", GesturesAxis::Both};
    Bound<bool> _processOnlyOnPointerUp{this, "processOnlyOnPointerUp", false};
    Bound<bool> _cancelOnExit{this, "cancelOnExit", false};
    /// Empty between presses.
    std::optional<Vector2> _pointerDownPosition;
};

/// Passes the pointer events of its item on to the nearest `depth` items under it that listen for them.
class RaycastRelay final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

private:
    void OnCreate() override;
    void PassFurther(PointerEventType type, const PointerEvent& event);
    std::vector<Node> GetFilteredRaycasts(const PointerEvent& event, PointerEventType type, int count) const;
    void PassDetailedPointerEnterEvents(const PointerEvent& event);
    void PassDetailedPointerExitEvents(const PointerEvent& event);

    Bound<int> _depth{this, "depth", 1};
    Bound<bool> _relayDrags{this, "relayDrags", false};
    /// Works out Enter and Exit for each item underneath, in place of passing on its own.
    Bound<bool> _relayDetailedPointerEnterExit{this, "relayDetailedPointerEnterExit", false};
    std::vector<Node> _initialPositionObjects;
    std::vector<Node> _pressedObjects;
    std::vector<Node> _pointerEnterObjects;
    std::vector<Node> _pointerExitObjects;
};

} // namespace VEXO::Game::UI
