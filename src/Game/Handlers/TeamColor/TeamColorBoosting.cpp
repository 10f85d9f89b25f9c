/*
 * Parses the colour table once on a worker, then tests cards against the parsed colours, and
 * simulates the colours of a whole squad. The main thread starts each worker job and stores its
 * result, so the members are not touched from the worker, which works on captured references and
 * copies. Filterings wait for the parsing flag, and `UnInitialize` cancels a running parse and
 * puts an empty set of filters in place. The calculator is a separate service with its own
 * reference to the table: it takes the filtering result and the hand-made ids from its caller,
 * assigns the catch-all colours, and then hands over to `TeamColorBoostHandler`.
 */
#include "Game/Handlers/TeamColor/TeamColorBoosting.h"

#include "Game/Handlers/TeamColor/TeamColorFilter.h"

#include "Core/Utils/Collections.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Logger/Loggers.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace VEXO::Game {

namespace {

using Filters = TeamColorBoosting::Filters;

constexpr auto InitializedTwice = "TeamColorBoosting Initialize function was called twice, this should not happen.";

// Returns the filters together with the clubs and nations that some kept colour names.
// `AssignCatchAll` later skips those ids.
std::pair<Filters, HandMadeCatchAllConditions> ParseAllTeamColors(const TeamColorTable& table,
                                                                  const PlayerOvrCalculator::CraftRewards& rewards) {
    Filters filters;
    // An unused factory supplies the map with both kinds present and empty, so a table without
    // club or nation conditions still gives an entry for each kind.
    HandMadeCatchAllConditions handMade = ParsedConditionFactory(rewards).AlreadyHandMadeCatchAllConditions();
    for (const auto& [key, row] : table) {
        const auto id = Strings::TryParseInt64(key);
        if (!id) {
            Loggers::DefaultLogger.LogWarning("While parsing team colors, key was not an integer");
            continue;
        }
        if (*id >= TeamColorConstants::ConditionUnitTeam)
            continue;
        // A colour that is left out must not keep its clubs and nations from the catch-all colours.
        ParsedConditionFactory factory(rewards);
        try {
            filters.insert_or_assign(*id, MakeRef<TeamColorFilter>(row, factory));
        } catch (const std::exception& error) {
            // One bad row costs only its own colour: ending the parse here would leave every filtering call waiting.
            Loggers::DefaultLogger.LogError("The team color " + key + " is left out: " + error.what());
            continue;
        }
        // Reached only once the filter has been built, since a failing row has already moved on to
        // the next. A row that names club 10 and then fails on another key therefore adds nothing
        // here, and club 10 can still earn a catch-all colour.
        for (const auto& [kind, ids] : factory.AlreadyHandMadeCatchAllConditions())
            handMade[kind].insert(ids.begin(), ids.end());
    }
    return {std::move(filters), std::move(handMade)};
}

/// The colours that a card may meet, found through its clubs instead of by testing every colour that names a club.
class ColorIndex {
public:
    // Stores positions rather than ids, so an index is valid only for the very filters it was
    // built from, with nothing added or erased since. A colour that requires clubs 10 and 20 is
    // entered under both.
    explicit ColorIndex(const Filters& filters) {
        for (std::size_t position = 0; position < filters.size(); ++position) {
            const auto& clubs = (filters.begin() + position)->second->RequiredClubs();
            if (clubs.empty())
                _open.push_back(position);
            for (const std::int64_t club : clubs)
                _byClub[club].push_back(position);
        }
    }

    /// Positions in the filters, in their order.
    std::vector<std::size_t> CandidatesFor(const PlayerExpanded& player) const {
        // Colours without a list of required clubs are candidates for every card. The result is
        // only a preselection, and the caller still tests each candidate in full.
        std::vector<std::size_t> found = _open;
        const auto add = [&](std::int64_t club) {
            if (const auto colours = _byClub.find(club); colours != _byClub.end())
                found.insert(found.end(), colours->second.begin(), colours->second.end());
        };
        add(player.ClubTeamId());
        for (const auto& spell : player.ClubHistory)
            add(spell->TeamId);
        // A card now at club 10 that also has 10 in its history finds the same colours twice.
        // Sorting brings the duplicates together, which `unique` needs, and also restores the
        // order of the filters.
        std::ranges::sort(found);
        found.erase(std::ranges::unique(found).begin(), found.end());
        return found;
    }

private:
    // Colours that the index cannot narrow down, either because they have no club condition or
    // because theirs accepts a range of ids.
    std::vector<std::size_t> _open;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> _byClub;
};

/// A card that cannot be tested counts towards no further colour, and does not hold up the others.
std::vector<std::int64_t> FilterTeamColorsByPlayer(const Filters& filters, const ColorIndex& index,
                                                   const PlayerExpanded& player, const ConditionContext& context) {
    // Declared outside the `try`, so the colours found before a failure are still returned.
    std::vector<std::int64_t> ids;
    try {
        for (const std::size_t position : index.CandidatesFor(player)) {
            const auto& [id, filter] = *(filters.begin() + position);
            if (filter->CheckIfPlayerFulfilsTheCondition(player, context))
                ids.push_back(id);
        }
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError("The team colors of " + player.ServerPlayerId() + " failed: " + error.what());
    }
    return ids;
}

/// The clubs or nations with enough starters and no colour of their own: the commonest first, then the highest id.
OrderedMap<std::int64_t, std::int64_t> AssignCatchAll(TeamColorCatchAllConditions kind, const PlayerList& starters,
                                                      const std::set<std::int64_t>& handMade) {
    std::map<std::int64_t, int> counts;
    for (const auto& starter : starters)
        ++counts[TeamColorBoostHandler::CatchAllIdOf(kind, *starter)];

    // Pairs of count and id in descending order. If the minimum were 3, clubs 5 and 9 with three
    // starters each and club 7 with four would rank as 7, 9, 5.
    std::set<std::pair<int, std::int64_t>, std::greater<>> ranking;
    for (const auto& [id, count] : counts) {
        if (count >= TeamColorConstants::ApplicableMinimumPlayer && !handMade.contains(id))
            ranking.emplace(count, id);
    }
    OrderedMap<std::int64_t, std::int64_t> assignment;
    for (const auto& [count, id] : ranking)
        assignment[id] = TeamColorBoostHandler::CatchAllColorOf(kind);
    return assignment;
}

} // namespace

Task<HandMadeCatchAllConditions> TeamColorBoosting::Initialize(Ref<TeamColorTable> allTeamColorBoosts,
                                                               PlayerOvrCalculator::CraftRewards playerCraftReward) {
    // The flag is set before the first suspension, so a second call that comes while the parse is
    // still running is turned away too. That call gets an empty map, without even the two kinds.
    if (std::exchange(_initialized, true)) {
        Loggers::DefaultLogger.LogWarning(InitializedTwice);
        co_return {};
    }
    // Belongs to this parse alone. `UnInitialize` cancels it, and the next `Initialize` renews it.
    const CancellationToken token = _parsing.Renew();
    auto [filters, handMade] = co_await RunOnWorker([allTeamColorBoosts, playerCraftReward] {
        return ParseAllTeamColors(allTeamColorBoosts ? *allTeamColorBoosts : TeamColorTable(), playerCraftReward);
    });
    // Must come before the members are written: a parse that ends after `UnInitialize` would
    // otherwise bring its old colours back and mark them as ready.
    token.ThrowIfCancellationRequested();
    // The filters are replaced as a whole and not changed in place, because a filtering on the
    // worker may still be reading the earlier ones.
    _parsed = RefOf(std::move(filters));
    // Set after `_parsed`, as it releases the filterings that wait for it.
    _parsingOfTeamColorsDone = true;
    co_return handMade;
}

void TeamColorBoosting::UnInitialize() {
    _parsing.Cancel();
    _parsed = MakeRef<Filters>();
    _initialized = _parsingOfTeamColorsDone = false;
}

Task<UnlockableTeamColors> TeamColorBoosting::FilterTeamColorsByPlayers(PlayerList players, Ref<TeamSquadData> squad,
                                                                        CancellationToken token,
                                                                        std::optional<DateTime> serverSyncDate,
                                                                        Ref<Remembered> remembered) const {
    // The token also ends this wait, which would otherwise last for as long as no parse succeeds.
    co_await WaitUntil([this] { return _parsingOfTeamColorsDone; }, token);

    // The worker gets its own squad and calculator. Of a card it reads nothing that is ever changed in place.
    using Filtering = Remembered::Filtering;
    // The members are read here, before the switch to the worker. `squad` is dereferenced for the
    // clone and must not be null.
    auto filter = [parsed = _parsed, players = std::move(players), squad = TeamsHandler::CloneTeamSquadData(*squad),
                   calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>(), token, serverSyncDate,
                   last = remembered ? remembered->_last : nullptr] {
        // A copy of the map that shares the filters, so dropping the inactive colours leaves the
        // parsed set whole for later dates.
        Filters active = *parsed;
        if (serverSyncDate)
            active.EraseIf([&](auto, const auto& color) { return !color->CheckIfTeamColorIsActive(*serverSyncDate); });

        auto now = MakeRef<Filtering>(Filtering{.Parsed = parsed, .Active = active.Keys(), .Rules = calculator});
        // Kept colours are reused only if the same filters, the same active ids and equal rating
        // rules applied. When a colour starts or ends between two filterings, the active ids
        // differ and every card is tested again.
        const bool isLastAlike =
            last && last->Parsed == parsed && last->Active == now->Active && last->Rules.RatesAlike(calculator);
        const auto keptFor = [&](const Remembered::Card& card) -> const Remembered::Card* {
            if (!isLastAlike)
                return nullptr;
            const auto kept = last->Cards.find(card.Held.Get());
            return kept != last->Cards.end() && kept->second.RatedAt == card.RatedAt ? &kept->second : nullptr;
        };
        const ColorIndex index(active);
        UnlockableTeamColors unlockable;
        for (const auto& player : players) {
            if (token.IsCancellationRequested())
                break;
            // The rated position is part of the comparison because an overall rating condition
            // depends on it: moving a starter elsewhere can change his colours although the card
            // is the same object.
            Remembered::Card card{.Held = player, .RatedAt = RatedPositionOf(*player, *squad)};
            if (const Remembered::Card* kept = keptFor(card)) {
                card.Colors = kept->Colors;
            } else {
                card.Colors = FilterTeamColorsByPlayer(active, index, *player, {*squad, calculator});
                ++now->Tested;
            }
            // Copies the colours before the card is moved into the memory below, so the order of
            // these two statements matters.
            unlockable[player->ServerPlayerId()] = card.Colors;
            now->Cards.insert_or_assign(player.Get(), std::move(card));
        }
        return std::pair(std::move(unlockable), Ref<const Filtering>(std::move(now)));
    };
    auto [unlockable, filtering] = co_await RunOnWorker(std::move(filter));
    // A cancelled filtering stops with some cards missing. Throwing here keeps that partial result
    // from the caller and from `remembered`, which still holds the filtering before it.
    token.ThrowIfCancellationRequested();
    if (remembered)
        remembered->_last = std::move(filtering);
    co_return unlockable;
}

std::vector<TeamColorCategoryEnum>
TeamColorBoosting::GetActiveTeamColorCategoriesIds(const Server::StaticTEAMCOLORBOOST_CATEGORY& switches) {
    std::vector<TeamColorCategoryEnum> categories;
    // A category that the server does not send counts as switched off, like one with every type
    // off.
    if (const auto& types = switches.Affiliation; types && (types->Club || types->Nation || types->Special))
        categories.push_back(TeamColorCategoryEnum::Affiliation);
    if (switches.Enhance && switches.Enhance->Grade)
        categories.push_back(TeamColorCategoryEnum::Enhance);
    if (const auto& types = switches.Feature; types && (types->Normal || types->Relation))
        categories.push_back(TeamColorCategoryEnum::Feature);
    return categories;
}

void TeamColorBoostingCalculator::Initialize(Ref<TeamColorTable> allTeamColorBoosts) {
    if (_allTeamColorBoosts)
        Loggers::DefaultLogger.LogWarning(InitializedTwice);
    else
        _allTeamColorBoosts = std::move(allTeamColorBoosts);
}

// Needs `Initialize` first, as the table is dereferenced. `catchAll` is written only after the
// squad has been checked, so an unregistered card leaves it as it was, while a failure in the
// simulation itself leaves it already rewritten.
Ref<SimulatedTeamColorBoostData> TeamColorBoostingCalculator::SimulateTeamColorBoosting(
    CatchAllAssignment& catchAll, const UnlockableTeamColors& unlockable, const HandMadeCatchAllConditions& handMade,
    const Ref<TeamSquadData>& squad, const PlayerList& players, const Ref<Server::Tactic>& overrideTactic) const {
    const std::vector<std::string> startingIds = PlayersHandler::GetStartingPlayerIds(*squad);
    PlayerList listedStarters;
    PlayerList best11;
    for (const std::string& playerId : squad->PlayerIds()) {
        const auto player = FindPlayer(players, playerId);
        if (!player || !player->IsRegistered())
            throw KeyNotFoundError("The squad lists the card " + playerId + ", which is not registered.");
        if (std::ranges::count(startingIds, playerId) != 0)
            listedStarters.push_back(player);
        if (PlayerPositionHandler::GetPlayerPosition(*player, *squad) < PlayerPosition::SUB)
            best11.push_back(player);
    }

    catchAll = CreateEmptyCatchAllDictionary();
    // A kind that `handMade` lacks keeps its empty assignment, so no club or nation earns a
    // catch-all colour of that kind.
    for (auto& [kind, assignment] : catchAll) {
        if (const auto* ids = Core::TryGetValueAndLog(handMade, kind))
            assignment = AssignCatchAll(kind, listedStarters, *ids);
    }

    // Made from the same list that is simulated, because the simulation needs a position for every
    // player it is given.
    const auto positions = PlayerPositionHandler::GetPlayersPositionsInSquad(best11, squad, overrideTactic);
    return TeamColorBoostHandler::SimulateTeamColorBoost(best11, squad, positions, unlockable, *_allTeamColorBoosts,
                                                         *_playerOvrCalculator, catchAll);
}

Ref<SimulatedTeamColorBoostData> TeamColorBoostingCalculator::TrySimulateTeamColorBoosting(
    CatchAllAssignment& catchAll, const UnlockableTeamColors& unlockable, const HandMadeCatchAllConditions& handMade,
    const Ref<TeamSquadData>& squad, const PlayerList& players, const Ref<Server::Tactic>& overrideTactic) const {
    return TeamColorBoostHandler::TrySimulate(
        [&] { return SimulateTeamColorBoosting(catchAll, unlockable, handMade, squad, players, overrideTactic); });
}

CatchAllAssignment TeamColorBoostingCalculator::CreateEmptyCatchAllDictionary() {
    return {{TeamColorCatchAllConditions::ClubId, {}}, {TeamColorCatchAllConditions::NationId, {}}};
}

} // namespace VEXO::Game
