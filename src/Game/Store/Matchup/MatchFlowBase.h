#pragma once

#include "Core/Store/BaseFlow.h"

namespace VEXO::Game {

class ManagerModeLoop;

/// Base of the flows that lead the user through a ranked match.
class MatchFlowBase : public Core::Store::BaseFlow {
protected:
    using AnyAction = Core::Store::AnyAction;

    /// The server sets the pace of a match, so its screens wait out a change of screen, or a notice of a failure that
    /// the user has yet to dismiss, rather than be refused.
    void Show(std::string screenName, bool cleanHistoryOnOpen = true) const {
        NavigateWhenAllowed(std::move(screenName), cleanHistoryOnOpen);
    }

    Core::Inject<ManagerModeLoop> _managerMode;
};

} // namespace VEXO::Game
