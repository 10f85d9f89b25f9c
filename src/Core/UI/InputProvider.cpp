/*
 * Answers from the engine's `Input` at the moment of each call and keeps no state of its own
 * between calls.
 */
#include "Core/UI/InputProvider.h"

#include "Engine/Scene/Input.h"

namespace VEXO::Core::UI {

bool InputProvider::HasPointerPressBegan() const {
    return Input::HasPointerPressBegan();
}

bool InputProvider::IsPointerPressed() const {
    return Input::IsPointerPressed();
}

bool InputProvider::IsReturnButtonDown() const {
    return Input::WasReturnPressed();
}

bool InputProvider::IsBackButtonPressed() const {
    return Input::IsBackHeld();
}

Vector2 InputProvider::PointerPosition() const {
    return Input::PointerPosition();
}

bool InputProvider::IsPointerOverRect(const Node& node) const {
    // Only the rectangle counts: a node that lies covered by another still answers true.
    return node.Rect().WorldBounds().Contains(PointerPosition());
}

} // namespace VEXO::Core::UI
