/*
 * Builds what the app shows and plays from the server's record of a match. Process picks the
 * user's side, expands both sides' players into cards through the player database, and wraps the
 * opponent's squad. SquadToPlay does the same wrapping for the user's side, after filling in
 * tactics from a saved squad. Both wrap through SquadOf, which reads the side's Squad unchecked,
 * so a side should pass Process before it reaches SquadToPlay.
 */
#include "Game/Store/Matchup/MatchInformation.h"

#include "Core/Store/StoreRegistry.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Matchup/MatchupHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game::MatchInformation {

using Core::ServiceLocator;

namespace {

using TacticTable = OrderedMap<std::string, Ref<Server::Tactic>>;

// Takes the side by value, so the coroutine holds its own reference across the wait. One missing
// player fails the whole side, and the error names only the first.
Task<PlayerList> ConvertPlayersToExpanded(Ref<Server::MatchSide> matchSide) {
    ServerPlayerList records;
    for (const auto& player : matchSide->Players)
        records.push_back(MatchupHandler::MatchPlayerToServerPlayer(*player));

    PlayerExpansion expansion = co_await ExpandPlayers(std::move(records));
    if (!expansion.MissingSpids.empty())
        throw KeyNotFoundError("The database has no player " + std::to_string(expansion.MissingSpids.front()) + ".");
    co_return std::move(expansion.Cards);
}

// Not a coroutine: it has read all it needs from the match by the time it returns. Without a
// reward it hands back a finished task, so the caller can await either way.
Task<> FetchLevelUpItems(const Server::Match& match, const CancellationToken& token) {
    if (!match.Reward)
        return CompletedTask();
    std::vector<std::string> itemCodes;
    for (const auto& item : match.Reward->Levelupitems)
        itemCodes.push_back(std::to_string(item->Itemcode));

    const auto& staticData = ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<StaticDataState>();
    return ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(staticData.Items, std::move(itemCodes),
                                                                        /*blockWhileWaiting=*/false, token);
}

Ref<TeamSquadData> SquadOf(const Server::MatchSide& side, TacticTable tactics,
                           const Ref<SQLite::Formation>& defaultFormation) {
    const Server::PresetSquad& squad = *side.Squad;
    // The slot in use is looked up in the match's own tactics, not in the table passed in: index 2
    // reads key "2". If that slot is absent, or its tactic has no formation, the squad's formation
    // applies.
    const Ref<Server::Tactic> inUse = squad.Tactics.ValueOr(std::to_string(side.Tacticidx));
    const auto record = RefOf(Server::TeamSquadList{
        .Aid = squad.Accountid,
        .Tid = squad.Teamid,
        .Kickers = squad.Kickers,
        .Captain = squad.Captain,
        .Tactics = std::move(tactics),
        .Pids = squad.Pids,
        .LatestTacticIdx = side.Tacticidx,
        .Formation = inUse ? inUse->Formation.value_or(squad.Formation) : squad.Formation,
        .Positions = squad.Positions,
        .Id = side.SquadId.empty() ? "default" : side.SquadId,
    });
    return TeamsHandler::GetTeamsSquadData({record->Id}, {record}, defaultFormation, nullptr).at(0);
}

} // namespace

Task<MatchInformationProcessedAction> Process(Ref<Server::Match> match, std::string accountId,
                                              Ref<SQLite::Formation> defaultFormation, CancellationToken token) {
    const bool isHome = match->Home->IsPlayedBy(accountId);
    const Ref<Server::MatchSide> ourSide = isHome ? match->Home : match->Away;
    const Ref<Server::MatchSide> opponentSide = isHome ? match->Away : match->Home;
    // Both squads are checked before any fetch begins, since SquadOf and the code below
    // dereference them.
    if (!opponentSide->Squad)
        throw ArgumentError("Squad: We need this data, to properly show the opponent players to the user.");
    if (!ourSide->Squad)
        throw ArgumentError("Squad: The user's side has none.");

    Task<> items = FetchLevelUpItems(*match, token);
    std::vector<Task<PlayerList>> conversions;
    conversions.push_back(ConvertPlayersToExpanded(ourSide));
    conversions.push_back(ConvertPlayersToExpanded(opponentSide));
    // Results keep the order of the pushes: front is the user's side and back the opponent's,
    // whoever is at home.
    const std::vector<PlayerList> players = co_await WhenAll(std::move(conversions));
    co_await std::move(items);

    co_return MatchInformationProcessedAction{
        .OpponentPlayers = players.back(),
        .OurPlayers = players.front(),
        .OurSide = ourSide,
        .OpponentSide = opponentSide,
        .OpponentTeam = SquadOf(*opponentSide, opponentSide->Squad->Tactics, defaultFormation),
        .IsPlayerHomeTeam = isHome,
    };
}

Ref<TeamSquadData> SquadToPlay(const Server::MatchSide& side, const Ref<TeamSquadData>& savedSquad,
                               const Ref<SQLite::Formation>& defaultFormation) {
    if (!savedSquad)
        return SquadOf(side, side.Squad->Tactics, defaultFormation);

    // The saved squad's slots decide the keys. With 0, 1 and 2 saved and only 1 in the match, 1 is
    // the match's tactic, while 0 and 2 are clones, so the result shares no tactic object with the
    // saved squad.
    TacticTable merged;
    for (const auto& [slot, savedTactic] : savedSquad->ServerTactics()) {
        const Ref<Server::Tactic> carried = side.Squad->Tactics.ValueOr(slot);
        merged[slot] = carried ? carried : TeamsHandler::CloneTactic(*savedTactic);
    }
    return SquadOf(side, std::move(merged), defaultFormation);
}

} // namespace VEXO::Game::MatchInformation
