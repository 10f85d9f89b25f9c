/*
 * Ties the live-match loop to the rest of the game. The loop is built with two adapters: one
 * answers its questions about the link and moves between screens, the other reads players, cards
 * and live values. Both read the stores afresh on each call and keep nothing themselves. In the
 * other direction, records from the feed are turned into actions and dispatched to the stores. A
 * small counter limits how often the match's configuration is asked for.
 */
#include "Game/Store/Matchup/LiveMatch.h"

#include "Game/Handlers/Matchup/MatchupHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/OpposingTeamColorBoost/OpposingTeamColorBoosting.h"
#include "Game/Store/PerformanceMeasure/PerformanceMeasureState.h"
#include "Game/Store/RankedManagerHud/RankedManagerHudState.h"
#include "Game/Store/ServerInfo/ServerInfoState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game {

using Core::ServiceLocator;

namespace {

Core::Store::StoreRegistry& Stores() {
    return ServiceLocator::Get<Core::Store::StoreRegistry>();
}

template <class State>
const State& StateOf() {
    return Stores().GetState<State>();
}

/// Each action's `Q7Event` tells which of the feed's records it carries.
template <class... Actions>
std::vector<Subscription> DispatchAs(ManagerModeLoop& managerMode) {
    // The fold below registers one handler per action, in the order listed. The type of the
    // action's `Q7Event` member selects the record to listen for, so an action fits here only if
    // it has that member and can be built from the record alone.
    std::vector<Subscription> subscriptions;
    (subscriptions.push_back(managerMode.Register<decltype(Actions::Q7Event)>(
         [](const auto& event) { Stores().Dispatch(Actions{event}); })),
     ...);
    return subscriptions;
}

class ManagerModeHost final : public IManagerModeHost {
    bool IsMatchNotificationsRelayStart() const override {
        return StateOf<RankedManagerHudState>().IsMatchNotificationsRelayStart;
    }

    Task<std::optional<std::string>> RequestMatchState() override {
        const auto match = co_await ServiceLocator::Get<MatchupApi>().RequestMatchState();
        // Passes on the state's text alone; an empty result means that the request brought no
        // match.
        co_return match ? std::optional(match->State) : std::nullopt;
    }

    Task<std::optional<ConnectionInfo>> GetReentryConnectionInfo() override {
        return GetCurrentMatchConnectionInfo(/*isReentry=*/true);
    }

    void NavigateToPreMatchScreen() override {
        ServiceLocator::Get<Core::UI::IScreenManager>().Navigate(ScreenNames::PreMatchScreen,
                                                                 /*cleanHistoryOnOpen=*/true);
    }
};

class MatchPlayers final : public IMatchPlayers {
    static const MatchupPlayersState& Players() { return StateOf<MatchupPlayersState>(); }
    static Ref<TeamSquadData> ModifiedSquad() { return StateOf<ModifiedTeamSquadDataState>().ModifiedTeamSquadData; }

    // The loop's check before it asks for a card of our own side: `PositionOf` reads the modified
    // squad there and needs it to exist.
    bool HasModifiedSquad() const override { return ModifiedSquad() != nullptr; }
    int TeamSide() const override { return StateOf<MatchDerivativeState>().TeamSide; }

    std::vector<std::int64_t> GetPlayerIds(bool isMySide) const override {
        std::vector<std::int64_t> playerIds;
        for (const auto& player : Players().PlayersOf(isMySide))
            playerIds.push_back(player->Id);
        return playerIds;
    }

    // Takes a side's number, not the `isMySide` flag that the other lookups use.
    LiveValues GetLiveValues(int side, std::int64_t playerId) const override {
        const PlayersInMatchInfo info = Players().InfoOf(side, playerId);
        return {.Rating = info.Rating, .Stamina = info.Stamina};
    }

    Card GetCard(bool isMySide, std::int64_t playerId) const override {
        Ref<PlayerExpanded> player = Players().FindPlayer(isMySide, playerId);
        // The player may be listed under the other side, so that is tried too. He must be found in
        // one of them. His position and team boosts still follow the side that was asked for.
        if (!player)
            player = Players().FindPlayer(!isMySide, playerId);

        const PlayerPosition position = PositionOf(*player, isMySide);
        const PlayerInfoOverrides boosts{.TeamColorBoostData = TeamColorsOf(isMySide)};
        // A number assigned by the user wins over the club's: with 10 assigned and 23 at the club,
        // the card shows 10. The rating is worked out for the position he holds in this match,
        // with his side's team colour boosts, and so can differ from his rating elsewhere.
        return {.Jersey = static_cast<int>(player->UserAssignedJerseyNumber().value_or(player->ClubJerseyNumber())),
                .Ovr = ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(*player, position, boosts),
                .PosId = static_cast<int>(position)};
    }

    // Our players are placed by the modified squad. The opponent's are placed by the sides stored
    // for the match.
    static PlayerPosition PositionOf(const PlayerExpanded& player, bool isMySide) {
        if (isMySide)
            return PlayerPositionHandler::GetPlayerPosition(player, *ModifiedSquad());
        return PlayerPositionHandler::GetPlayerMatchPosition(false, player, Players().OurSide, Players().OpponentSide);
    }

    // The two sides' boosts are derived in separate stores, so the flag chooses the store and not
    // a field.
    static Ref<SimulatedTeamColorBoostData> TeamColorsOf(bool isMySide) {
        if (isMySide)
            return StateOf<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
        return StateOf<OpposingTeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
    }
};

} // namespace

Ref<ManagerModeLoop> CreateManagerModeLoop() {
    return MakeRef<ManagerModeLoop>(MakeRef<ManagerModeHost>(), MakeRef<MatchPlayers>());
}

// Gives nothing when there is no current match. Otherwise it gathers what the connection needs
// from four states; `isReentry` is handed through unchanged, and the host above sets it to true.
Task<std::optional<ConnectionInfo>> GetCurrentMatchConnectionInfo(bool isReentry) {
    // Held by its own reference, so the match outlives a change of `CurrentMatch` while the
    // connection is awaited.
    const Ref<Server::Match> match = StateOf<MatchupState>().CurrentMatch;
    if (!match)
        co_return std::nullopt;
    co_return co_await ConnectionHandler::GetConnectionInfo(match, StateOf<ServerInfoState>().ServerCommonInfo,
                                                            StateOf<StaticDataState>().MobileManagerMode,
                                                            StateOf<MatchDerivativeState>().IsOurTeamAtHome, isReentry);
}

// Registers a handler for each record that the stores follow and hands all the subscriptions to
// the caller in one list.
std::vector<Subscription> DispatchFeedActions(ManagerModeLoop& managerMode) {
    std::vector<Subscription> subscriptions =
        DispatchAs<Q7FeEventPlayerRatingReceivedAction, Q7FeEventPlayerFatigueReceivedAction,
                   Q7FeEventPlayerFoulReceivedAction, Q7FeEventPlayerOffsideReceivedAction,
                   Q7FeEventPlayerInjuryStateReceivedAction, Q7FeEventPlayerShotsOnGoalReceivedAction,
                   Q7FeEventPlayerYellowCardReceivedAction, Q7FeEventPlayerRedCardReceivedAction,
                   Q7FeEventPlayerTackleReceivedAction, Q7FeEventPlayerGoalReceivedAction,
                   Q7FeEventPlayerShotAttemptsReceivedAction, Q7FeEventPlayerPassCompleteReceivedAction,
                   Q7FeEventPlayerPassAttemptsReceivedAction, Q7FeEventPlayerCornersReceivedAction,
                   Q7FeEventPlayerInjuryReceivedAction, Q7FeEventTeamPossessionOverallReceivedAction,
                   Q7FeEventTeamEventSwapPlayerReceivedAction, Q7FeEventGoalEventReceivedAction>(managerMode);
    // Registered by hand, since here the record type is named directly instead of being taken from
    // the action.
    subscriptions.push_back(managerMode.Register<Q7FeEventMatchEventCurrentHalf>(
        [](const auto& half) { Stores().Dispatch(Q7FeEventMatchEventCurrentHalfReceivedAction{half}); }));
    // The record's arrival is the whole message, so its content is ignored and the action carries
    // none.
    subscriptions.push_back(managerMode.Register<Q7FeEventKeyframeEmpty>(
        [](const auto&) { Stores().Dispatch(KeyFrameDataEmptyAction{}); }));
    return subscriptions;
}

// Returns true while it is still asking for the configuration, and false on the tick that gives
// up. It does not look at whether an answer has come, so the caller has to stop ticking once one
// has.
bool ConfigDataPoll::Tick(ManagerModeLoop& managerMode, bool isReentry) {
    // The limit itself is included. Starting from a count of 0 with a limit of 3, the ticks at 0,
    // 1, 2 and 3 ask, and the fifth gives up.
    if (_configDataCheckCount <= MatchupConstants::ConfigDataCheckLimitCount) {
        ++_configDataCheckCount;
        managerMode.TryGetMatchConfigData();
        return true;
    }
    Restart();
    // On giving up, the re-entry command is sent only if this was not a re-entry already and the
    // loop has a dispatcher. The result is false either way.
    if (const auto commands = managerMode.CommandDispatcher(); commands && !isReentry)
        commands->DispatchCommandReentry(0);
    return false;
}

} // namespace VEXO::Game
