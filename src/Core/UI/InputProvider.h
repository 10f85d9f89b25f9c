#pragma once

#include "Engine/Scene/Pointer.h"

/// What views poll, in their updates, about the first finger and the keys.
namespace VEXO::Core::UI::InputProvider {

using Input::HasPointerPressBegan;
using Input::IsPointerPressed;
using Input::PointerPosition;

/// True in the frame in which the key went down.
inline bool IsReturnButtonDown() {
    return Input::WasReturnPressed();
}

/// True for as long as the key is held.
inline bool IsBackButtonPressed() {
    return Input::IsBackHeld();
}

inline bool IsPointerOverRect(const Node& node) {
    return node.Rect().WorldBounds().Contains(PointerPosition());
}

} // namespace VEXO::Core::UI::InputProvider
