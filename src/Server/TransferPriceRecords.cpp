/*
 * Maps base prices, price histories, popular player lists and favourites to JSON keys. The popular
 * player record is the top of a small tree: its search part splits by position, its week part by
 * price and rate, and top orders and the banner sit beside them. The daily price info record is
 * also embedded in the market request for yesterday's prices, so its "curr" key is used in both
 * directions.
 */
#include "Server/TransferPriceRecords.h"

namespace VEXO::Server {

// This summary carries a price together with its lower and upper limits, while the daily price
// below has just a spid and a price, so a grade can't be read back from it. The position keys
// "GK", "DF", "MF" and "FW" are upper case, unlike the other keys here, and their members are Gk,
// Df, Mf and Fw.
VEXO_RECORD(BasePriceSummary, Key("spid", &BasePriceSummary::Spid), Key("grade", &BasePriceSummary::Grade),
            Key("price", &BasePriceSummary::Price), Key("lower_limit", &BasePriceSummary::LowerLimit),
            Key("upper_limit", &BasePriceSummary::UpperLimit),
            Key("prev_contracts_count", &BasePriceSummary::PrevContractsCount))

VEXO_RECORD(PlayerBasePrice, Key("spid", &PlayerBasePrice::Spid), Key("grade", &PlayerBasePrice::Grade),
            Key("price", &PlayerBasePrice::Price), Key("order", &PlayerBasePrice::Order))

VEXO_RECORD(DailyBasePrice, Key("spid", &DailyBasePrice::Spid), Key("price", &DailyBasePrice::Price))

VEXO_RECORD(DailyBasePriceInfo, Key("curr", &DailyBasePriceInfo::Curr))

VEXO_RECORD(TradeBasePriceHistories, Key("spid", &TradeBasePriceHistories::Spid),
            Key("grade", &TradeBasePriceHistories::Grade), Key("price", &TradeBasePriceHistories::Price),
            Key("history", &TradeBasePriceHistories::History))

VEXO_RECORD(TradeSearchPopularPlayer, Key("spid", &TradeSearchPopularPlayer::Spid),
            Key("count", &TradeSearchPopularPlayer::Count), Key("price", &TradeSearchPopularPlayer::Price))

VEXO_RECORD(TradePopularPlayers_Search, Key("GK", &TradePopularPlayers_Search::Gk),
            Key("DF", &TradePopularPlayers_Search::Df), Key("MF", &TradePopularPlayers_Search::Mf),
            Key("FW", &TradePopularPlayers_Search::Fw))

VEXO_RECORD(TradeWeekPopularPlayer_WeekDiff, Key("price", &TradeWeekPopularPlayer_WeekDiff::Price),
            Key("rate", &TradeWeekPopularPlayer_WeekDiff::Rate))

VEXO_RECORD(TradeWeekPopularPlayer, Key("spid", &TradeWeekPopularPlayer::Spid),
            Key("price", &TradeWeekPopularPlayer::Price), Key("week_diff", &TradeWeekPopularPlayer::WeekDiff))

VEXO_RECORD(TradePopularPlayers_Week, Key("price", &TradePopularPlayers_Week::Price),
            Key("rate", &TradePopularPlayers_Week::Rate))

VEXO_RECORD(TradeTopOrderPopularPlayer, Key("spid", &TradeTopOrderPopularPlayer::Spid),
            Key("grade", &TradeTopOrderPopularPlayer::Grade), Key("price", &TradeTopOrderPopularPlayer::Price),
            Key("date", &TradeTopOrderPopularPlayer::Date))

VEXO_RECORD(TradePopularPlayers, Key("search", &TradePopularPlayers::Search), Key("week", &TradePopularPlayers::Week),
            Key("top_order", &TradePopularPlayers::TopOrder), Key("trade_banner", &TradePopularPlayers::TradeBanner))

VEXO_RECORD(TradeFavoritePlayers, Key("_id", &TradeFavoritePlayers::Id), Key("spids", &TradeFavoritePlayers::Spids))

} // namespace VEXO::Server
