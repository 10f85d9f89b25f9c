#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Interceptors that replace the central popup with a notice about the item. The notice opens by itself once the
/// current navigation is over, and the call does not wait for it.
class ItemsApiErrorHandler {
public:
    /// Takes every server error.
    static bool TryInterceptItemUseError(const ApiError& error);
    /// Takes only the refusal of a restricted item.
    static bool TryInterceptItemMultiUseError(const ApiError& error);
};

} // namespace VEXO::Game
