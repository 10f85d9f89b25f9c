#pragma once

#include "Game/Navigation/GenericPopups.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Core::Store {
class StoreRegistry;
}

namespace VEXO::Game {
struct TeamSquadData;
}

/// What it takes for a card to leave the registry, be it alone or in exchange for another.
namespace VEXO::Game::Unregistering {

inline constexpr auto MoveTitle = "$GROUPPLAYERMGT_PLAYERMOVE_POPUP_TITLE";
inline constexpr auto InTrainingMessage = "$M_CLUBHOUSE_INTENSIVE_TRAINING_POPUP01";
inline constexpr auto NoReplacementMessage = "$PLAYER_CANNOT_UNREGIST_IF_IN_SQUAD";

/// A message with nothing but a confirm button.
GenericInfoPopupConfig Notice(std::string title, std::string message);
/// The notice that says why no swap was made.
GenericInfoPopupConfig FailureNotice(std::string reason);

/// The question to ask first when the card plays for the team that is not on display.
std::optional<GenericInfoPopupConfig> OtherTeamWarning(const Core::Store::StoreRegistry& registry,
                                                       const PlayerExpanded& player);

/// The squads of both teams; none until the club's formation is known.
std::optional<std::vector<Ref<TeamSquadData>>> AllSquads(const Core::Store::StoreRegistry& registry);

} // namespace VEXO::Game::Unregistering
