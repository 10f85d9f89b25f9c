#include "Game/Store/Players/PlayerExpansion.h"

#include "Engine/Json/Alike.h"
#include "Engine/Tasks/FreedOnWorker.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace VEXO::Game {

namespace {

/// All that the worker needs. It shares the records with the store, but reads no member that is changed in place.
struct Ingredients {
    ServerPlayerList Players;
    DatabasePlayerList Rows;
    Ref<const Localization::ShortNames> Names;
    Ref<const PlayersSqlApi::ClubHistories> Histories;
    StaticTraits Traits;
    std::int64_t TraitSlotCount = 0;
};

struct BuiltCards {
    PlayerExpansion Expansion;
    /// Player ids without a short name, to be logged on the main thread.
    std::vector<std::int64_t> Nameless;
};

/// Cards are made in ranges of this many on whichever workers are free.
constexpr std::size_t CardsPerRange = 128;

/// Takes the ingredients, so that what only they hold (the rows, the dummy records) is freed on the worker.
BuiltCards BuildCards(Ingredients from) {
    std::unordered_map<std::int64_t, Ref<SQLite::PlayerLp>> rowsBySpid;
    for (const auto& row : from.Rows)
        rowsBySpid.emplace(row->SpId, row);

    BuiltCards built;
    std::unordered_set<std::int64_t> nameless;
    for (const auto& row : from.Rows) {
        const auto id = PlayersHandler::SpidToPlayerId(row->SpId);
        if (!from.Names->contains(static_cast<int>(id)) && nameless.insert(id).second)
            built.Nameless.push_back(id);
    }

    std::vector<Ref<PlayerExpanded>> cards(from.Players.size());
    WorkerPool::Shared().ForEachRange(from.Players.size(), CardsPerRange, [&](std::size_t first, std::size_t end) {
        for (std::size_t index = first; index < end; ++index) {
            const auto& player = from.Players[index];
            const auto row = rowsBySpid.find(player->Spid);
            if (row == rowsBySpid.end())
                continue;
            const auto id = PlayersHandler::SpidToPlayerId(player->Spid);
            const auto name = from.Names->find(static_cast<int>(id));
            cards[index] = PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(
                player, row->second, name == from.Names->end() ? std::nullopt : std::optional(name->second),
                from.Histories->at(id), from.Traits, from.TraitSlotCount, id);
        }
    });

    PlayerExpansion& expansion = built.Expansion;
    expansion.Cards.reserve(cards.size());
    for (std::size_t index = 0; index < cards.size(); ++index) {
        if (cards[index])
            expansion.Cards.push_back(std::move(cards[index]));
        else
            expansion.MissingSpids.push_back(from.Players[index]->Spid);
    }
    return built;
}

/// The members of a stored record that the client writes in place, so that a worker must not read them.
bool IsWrittenInPlace(const Field& field) {
    return field.Key == "base_price" || field.Key == "actionshot_version";
}

bool AlikeButForWhatIsWrittenInPlace(const Server::Player& left, const Server::Player& right) {
    static const std::vector<Field> compared = [] {
        std::vector<Field> fields = Server::Player::Keys().Fields();
        std::erase_if(fields, IsWrittenInPlace);
        return fields;
    }();
    return std::ranges::all_of(
        compared, [&](const Field& field) { return WritesAlike(field.GetShape(), field.In(&left), field.In(&right)); });
}

/// For each new record, the index of the record before that it is, or that it equals but for what is written in place.
struct Matches {
    static constexpr std::size_t None = -1;
    std::vector<std::size_t> Before;
    /// Whether the match is the very record.
    std::vector<bool> IsSame;
};

Matches Match(const ServerPlayerList& records, const ServerPlayerList& before) {
    std::unordered_map<const Server::Player*, std::size_t> byIdentity;
    for (std::size_t index = 0; index < before.size(); ++index)
        byIdentity.emplace(before[index].Get(), index);
    std::unordered_map<std::string_view, std::size_t> byId;
    const auto findById = [&](const std::string& id) {
        if (byId.empty()) {
            for (std::size_t index = 0; index < before.size(); ++index)
                byId.emplace(before[index]->Id, index);
        }
        const auto found = byId.find(id);
        return found == byId.end() ? Matches::None : found->second;
    };

    Matches matches{.Before = std::vector(records.size(), Matches::None), .IsSame = std::vector(records.size(), false)};
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (const auto same = byIdentity.find(records[index].Get()); same != byIdentity.end()) {
            matches.Before[index] = same->second;
            matches.IsSame[index] = true;
        } else if (const std::size_t old = findById(records[index]->Id);
                   old != Matches::None && AlikeButForWhatIsWrittenInPlace(*before[old], *records[index])) {
            matches.Before[index] = old;
        }
    }
    return matches;
}

struct Joined {
    PlayerList Cards;
    std::vector<std::int64_t> MissingSpids;
};

Joined Join(const ServerPlayerList& records, const PlayerList& kept, const PlayerList& built) {
    std::unordered_map<const Server::Player*, const Ref<PlayerExpanded>*> cardOf;
    for (const PlayerList* cards : {&kept, &built}) {
        for (const auto& card : *cards)
            cardOf.insert_or_assign(card->ServerPlayer.Get(), &card);
    }
    Joined joined;
    joined.Cards.reserve(records.size());
    for (const auto& record : records) {
        if (const auto card = cardOf.find(record.Get()); card != cardOf.end())
            joined.Cards.push_back(*card->second);
        else
            joined.MissingSpids.push_back(record->Spid);
    }
    return joined;
}

} // namespace

Task<PlayerPatch> PatchPlayers(ServerPlayerList records, ServerPlayerList before, Ref<const PlayerList> cards,
                               std::optional<CardReading> ahead) {
    // The records before are shared with the store: the worker reads none of their members that change in place.
    const Matches matches = before.empty() ? Matches{.Before = std::vector(records.size(), Matches::None),
                                                     .IsSame = std::vector(records.size(), false)}
                                           : co_await RunOnWorker([records, before] { return Match(records, before); });
    ServerPlayerList changed;
    for (std::size_t index = 0; index < records.size(); ++index) {
        Ref<Server::Player>& record = records[index];
        if (matches.IsSame[index])
            continue;
        if (const std::size_t old = matches.Before[index]; old != Matches::None) {
            const Ref<Server::Player>& kept = before.at(old);
            if (kept->BasePrice == record->BasePrice && kept->ActionshotVersion == record->ActionshotVersion) {
                record = kept;
                continue;
            }
        }
        changed.push_back(record);
    }

    PlayerPatch patch;
    if (!records.empty() && changed.size() == records.size()) {
        // Nothing is kept, as at sign-in: the cards built are already one for each record with a row, in order.
        PlayerExpansion expansion = co_await ExpandPlayers(std::move(changed), std::move(ahead));
        patch.Built = expansion.Cards;
        patch.Records = std::move(records);
        patch.Cards = std::move(expansion.Cards);
        patch.MissingSpids = std::move(expansion.MissingSpids);
        co_return patch;
    }
    if (!changed.empty()) {
        PlayerExpansion expansion = co_await ExpandPlayers(std::move(changed));
        patch.Built = std::move(expansion.Cards);
    }
    Joined joined = co_await RunOnWorker(
        [records, cards = std::move(cards), built = patch.Built] { return Join(records, *cards, built); });
    patch.Records = std::move(records);
    patch.Cards = std::move(joined.Cards);
    patch.MissingSpids = std::move(joined.MissingSpids);
    co_return patch;
}

namespace {

/// The rows are read in slices of this many records, and each slice is built on a worker while the database reads the
/// next, so that a large account's cards are built beside its reading instead of after it.
constexpr std::size_t SliceSize = 4096;

/// The reads for some records' cards, under way.
struct Reads {
    Task<Ref<const Localization::ShortNames>> Names;
    Task<PlayersSqlApi::ClubHistories> Histories;
    std::vector<Task<Rows<SQLite::PlayerLp>>> Slices;
};

std::vector<std::int64_t> SpidsOf(const ServerPlayerList& players) {
    std::vector<std::int64_t> spids;
    spids.reserve(players.size());
    for (const auto& player : players)
        spids.push_back(player->Spid);
    return spids;
}

Reads StartReads(const std::vector<std::int64_t>& spids, bool withForm) {
    std::vector<std::int64_t> ids;
    std::unordered_set<std::int64_t> seen;
    for (const auto spid : spids) {
        if (const auto id = PlayersHandler::SpidToPlayerId(spid); seen.insert(id).second)
            ids.push_back(id);
    }
    // Asked for first, so that the first slice can be built as soon as its rows are there: these players' names, which
    // need not wait for everybody's, and their histories.
    Reads reads{.Names = Core::Inject<Localization>()->GetPlayerShortNames(ids),
                .Histories = Core::Inject<PlayersSqlApi>()->ReadPlayerClubHistories(std::move(ids))};
    for (std::size_t start = 0; start < spids.size() || start == 0; start += SliceSize) {
        const auto first = spids.begin() + static_cast<std::ptrdiff_t>(start);
        const std::vector<std::int64_t> slice(
            first, first + static_cast<std::ptrdiff_t>(std::min(SliceSize, spids.size() - start)));
        reads.Slices.push_back(Core::Inject<PlayersSqlApi>()->ReadPlayersFromDatabase(slice, withForm));
    }
    return reads;
}

} // namespace

/// All that the reads gave.
struct CardRows {
    Ref<const Localization::ShortNames> Names;
    PlayersSqlApi::ClubHistories Histories;
    std::vector<Rows<SQLite::PlayerLp>> Slices;
};

namespace {

template <class T>
Task<std::optional<T>> Succeeded(Task<T> task) {
    try {
        co_return co_await std::move(task);
    } catch (...) {
        // Read again when the cards are built, where a failure is told.
    }
    co_return std::nullopt;
}

/// Waits for every read, so that none fails unseen.
Task<std::optional<Ref<CardRows>>> Gather(Reads reads) {
    auto names = co_await Succeeded(std::move(reads.Names));
    auto histories = co_await Succeeded(std::move(reads.Histories));
    bool isRead = names && histories;
    std::vector<Rows<SQLite::PlayerLp>> slices;
    for (auto& slice : reads.Slices) {
        auto rows = co_await Succeeded(std::move(slice));
        isRead = isRead && rows && !rows->IsMissing;
        if (isRead)
            slices.push_back(std::move(*rows));
    }
    if (!isRead)
        co_return std::nullopt;
    co_return RefOf(
        CardRows{.Names = std::move(*names), .Histories = std::move(*histories), .Slices = std::move(slices)});
}

/// The reads of what was read ahead, or else started now.
Task<Reads> TakeReads(const ServerPlayerList& players, std::optional<CardReading> ahead, bool withForm) {
    std::vector<std::int64_t> spids = SpidsOf(players);
    if (ahead && ahead->WithForm == withForm && ahead->Spids == spids) {
        if (const std::optional<Ref<CardRows>> read = co_await std::move(ahead->Rows)) {
            Reads reads{.Names = TaskFromResult(std::move((*read)->Names)),
                        .Histories = TaskFromResult(std::move((*read)->Histories))};
            for (auto& slice : (*read)->Slices)
                reads.Slices.push_back(TaskFromResult(std::move(slice)));
            co_return reads;
        }
    }
    co_return StartReads(spids, withForm);
}

} // namespace

CardReading ReadForCards(const ServerPlayerList& players) {
    std::vector<std::int64_t> spids = SpidsOf(players);
    const bool withForm = Core::Inject<Core::Store::StoreRegistry>()->GetState<LivePerformanceState>().IsLpTableReady;
    auto rows = Gather(StartReads(spids, withForm));
    return {.Spids = std::move(spids), .WithForm = withForm, .Rows = std::move(rows)};
}

Task<PlayerExpansion> ExpandPlayers(ServerPlayerList players, std::optional<CardReading> ahead) {
    const Core::Inject<Core::Store::StoreRegistry> registry;
    const Core::Inject<Localization> localization;

    Ingredients common;
    // Read before the queries: a logout while they run empties the stores, and the caller sees its session end.
    const auto& staticData = registry->GetStore<StaticDataState::Store>();
    common.Traits = staticData.GetTraits();
    common.TraitSlotCount = staticData.PlayerCraftTraitMaxSlotCount();
    const bool withForm = registry->GetState<LivePerformanceState>().IsLpTableReady;
    Reads reads = co_await TakeReads(players, std::move(ahead), withForm);
    auto& names = reads.Names;
    auto& histories = reads.Histories;
    auto& readings = reads.Slices;

    std::vector<Task<BuiltCards>> slices;
    for (std::size_t slice = 0; slice < readings.size(); ++slice) {
        auto rows = co_await std::move(readings[slice]);
        if (rows.IsMissing && slice == 0) {
            // The names and the histories fail as well, and the other slices' rows are missing too.
            try {
                co_await std::move(names);
            } catch (const InvalidOperationError&) {
            }
            try {
                co_await std::move(histories);
            } catch (const InvalidOperationError&) {
            }
        }
        if (rows.IsMissing)
            throw InvalidOperationError("The cards cannot be built before the database is open.");
        if (slice == 0) {
            common.Names = co_await std::move(names);
            // A season's worth of histories: the last slice lets go of them, and that is on the main thread.
            common.Histories = RefFreedOnWorker(co_await std::move(histories));
            // Everybody's names, for the screens that name any player, behind what the cards need.
            localization->PreloadPlayerShortNames();
        }
        Ingredients ingredients = common;
        const auto first = players.begin() + static_cast<std::ptrdiff_t>(slice * SliceSize);
        ingredients.Players.assign(
            first, first + static_cast<std::ptrdiff_t>(std::min(SliceSize, players.size() - slice * SliceSize)));
        ingredients.Rows = std::move(rows);
        slices.push_back(RunOnWorker(
            [ingredients = std::move(ingredients)]() mutable { return BuildCards(std::move(ingredients)); }));
    }

    PlayerExpansion expansion;
    expansion.Cards.reserve(players.size());
    for (const BuiltCards& slice : co_await WhenAll(std::move(slices))) {
        for (const auto id : slice.Nameless)
            Localization::ReportMissingShortName(id);
        expansion.Cards.insert(expansion.Cards.end(), slice.Expansion.Cards.begin(), slice.Expansion.Cards.end());
        expansion.MissingSpids.insert(expansion.MissingSpids.end(), slice.Expansion.MissingSpids.begin(),
                                      slice.Expansion.MissingSpids.end());
    }
    co_return expansion;
}

Task<PlayerExpansion> ExpandPlayersWithRows(ServerPlayerList players, DatabasePlayerList rows) {
    const Core::Inject<Core::Store::StoreRegistry> registry;
    Ingredients ingredients;
    const auto& staticData = registry->GetStore<StaticDataState::Store>();
    ingredients.Traits = staticData.GetTraits();
    ingredients.TraitSlotCount = staticData.PlayerCraftTraitMaxSlotCount();
    std::vector<std::int64_t> ids;
    std::unordered_set<std::int64_t> seen;
    for (const auto& row : rows) {
        if (const auto id = PlayersHandler::SpidToPlayerId(row->SpId); seen.insert(id).second)
            ids.push_back(id);
    }
    auto names = Core::Inject<Localization>()->GetPlayerShortNames(ids);
    auto histories = Core::Inject<PlayersSqlApi>()->ReadPlayerClubHistories(std::move(ids));
    ingredients.Names = co_await std::move(names);
    ingredients.Histories = RefFreedOnWorker(co_await std::move(histories));
    ingredients.Players = std::move(players);
    ingredients.Rows = std::move(rows);
    BuiltCards built = co_await RunOnWorker(
        [ingredients = std::move(ingredients)]() mutable { return BuildCards(std::move(ingredients)); });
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
