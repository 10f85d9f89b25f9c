#pragma once

#include "Server/Static/StaticValues.h"

namespace VEXO::Server {

struct StaticTRADE_CONFIG {
    OrderedMap<std::string, std::int64_t> MinPrice;
    OrderedMap<std::string, std::int64_t> MinimumPriceFavorite;
    OrderedMap<std::string, std::int64_t> PriceChangeOrderCount;
    OrderedMap<std::string, std::int64_t> PriceChangeTimeRandomize;
    std::vector<Ref<Server::PriceClassAlias>> PriceClassAlias;
    static const Schema& Keys();
};

struct StaticMAX_TRADELIST {
    Ref<StaticValue<std::int64_t>> MaxTradelist;
    static const Schema& Keys();
};

/// The rules of trading players in for a reward.
struct StaticRECYCLE_CONFIG {
    std::int64_t TradeResult3RequirePlayer = 0;
    std::int64_t TradeInputTotalValueMax = 0;
    std::int64_t ResultColorSilver = 0;
    std::int64_t TradeResult2RequirePlayer = 0;
    std::int64_t TradeInputPlayerNum = 0;
    double GlobalRuleExchangeRateMin = 0;
    bool IgrResultBonusReward = false;
    bool VipResultBonusReward = false;
    std::int64_t ResultColorPurple = 0;
    std::int64_t TradeResultValueMin = 0;
    double GlobalRuleExchangeRateMax = 0;
    std::int64_t TradeInputPlayerValueMin = 0;
    double IgrResultBonusRate = 0;
    std::int64_t TradeResultValueMax = 0;
    std::int64_t ResultColorGold = 0;
    std::vector<std::int64_t> AllowResultClassList;
    std::int64_t AlertMin = 0;
    double VipResultBonusRate = 0;

    /// The tier, from 0 (too few) to 3, that this many material players reach.
    int ResultTier(std::int64_t playerCount) const;

    static const Schema& Keys();
};

/// A VIP grade. `Pc` marks the row of the internet-cafe benefit, `Mobile` the mobile grades.
struct StaticVIP_BENEFITS {
    std::int64_t Gradeid = 0;
    std::optional<std::int64_t> Popupicon;
    bool Vip = false;
    bool Pc = false;
    std::optional<bool> Mobile;
    std::int64_t Grade = 0;
    std::string Gradestring;
    OrderedMap<std::string, double> Benefits;
    static const Schema& Keys();
};

struct StaticVIP_SETTINGS {
    /// How many minutes before an expiry the user is told.
    Ref<StaticValue<std::int64_t>> ExpirationNoti;
    Ref<StaticValue<std::int64_t>> DurationTimeLimit;
    Ref<StaticValue<std::int64_t>> DurationTimeLimitM;
    static const Schema& Keys();
};

struct StaticUNIT_CONVERSION {
    /// 1 groups digits by four, 2 by three.
    Ref<StaticValue<std::int64_t>> Type;
    Ref<StaticValue<std::int64_t>> Unit;
    Ref<StaticValue<std::string>> ConversionNumMin;
    static const Schema& Keys();
};

/// What untradable players may do. A switch that is missing is off.
struct StaticBOUND_PLAYER_INFO {
    OrderedMap<std::string, bool> Setting;
    static const Schema& Keys();
};

struct StaticAGENT_EFFECT_PRESET {
    std::int64_t Id = 0;
    std::string Name;
    std::string Resource;
    static const Schema& Keys();
};

} // namespace VEXO::Server
