#include "Game/Store/Players/PlayerExpansion.h"

#include "Engine/Tasks/WorkerPool.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <unordered_set>

namespace VEXO::Game {

namespace {

/// All that the worker needs. It shares the records with the store, but reads no member that is changed in place.
struct Ingredients {
    ServerPlayerList Players;
    DatabasePlayerList Rows;
    Ref<const Localization::ShortNames> Names;
    PlayersSqlApi::ClubHistories Histories;
    StaticTraits Traits;
    std::int64_t TraitSlotCount = 0;
};

struct BuiltCards {
    PlayerExpansion Expansion;
    /// Player ids without a short name, to be logged on the main thread.
    std::vector<std::int64_t> Nameless;
};

BuiltCards BuildCards(const Ingredients& from) {
    std::unordered_map<std::int64_t, Ref<SQLite::PlayerLp>> rowsBySpid;
    for (const auto& row : from.Rows)
        rowsBySpid.emplace(row->SpId, row);

    BuiltCards built{.Expansion = {.Rows = from.Rows}};
    std::unordered_map<std::int64_t, std::optional<std::string>> names;
    for (const auto& row : from.Rows) {
        const auto id = PlayersHandler::SpidToPlayerId(row->SpId);
        if (names.contains(id))
            continue;
        const auto name = from.Names->find(static_cast<int>(id));
        if (name == from.Names->end())
            built.Nameless.push_back(id);
        names.emplace(id, name == from.Names->end() ? std::nullopt : std::optional(name->second));
    }

    PlayerExpansion& expansion = built.Expansion;
    for (const auto& player : from.Players) {
        const auto row = rowsBySpid.find(player->Spid);
        if (row == rowsBySpid.end()) {
            expansion.MissingSpids.push_back(player->Spid);
            continue;
        }
        const auto id = PlayersHandler::SpidToPlayerId(player->Spid);
        expansion.Cards.push_back(PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(
            player, row->second, names.at(id), from.Histories.at(id), from.Traits, from.TraitSlotCount, id));
    }
    return built;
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
    std::vector<std::int64_t> ids;
    std::unordered_set<std::int64_t> seen;
    for (const auto& row : ingredients.Rows) {
        if (const auto id = PlayersHandler::SpidToPlayerId(row->SpId); seen.insert(id).second)
            ids.push_back(id);
    }
    ingredients.Names = co_await localization->GetPlayerShortNames();
    ingredients.Histories = co_await sql->ReadPlayerClubHistories(std::move(ids));

    const auto& staticData = registry->GetStore<StaticDataState::Store>();
    ingredients.Traits = staticData.GetTraits();
    ingredients.TraitSlotCount = staticData.PlayerCraftTraitMaxSlotCount();
    BuiltCards built = co_await RunOnWorker([ingredients = std::move(ingredients)] { return BuildCards(ingredients); });
    for (const auto id : built.Nameless)
        Localization::ReportMissingShortName(id);
    co_return std::move(built.Expansion);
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
