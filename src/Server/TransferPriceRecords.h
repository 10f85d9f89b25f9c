#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

/// A card's base price, and the range that an order may use. All three are decimal digits.
struct BasePriceSummary {
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    std::optional<std::string> Price;
    std::optional<std::string> LowerLimit;
    std::optional<std::string> UpperLimit;
    std::int64_t PrevContractsCount = 0;
    /// Never on the wire: the price could not be fetched. Such a price must not be stored or offered.
    bool IsFailed = false;
    static const Schema& Keys();
};

/// A card's base price as a search finds it.
struct PlayerBasePrice {
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    BigInteger Price;
    /// The card can be ordered now.
    bool Order = false;
    /// Never on the wire: the price could not be fetched. Such a price must not be stored or offered.
    bool IsFailed = false;
    static const Schema& Keys();
};

/// Yesterday's base price of a player.
struct DailyBasePrice {
    std::int64_t Spid = 0;
    std::int64_t Price = 0;
    static const Schema& Keys();
};

/// Names today's set of daily prices.
struct DailyBasePriceInfo {
    std::string Curr;
    static const Schema& Keys();
};

struct TradeBasePriceHistories {
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    BigInteger Price;
    /// Oldest first.
    std::vector<BigInteger> History;
    static const Schema& Keys();
};

struct TradeSearchPopularPlayer {
    std::int64_t Spid = 0;
    std::int64_t Count = 0;
    BigInteger Price;
    static const Schema& Keys();
};

/// The most searched players.
struct TradePopularPlayers_Search {
    std::vector<Ref<TradeSearchPopularPlayer>> Gk;
    std::vector<Ref<TradeSearchPopularPlayer>> Df;
    std::vector<Ref<TradeSearchPopularPlayer>> Mf;
    std::vector<Ref<TradeSearchPopularPlayer>> Fw;
    static const Schema& Keys();
};

struct TradeWeekPopularPlayer_WeekDiff {
    BigInteger Price;
    double Rate = 0;
    static const Schema& Keys();
};

struct TradeWeekPopularPlayer {
    std::int64_t Spid = 0;
    BigInteger Price;
    Ref<TradeWeekPopularPlayer_WeekDiff> WeekDiff;
    static const Schema& Keys();
};

/// The week's biggest movers, by amount and by rate.
struct TradePopularPlayers_Week {
    std::vector<Ref<TradeWeekPopularPlayer>> Price;
    std::vector<Ref<TradeWeekPopularPlayer>> Rate;
    static const Schema& Keys();
};

/// One of the most expensive deals.
struct TradeTopOrderPopularPlayer {
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    BigInteger Price;
    DateTime Date;
    static const Schema& Keys();
};

struct TradePopularPlayers {
    Ref<TradePopularPlayers_Search> Search;
    Ref<TradePopularPlayers_Week> Week;
    std::vector<Ref<TradeTopOrderPopularPlayer>> TopOrder;
    std::vector<Json> TradeBanner;
    static const Schema& Keys();
};

struct TradeFavoritePlayers {
    std::string Id;
    /// The favourite grades of each player.
    OrderedMap<std::int64_t, std::vector<std::int64_t>> Spids;
    static const Schema& Keys();
};

} // namespace VEXO::Server
