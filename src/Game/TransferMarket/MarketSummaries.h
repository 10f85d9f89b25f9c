#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/TransferOrderRecords.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Game {

/// Price summaries as they reach the market's state; each part may be missing.
struct TradeBasePriceSummaryData {
    Ref<Server::BasePriceSummary> SelectedPlayerBasePriceSummary;
    std::optional<std::vector<Ref<Server::OrderSummary>>> SelectedPlayerOrderSummaries;
    std::optional<std::vector<Ref<Server::BasePriceSummary>>> BulkPlayersPriceSummaries;
    std::optional<std::vector<Ref<Server::OrderSummary>>> BulkPlayersOrderSummaries;
};

/// The order books of the players, by spid and then by grade.
using OrderSummaryMap = OrderedMap<std::int64_t, OrderedMap<std::int64_t, Ref<Server::OrderSummary>>>;

struct TradeSearchPopularPlayerExpanded {
    Ref<PlayerExpanded> Player;
    BigInteger Price;
    std::int64_t Count = 0;
};

struct TradeWeekPopularPlayerExpanded {
    enum class PopularityType { Rate, Price };

    Ref<PlayerExpanded> Player;
    BigInteger Price;
    PopularityType Type = PopularityType::Rate;
    Ref<Server::TradeWeekPopularPlayer_WeekDiff> WeekDiff;
};

struct TradeTopOrderPopularPlayerExpanded {
    Ref<PlayerExpanded> Player;
    BigInteger Price;
    DateTime Date;
};

/// The popular players as cards, built once.
struct TradePopularPlayersExpanded {
    std::vector<TradeSearchPopularPlayerExpanded> SearchPopularPlayers;
    std::vector<TradeWeekPopularPlayerExpanded> WeekPopularPlayers;
    std::vector<TradeTopOrderPopularPlayerExpanded> TopOrderPopularPlayers;
};

} // namespace VEXO::Game
