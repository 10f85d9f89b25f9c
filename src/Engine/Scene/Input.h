#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Scene/Geometry.h"

#include <functional>

namespace VEXO::inline Engine {

/// The finger (on a desktop, the mouse) and the two keys that the game knows. A phone's touches arrive as the mouse
/// events of their first finger, so only that finger counts. Positions are on the canvas.
///
/// The game's views ask `Core::UI::IInputProvider` instead; only the screen manager's navigation and the platform's
/// own screens listen to the back key here.
namespace Input {

Vector2 PointerPosition();
bool IsPointerPressed();
/// True for one frame per press.
bool HasPointerPressBegan();
/// True for one frame per key press.
bool WasReturnPressed();
bool IsBackHeld();
/// Whether a text field is being edited, which on a phone means that the keyboard is up.
bool IsEditingText();
/// Raised when the back key (on a desktop, Escape) goes down.
const Event<>& BackPressed();
/// Takes the back key away from `BackPressed`, and from earlier captures, for as long as the result lives.
Subscription CaptureBack(std::function<void()> listener);

} // namespace Input

} // namespace VEXO::inline Engine
