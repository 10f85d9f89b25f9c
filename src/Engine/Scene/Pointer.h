#pragma once

#include "Engine/Scene/Node.h"

namespace VEXO::inline Engine {

/// One press gives Down, any number of Move, then Up; then Click if it ends on the node where it began. Once it
/// has travelled a little it becomes a drag of the nearest node or scroll view that takes drags, which ends the
/// press of any other node. Enter and Exit follow the finger while it is down.
///
/// An event goes to the topmost node under the finger, or to its nearest ancestor that listens for that type.
/// A node takes drags along one axis only when its layout says `property int dragAxis: Qt.Horizontal`.
enum class PointerEventType { Up, Down, Move, Click, DragBegin, DragEnd, Drag, Enter, Exit };

/// Positions are on the canvas: reference units from its bottom-left corner.
struct PointerEvent {
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;
    bool IsDragging = false;
    bool IsEligibleForClick = true;
};

/// Every node at a canvas position that takes pointer input, topmost first.
std::vector<Node> HitsAt(Vector2 position);

/// Whether code listens to that event of the node, beside what a control does with it by itself.
bool IsPointerObserved(const Node& node, PointerEventType type);

} // namespace VEXO::inline Engine
