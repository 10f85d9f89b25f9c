#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Base of the flows that load a user's profile or a part of it.
class UserInfoFlowBase : public Core::Store::BaseFlow {
protected:
    /// Says why the request failed, unless the central handler has, and ends when the popup has been closed.
    Task<> OpenErrorPopup(ApiResult<> response);
};

} // namespace VEXO::Game
