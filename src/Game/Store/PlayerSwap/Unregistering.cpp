/*
 * Builds the popups shown when a card is to leave the registry, and gathers the squads such a move
 * has to be checked against. Nothing here opens a popup or changes a store: the caller shows what
 * it is given and acts on the answer.
 */
#include "Game/Store/PlayerSwap/Unregistering.h"

#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game::Unregistering {

namespace {

// The text is about the team that is not on display, so the keys look crossed: `ClubTeam` gets the
// one ending in FANTASY, every other mode the one ending in CLUB.
const char* GetSwapWarningMessage(GameMode gameMode) {
    return gameMode == GameMode::ClubTeam ? "$GROUPPLAYERMGT_PLAYERMOVE_POPUP_MSG_FANTASY"
                                          : "$GROUPPLAYERMGT_PLAYERMOVE_POPUP_MSG_CLUB";
}

} // namespace

GenericInfoPopupConfig Notice(std::string title, std::string message) {
    return {
        .PopupTitle = std::move(title), .PopupDescription = std::move(message), .EnabledButtons = InfoButtons::Confirm};
}

GenericInfoPopupConfig FailureNotice(std::string reason) {
    return Notice("$PLAYERLIST_CHANGEPLAYER_FAIL_POPUP_TITLE", std::move(reason));
}

// Without a value there is nothing to ask, and the caller may go on; with one, it must wait for
// the user's yes, hence the cancel button.
std::optional<GenericInfoPopupConfig> OtherTeamWarning(const Core::Store::StoreRegistry& registry,
                                                       const PlayerExpanded& player) {
    const auto& teams = registry.GetState<TeamState>();
    const GameMode gameMode = registry.GetState<MenuState>().GameMode;
    if (!PlayerSwapHandler::IsRegisteredPlayerInOtherTeamSquad(player, TeamIndexOf(gameMode), teams.Teams(),
                                                               *teams.TeamSquadLists))
        return std::nullopt;
    return GenericInfoPopupConfig{.PopupTitle = MoveTitle,
                                  .PopupDescription = GetSwapWarningMessage(gameMode),
                                  .PopupDescriptionParam = player.Name,
                                  .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel};
}

// An empty list is not the same as no value: it means that the formation is known but the teams
// gave no squads. The squads come team by team, in the order of `Teams()`.
std::optional<std::vector<Ref<TeamSquadData>>> AllSquads(const Core::Store::StoreRegistry& registry) {
    const auto& teams = registry.GetState<TeamState>();
    if (!teams.ClubTeamFormation)
        return std::nullopt;

    std::vector<Ref<TeamSquadData>> all;
    for (const auto& team : teams.Teams()) {
        const auto squads = TeamsHandler::GetTeamsSquadData(team->SquadIds(), *teams.TeamSquadLists,
                                                            teams.ClubTeamFormation, team->DbTeamTactic);
        all.insert(all.end(), squads.begin(), squads.end());
    }
    return all;
}

} // namespace VEXO::Game::Unregistering
