#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

/// The copies of the saved squads on which the user prepares one match.
struct RankedManagerPreMatchState : Core::Store::BaseState {
    class Store;
    using TemporarySquads = OrderedMap<int, Ref<TeamSquadData>>;

    /// Null until the first squad is shown. The pre-match screen puts its edits straight into the map.
    Ref<TemporarySquads> SquadIdToTemporarySquadsData;
    /// From the screen's start until it sends its request or is left.
    bool CurrentPreMatchScreen = false;
};

class RankedManagerPreMatchState::Store final : public Core::Store::BaseStore<RankedManagerPreMatchState> {
    void OnActivated() override;
};

/// Hands the temporary squad on display to the squad editor.
class RankedManagerPreMatchFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
};

} // namespace VEXO::Game
