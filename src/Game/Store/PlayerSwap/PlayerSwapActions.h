#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

struct FirstPlayerToSwapSelectedAction {
    Ref<PlayerExpanded> Player;
};
/// At most one of the two cards is in the reserve.
struct PlayerSwapRequestedAction {
    Ref<PlayerExpanded> FirstPlayer;
    Ref<PlayerExpanded> SecondPlayer;
    Ref<TeamExpanded> Team;
    Ref<TeamSquadData> SquadData;
    PlayerList RegisteredPlayers;
};
/// Both cards are registered, so only the one squad changes.
struct PlayerSimpleSwapConfirmedAction {
    Ref<PlayerExpanded> FirstPlayer;
    Ref<PlayerExpanded> SecondPlayer;
    Ref<TeamExpanded> Team;
    Ref<TeamSquadData> SquadData;
};
/// The first card goes to the reserve, and the second is registered in its place.
struct PlayerSwapConfirmedAction {
    Ref<PlayerExpanded> FirstPlayer;
    Ref<PlayerExpanded> SecondPlayer;
    std::string CurrentSquadId;
    PlayerList RegisteredPlayers;
};
struct PlayerSwapSucceededAction {
    /// One of the two was a starter.
    bool IsFieldPlayerSwap = false;
};
struct PlayerSwapCanceledAction {};
/// The pair may not swap, or the user thought better of it: the first card stays picked.
struct PlayerSwapRefusedAction {};

} // namespace VEXO::Game
