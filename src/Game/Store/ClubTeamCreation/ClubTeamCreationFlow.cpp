/*
 * Leads the user from nation to league to club and registers the club chosen. Each request is
 * answered with a list from the local database, and each list is turned into a request for its
 * first entry, until a club's details are given. The carousel's clubs are read up front and
 * answered from memory; any other club is read on demand, and its load is dropped if a later one
 * has begun. Saving waits for the server and ends either on the success screen or in a logout.
 */
#include "Game/Store/ClubTeamCreation/ClubTeamCreationFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Logger/CorruptData.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/SQL/ClubTeamCreation/ClubTeamCreationSqlApi.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationState.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Theme/ColorTheme.h"

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

namespace {

/// Every nation; as a league, the recommended clubs.
constexpr std::int64_t Any = -1;

const ClubTeamCreationSqlApi& Database() {
    return ServiceLocator::Get<ClubTeamCreationSqlApi>();
}

/// Throws unless every row has its id. `what` names the rows in the log.
template <class Row>
std::vector<std::int64_t> IdsOf(const Rows<Row>& rows, std::optional<std::int64_t> Row::* id, const std::string& what) {
    // A result with no rows but not marked missing passes and gives an empty list, which the steps
    // of the chain then handle.
    if (rows.IsMissing || !std::ranges::all_of(rows, [](const Ref<Row>& row) { return row->IsValid(); }))
        FailOnCorruptData("Retrieved " + what + " data was partial, SQLite database is corrupted");
    std::vector<std::int64_t> ids;
    for (const Ref<Row>& row : rows)
        ids.push_back(((*row).*id).value());
    return ids;
}

// The ids {3, 5} give 3; an empty list gives -1, which the next request reads as no restriction.
std::int64_t FirstOrAny(const std::vector<std::int64_t>& ids) {
    return ids.empty() ? Any : ids.front();
}

} // namespace

void ClubTeamCreationFlow::OnActivated() {
    Register<LoadPrechosenTeamsInformationAction>(&ClubTeamCreationFlow::OnLoadPrechosenTeamsInformation);

    Register(&ClubTeamCreationFlow::OnRequestLoadNationIds);
    // The first time in the roster update, the chain starts at -1 even though the list has
    // nations; otherwise it starts at the first nation.
    Register([](const SetNationIdsAction& action) {
        return RequestNationChangeAction{action.IsRosterUpdateClubFirstTime ? Any : FirstOrAny(action.NationIds)};
    });
    Register<AllTeamsScreenOpened>(
        [this] { return RequestNationChangeAction{FirstOrAny(GetState<ClubTeamCreationState>().NationIds)}; });

    Register(&ClubTeamCreationFlow::OnRequestNationChange);
    // Nation -1 leads to league -1, the recommended clubs. Nation 4 with the leagues {12, 15}
    // leads to league 12, and with no leagues to -1 again.
    Register([](const SetNationAction& action) {
        return RequestLeagueChangeAction{action.NationId < 1 ? Any : FirstOrAny(action.CurrentNationLeagueIds)};
    });

    Register(&ClubTeamCreationFlow::OnRequestLeagueChange);
    Register([](const SetLeagueAction& action) -> AnyAction {
        // A league without clubs ends the chain: no team is requested, and the club chosen before
        // stays in the state.
        if (action.CurrentLeagueClubTeamIds.empty())
            return std::nullopt;
        return RequestTeamChangeAction{action.CurrentLeagueClubTeamIds.front()};
    });

    Register(&ClubTeamCreationFlow::OnRequestTeamChange);
    Register(&ClubTeamCreationFlow::OnRequestClubAndPlayerInformation);
    Register<SaveTeamOnServerAction>(&ClubTeamCreationFlow::OnSaveTeamOnServer);
}

Task<> ClubTeamCreationFlow::OnLoadPrechosenTeamsInformation() {
    // Taken before the first wait, so that the check after each read concerns the session that
    // began this load. Once that is cancelled, the check throws before the club is stored and
    // before any navigation.
    const CancellationToken session = FlowCancellationToken();
    _prechosenTeamsInformation.clear();
    for (const std::int64_t teamId : GetStore<StaticDataState::Store>().GetOwnerCreationTeamSelectIds()) {
        SetTeamAction club = co_await WithLoadingOverlay(GetClubAndPlayerInformation(teamId));
        session.ThrowIfCancellationRequested();
        // Keeps the first entry if an id is listed twice.
        _prechosenTeamsInformation.try_emplace(teamId, std::move(club));
    }
    // Nothing else leads a new account off the loading screen.
    co_await WaitForNavigationAllowed();
    Navigate(ScreenNames::ClubTeamCreationScreen, /*cleanHistoryOnOpen=*/true);
}

Task<SetNationIdsAction> ClubTeamCreationFlow::OnRequestLoadNationIds(RequestLoadNationIdsAction action) {
    const auto nations = co_await WithLoadingOverlay(Database().ReadNationsFromDatabase());
    co_return {IdsOf(nations, &SQLite::CreationSortNation::NationId, "nation"), action.IsRosterUpdateClubFirstTime};
}

Task<SetNationAction> ClubTeamCreationFlow::OnRequestNationChange(RequestNationChangeAction action) {
    const auto leagues = co_await WithLoadingOverlay(Database().ReadLeaguesFromDatabase(action.NationId));
    // The nation goes along with its leagues because the next step must tell every nation from a
    // particular one.
    co_return {IdsOf(leagues, &SQLite::League::LeagueId, "league"), action.NationId};
}

Task<SetLeagueAction> ClubTeamCreationFlow::OnRequestLeagueChange(RequestLeagueChangeAction action) {
    const auto clubs = co_await WithLoadingOverlay(Database().ReadTeamsFromDatabase(action.LeagueId));
    co_return {IdsOf(clubs, &SQLite::TeamsJoinCreationSortTeam::TeamId, "team")};
}

// A club of the carousel is answered at once with its complete details. For any other the answer
// is a further request, which the store numbers and the flow serves from the database.
AnyAction ClubTeamCreationFlow::OnRequestTeamChange(const RequestTeamChangeAction& action) const {
    const auto cached = _prechosenTeamsInformation.find(action.TeamId);
    if (cached != _prechosenTeamsInformation.end())
        return cached->second;
    return RequestClubAndPlayerInformationAction{action.TeamId};
}

Task<AnyAction> ClubTeamCreationFlow::OnRequestClubAndPlayerInformation(RequestClubAndPlayerInformationAction action) {
    // The store raises this number with each request for a club from the database. A load that
    // began at 5 and ends when the number is 6 has been overtaken, so it gives the drop action and
    // its club never reaches the state.
    const int requestId = GetState<ClubTeamCreationState>().CurrentRequestId;
    const SetTeamAction club = co_await WithLoadingOverlay(GetClubAndPlayerInformation(action.TeamId));
    if (requestId != GetState<ClubTeamCreationState>().CurrentRequestId)
        co_return DropRequestTeamChangeAction{};
    co_return club;
}

// Builds the whole action from reads made one after another: ratings and league, player links, the
// players themselves, colors. The blacklist is dereferenced here, so it must be loaded before any
// club is asked for.
Task<SetTeamAction> ClubTeamCreationFlow::GetClubAndPlayerInformation(std::int64_t teamId) {
    SetTeamAction club;
    const auto info = co_await Database().GetTeamInfo(teamId);
    club.NewTeamInformation = ClubInformationHandler::ParseClubInformationData(teamId, info.Ratings, info.League);

    const auto links = co_await Database().ReadTeamPlayerLinks(teamId, *GetState<PlayersState>().BlacklistedPlayers,
                                                               /*checkLicense=*/true);
    std::vector<std::int64_t> spids;
    // Links without a spid are left out of the player query, but the parser below still gets the
    // full list of links. If no spid remains, the query is skipped and the club has no players.
    for (const auto& link : links) {
        if (link->SpId)
            spids.push_back(*link->SpId);
    }
    // A club with a single linked player shows that player: skipping the query below two spids would leave it
    // with none.
    if (!spids.empty()) {
        const auto rows =
            co_await ServiceLocator::Get<PlayersSqlApi>().ReadPlayersFromDatabase(spids, /*useLivePerformance=*/false);
        club.NewTeamPlayers =
            ClubPlayersHandler::ParseClubPlayersData(links, rows, ServiceLocator::Get<PlayerOvrCalculator>());
    }

    const auto colors = co_await Database().GetTeamColors(teamId);
    club.NewTeamColors = _backgroundColorHandler.ParseTeamColorData(teamId, colors, ServiceLocator::Get<ColorTheme>());
    co_return club;
}

Task<AnyAction> ClubTeamCreationFlow::OnSaveTeamOnServer() {
    const Ref<ClubInformation> club = GetState<ClubTeamCreationState>().CurrentTeamInformation;
    if (!club)
        throw FormatError("No club has been chosen");
    // A second press while an answer is awaited, or while a screen is changing, sends nothing. No
    // wait lies between this test and setting the flag, so two presses cannot both pass.
    if (_waitingForServerResponse || IsNavigating())
        co_return std::nullopt;

    const CancellationToken session = FlowCancellationToken();
    _waitingForServerResponse = true;
    const auto result = co_await WithLoadingOverlay(ServiceLocator::Get<TeamApi>().RegisterClubTeam({club->TeamId}));
    // When this throws, the flag is still set; `InitializeRuntimeState` clears it.
    session.ThrowIfCancellationRequested();
    // After a lost answer the account's reloads bring the teams: a club founded there was registered, and the creation
    // goes on as its answer would have let it. Create stays pressed meanwhile.
    const auto isFounded = [this] {
        // No club team at all and one marked with `NoTeamString` both count as not founded.
        const auto team = GetState<TeamState>().FindTeam(TeamType::Club);
        return team && team->State() != TeamExpanded::NoTeamString;
    };
    // The account is consulted only after a failure that may still have reached its goal; a
    // success or a definite refusal decides at once. A failed result must carry its error, which
    // is dereferenced here.
    const bool isRegistered = result.IsSuccess || (result.Error->MayHaveBeenCarriedOut() &&
                                                   co_await FindOutWhetherCarriedOut(isFounded, session));
    _waitingForServerResponse = false;

    if (!isRegistered) {
        co_await OpenPopup(GenericInfoPopupConfig::Message("$M_CREATE_FAIL_TEXT"));
        // Given only once the popup's task has ended, so the failure is told before the logout.
        co_return LogoutSuccessfulAction{};
    }
    // The club is the account's now, and pressing create again would be refused.
    co_await WaitForNavigationAllowed();
    Navigate(ScreenNames::TeamCreationSuccessScreen, /*cleanHistoryOnOpen=*/true);
    co_return SaveTeamOnServerSuccessAction{};
}

} // namespace VEXO::Game
