#pragma once

#include "Core/UI/IInputProvider.h"

namespace VEXO::Core::UI {

/// Reads the engine's input, which already takes a phone's touches as the mouse events of their first finger; so
/// there is nothing to turn on or off, and a desktop behaves like a phone.
class InputProvider final : public IInputProvider {
public:
    bool HasPointerPressBegan() const override;
    bool IsPointerPressed() const override;
    bool IsReturnButtonDown() const override;
    bool IsBackButtonPressed() const override;
    Vector2 PointerPosition() const override;
    bool IsPointerOverRect(const Node& node) const override;
};

} // namespace VEXO::Core::UI
