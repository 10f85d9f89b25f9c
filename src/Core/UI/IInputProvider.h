#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Scene/Node.h"

namespace VEXO::Core::UI {

/// What views poll, in their updates, about the pointer (on a phone, the first finger on the screen), the Return key
/// and the back key. Nothing is pushed. Positions are on the canvas. Main thread only.
///
/// The screen manager's navigation by the back key is its own, not this.
class IInputProvider : public IService {
public:
    /// True for the one frame in which a press began.
    virtual bool HasPointerPressBegan() const = 0;
    /// True from the frame in which a press began until the finger lifts.
    virtual bool IsPointerPressed() const = 0;
    /// True for the one frame in which the key went down.
    virtual bool IsReturnButtonDown() const = 0;
    /// True in every frame in which the key is held; a device's back key arrives as Escape.
    virtual bool IsBackButtonPressed() const = 0;
    /// Where the finger is, or was last.
    virtual Vector2 PointerPosition() const = 0;
    /// Whether the pointer lies inside the node's rectangle on the canvas, whatever covers it.
    virtual bool IsPointerOverRect(const Node& node) const = 0;
};

} // namespace VEXO::Core::UI
