#pragma once

#include "Engine/Scene/Node.h"

/// The on-screen keyboard, for a view that must keep a text field clear of it.
namespace VEXO::Core::TouchScreenKeyboardUtils {

/// In the screen's pixels. When the keyboard cannot be measured the error is logged and half the screen is assumed,
/// which keeps a field clear of any keyboard.
float GetTouchScreenKeyboardHeightInDevicePixels();

/// In the units of `uiRoot`, the rectangle that spans the screen.
float GetKeyboardHeight(const RectTransform& uiRoot);

} // namespace VEXO::Core::TouchScreenKeyboardUtils
