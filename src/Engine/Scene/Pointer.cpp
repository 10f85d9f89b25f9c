/*
 * Turns raw presses, moves, releases and keys into events for nodes, and answers polls about
 * input. The shared `input` carries one press from Press through Move to Release or Cancel: the
 * node hit, who is owed an Up or a DragEnd, and which nodes count as entered. Hit testing walks
 * the item tree from front to back, and events then go to the nearest node upwards that handles
 * them. BeginFrame has to run once a frame for the polled flags to advance.
 */
#include "Engine/Scene/Pointer.h"

#include "Engine/Scene/Input.h"

#include "Engine/Base/Console.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/Qt/Items.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <list>

namespace VEXO::inline Engine {
namespace {

using enum PointerEventType;

/// Something that happens between two frames, and is true for the whole of the next.
struct FrameFlag {
    bool IsRaised = false;
    bool IsSet = false;

    // Publishes what was raised since the last frame and starts collecting anew. A tap that begins
    // and ends between two frames is thus still seen for one whole frame.
    void BeginFrame() { IsSet = std::exchange(IsRaised, false); }
};

struct InputState {
    PointerEvent Event;
    bool IsPressed = false;
    // What the press landed on, kept until the next press even when the finger moves elsewhere.
    Node Hit;
    // Is owed an Up; emptied as that is sent, so it cannot get two.
    Node PressTarget;
    // Gets every Drag wherever the finger goes, and is owed a DragEnd.
    Node DragTarget;
    /// The nodes that have been sent an Enter and no Exit yet.
    std::vector<Node> Entered;

    FrameFlag PressBegan;
    FrameFlag Return;
    FrameFlag Back;
    bool IsBackHeld = false;
};

InputState input;
Event<> backPressed;
// A list, because its iterators survive the removal of other entries; the subscriptions from
// CaptureBack each hold one and may end in any order.
std::list<std::function<void()>> backCaptures;

// The latest capture alone hears the key, and `backPressed` is invoked when there is none. With
// two captures the first gets its turn after the second has ended.
void RaiseBack() {
    if (backCaptures.empty())
        return backPressed.Invoke();
    // A copy, since the listener may end its own capture.
    const auto listener = backCaptures.back();
    listener();
}

bool IsScrollView(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

bool IsTextEditor(const QQuickItem* item) {
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

bool TakesPointer(const QQuickItem& item) {
    const NodeState* state = FindState(&item);
    return (state && state->TakesPointer) || qobject_cast<const Pressable*>(&item) || IsScrollView(item) ||
           IsTextEditor(&item) || item.inherits("QQuickMouseArea");
}

void CollectHits(QQuickItem& item, QPointF scenePoint, std::vector<Node>& hits) {
    if (!item.isVisible() || !item.isEnabled())
        return;
    // Being outside does not end the search by itself, since children may stick out of an item
    // that does not clip.
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (item.clip() && !isInside)
        return;
    QList<QQuickItem*> children = item.childItems();
    // The stable sort keeps sibling order among equal z, so the backward walk meets the item drawn
    // last first.
    if (children.size() > 1)
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        CollectHits(**child, scenePoint, hits);
    // Added after its children, which lie in front of it. An item that takes no pointer is left
    // out, and the hit falls to what is behind it.
    if (isInside && TakesPointer(item))
        hits.push_back(NodeOf(&item));
}

Node TopHit(Vector2 position) {
    const std::vector<Node> hits = HitsAt(position);
    return hits.empty() ? Node() : hits.front();
}

/// The node itself or its nearest ancestor that satisfies `matches`.
template <class Predicate>
Node Nearest(Node node, Predicate matches) {
    while (node && !matches(node))
        node = node.Parent();
    // Empty when the walk has passed the canvas without a match.
    return node;
}

Node HandlerOf(const Node& hit, PointerEventType type) {
    return Nearest(hit, [&](const Node& node) { return node.HandlesPointer(type); });
}

bool AcceptsTaps(const Node& node) {
    const auto* pressable = qobject_cast<Pressable*>(&ItemOf(node));
    // A single group switched off anywhere above is enough to refuse taps.
    return pressable && pressable->IsInteractable &&
           !Nearest(node, [](const Node& group) { return !group.State().IsGroupInteractable; });
}

bool TakesDrag(const Node& node, Qt::Orientation axis) {
    const QQuickItem& item = ItemOf(node);
    // A scroll view answers for its own axis alone, so a sideways drag on a vertical list passes
    // on to a horizontal one around it. Next `dragAxis` decides where it is declared, and drag
    // listeners count last.
    if (IsScrollView(item))
        return item.property("interactive").toBool() && item.property("vertical").toBool() == (axis == Qt::Vertical);
    if (const QVariant ownAxis = item.property("dragAxis"); ownAxis.isValid())
        return ownAxis.toInt() == axis;
    return node.HandlesPointer(DragBegin) || node.HandlesPointer(Drag) || node.HandlesPointer(DragEnd);
}

void Send(Node target, PointerEventType type) {
    // Passes a copy, so a listener that sets off another press or a reset does not alter the event
    // while others receive it.
    if (target)
        Console::Guarded([&] { target.SendPointer(type, PointerEvent(input.Event)); });
}

void UpdateEntered(const Node& hit) {
    std::vector<Node> under;
    for (Node node = hit; node; node = node.Parent())
        under.push_back(node);
    // Stored before anything is sent, so a listener that causes another update compares against
    // the new list. Going from one button to another in the same panel gives an Exit and an Enter,
    // and nothing for the panel.
    const std::vector<Node> before = std::exchange(input.Entered, under);
    for (const Node& node : before) {
        if (std::ranges::find(under, node) == under.end())
            Send(node, Exit);
    }
    for (const Node& node : under) {
        if (std::ranges::find(before, node) == before.end())
            Send(node, Enter);
    }
}

void BeginDragIfFarEnough() {
    const Vector2 travel = input.Event.Position - input.Event.PressPosition;
    // Travel is in canvas units and Qt's distance in window units. At scale 0.5 a distance of 10
    // takes 20 canvas units.
    if (travel.Length() * CanvasItem().scale() < QGuiApplication::styleHints()->startDragDistance())
        return;
    const auto axis = std::abs(travel.X) > std::abs(travel.Y) ? Qt::Horizontal : Qt::Vertical;
    input.DragTarget = Nearest(input.Hit, [&](const Node& node) { return TakesDrag(node, axis); });
    // Nothing takes this axis, so the press can still become a click, and the next move tries
    // again.
    if (!input.DragTarget)
        return;

    input.Event.IsDragging = true;
    // Keeps a scroll view further out from taking the drag over.
    ItemOf(input.Hit).setKeepMouseGrab(!IsScrollView(ItemOf(input.DragTarget)));
    // A drag taken by another node calls the press off: the pressed node gets its Up early and no
    // Click follows.
    if (input.PressTarget != input.DragTarget) {
        input.Event.IsEligibleForClick = false;
        Send(std::exchange(input.PressTarget, {}), Up);
    }
    Send(input.DragTarget, DragBegin);
}

void EndPress() {
    // Cleared first, so a listener that calls Cancel or Release does not end the press a second
    // time.
    input.IsPressed = false;
    Send(std::exchange(input.PressTarget, {}), Up);
    if (input.Event.IsEligibleForClick) {
        const Node target = HandlerOf(input.Hit, Click);
        // Compares handlers, not hits: pressing a button's icon and releasing on its label still
        // clicks the button, while releasing outside does not.
        if (target == HandlerOf(TopHit(input.Event.Position), Click))
            Send(target, Click);
    }
    Send(std::exchange(input.DragTarget, {}), DragEnd);
    // A lifted finger is over nothing, so everything entered gets its Exit.
    UpdateEntered({});
    if (input.Hit && input.Event.IsDragging)
        ItemOf(input.Hit).setKeepMouseGrab(false);
}

} // namespace

bool Node::HandlesPointer(PointerEventType type) const {
    const bool isButtonEvent = type == Down || type == Up || type == Click;
    // A Pressable reacts to these by itself, so it counts as a handler even without listeners.
    return (isButtonEvent && qobject_cast<Pressable*>(&ItemOf(*this))) || IsPointerObserved(*this, type);
}

void Node::SendPointer(PointerEventType type, const PointerEvent& event) const {
    if (auto* pressable = qobject_cast<Pressable*>(&ItemOf(*this))) {
        // An Up clears `pressed` in any case, so a button disabled during the press does not stay
        // down.
        if (type == Down || type == Up)
            pressable->setProperty("pressed", type == Down && AcceptsTaps(*this));
        else if (type == Click && AcceptsTaps(*this))
            pressable->Click();
    }
    // Listeners hear the event even when the Pressable refuses the tap.
    State().Pointer.at(static_cast<std::size_t>(type)).Invoke(event);
}

void PointerRouter::Press(Vector2 position) {
    // Finishes a press that never got its release, without a click, before its state is
    // overwritten.
    Cancel();
    input.Event = {.Position = position, .PressPosition = position};
    input.IsPressed = input.PressBegan.IsRaised = true;
    input.Hit = TopHit(position);

    // A press that catches a moving list only stops it.
    input.Event.IsEligibleForClick =
        !Nearest(input.Hit, [](const Node& node) { return ItemOf(node).property("flicking").toBool(); });

    QQuickItem* editor = CanvasItem().window()->activeFocusItem();
    // A press outside the text field ends editing. The test uses the editor's parent, so the frame
    // around the text counts as part of the field.
    if (IsTextEditor(editor) && !(input.Hit && input.Hit.IsInside(NodeOf(editor->parentItem()))))
        editor->setFocus(false);

    UpdateEntered(input.Hit);
    input.PressTarget = Nearest(input.Hit, [](const Node& node) {
        return node.HandlesPointer(Down) || node.HandlesPointer(Up) || node.HandlesPointer(Click);
    });
    Send(input.PressTarget, Down);
}

void PointerRouter::Move(Vector2 position) {
    // The exchange stores the new position and gives back the old: from (10, 10) to (13, 10) the
    // delta is (3, 0). It is kept up to date without a press too.
    input.Event.Delta = position - std::exchange(input.Event.Position, position);
    if (!input.IsPressed)
        return;
    if (!input.Event.IsDragging)
        BeginDragIfFarEnough();
    Send(input.DragTarget, Drag);

    // Tested afresh, since Enter, Exit and Move follow the finger while Drag stays with its
    // target.
    const Node hit = TopHit(position);
    UpdateEntered(hit);
    Send(HandlerOf(hit, PointerEventType::Move), PointerEventType::Move);
}

void PointerRouter::Release(Vector2 position) {
    input.Event.Position = position;
    if (input.IsPressed)
        EndPress();
}

void PointerRouter::Cancel() {
    // Has to precede the release, which would otherwise send a Click.
    input.Event.IsEligibleForClick = false;
    Release(input.Event.Position);
}

void PointerRouter::KeyChanged(int key, bool isDown) {
    // Or-ed in, so that a release in the same frame does not erase the press.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        input.Return.IsRaised |= isDown;
    if (key != Qt::Key_Escape && key != Qt::Key_Back)
        return;
    input.IsBackHeld = isDown;
    input.Back.IsRaised |= isDown;
    if (isDown)
        Console::Guarded(RaiseBack);
}

void PointerRouter::BeginFrame() {
    for (FrameFlag* flag : {&input.PressBegan, &input.Return, &input.Back})
        flag->BeginFrame();
}

void PointerRouter::Reset() {
    // Forgets a press without sending Up, DragEnd or Exit. Back listeners and captures are kept
    // apart from `input` and remain.
    input = {};
}

Vector2 Input::PointerPosition() {
    return input.Event.Position;
}

bool Input::IsPointerPressed() {
    // The flag covers a tap that was over before the frame began, so a press that began never
    // reads as not pressed.
    return input.IsPressed || input.PressBegan.IsSet;
}

bool Input::HasPointerPressBegan() {
    return input.PressBegan.IsSet;
}

bool Input::WasReturnPressed() {
    return input.Return.IsSet;
}

bool Input::IsBackHeld() {
    return input.IsBackHeld || input.Back.IsSet;
}

bool Input::IsEditingText() {
    return IsTextEditor(CanvasItem().window()->activeFocusItem());
}

Subscription Input::CaptureBack(std::function<void()> listener) {
    const auto capture = backCaptures.insert(backCaptures.end(), std::move(listener));
    return Subscription([capture] { backCaptures.erase(capture); });
}

const Event<>& Input::BackPressed() {
    return backPressed;
}

bool IsPointerObserved(const Node& node, PointerEventType type) {
    return node.State().Pointer.at(static_cast<std::size_t>(type)).HasListeners();
}

std::vector<Node> HitsAt(Vector2 position) {
    std::vector<Node> hits;
    // The result runs from front to back, and TopHit relies on the first being topmost.
    CollectHits(CanvasItem(), CanvasToScene(position), hits);
    return hits;
}

} // namespace VEXO::inline Engine
