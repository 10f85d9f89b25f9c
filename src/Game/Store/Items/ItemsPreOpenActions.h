#pragma once

#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game {

// The choices and checks before a pack is opened.

struct DraftPlayerPackSelectedAction {
    Ref<ItemExpanded> Item;
};
struct PlayerPackOvrSelectedAction {
    Ref<ItemExpanded> Item;
};
struct MinOvrPlayerPackSelectedAction {
    Ref<ItemExpanded> Item;
};
struct TeamPackageSelectedAction {
    Ref<ItemExpanded> Item;
};
/// Absent when the server gave none.
struct CoachPackPreUseInfoUpdatedAction {
    Ref<std::vector<Ref<Server::SpecialCoach>>> Info;
};
struct PlayerPackPreUseInfoUpdatedAction {
    Ref<Server::PackPlayers> PackPlayers;
};
struct TeamPackagePreUseInfoUpdatedAction {
    Ref<std::vector<Ref<Server::TeamPackagePlayer>>> TeamPackagePlayers;
};
/// By spid, each card priced at its candidate's price.
struct UpdateExpandedPlayersForPreOpenSelectionAction {
    OrderedMap<std::int64_t, Ref<PlayerExpanded>> ExpandedPlayers;
};
struct ClearPreUseInfoAction {};
struct UpdateDraftPlayerPackAction {};

} // namespace VEXO::Game
