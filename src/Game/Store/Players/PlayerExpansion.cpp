#include "Game/Store/Players/PlayerExpansion.h"

#include "Engine/Tasks/WorkerPool.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game {

namespace {

/// All that the worker needs. It shares the records with the store, but reads no member that is changed in place.
struct Ingredients {
    ServerPlayerList Players;
    DatabasePlayerList Rows;
    /// By player id.
    OrderedMap<std::int64_t, std::optional<std::string>> Names;
    PlayersSqlApi::ClubHistories Histories;
    StaticTraits Traits;
    std::int64_t TraitSlotCount = 0;
};

PlayerExpansion BuildCards(const Ingredients& from) {
    std::unordered_map<std::int64_t, Ref<SQLite::PlayerLp>> rowsBySpid;
    for (const auto& row : from.Rows)
        rowsBySpid.emplace(row->SpId, row);

    PlayerExpansion expansion{.Rows = from.Rows};
    for (const auto& player : from.Players) {
        const auto row = rowsBySpid.find(player->Spid);
        if (row == rowsBySpid.end()) {
            expansion.MissingSpids.push_back(player->Spid);
            continue;
        }
        const auto id = PlayersHandler::SpidToPlayerId(player->Spid);
        expansion.Cards.push_back(PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(
            player, row->second, from.Names.at(id), from.Histories.at(id), from.Traits, from.TraitSlotCount, id));
    }
    return expansion;
}

} // namespace

Task<PlayerExpansion> ExpandPlayers(ServerPlayerList players) {
    const Core::Inject<Core::Store::StoreRegistry> registry;
    const Core::Inject<PlayersSqlApi> sql;
    const Core::Inject<Localization> localization;

    std::vector<std::int64_t> spids;
    for (const auto& player : players)
        spids.push_back(player->Spid);
    auto rows = co_await sql->ReadPlayersFromDatabase(spids, registry->GetState<LivePerformanceState>().IsLpTableReady);
    if (rows.IsMissing)
        throw InvalidOperationError("The cards cannot be built before the database is open.");

    Ingredients ingredients{.Players = std::move(players), .Rows = std::move(rows)};
    for (const auto& row : ingredients.Rows) {
        const auto id = PlayersHandler::SpidToPlayerId(row->SpId);
        ingredients.Names.try_emplace(id, co_await localization->GetPlayerShortName(static_cast<int>(id)));
    }
    ingredients.Histories = co_await sql->ReadPlayerClubHistories(ingredients.Names.Keys());

    const auto& staticData = registry->GetStore<StaticDataState::Store>();
    ingredients.Traits = staticData.GetTraits();
    ingredients.TraitSlotCount = staticData.PlayerCraftTraitMaxSlotCount();
    co_return co_await RunOnWorker([ingredients = std::move(ingredients)] { return BuildCards(ingredients); });
}

Task<OrderedMap<std::int64_t, Ref<PlayerExpanded>>>
PlayerDummiesCreator::CreateExpandedDummyPlayers(std::vector<std::int64_t> spids, CardMaker cardMaker) {
    ServerPlayerList players;
    for (const auto spid : spids)
        players.push_back(cardMaker(spid));

    const PlayerExpansion expansion = co_await ExpandPlayers(std::move(players));
    OrderedMap<std::int64_t, Ref<PlayerExpanded>> cards;
    for (const auto& card : expansion.Cards)
        cards[card->SpId()] = card;
    co_return cards;
}

} // namespace VEXO::Game
