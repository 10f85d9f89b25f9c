/*
 * Ties the market, recycling, VIP and display settings to their JSON keys, and works out which
 * recycling tier a number of players reaches. The records only pair keys with members. ResultTier
 * is the one piece of logic, and it reads three thresholds of the StaticRECYCLE_CONFIG it is
 * called on, so that row has to be filled in first.
 */
#include "Server/Static/TradeRows.h"

#include "Engine/Json/Record.h"

namespace VEXO::Server {

// The key spellings are not uniform, "min_price" beside "minimum_price_favorite", so take them
// from the data and not from a pattern. The first four keys hold maps from text to integer, while
// "price_class_alias" holds a list of records.
VEXO_RECORD(StaticTRADE_CONFIG, Key("min_price", &StaticTRADE_CONFIG::MinPrice),
            Key("minimum_price_favorite", &StaticTRADE_CONFIG::MinimumPriceFavorite),
            Key("price_change_order_count", &StaticTRADE_CONFIG::PriceChangeOrderCount),
            Key("price_change_time_randomize", &StaticTRADE_CONFIG::PriceChangeTimeRandomize),
            Key("price_class_alias", &StaticTRADE_CONFIG::PriceClassAlias))

VEXO_RECORD(StaticMAX_TRADELIST, Key("max_tradelist", &StaticMAX_TRADELIST::MaxTradelist))

VEXO_RECORD(StaticRECYCLE_CONFIG,
            Key("trade_result_3_require_player", &StaticRECYCLE_CONFIG::TradeResult3RequirePlayer),
            Key("trade_input_total_value_max", &StaticRECYCLE_CONFIG::TradeInputTotalValueMax),
            Key("result_color_silver", &StaticRECYCLE_CONFIG::ResultColorSilver),
            Key("trade_result_2_require_player", &StaticRECYCLE_CONFIG::TradeResult2RequirePlayer),
            Key("trade_input_player_num", &StaticRECYCLE_CONFIG::TradeInputPlayerNum),
            Key("global_rule_exchange_rate_min", &StaticRECYCLE_CONFIG::GlobalRuleExchangeRateMin),
            Key("igr_result_bonus_reward", &StaticRECYCLE_CONFIG::IgrResultBonusReward),
            Key("vip_result_bonus_reward", &StaticRECYCLE_CONFIG::VipResultBonusReward),
            Key("result_color_purple", &StaticRECYCLE_CONFIG::ResultColorPurple),
            Key("trade_result_value_min", &StaticRECYCLE_CONFIG::TradeResultValueMin),
            Key("global_rule_exchange_rate_max", &StaticRECYCLE_CONFIG::GlobalRuleExchangeRateMax),
            Key("trade_input_player_value_min", &StaticRECYCLE_CONFIG::TradeInputPlayerValueMin),
            Key("igr_result_bonus_rate", &StaticRECYCLE_CONFIG::IgrResultBonusRate),
            Key("trade_result_value_max", &StaticRECYCLE_CONFIG::TradeResultValueMax),
            Key("result_color_gold", &StaticRECYCLE_CONFIG::ResultColorGold),
            Key("allow_result_class_list", &StaticRECYCLE_CONFIG::AllowResultClassList),
            Key("alert_min", &StaticRECYCLE_CONFIG::AlertMin),
            Key("vip_result_bonus_rate", &StaticRECYCLE_CONFIG::VipResultBonusRate))

int StaticRECYCLE_CONFIG::ResultTier(std::int64_t playerCount) const {
    // The highest threshold is tested first, because a count that reaches tier 3 normally passes
    // the lower tests too. With thresholds of 3, 5 and 10 players, 12 gives 3; testing the lowest
    // first would give 1. On a default-constructed config all three thresholds are 0, so a count
    // of 0 already returns 3.
    if (playerCount >= TradeResult3RequirePlayer)
        return 3;
    // Reached only below the tier 3 threshold. In the same example 5 to 9 players give 2, since
    // the bounds are inclusive.
    if (playerCount >= TradeResult2RequirePlayer)
        return 2;
    // The minimum input separates tier 1 from no result: 3 or 4 players give 1, and 2 give 0.
    return playerCount >= TradeInputPlayerNum ? 1 : 0;
}

// "popupicon" and "mobile" are optional, so a row without them can be told from one that says 0 or
// false; "vip" and "pc" are plain flags that start as false. The settings below wrap each value,
// as in {"expiration_noti": {"value": 30}}, and "conversion_num_min" wraps a text, not a number.
VEXO_RECORD(StaticVIP_BENEFITS, Key("gradeid", &StaticVIP_BENEFITS::Gradeid),
            Key("popupicon", &StaticVIP_BENEFITS::Popupicon), Key("vip", &StaticVIP_BENEFITS::Vip),
            Key("pc", &StaticVIP_BENEFITS::Pc), Key("mobile", &StaticVIP_BENEFITS::Mobile),
            Key("grade", &StaticVIP_BENEFITS::Grade), Key("gradestring", &StaticVIP_BENEFITS::Gradestring),
            Key("benefits", &StaticVIP_BENEFITS::Benefits))

VEXO_RECORD(StaticVIP_SETTINGS, Key("expiration_noti", &StaticVIP_SETTINGS::ExpirationNoti),
            Key("duration_time_limit", &StaticVIP_SETTINGS::DurationTimeLimit),
            Key("duration_time_limit_m", &StaticVIP_SETTINGS::DurationTimeLimitM))

VEXO_RECORD(StaticUNIT_CONVERSION, Key("type", &StaticUNIT_CONVERSION::Type), Key("unit", &StaticUNIT_CONVERSION::Unit),
            Key("conversion_num_min", &StaticUNIT_CONVERSION::ConversionNumMin))

VEXO_RECORD(StaticBOUND_PLAYER_INFO, Key("setting", &StaticBOUND_PLAYER_INFO::Setting))

VEXO_RECORD(StaticAGENT_EFFECT_PRESET, Key("id", &StaticAGENT_EFFECT_PRESET::Id),
            Key("name", &StaticAGENT_EFFECT_PRESET::Name), Key("resource", &StaticAGENT_EFFECT_PRESET::Resource))

} // namespace VEXO::Server
