/*
 * Turns the squad editor's actions into relay commands, and the feed's events into squad changes
 * and refreshed rows of the player table. Edits are first recorded as change flags and reserved
 * swaps in `_swapPlayersData`; closing a popup or saving the tactics reads them, sends a command
 * and clears the flags it covered. A swap that was sent, or that the match made unasked, ends in
 * one sync handler that brings the local squad into line. `_processedSwaps` keeps repeated reports
 * from being applied twice. Handlers pass results on by returning actions, and the receipt of a
 * configuration starts the recorded state afresh.
 */
#include "Game/Store/ManagerModeMatch/ManagerModeBeFlow.h"

#include "Core/Utils/Collections.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/TeamColor/TeamColorBoosting.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeLoop.h"
#include "Game/Store/ManagerModeMatch/MatchTactics.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/OpposingTeamColorBoost/OpposingTeamColorBoosting.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

#include <algorithm>

namespace VEXO::Game {

using Core::Store::AnyAction;
namespace Flags = FormationChangeFlags;

void ManagerModeBeFlow::OnActivated() {
    RegisterEdits();
    RegisterFeed();

    // A clone, so that later edits of the working squad leave this baseline alone.
    // OnTeamMentalityUpdated compares against it, and returns no action while it is null.
    Register<MatchupAnimationEndedAction>([this] {
        _originalSquadData = ModifiedSquad() ? TeamsHandler::CloneTeamSquadData(*ModifiedSquad()) : nullptr;
    });
    Register<BootFinishedAction, BootFinishedReenteringRankedManagerModeAction>([this] { _managerMode->Activate(); });
    // Deactivate only drops the frame callbacks, so the link has to be closed by a call of its
    // own.
    Register<LogoutSuccessfulAction>([this] {
        _slotsRevision = 0;
        _managerMode->DisconnectRelayServer();
        _managerMode->Deactivate();
    });
}

void ManagerModeBeFlow::RegisterEdits() {
    Register<FieldPlayerPositionsSwappedAction, PlayerPositionChangedAction>(
        [this](const auto& action) { MarkChanged(action.TeamSquadData, Flags::Positions); });
    // The same action comes from editing outside a match too, hence the check for a live match,
    // which the handlers around it do without.
    Register([this](const SquadFormationSelectedAction& action) {
        if (IsEditingLiveSquad())
            MarkChanged(action.TeamSquadData, Flags::Positions);
    });
    Register([this](const ModifiedTeamTacticsUpdatedAction& action) {
        MarkChanged(action.TeamSquadData, Flags::TeamTactics);
    });
    Register(&ManagerModeBeFlow::OnFieldAndSubPlayerPositionsSwapped);
    // The payload of these three is ignored: OnPlayersTactic looks at the state's revision to see
    // whether a slot really changed.
    Register<PersonalTacticsUpdatedAction, ParticipationUpdatedAction, InstructionUpdatedAction>(
        &ManagerModeBeFlow::OnPlayersTactic);
    Register<ManagerModeMatchMentalityBarUpdatedAction>(&ManagerModeBeFlow::OnTeamMentalityUpdated);

    Register(&ManagerModeBeFlow::OnTeamTacticsSaveRequested);
    Register(&ManagerModeBeFlow::OnTeamFormationClosed);
    // Sends the formation data alone. Swaps that are reserved at this point wait until the
    // formation popup is closed.
    Register([this](const RankedTeamPersonalTacticsPopupManuallyClosedAction& action) {
        if (action.SquadData && CanSendCommands())
            DispatchFormationData(*action.SquadData);
    });
}

void ManagerModeBeFlow::RegisterFeed() {
    Register<Q7FeEventRelayServerInitiatedReceivedAction>(&ManagerModeBeFlow::OnRelayServerInited);
    Register<Q7FeEventConfigDataReceivedAction>(&ManagerModeBeFlow::OnConfigDataReceived);
    // The event only says whose row is stale. Its index is resolved through the player state's own
    // map, not the slot map that the swap handlers use.
    Register<Q7FeEventPlayerRatingReceivedAction, Q7FeEventPlayerFatigueReceivedAction>([this](const auto& action) {
        RefreshPlayer(action.Q7Event.Side, action.Q7Event.IndexOfPlayerDbId, Players().PlayerIndexMap);
    });

    Register(&ManagerModeBeFlow::OnTeamSwapReceived);
    Register(&ManagerModeBeFlow::OnOpponentSwapped);
    // The local squad follows as soon as the command is sent, without waiting for the match to
    // confirm it.
    Register([](const ManagerModePlayerSwapsDispatchedAction& action) {
        return ManagerModePlayerSwapSyncRequestedAction{action.PlayerSwaps};
    });
    // Only unknown swaps are synced from the feed; known ones were synced when they were
    // dispatched.
    Register([](const NotifyUnknownSwapPlayerOurSideAction& action) {
        const PlayersSwap swap{.InPlayerId = action.InPlayerId, .OutPlayerId = action.OutPlayerId};
        return ManagerModePlayerSwapSyncRequestedAction{{swap}};
    });
    Register(&ManagerModeBeFlow::OnPlayerSwapSyncRequested);
}

// Flags are kept per tactic id, so a change to one preset does not mark another.
void ManagerModeBeFlow::MarkChanged(const Ref<TeamSquadData>& squad, int flag) {
    if (_swapPlayersData)
        _swapPlayersData->AddChangedFlag(squad->LatestTacticId(), flag);
}

// Only reserves the swap. DispatchSwapPlayer turns the reservations into a command when the
// formation popup closes.
void ManagerModeBeFlow::OnFieldAndSubPlayerPositionsSwapped(const FieldAndSubPlayerPositionsSwappedAction& action) {
    if (!IsEditingLiveSquad())
        return;
    const Ref<TeamSquadData> squad = ModifiedSquad();
    // The squad has made the exchange already, so these are the positions that the two players
    // hold after it.
    _swapPlayersData->ReserveSwapPlayer(squad->LatestTacticId(), action.FieldPlayer->Id,
                                        PlayerPositionHandler::GetPlayerPosition(*action.FieldPlayer, *squad),
                                        action.SubPlayer->Id,
                                        PlayerPositionHandler::GetPlayerPosition(*action.SubPlayer, *squad));
}

/// The squad in play has taken the slots in its reducer; the next command is to carry them.
void ManagerModeBeFlow::OnPlayersTactic() {
    // The new revision is stored even when no match is live, so an edit made outside one is not
    // reported later. With 3 as last seen, an action at revision 4 marks the squad, and a second
    // action still at 4 does nothing.
    const int revision = GetState<PersonalTacticsState>().Revision;
    if (std::exchange(_slotsRevision, revision) != revision && IsEditingLiveSquad())
        MarkChanged(ModifiedSquad(), Flags::WorkRate | Flags::Instruction);
}

// Has two results: a delayed command to the match, and an action with the slots' positions adapted
// to the new mentality.
AnyAction ManagerModeBeFlow::OnTeamMentalityUpdated() {
    // Runs on its own, so the early returns below do not hold the command back.
    SendCommandMentality().Forget();

    const Ref<TeamSquadData> squad = ModifiedSquad();
    if (!_originalSquadData || !squad || !squad->LatestTactic()->Teamtactics)
        return std::nullopt;
    // The adaptation needs the mentality it starts from. The first change therefore only records
    // its value; if that is 2 and the next is 3, the second call adapts from 2.
    const auto previous = std::exchange(_previousMentality, squad->LatestTactic()->Teamtactics->Teammentality);
    if (!previous)
        return std::nullopt;
    return PersonalTacticsUpdatedAction{
        MatchTactics::GetUpdatedPositions(*squad, *_originalSquadData, Players().OurPlayers, *previous)};
}

// Without a squad or a link nothing is taken out of the records, so reserved swaps and flags stay
// for a later close.
AnyAction ManagerModeBeFlow::OnTeamFormationClosed(const RankedTeamFormationPopupManuallyClosedAction& action) {
    if (!action.SquadData || !CanSendCommands())
        return std::nullopt;
    // The swaps go first, since the squad's setting lists the starters by the slots that they leave.
    std::vector<PlayersSwap> swaps = DispatchSwapPlayer();
    DispatchFormationData(*action.SquadData);
    return swaps.empty() ? AnyAction() : ManagerModePlayerSwapsDispatchedAction{std::move(swaps)};
}

// Sends the reserved swaps as one command and returns them, so that the caller can announce them.
// An empty result means that nothing was sent.
std::vector<PlayersSwap> ManagerModeBeFlow::DispatchSwapPlayer() {
    const std::vector<PlayersSwap> swaps = _swapPlayersData->RequestReservedSwaps();
    if (swaps.empty())
        return swaps;

    // The match knows players by feed index, not by person id. Both players of a swap must be in
    // our side's map.
    const PlayerIdMap& indices = Players().IdMapOf(TeamSide());
    std::vector<SwapPlayerDef> definitions;
    for (const PlayersSwap& swap : swaps)
        definitions.push_back({indices.at(swap.OutPlayerId), indices.at(swap.InPlayerId)});
    // The list has a fixed length, so unused entries are filled with default values and the real
    // number goes along separately: for two swaps the count is 2, whatever the length.
    definitions.resize(Feed::MaxSwapsPerCommand);
    _managerMode->CommandDispatcher()->DispatchCommandSwapPlayer(swaps.size(), definitions, 0);
    return swaps;
}

// Refreshes our rows of the player table, then sends the squad's setting with whatever formation
// changes are recorded for the current tactic.
void ManagerModeBeFlow::DispatchFormationData(const TeamSquadData& squad) {
    // A swap request may just have exchanged slots, so each index is looked up in the slot map
    // rather than paired with the id it has here.
    for (const auto& [playerId, index] : Players().IdMapOf(TeamSide()))
        RefreshPlayer(TeamSide(), index, _swapPlayersData->SlotMap());

    const int tactic = squad.LatestTacticId();
    // Bits outside the mask are neither sent nor cleared here; they stay recorded for the command
    // that covers them.
    const int flags = _swapPlayersData->ChangedFlags(tactic) & Flags::FormationMask;
    std::array<SquadPlayerInfoDef, Feed::PlayersPerSide> starters{};
    // With no flag set the command still goes out, with flags 0 and blank starters.
    if (flags != 0)
        starters = MakeFormationData(squad);
    _managerMode->CommandDispatcher()->DispatchCommandChangeSquadSetting(/*formationId=*/0, tactic, tactic, flags,
                                                                         starters, 0);
    // Cleared once sent, or the next close would report the same changes again.
    _swapPlayersData->RemoveChangedFlag(tactic, Flags::FormationMask);
}

// Walks our slots in feed order and follows each from slot to person id, to player, to server id,
// to the squad's slot. Where a step finds nothing the entry stays blank instead of being skipped,
// which keeps the later entries in their places.
std::array<SquadPlayerInfoDef, Feed::PlayersPerSide>
ManagerModeBeFlow::MakeFormationData(const TeamSquadData& squad) const {
    const PositionList slots = squad.LatestTactic()->Positions.value_or(PositionList());
    std::array<SquadPlayerInfoDef, Feed::PlayersPerSide> starters{};
    int index = _swapPlayersData->FirstUserSlot();
    for (SquadPlayerInfoDef& starter : starters) {
        // The index advances even when the lookup fails. If the first user slot were 20, entry 3
        // would describe slot 23 whether or not slot 22 was found.
        const std::int64_t* playerId = Core::TryGetValueAndLog(_swapPlayersData->SlotMap(), index++);
        const auto player = playerId ? Players().FindPlayer(true, *playerId) : nullptr;
        const auto slot = player ? SlotOf(player->ServerPlayerId(), squad.PlayerIds(), slots) : nullptr;
        // A player whom the squad now has on the bench leaves a blank entry.
        if (slot && PlayerPositionHandler::IsFieldPlayerPosition(PlayerPosition(slot->Pos)))
            starter = MatchTactics::ToPlayerInfoDef(*slot);
    }
    return starters;
}

// Sends all presets in one command with a parallel list of flags; a 0 marks a preset whose values
// are included but unchanged. The squad must hold team tactics for each preset.
void ManagerModeBeFlow::OnTeamTacticsSaveRequested(const RankedTeamTacticsSaveRequestedAction& action) {
    if (!CanSendCommands())
        return;
    std::vector<TeamTacticSlotDef> presets;
    std::vector<std::int32_t> flags;
    for (int tactic = 0; tactic < Feed::TacticPresetCount; ++tactic) {
        presets.push_back(MatchTactics::ToSlotDef(*action.SquadData->Tactics.at(tactic)->Teamtactics));
        // Read before the next line clears it.
        flags.push_back(_swapPlayersData->ChangedFlags(tactic) & Flags::TeamTactics);
        _swapPlayersData->RemoveChangedFlag(tactic, Flags::TeamTactics);
    }
    _managerMode->CommandDispatcher()->DispatchCommandTactic(action.SquadData->LatestTacticId(), flags, presets, 0);
}

Task<> ManagerModeBeFlow::SendCommandMentality() {
    // A burst of changes makes one command, with the values that stand when the delay is over.
    if (std::exchange(_waitDelayedMentality, true))
        co_return;
    co_await Delay(TimeSpan::FromMilliseconds(MatchupConstants::DispatchMentalityDelayTime), FlowCancellationToken());
    // From here on a further change starts a delay of its own.
    _waitDelayedMentality = false;

    // Squad and link are looked up only now, since either may have gone or been replaced during
    // the delay.
    const Ref<TeamSquadData> squad = ModifiedSquad();
    if (const auto commands = _managerMode->CommandDispatcher(); commands && squad) {
        // The mentality flag is passed directly and never goes through the recorded flags.
        commands->DispatchCommandMentality(squad->LatestTacticId(), Flags::Mentality,
                                           MatchTactics::ToSlotDef(*squad->LatestTactic()->Teamtactics), 0);
    }
}

// Tells the match that the user is back, with the server's time cut to 32 bits. A first entry
// sends nothing.
void ManagerModeBeFlow::OnRelayServerInited() {
    if (const auto commands = _managerMode->CommandDispatcher(); commands && GetState<MatchupState>().IsReentry)
        commands->DispatchCommandReentry(static_cast<std::uint32_t>(GetState<SyncTimeState>().ServerTimestamp));
}

void ManagerModeBeFlow::OnConfigDataReceived() {
    // A new link repeats the past swaps, and they have to be taken in again by the new swap data.
    _processedSwaps.clear();
    // Unsent flags and reservations go with the former object. This must come before the lookup
    // below is made, because CompletedSwapsOf captures the object that is current at that moment.
    _swapPlayersData = MakeRef<ManagerModeSwapPlayersData>(Players().PlayerIndexMap, TeamSide());
    _managerMode->ApplyPlayersInfo(Players().HomeIdMap, Players().AwayIdMap, CompletedSwapsOf(TeamSide()));
}

// Resolves the feed's two indices to person ids, then treats our side and the opponent's
// differently: ours is matched against the requests, theirs against the pitch.
AnyAction ManagerModeBeFlow::OnTeamSwapReceived(const Q7FeEventTeamEventSwapPlayerReceivedAction& action) {
    if (!_swapPlayersData)
        return std::nullopt;
    const auto& event = action.Q7Event;
    const PlayerIndexToIdMap& slotMap = _swapPlayersData->SlotMap();
    // The current player leaves and the target player comes on. An index missing from the map is
    // logged and gives the default id 0.
    const PlayersSwap swap{.InPlayerId = Core::ElementAtOrDefaultAndLog(slotMap, event.IndexOfTargetPlayerDbId),
                           .OutPlayerId = Core::ElementAtOrDefaultAndLog(slotMap, event.IndexOfCurrentPlayerDbId)};
    const bool isOurs = event.Side == TeamSide();
    // FollowOpponentSwap dereferences both players without a check of its own and relies on this
    // one.
    if (!Players().FindPlayer(isOurs, swap.OutPlayerId) || !Players().FindPlayer(isOurs, swap.InPlayerId))
        return std::nullopt;
    // Applies to our side alone; a repeated swap of the opponent's is recognised by where the
    // outgoing player stands.
    if (isOurs && _processedSwaps.contains(swap))
        return std::nullopt;

    if (!isOurs)
        return FollowOpponentSwap(event, swap);
    // Confirmation comes before the refreshes, whose lookup reads the swap data that it updates.
    const AnyAction notice = ConfirmOurSwap(swap);
    RefreshPlayer(event.Side, event.IndexOfCurrentPlayerDbId, slotMap);
    RefreshPlayer(event.Side, event.IndexOfTargetPlayerDbId, slotMap);
    return notice;
}

// Decides whether the user had asked for this swap. If 7 was sent out for 12, the slots are
// exchanged already and the event reads as 12 out, 7 in; the second search, with the ids reversed,
// finds the request, and the notice says 7 out, 12 in again.
AnyAction ManagerModeBeFlow::ConfirmOurSwap(const PlayersSwap& swap) {
    auto chain = _swapPlayersData->GetSwapChain(swap.OutPlayerId, swap.InPlayerId);
    if (!chain)
        chain = _swapPlayersData->GetSwapChain(swap.InPlayerId, swap.OutPlayerId);
    if (!chain) {
        _swapPlayersData->CompleteSwapPlayer(swap.OutPlayerId, swap.InPlayerId);
        // Not entered in `_processedSwaps` here: the sync handler does that, and would skip the
        // swap if it found it there.
        return NotifyUnknownSwapPlayerOurSideAction{.OutPlayerId = swap.OutPlayerId, .InPlayerId = swap.InPlayerId};
    }

    for (const PlayersSwap& link : *chain)
        _swapPlayersData->CompleteSwapPlayer(link.OutPlayerId, link.InPlayerId);
    // Stored the way the feed words it, since a repeated report arrives in that form.
    _processedSwaps.insert(swap);
    // The request has exchanged the two slots already, so the feed's indices name the players the other way round.
    return NotifyKnownSwapPlayerOurSideAction{.OutPlayerId = swap.InPlayerId, .InPlayerId = swap.OutPlayerId};
}

AnyAction ManagerModeBeFlow::FollowOpponentSwap(const Q7FeEventTeamEventSwapPlayer& event, const PlayersSwap& swap) {
    const MatchupPlayersState& players = Players();
    // A swap may be reported twice, and every new link repeats the past ones.
    const auto outPlayer = players.FindPlayer(false, swap.OutPlayerId);
    const auto inPlayer = players.FindPlayer(false, swap.InPlayerId);
    // Once the first report is applied the outgoing player is off the pitch, so a repeat stops
    // here.
    if (!IsOnOpponentsPitch(*outPlayer))
        return std::nullopt;
    // The card ids are for the squad, the indices for the table rows that OnOpponentSwapped
    // refreshes.
    return NotifySwapPlayerOpponentSideAction{.Side = event.Side,
                                              .OutCardId = outPlayer->ServerPlayerId(),
                                              .InCardId = inPlayer->ServerPlayerId(),
                                              .OutPlayerIndex = event.IndexOfCurrentPlayerDbId,
                                              .InPlayerIndex = event.IndexOfTargetPlayerDbId};
}

/// The opponent's squad has taken the swap in its reducer; the players on the pitch stand where it now puts them.
void ManagerModeBeFlow::OnOpponentSwapped(const NotifySwapPlayerOpponentSideAction& action) {
    if (!_swapPlayersData)
        return;
    const PlayerIndexToIdMap& slotMap = _swapPlayersData->SlotMap();
    // Worked out once for the whole eleven, because a single swap can change the colour boosts of
    // players who stay on.
    const OverallRatingOverrides ratings = OpponentRatingsOnPitch();
    const auto refresh = [&](int index) {
        const std::int64_t* playerId = slotMap.TryGet(index);
        // A player without a rating, such as the one who has just left, is refreshed with no
        // override.
        RefreshPlayer(action.Side, index, slotMap, playerId && ratings.contains(*playerId) ? &ratings : nullptr);
    };
    for (const auto& [playerId, index] : Players().IdMapOf(action.Side)) {
        if (ratings.contains(playerId))
            refresh(index);
    }
    // The loop passes over the outgoing player, who no longer has a rating, so both indices of the
    // swap are refreshed explicitly.
    refresh(action.OutPlayerIndex);
    refresh(action.InPlayerIndex);
}

/// The opponent's colours are worked out again for the eleven that the swap has made: the derived store would have
/// them only after this action, so the pitch would show the eleven from before it.
OverallRatingOverrides ManagerModeBeFlow::OpponentRatingsOnPitch() const {
    const MatchupPlayersState& players = Players();
    OverallRatingOverrides ratings;
    // An empty result makes OnOpponentSwapped refresh just the two swapped rows, without
    // overrides.
    if (!players.OpponentTeam)
        return ratings;
    const auto& unlockable = GetState<OpposingTeamColorBoostingState>().PlayerIdsToUnlockableTeamColors;
    CatchAllAssignment catchAll = TeamColorBoostingCalculator::CreateEmptyCatchAllDictionary();
    const PlayerInfoOverrides boosts{.TeamColorBoostData = _teamColorBoostingCalculator->TrySimulateTeamColorBoosting(
                                         catchAll, unlockable.value_or(UnlockableTeamColors()),
                                         GetState<TeamColorBoostingState>().AlreadyHandMadeCatchAllConditions,
                                         players.OpponentTeam, players.OpponentPlayers)};
    for (const auto& player : players.OpponentPlayers) {
        // Keyed by person id, the same id that the slot map yields.
        if (IsOnOpponentsPitch(*player))
            ratings.try_emplace(player->Id,
                                _playerOvrCalculator->GetFinalOvrForSquad(*player, *players.OpponentTeam, boosts));
    }
    return ratings;
}

bool ManagerModeBeFlow::IsOnOpponentsPitch(const PlayerExpanded& player) const {
    return PlayerPositionHandler::IsFieldPlayerPosition(
        PlayerPositionHandler::GetPlayerPositionInSquad(player, Players().OpponentTeam));
}

// Turns the swaps into one replay for the squad. It serves both swaps just sent and swaps that the
// match made by itself.
AnyAction ManagerModeBeFlow::OnPlayerSwapSyncRequested(const ManagerModePlayerSwapSyncRequestedAction& action) {
    if (!ModifiedSquad())
        return std::nullopt;
    // Positions are read once, before any of the swaps is replayed.
    FieldPlayersPositionsSwappedAction replay{
        ModifiedSquad(), PlayerPositionHandler::GetPlayersPositionsInSquad(Players().OurPlayers, ModifiedSquad())};
    for (const PlayersSwap& swap : action.PlayerSwaps) {
        // Recorded even if it is not replayed below, so the same swap is handled once per
        // configuration.
        const bool isNew = _processedSwaps.insert(swap).second;
        const auto inPlayer = Players().FindPlayer(true, swap.InPlayerId);
        // A swap made in the editor already has the incoming player on the pitch, and replaying it
        // would exchange the two back. One that the match made still finds him on the bench.
        if (isNew && replay.PlayerPositions.at(inPlayer->ServerPlayerId()) == PlayerPosition::SUB)
            replay.PlayerSwaps.emplace_back(inPlayer, Players().FindPlayer(true, swap.OutPlayerId));
    }
    return replay;
}

void ManagerModeBeFlow::RefreshPlayer(int side, int playerIndex, const PlayerIndexToIdMap& playerIndexMap,
                                      const OverallRatingOverrides* overrideRating) {
    // ApplyPlayerInfo reads the index with `at`, so an unknown one has to be stopped here.
    if (_swapPlayersData && playerIndexMap.contains(playerIndex))
        _managerMode->ApplyPlayerInfo(side, playerIndex, playerIndexMap, CompletedSwapsOf(side), overrideRating);
}

CompletedSwapLookup ManagerModeBeFlow::CompletedSwapsOf(int side) const {
    // Only the user's swaps are recorded, and the opponent may field the same players.
    return [swapData = _swapPlayersData, isOurs = side == TeamSide()](std::int64_t outPlayerId) {
        const auto swap = isOurs ? swapData->GetRequestSwapDataByOutId(outPlayerId) : std::nullopt;
        return swap ? std::optional(swap->InPlayerId) : std::nullopt;
    };
}

bool ManagerModeBeFlow::CanSendCommands() const {
    return _swapPlayersData && _managerMode->CommandDispatcher();
}

bool ManagerModeBeFlow::IsEditingLiveSquad() const {
    const auto& matchup = GetState<MatchupState>();
    // The match state is tested first because it may be absent while no match exists.
    return _swapPlayersData && ModifiedSquad() && matchup.MatchState &&
           matchup.ServerState() != MatchServerState::NotInMatch;
}

Ref<TeamSquadData> ManagerModeBeFlow::ModifiedSquad() const {
    return GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
}

const MatchupPlayersState& ManagerModeBeFlow::Players() const {
    return GetState<MatchupPlayersState>();
}

int ManagerModeBeFlow::TeamSide() const {
    return GetState<MatchDerivativeState>().TeamSide;
}

} // namespace VEXO::Game
