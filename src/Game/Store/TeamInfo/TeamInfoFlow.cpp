/*
 * Turns the profile of another user into the cards, team and squads that the details screen shows,
 * and handles opening that screen, leaving it and copying a tactic from it. A received profile
 * starts two handlers side by side, one for the cards and one for the team. A request for a squad
 * fetches its record and then the formation, and the formation's action has the squads built. The
 * handlers change no state themselves: they return actions, which the stores apply. Since they
 * suspend, what they have built for a profile is checked against the one now in the state before
 * it goes out.
 */
#include "Game/Store/TeamInfo/TeamInfoFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Rest/UserInfo/UserInfoApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/Store/TeamTactic/TeamTacticDataFlow.h"
#include "Game/Store/UserInfo/UserInfoActions.h"
#include "Game/Theme/ColorTheme.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

namespace {

/// The colours of a team that is based on no club.
TeamTheme GroupRankTheme() {
    const auto& colors = Core::ServiceLocator::Get<ColorTheme>();
    // This one setting fills both of the theme's last two fields.
    const bool useLightCrests = colors.GetUseLightGroupRankTeamCrest();
    return {colors.GroupRankTeamColor(), colors.GroupRankTeamFontColor(), useLightCrests, useLightCrests};
}

} // namespace

void TeamInfoFlow::OnActivated() {
    ConnectToResource<TeamInfoTeamProfileReceivedAction>(Server::ResourceEnums::TeamProfile,
                                                         &TeamInfoState::TeamProfile);
    // The squad index is read whenever the selector is called, so it follows the menu and is not
    // fixed at activation.
    ConnectToResource(
        Server::ResourceEnums::TeamSquadList,
        [this] { return GetState<TeamInfoState>().FindSquadList(GetState<TeamDetailsMenuState>().SquadIndex); },
        [](const Ref<Server::TeamSquadList>& squad) { return TeamInfoTeamProfileTeamSquadListReceivedAction{squad}; });

    Register(&TeamInfoFlow::OnTeamInfoSwitchSquadRequested);
    // This handler and the one for the expanded team take the same action, so neither may count on
    // the other having finished.
    Register(&TeamInfoFlow::OnTeamInfoTeamProfilePlayersUpdated);
    Register(&TeamInfoFlow::OnTeamInfoTeamProfileTeamSquadDataUpdated);
    Register(&TeamInfoFlow::OnTeamInfoTeamProfileTeamExpandedUpdated);
    Register<ClubTeamInfoOpenedAction>([] { return PubNoticeBanner{PubNoticeBanner::FirstBanner}; });
    Register<ClubTeamInfoOpenedAction>(&TeamInfoFlow::LoadTeamThemeOnClubTeamInfoOpened);
}

// Call it after the last `co_await`, since the profile can be replaced during any wait. The empty
// action means that there is nothing to hand on.
AnyAction TeamInfoFlow::IfStillShown(const Ref<Server::TeamProfile>& profile, AnyAction result) const {
    return GetState<TeamInfoState>().TeamProfile == profile ? result : AnyAction();
}

// Without a profile the empty list still goes out, so that the store lets go of the earlier team's
// cards.
Task<AnyAction> TeamInfoFlow::OnTeamInfoTeamProfilePlayersUpdated(TeamInfoTeamProfileReceivedAction action) {
    if (!action.Data)
        co_return TeamInfoTeamProfilePlayersUpdatedAction{};
    const PlayerExpansion expansion = co_await ExpandPlayers(action.Data->Players);
    // A missing card is only logged; the expansion's cards go out all the same.
    for (const std::int64_t spid : expansion.MissingSpids)
        Loggers::DefaultLogger.LogError("Player wih spId " + std::to_string(spid) + " is missing from database.");
    co_return IfStillShown(action.Data, TeamInfoTeamProfilePlayersUpdatedAction{expansion.Cards});
}

// Without a team the action carries null, which clears the expanded team in the store.
Task<AnyAction> TeamInfoFlow::OnTeamInfoTeamProfileTeamExpandedUpdated(TeamInfoTeamProfileReceivedAction action) {
    if (!action.Data || !action.Data->Team)
        co_return TeamInfoTeamProfileTeamExpandedUpdatedAction{};
    const auto team = co_await TeamsHandler::ExpandTeam(action.Data->Team);
    co_return IfStillShown(action.Data, TeamInfoTeamProfileTeamExpandedUpdatedAction{team});
}

// Needs the profile's team to be in the state already. Without it, or without its `Teamid`, the
// action carries no formation; the store then holds none, and the squads are answered with an
// empty list.
Task<TeamInfoDefaultFormationReceivedAction>
TeamInfoFlow::OnTeamInfoSwitchSquadRequested(TeamInfoSwitchSquadRequestedAction action) {
    const auto team = GetState<TeamInfoState>().ProfileTeam();
    if (!team || !team->Teamid)
        co_return {};
    // `result` serves only to tell success from failure. The record itself reaches the store
    // through the resource connected in `OnActivated`.
    const auto result = co_await _teamInfoApi->GetTeamProfileTeamSquadList(
        action.AccountId, static_cast<int>(action.TeamIndex), action.SquadIndex);
    // A failure does not end the handler: after the popup the formation is still looked up, so
    // that squads received earlier can be built.
    if (!result.IsSuccess)
        co_await OpenErrorPopup(result);
    // The formation comes last because its action starts the building, which reads the squad
    // records from the state.
    co_return {co_await _teamSqlApi->GetTeamFormation(*team->Teamid)};
}

Task<AnyAction> TeamInfoFlow::OnTeamInfoTeamProfileTeamSquadDataUpdated(TeamInfoDefaultFormationReceivedAction action) {
    // Held across the wait, to be compared afterwards with the profile that the state has by then.
    const auto profile = GetState<TeamInfoState>().TeamProfile;
    if (!action.Formation || !profile || !profile->Team)
        co_return TeamInfoTeamProfileTeamSquadDataUpdatedAction{};
    // Expanded here again, since the state's `TeamExpanded` may not have been filled yet or may
    // belong to an earlier profile.
    const auto team = co_await TeamsHandler::ExpandTeam(profile->Team);

    // Read after the wait, so that squads received meanwhile are included, and copied, since the
    // next step removes entries.
    ServerSquadList received = GetState<TeamInfoState>().TeamProfileSquads;
    // Squads not yet received are null. With three ids and only the second received, {null, B,
    // null} becomes {B}, so a position in this list is no longer a squad index.
    std::erase(received, nullptr);
    auto squads = TeamsHandler::GetTeamsSquadData(team->SquadIds(), received, action.Formation, team->DbTeamTactic);
    co_return IfStillShown(profile, TeamInfoTeamProfileTeamSquadDataUpdatedAction{std::move(squads)});
}

Task<AnyAction> TeamInfoFlow::LoadTeamThemeOnClubTeamInfoOpened() {
    const auto& teams = GetState<TeamState>();
    const auto club = TeamsHandler::TryToRetrieveCurrentSelectedTeam(teams.Teams(), GameMode::ClubTeam);
    if (!club)
        co_return TeamInfoColorThemeNoTeamFoundFailureAction{};
    const std::int64_t teamId = club->TeamId();
    // A theme already in the state is answered without reading the database.
    if (const TeamTheme* cached = teams.TeamThemeDictionary.TryGet(teamId))
        co_return TeamInfoColorThemeFoundAction{teamId, *cached};

    // The fallback theme is made inside the `try` too, so an exception from either step ends in
    // the failure action below.
    try {
        const TeamTheme theme = co_await _teamSqlApi->GetTeamTheme(teamId, GroupRankTheme());
        co_return TeamInfoColorThemeLoadSuccessAction{teamId, theme};
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(std::string("[TeamInfoFlow] The club's theme cannot be read: ") + error.what());
    }
    co_return TeamInfoColorThemeLoadFailureAction{teamId};
}

void TeamDetailsMenuFlow::OnActivated() {
    Register(&TeamDetailsMenuFlow::OnTeamInfoTeamDetailsOpenRequested);
    // Navigation waits for this action, which is returned only after loading. The same action sets
    // `TeamDetailsMenuState` back to squad 0 and tactic 0.
    Register<TeamInfoTeamDetailsOpenAction>([] { Navigate(ScreenNames::TeamDetailsScreen); });
    Register<TeamInfoTeamDetailsCloseRequestedAction>([] { return UserInfoOpenRequestedAction{.IsMyInfo = false}; });
    Register(&TeamDetailsMenuFlow::OnTeamInfoTacticsCopyPopupOpenRequested);
}

Task<AnyAction> TeamDetailsMenuFlow::OnTeamInfoTeamDetailsOpenRequested(TeamInfoTeamDetailsOpenRequestedAction action) {
    // Taken before the first wait, to be compared when the loading is over.
    const std::string openingScreen = Screens().GetTopScreenName();
    const int teamIndex = static_cast<int>(action.TeamIndex);

    auto result = co_await WithLoadingOverlay(_teamInfoApi->GetTeamProfile(action.AccountId, teamIndex));
    // The history is requested only after the profile has succeeded, and its answer replaces
    // `result`, so the one check below covers both.
    if (result.IsSuccess)
        result = co_await WithLoadingOverlay(_userInfoApi->GetUserMatchHistory(action.AccountId, teamIndex));
    if (!result.IsSuccess) {
        co_await OpenErrorPopup(result);
        co_return TeamInfoTeamDetailsOpenErrorAction{};
    }
    // No result comes back from these requests, so a failed answer among them does not keep the
    // team from opening.
    if (action.TeamIndex == TeamIndex::Fantasy)
        co_await WithLoadingOverlay(RequestProfileInfo(action.AccountId));

    // If the user is on another screen by now, or on the way to one, no action goes out and the
    // screen does not open over it.
    if (IsNavigating() || Screens().GetTopScreenName() != openingScreen)
        co_return std::nullopt;
    co_return TeamInfoTeamDetailsOpenAction{action.TeamIndex};
}

// Takes the id by value, so that the coroutine has its own copy while it is suspended. It waits
// for seven requests together: the squad data, the match history and five season histories.
Task<> TeamDetailsMenuFlow::RequestProfileInfo(std::string accountId) {
    constexpr int Fantasy = static_cast<int>(TeamIndex::Fantasy);
    std::vector<ApiTask<>> requests;
    requests.push_back(_userInfoApi->GetUserTeamSquadData(accountId, Fantasy, 1));
    requests.push_back(_userInfoApi->GetUserMatchHistory(accountId, Fantasy));
    for (const int seasonType : {1, 3, 2, 4, 5})
        requests.push_back(_userInfoApi->GetUserSeasonHistory(accountId, seasonType));
    co_await WhenAll(std::move(requests));
}

Task<AnyAction>
TeamDetailsMenuFlow::OnTeamInfoTacticsCopyPopupOpenRequested(TeamInfoTacticsCopyPopupOpenRequestedAction action) {
    const auto choice = co_await OpenPopup(UserInfoTacticCopyPopupConfig{action.TacticToCopy, action.Mode});
    // The test is whether a choice was made, not its value: squad 0 with tactic 0 goes through.
    if (!choice.Confirmed || !choice.Team || !choice.SquadIdx || !choice.TacticIdx)
        co_return std::nullopt;
    const auto team = GetState<TeamState>().FindTeam(static_cast<TeamType>(*choice.Team));
    if (!team)
        co_return std::nullopt;

    // A preset is handed the whole source squad and the index of its tactic, so `TacticToCopy` is
    // not needed in this mode.
    if (action.Mode == TacticCopyMode::Squad) {
        co_return SavePresetAction{.SrcAccountId = action.AccountId,
                                   .SrcTeamSquadData = action.TeamSquadData,
                                   .SrcTacticIndex = action.TacticIndex,
                                   .DstTeamId = team->Tid(),
                                   .DstTeamSquadData = team->FindSquad(*choice.SquadIdx),
                                   .DstSquadIndex = static_cast<int>(*choice.SquadIdx),
                                   .DstTacticIndex = static_cast<int>(*choice.TacticIdx)};
    }
    if (!action.TacticToCopy->Teamtactics)
        co_return std::nullopt;
    // `CopyFrom` is set, so `TeamTacticDataFlow` reports the outcome of this save with a toast.
    co_return SaveTacticAction{.Tid = team->Tid(),
                               .SquadIndex = *choice.SquadIdx,
                               .TacticId = *choice.TacticIdx,
                               .Tactic = TeamsHandler::CopyTeamTacticData(*action.TacticToCopy->Teamtactics),
                               .CopyFrom = action.TeamSquadData->Aid()};
}

} // namespace VEXO::Game
