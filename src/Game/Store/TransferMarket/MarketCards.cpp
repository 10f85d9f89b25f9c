/*
 * Builds market cards for players the user does not own, either from (spid, grade) pairs or from
 * database rows already read. Both ways look up the grade's craft reward, make a dummy server
 * player with it, expand the dummies into cards and then write base prices into the cards' server
 * records. They differ in strictness: the pair version leaves out what it cannot build, while the
 * row version throws. Prices come last in both, and a failed price request still yields the cards.
 */
#include "Game/Store/TransferMarket/MarketCards.h"

#include "Engine/Base/Errors.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <unordered_map>

namespace VEXO::Game {

Task<MarketCardMap> CreateExpandedDummyPlayersFromSpIds(std::vector<SpidGrade> pairs, bool getBasePrices) {
    MarketCardMap cards;
    if (pairs.empty())
        co_return cards;

    const Core::Inject<Core::Store::StoreRegistry> registry;
    const auto& rewards = registry->GetState<StaticDataState>().PlayerCraftReward;
    std::vector<SpidGrade> built;
    ServerPlayerList dummies;
    for (const auto& pair : pairs) {
        const auto [spid, grade] = pair;
        // Rewards are keyed by the grade as text, so grade 5 is looked up as "5". If the reward
        // table is not there, every pair is skipped.
        const auto reward = rewards ? rewards->ValueOr(std::to_string(grade)) : nullptr;
        // Only that card goes: ending the whole expansion would keep every other card of the list from the user.
        if (!reward) {
            Loggers::DefaultLogger.LogWarning("No craft reward for grade " + std::to_string(grade) + " of player " +
                                              std::to_string(spid) + "; the market leaves the card out.");
            continue;
        }
        built.push_back(pair);
        dummies.push_back(TransferMarketHandler::CreateDummyPlayerBySpId(spid, grade, *reward));
    }

    const PlayerExpansion expansion = co_await ExpandPlayers(dummies);
    for (const auto spid : expansion.MissingSpids)
        Loggers::DefaultLogger.LogWarning("Player " + std::to_string(spid) +
                                          " is missing from the database; the market leaves the card out.");
    // Keyed by what the card itself says, not by its position, because players missing from the
    // database shift the positions.
    for (const auto& card : expansion.Cards)
        cards.insert_or_assign({card->SpId(), card->Grade()}, card);

    if (!getBasePrices || cards.empty())
        co_return cards;
    // Two parallel lists taken from the finished cards, so no price is asked for a pair that was
    // left out. Cards (7, 1) and (7, 3) give spids {7, 7} and grades {1, 3}.
    std::vector<std::int64_t> spids;
    std::vector<std::int64_t> grades;
    for (const auto& [pair, card] : cards) {
        spids.push_back(pair.Spid);
        grades.push_back(pair.Grade);
    }
    const auto summaries = co_await Core::ServiceLocator::Get<TransferApi>().GetBasePriceSummaries(spids, grades, true);
    if (!summaries) {
        Loggers::DefaultLogger.LogError("Failed to get players base prices!");
        co_return cards;
    }
    // Matched by pair, so the order of the reply does not matter. A failed summary leaves the
    // card's price as it was, and one without a card is ignored.
    for (const auto& summary : *summaries)
        if (const auto* card = cards.TryGet({summary->Spid, summary->Grade}); card && !summary->IsFailed)
            (*card)->ServerPlayer->BasePrice = summary->Price;
    co_return cards;
}

Task<PlayerList> DatabasePlayerToExpandedPlayer(DatabasePlayerList rows, std::vector<std::int64_t> grades) {
    // Checked before the empty case, so no rows with one grade is an error too. The loop below
    // relies on equal lengths when it indexes both lists.
    if (rows.size() != grades.size())
        throw ArgumentError("Each row wants a grade of its own.");
    if (rows.empty())
        co_return PlayerList{};
    const Core::Inject<Core::Store::StoreRegistry> registry;
    const auto& rewards = registry->GetState<StaticDataState>().PlayerCraftReward;
    // Copied out now because the rows are moved into the expansion, while the price request after
    // it still needs the ids.
    std::vector<std::int64_t> spids;
    for (const auto& row : rows)
        spids.push_back(row->SpId);
    ServerPlayerList dummies;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::int64_t grade = grades[index];
        const auto reward = rewards ? rewards->ValueOr(std::to_string(grade)) : nullptr;
        // One grade without a reward fails the whole call, before anything has been awaited.
        if (!reward)
            throw InvalidOperationError("No craft reward for grade " + std::to_string(grade));
        dummies.push_back(TransferMarketHandler::CreateDummyPlayerBySpId(spids[index], grade, *reward));
    }

    // Expanded before the prices are asked for: a logout while they are on their way empties the stores that the
    // expansion reads. The cards keep their server records, which take the prices as they come.
    PlayerExpansion expansion = co_await ExpandPlayersWithRows(std::move(dummies), std::move(rows));
    const auto summaries = co_await Core::ServiceLocator::Get<TransferApi>().GetBasePriceSummaries(spids, grades, true);
    // Failed summaries are not entered, so their cards keep the price they had. If a pair is
    // answered twice, try_emplace keeps the first answer.
    std::unordered_map<SpidGrade, std::optional<std::string>> prices;
    for (const auto& summary : summaries.value_or(std::vector<Ref<Server::BasePriceSummary>>{}))
        if (!summary->IsFailed)
            prices.try_emplace({summary->Spid, summary->Grade}, summary->Price);
    for (const auto& card : expansion.Cards) {
        if (const auto price = prices.find({card->SpId(), card->Grade()}); price != prices.end())
            card->ServerPlayer->BasePrice = price->second;
    }
    // The move is spelled out because a member of a local object is otherwise copied on return.
    co_return std::move(expansion.Cards);
}

Task<Ref<PlayerExpanded>> DatabasePlayerToExpandedPlayer(Ref<SQLite::PlayerLp> row, std::int64_t grade) {
    const PlayerList cards =
        co_await DatabasePlayerToExpandedPlayer(DatabasePlayerList{std::move(row)}, std::vector<std::int64_t>{grade});
    // If the expansion yielded no card for the row, at() throws instead of reading past the end.
    co_return cards.at(0);
}

} // namespace VEXO::Game
