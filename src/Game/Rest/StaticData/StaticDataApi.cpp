/*
 * Asks the server for static tables in the current language, either the fixed bulk list or the
 * item rows for given codes. Both calls put the language code in the path and the list of what is
 * wanted in a POST body, so one request covers many tables or rows. Neither hands rows back to the
 * caller: the returned task only tells that the call is done.
 */
#include "Game/Rest/StaticData/StaticDataApi.h"

#include "Engine/Json/Record.h"
#include "Game/Localization/Localization.h"

namespace VEXO::Game {

namespace {

// The bulk request sends these paths as data in its body and does not call them one by one. A
// table added here joins the same reply, and one taken out is no longer asked for by the bulk
// fetch.
constexpr const char* BulkUrls[] = {
    "/static/FEATURESET",
    "/static/ACCOUNTEXPFORCLIENT",
    "/static/PLAYERCRAFTREWARD",
    "/static/PLAYERCRAFTBASICFORCLIENT",
    "/static/CONSTANTS/GLOBAL",
    "/static/FOOTBALL_GROUP_CREST/crest",
    "/static/FOOTBALL_GROUP_JERSEY/jersey",
    "/static/INSTANT_ITEM_ICON",
    "/static/BOOST",
    "/static/PLAYEREXP_ADAPTATIONEXP",
    "/static/TEAMMANAGEMENT",
    "/static/STADIUM_BASIC/stadiums",
    "/static/FAN_STATIC_VALUES",
    "/static/FAN_SATISFACTION_LV",
    "/static/MAX_TRADELIST",
    "/static/PLAYERTRAIT/traits",
    "/static/CONFIG_CLASS_CONFIG",
    "/static/CONFIG_CLASS_ACTIONSHOT_PLAYERS",
    "/static/PLAYER_ACTIONSHOT_VERSION",
    "/static/GROUPRANKTABLE_CONFIG",
    "/static/GROUPRANKTABLE2VS2_CONFIG",
    "/static/GROUPRANKTABLEMANAGEMODE_CONFIG",
    "/static/GROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE",
    "/static/GROUPRANKTABLE_DIVISION_CONCLUSION_REWARD",
    "/static/GROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD",
    "/static/GROUPRANKTABLEMANAGEMODE_DIVISION_CONCLUSION_REWARD",
    "/static/GROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD",
    "/static/GROUPRANKTABLEMANAGEMODE_SEASON_REWARD_DIVISION",
    "/static/GROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK",
    "/static/CLUBRANKTABLE_CONFIG",
    "/static/CLUBRANKTABLE_DIVISION_LEAGUE",
    "/static/CLUBRANKTABLE_DIVISION_CONCLUSION_REWARD",
    "/static/TEAMCOLORBOOSTS",
    "/static/TEAMCOLORBOOST_CATEGORY",
    "/static/TEAMCOLORBOOST_MISSIONS",
    "/static/TEAMCOLORBOOST_COMPARE",
    "/static/PLAYERCRAFTSTATICVALUES",
    "/static/BOOST_EFFECTS",
    "/static/VIP_BENEFITS",
    "/static/VIP_SETTINGS",
    "/static/PLAYER_CRAFT_ICON",
    "/static/PLAYER_GROWTH",
    "/static/TRAININGCOACH_LIST",
    "/static/TRAININGCOACH_TRAITS",
    "/static/RECYCLE_CONFIG",
    "/static/CLUBHOUSE_INFO",
    "/static/UNIT_CONVERSION",
    "/static/UGC",
    "/static/BOUND_PLAYER_INFO",
    "/static/CONTENTS_PROB_LINK",
    "/static/TRADE_CONFIG",
    "/static/AGENT_EFFECT_PRESET",
    "/static/M_OWNERCREATIONTEAMSELECT",
    "/static/M_TEAMOVR_TACTIC",
    "/static/M_FEGUIDE",
    "/static/M_PLAYER_ATTRIBUTE_MAPPING",
    "/static/MOBILEMANAGERMODE",
    "/static/MULTI_ITEM_USE_BLACK_LIST",
};

// Body of the bulk request, a single list under the JSON key "urls". The item request below uses
// "keys" instead, so the two bodies are not interchangeable.
struct StaticDataBulkRequest {
    std::vector<std::string> Urls;
    static const Schema& Keys();
};
VEXO_RECORD(StaticDataBulkRequest, Key("urls", &StaticDataBulkRequest::Urls))

const std::string& Culture() {
    // The locale is looked up on each call, so a fetch made after a change of language asks for
    // the new one.
    return Core::ServiceLocator::Get<Localization>().GetCurrentLocale().CustomFormatterCode;
}

} // namespace

ApiTask<> StaticDataApi::FetchStaticDataBulk(CancellationToken token, std::optional<ReadAhead> ahead) {
    // The whole array is copied into the body, so its length never has to be stated elsewhere.
    const StaticDataBulkRequest body{{std::begin(BulkUrls), std::end(BulkUrls)}};
    Core::Rest::RestRequest request =
        Provider().SendPostAsync(Path("/static/bulk/lang/{}", Culture()), body).WithCancellation(token).AsLookup();
    // The hold has to be placed on the request before GetResult turns it into the task that the
    // caller awaits. Without a read ahead the request goes on unheld.
    if (ahead)
        HoldAhead(request, *ahead);
    return GetResult(request);
}

// An empty list would still be posted and repeated codes would travel repeatedly, so callers
// filter first.
ApiTask<> StaticDataApi::FetchStaticItems(std::vector<std::string> itemCodes, CancellationToken token) {
    return GetResult(Provider()
                         .SendPostAsync(Path("/static/ITEMS/multi/lang/{}", Culture()), {{"keys", itemCodes}})
                         .WithCancellation(token)
                         .AsLookup()
                         .Aside());
}

} // namespace VEXO::Game
