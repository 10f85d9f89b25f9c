#pragma once

#include "Game/TransferMarket/MarketSummaries.h"
#include "Server/TransferPriceRecords.h"

#include <functional>
#include <utility>

namespace VEXO::Game {

/// Ranks the community's popular players and turns the ranked entries into cards. Every ranking is a stable sort, so
/// entries that compare equal keep the server's order.
class PopularPlayersHandler {
public:
    static constexpr std::size_t SearchPlayersShown = 10;
    static constexpr std::size_t WeekPlayersShown = 5;
    static constexpr std::size_t TopOrderPlayersShown = 10;

    using CardKey = std::pair<std::int64_t, std::int64_t>;
    /// The card built for a player at a grade; null when none could be built.
    using CardLookup = std::function<Ref<PlayerExpanded>(std::int64_t spid, std::int64_t grade)>;

    /// The most searched players of all positions: most searches first, then the lower spid.
    static std::vector<Ref<Server::TradeSearchPopularPlayer>> RankSearch(const Server::TradePopularPlayers& record);
    static std::vector<Ref<Server::TradeWeekPopularPlayer>> RankWeekPrice(const Server::TradePopularPlayers& record);
    static std::vector<Ref<Server::TradeWeekPopularPlayer>> RankWeekRate(const Server::TradePopularPlayers& record);
    static std::vector<Ref<Server::TradeTopOrderPopularPlayer>> RankTopOrder(const Server::TradePopularPlayers& record);

    /// The cards to build, each once, in the order of the rankings. Searched and weekly players are shown at grade 1,
    /// a trade at its own grade. Throws when the record lacks one of its lists.
    static std::vector<CardKey> PreprocessPopularityData(const Server::TradePopularPlayers& record);
    /// The three lists of the popularity tab; an entry whose card could not be built is left out.
    static TradePopularPlayersExpanded CreatePopularPlayersExpandedStructure(const CardLookup& cards,
                                                                             const Server::TradePopularPlayers& record);
};

} // namespace VEXO::Game
