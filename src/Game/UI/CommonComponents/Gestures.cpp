/*
 * Turns raw pointer events into presses, taps and swipes, and passes events on to nodes that lie
 * under a relay. The gesture component remembers where a press began and clears that position once
 * the press is used up or cancelled, so later events of the same press do nothing. The relay looks
 * up the nodes under the pointer for each event, and keeps lists from earlier events to decide who
 * gets a click, an enter or an exit.
 */
#include "Game/UI/CommonComponents/Gestures.h"

#include "Engine/Scene/Stage.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

using enum PointerEventType;

bool IsAmong(const Node& node, const std::vector<Node>& nodes) {
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

VEXO_COMPONENT(PointerEventHandler)
VEXO_COMPONENT(GestureComponent)
VEXO_COMPONENT(RaycastRelay)

void PointerEventHandler::OnCreate() {
    GetNode().OnPointer(Down, [this](const PointerEvent&) { PointerDownEvent.Invoke(); });
    GetNode().OnPointer(Up, [this](const PointerEvent&) { PointerUpEvent.Invoke(); });
}

void GestureComponent::OnCreate() {
    GetNode().OnPointer(Down, [this](const PointerEvent& event) { _pointerDownPosition = event.Position; });
    GetNode().OnPointer(Move, [this](const PointerEvent& event) { OnPointerMove(event); });
    GetNode().OnPointer(Up, [this](const PointerEvent& event) { OnPointerUp(event); });
    // Without a start position the release that follows counts neither as a swipe nor as a tap.
    // The setting is read once, at creation.
    if (*_cancelOnExit)
        GetNode().OnPointer(Exit, [this](const PointerEvent&) { _pointerDownPosition.reset(); });
}

void GestureComponent::OnPointerMove(const PointerEvent& event) {
    // With `_processOnlyOnPointerUp`, only the travel from press to release is judged, in
    // `OnPointerUp`.
    if (!_pointerDownPosition || *_processOnlyOnPointerUp)
        return;
    if (const Event<>* swipe = RecognizeSwipe(event.Position - *_pointerDownPosition)) {
        // Cleared first, so that one press gives at most one swipe and its release is not taken
        // for a tap.
        _pointerDownPosition.reset();
        swipe->Invoke();
    }
}

void GestureComponent::OnPointerUp(const PointerEvent& event) {
    const std::optional<Vector2> start = std::exchange(_pointerDownPosition, {});
    if (!start)
        return;
    // A press that a list around the item has taken over as a drag is no tap.
    if (const Event<>* swipe = RecognizeSwipe(event.Position - *start))
        swipe->Invoke();
    else if (event.IsEligibleForClick)
        OnTap.Invoke();
}

const Event<>* GestureComponent::RecognizeSwipe(Vector2 travel) const {
    // Measured on each move rather than once at start, since a desktop window may change its size in play.
    const Vector2 distance = Stage::CanvasSize() * Vector2{*_horizontalThreshold, *_verticalThreshold};
    // The thresholds are shares of the canvas: at 0.1 of a width of 1000, a travel of 100 is not
    // yet a swipe, but 101 is.
    const bool isHorizontal = *_axis != GesturesAxis::Vertical && std::abs(travel.X) > distance.X;
    const bool isVertical = *_axis != GesturesAxis::Horizontal && std::abs(travel.Y) > distance.Y;
    // When both directions pass, the longer travel wins: (150, 120) is a swipe to the right. Equal
    // travels count as vertical.
    if (isHorizontal && (!isVertical || std::abs(travel.X) > std::abs(travel.Y)))
        return travel.X > 0 ? &OnSwipeRight : &OnSwipeLeft;
    if (isVertical)
        return travel.Y > 0 ? &OnSwipeUp : &OnSwipeDown;
    return nullptr;
}

void RaycastRelay::OnCreate() {
    std::vector relayed{Down, Up, Move, Click};
    if (*_relayDrags)
        relayed.insert(relayed.end(), {DragBegin, Drag, DragEnd});
    // In the detailed mode enter and exit are not passed on directly; they are worked out on each
    // move by comparing the nodes hit with those hit before.
    if (!*_relayDetailedPointerEnterExit)
        relayed.insert(relayed.end(), {Enter, Exit});
    for (const PointerEventType type : relayed)
        GetNode().OnPointer(type, [this, type](const PointerEvent& event) { PassFurther(type, event); });
}

void RaycastRelay::PassFurther(PointerEventType type, const PointerEvent& event) {
    if (*_depth == 0 || (type == Click && (event.IsDragging || !event.IsEligibleForClick)))
        return;
    const std::vector<Node> hits = GetFilteredRaycasts(event, type, *_depth);
    if (type == Down) {
        // This list is neither filtered nor cut to the depth, so a node that handles clicks but
        // not presses can still be found in it when the click comes.
        _initialPositionObjects = HitsAt(event.Position);
        _pressedObjects = hits;
    } else if (type == Up) {
        // A button that the finger has left would otherwise look pressed for good.
        for (const Node& pressed : std::exchange(_pressedObjects, {})) {
            // Nodes still under the pointer that handle the release are left alone here, as they
            // receive the event itself below.
            if (pressed && pressed.Has("pressed") && !IsAmong(pressed, hits))
                pressed.Set("pressed", false);
        }
    } else if (type == Move && *_relayDetailedPointerEnterExit) {
        PassDetailedPointerExitEvents(event);
        PassDetailedPointerEnterEvents(event);
    }
    for (const Node& hit : hits) {
        // A click reaches only nodes that were also under the pointer at the press, so pressing
        // one item and letting go over another clicks neither. Each node is tested as its turn
        // comes, since an earlier handler may have destroyed it.
        if (hit && (type != Click || IsAmong(hit, _initialPositionObjects)))
            hit.SendPointer(type, event);
    }
}

std::vector<Node> RaycastRelay::GetFilteredRaycasts(const PointerEvent& event, PointerEventType type, int count) const {
    std::vector<Node> hits = HitsAt(event.Position);
    // Relays are left out, this one among them; otherwise an event could be sent back here and
    // passed on without end.
    std::erase_if(hits, [&](const Node& hit) { return hit.GetComponent<RaycastRelay>() || !hit.HandlesPointer(type); });
    // Cut after filtering, so nodes that ignore this type use up none of the count: with a count
    // of 1, a handler behind two such nodes is still reached.
    hits.resize(std::min<std::size_t>(hits.size(), count));
    return hits;
}

void RaycastRelay::PassDetailedPointerEnterEvents(const PointerEvent& event) {
    const std::vector<Node> hits = GetFilteredRaycasts(event, Enter, *_depth + 1);
    const std::vector<Node> before = std::exchange(_pointerEnterObjects, hits);
    // A node that was already hit on the last move gets no second enter while the pointer stays on
    // it.
    for (const Node& hit : hits) {
        if (!IsAmong(hit, before))
            hit.SendPointer(Enter, event);
    }
}

void RaycastRelay::PassDetailedPointerExitEvents(const PointerEvent& event) {
    const std::vector<Node> hits = GetFilteredRaycasts(event, Exit, *_depth + 1);
    if (hits.empty())
        return;
    // Exits are tracked apart from enters because a node may handle one and not the other. If A
    // and B were hit before and B and C are hit now, only A gets the exit.
    for (const Node& left : std::exchange(_pointerExitObjects, hits)) {
        if (left && !IsAmong(left, hits))
            left.SendPointer(Exit, event);
    }
}

} // namespace VEXO::Game::UI
