/*
 * Builds the table that a ScriptedPlatform uses when it is given none: a successful answer with
 * invented values for each operation entered. Small helpers give the shape of records that come up
 * more than once, and Demo() enters these and the one-off answers by operation name. The logins
 * and the user info agree on the account 700001, so a sign-in and a later look at the user fit
 * together. Some entries also steer the platform itself: "SignOnHosts" decides which pages are
 * signed on, "ShowPromotionClick" whether a click follows, and "CanDeleteAccount" whether a
 * membership can be removed.
 */
#include "Sdk/Local/ScriptedAnswers.h"

// The answers with which the sample app starts: every operation that its menus call succeeds, with the members of its
// result set in the platform's order. Invented values only: nothing here is a real account, token, key or receipt.
namespace VEXO::Sdk {
namespace {

// One entry of a "billingTransactions" list. `receipt` is what tells entries apart: "0003" gives
// "stamp-0003", "local-receipt-0003" and "uuid-0003", so each entry needs one of its own. `state`
// and `type` are both plain numbers that the compiler cannot tell apart, and the state comes
// first: (35, 1) is the subscription in the restore below and (20, 0) its unfinished purchase.
Json Transaction(int state, int type, const char* productId, const char* receipt, int quantity = 1) {
    // Product and quantity appear twice, on the entry and in a list of one product, both from the
    // same arguments so that they agree. The "error" belongs to this entry and is separate from
    // the code of the whole answer.
    return {{"state", state},
            {"quantity", quantity},
            {"productId", productId},
            {"products", Json::Array{{{"productId", productId}, {"quantity", quantity}}}},
            {"stampId", std::string("stamp-") + receipt},
            {"stampToken", std::string("local-receipt-") + receipt},
            {"servicePayload", Json::Object{}},
            {"type", type},
            {"error", 0},
            {"stampUUID", std::string("uuid-") + receipt},
            {"appAccountToken", ""}};
}

// One messenger user, made wholly from `number`, so the same number gives the same user again.
// Ids, tokens and member keys differ from number to number but nicknames need not, so a list of
// these users cannot be keyed by nickname.
Json KakaoUser(int number) {
    // Text, because it is joined to the prefixes and not added to them: 7 gives "700007", but 12
    // gives "7000012", a digit longer.
    const std::string id = std::to_string(number);
    // Every fourth user has an empty nickname, and the other names repeat after six: 4, 8 and 12
    // have none, while 1, 7 and 13 are all "Friend 1". Code that shows the list therefore meets
    // both missing and duplicate names.
    return {{"qzsn", "70000" + id},
            {"guid", "70000" + id},
            {"nickname", number % 4 == 0 ? "" : "Friend " + std::to_string(number % 6)},
            {"playerId", "player-" + id},
            {"thumbnailImageUrl", ""},
            {"accessToken", "local-kakao-token-" + id},
            {"memberKey", "member-" + id},
            {"profileImageUrl", ""},
            {"isAllowedMessage", true},
            {"remainingInviteCount", 20},
            {"remainingGroupMessageCount", 10},
            {"metaList", Json::Array{}}};
}

// What a page answers when it closes. The name is not always the operation's without "Show":
// "ShowKalvorCustomerCenter" closes as "CustomerCenter".
Json Close(const char* screenName) {
    return {{"screenName", screenName}};
}

Json Success() {
    return {{"success", true}};
}

} // namespace

// Makes a new table at each call, so changing one platform's answers does not touch another's. A
// result set may be any JSON value: an object where a typed result is read from it, or a bare
// number, text or flag where Query hands it back as it is, as for "GetStoreType".
ScriptedAnswers ScriptedAnswers::Demo() {
    ScriptedAnswers answers;
    // Only the result set is named, which leaves the code at 0 and the error text empty, so what
    // is entered through here succeeds. Entering a name again replaces the earlier answer.
    const auto set = [&answers](const char* operation, Json result) {
        answers.Set(operation, {.result = std::move(result)});
    };

    // Accounts.
    const Json login{{"qzSN", 700001}, {"qzToken", "local-login-token-7f3a"}, {"loginResultType", 0}};
    // These operations answer with the same signed-in guest, as does "ShowAccountMenu" below.
    // `set` takes its result by value, so `login` is copied on each pass; moving it instead could
    // leave nothing for the later names.
    for (const char* operation :
         {"Login", "LoginByLastKalvorSN", "ResolveAlreadyLoginedUser", "ReactivateAccount", "RecoverUser"})
        set(operation, login);
    set("ShowAccountMenu", login);
    set("GetUserInfo", {{"qzSN", 700001},
                        {"qzToken", "local-login-token-7f3a"},
                        {"guid", "700001"},
                        {"qzaCode", "local-qza"},
                        {"qzsnUserInfo", {{"memType", 9999}, {"guid", "700001"}, {"name", "Guest 700001"}}}});
    set("GetKalvorSN", {{"kalvorSN", 500042}});
    set("GetKalvorSNByNaverChannel", {{"kalvorSN", 500043}});
    set("ShowAccountSettings", {{"isChanged", false}});
    set("PushInit", {{"token", "local-push-token-19c2"}});
    set("Initialize", Json::Object{});
    set("CheckMaintenance", Json::Object{});
    set("GetServiceId", "sample-service");
    set("GetAuthenticationEnvironment", 1);
    set("CanDeleteAccount", true);
    set("GetUUID", "local-device-7c1e0b");
    set("getMoxSampleUUID2", "local-device-2-41aa");
    set("getMoxSampleUserGlobalRegion", "KR");
    set("getMoxSampleGlobalSignUpUrl", "http://pages.sample.invalid/signup.html");
    // A current device, and an application built for it.
    set("SDK_INT", 34);
    set("getTargetSdkVersion", 34);
    set("GetIdentifierForVendor", {{"idfv", "local-vendor-0001"}});
    set("GetAdvertisingId", {{"adId", "local-ad-0001"}, {"isLimitAdTrackingEnabled", false}});
    set("ShowDataBackup", Json::Object{});
    set("ShowDataRestore", Json::Object{});
    // The backup code is the user's to read on screen; it is no secret of the platform's.
    set("GetGuestBackupCode", {{"backupCode", "48213907"}, {"expireTime", 1767225600000}});
    set("ValidateGuestBackupCode", Json::Object{});
    set("RestoreGuestData", {{"qzSN", 700001}, {"migrated", true}});
    set("ShowQuickLoginCode", Close("QuickLoginCode"));
    set("SetGameMetaInfo",
        {{"qzsn", "700001"}, {"guid", "700001"}, {"worldId", ""}, {"characterId", ""}, {"meta", nullptr}});
    set("GetGameMetaInfo",
        {{"qzsn", "700001"}, {"guid", "700001"}, {"worldId", ""}, {"characterId", ""}, {"meta", nullptr}});
    set("GetTrustedDeviceStatus", {{"isEnabled", false}, {"isTrusted", false}});
    set("ShowTrustedDeviceSettings", {{"isEnabled", false}});

    // Promotions, offers and cards.
    set("GetBanners", {{"banners", Json::Array{{{"bannerId", 1}, {"imageUrl", ""}, {"meta", "sample-banner"}}}}});
    set("GetPromotion", {{"placementId", "placement_1"}, {"hasPromotion", true}});
    set("ShowPromotion", {{"placementId", "placement_1"}, {"displayed", true}});
    set("ShowPromotionClick", {{"meta", "http://pages.sample.invalid/home.html"}});
    set("GetVisibleZorviPlacements", {{"placementIDs", Json::Array{}}});
    set("ShowZorvi", {{"closed", true}});
    set("ShowZorviWizard", {{"closed", true}});
    set("GetPLCCInfo", {{"settings", Json::Array{}}});
    set("ShowPLCC", Json::Object{});

    // The store.
    set("GetStoreType", "google");
    set("BillingRequestProducts", {{"products", Json::Array{{{"productId", "sample.gem.100"},
                                                             {"localizedPrice", "$0.99"},
                                                             {"priceAmountMicros", 990000},
                                                             {"priceCurrencyCode", "USD"},
                                                             {"valid", 1},
                                                             {"type", "inapp"},
                                                             {"multiQuantityEnabled", true}},
                                                            {{"productId", "sample.gem.500"},
                                                             {"localizedPrice", "$4.99"},
                                                             {"priceAmountMicros", 4990000},
                                                             {"priceCurrencyCode", "USD"},
                                                             {"valid", 1},
                                                             {"type", "inapp"},
                                                             {"multiQuantityEnabled", true}}}}});
    set("BillingPayment", {{"billingTransactions", Json::Array{Transaction(35, 0, "sample.gem.500", "0001")}}});
    set("BillingPaymentV2", {{"billingTransactions", Json::Array{Transaction(35, 0, "sample.gem.100", "0002")}}});
    // A restore lists a subscription, an unfinished purchase and a paid one: only the last is verified.
    set("BillingRestore", {{"billingTransactions", Json::Array{Transaction(35, 1, "sample.pass.month", "0003"),
                                                               Transaction(20, 0, "sample.gem.100", "0004"),
                                                               Transaction(35, 0, "sample.gem.500", "0005")}}});
    set("QueryPreOrderReward", {{"billingTransactions", Json::Array{}}});
    set("BillingFinishForServerless", Json::Object{});
    set("CheckPurchasableItem", {{"item", {{"itemCode", "sample.gem.100"}, {"isPurchasable", true}}}});
    set("FetchStorePromotionVisibilityForProductId", {{"productId", "sample.gem.100"}, {"isVisible", true}});
    set("UpdateStorePromotionVisibility", {{"productId", "sample.gem.100"}, {"isVisible", true}});
    set("ShowSettlementFund", Json::Object{});
    // The store's test helpers take every simulated purchase.
    set("simulatePromoPayment", true);
    set("simulateGooglePlayPointPayment", true);

    // Pages and support.
    set("ShowNotice", Close("Notice"));
    set("ShowBatchNotice", Close("BatchNotice"));
    set("ShowFAQ", Close("FAQ"));
    set("ShowWeb", Close("Web"));
    // The platform's own hosts, to which alone a page is signed on.
    set("SignOnHosts", Json::Array{"pages.sample.invalid"});
    set("ShowPlate", Close("Plate"));
    set("ShowHelpCenter", Close("HelpCenter"));
    set("ShowKalvorCustomerCenter", Close("CustomerCenter"));
    set("ShowToday", Close("Today"));
    set("ShowCommunity", Close("Community"));
    set("ShowEventWeb", Close("EventWeb"));
    set("GetCommunityAlarmInfo", {{"newRecordNum", 3}});
    set("ShowUserConsentPopup", {{"agreementStatus", 1}, {"agreedAt", "2026-01-01T00:00:00Z"}});

    // Social connections and the messenger.
    Json socialFriends = Json::Array{};
    // Twelve entries are more than the ten that ScriptedPlatform gives per page: cursor 0 returns
    // mates 1 to 10 and a "hasNext" of 10, cursor 10 returns mates 11 and 12 and a "hasNext" of 0.
    // The ids are numbers here, added up to 80001 through 80012, not joined text as in KakaoUser.
    for (int number = 1; number <= 12; ++number)
        socialFriends.Append(Json{{"qzsn", 80000 + number}, {"nickname", "Mate " + std::to_string(number)}});
    set("GetFriends", {{"friends", socialFriends}, {"invites", Json::Array{}}, {"hasNext", 0}});
    set("GetSnsConnectionStatus", {{"list", Json::Array{{{"name", "facebook"}, {"type", 101}, {"isConnect", false}},
                                                        {{"name", "twitter"}, {"type", 102}, {"isConnect", false}}}}});
    set("GetSnsTokenList",
        {{"list",
          Json::Array{{{"sns", 101}, {"accessToken", "local-sns-token-01"}, {"secretToken", "local-sns-secret"}}}}});
    set("SnsConnect", {{"type", 101}, {"name", "facebook"}});
    set("SnsDisconnect", {{"type", 101}, {"name", "facebook"}});
    set("IsKakaoConnectionSupported", true);
    set("GetKakaoConnectionStatus", {{"isConnected", true}});
    set("ConnectKakao", {{"qzsn", "700001"},
                         {"guid", "700001"},
                         {"playerId", "player-700001"},
                         {"accessToken", "local-kakao-token-00"},
                         {"memberKey", "member-700001"}});
    set("GetKakaoUserInfo", KakaoUser(0));
    // One list serves two operations. "GetKakaoFriends" answers it whole, so its "hasNext" stays
    // false as entered; "GetKakaoInvitableFriends" is cut to the offset and limit asked for, and
    // its "hasNext" is worked out anew for each request.
    Json::Array friends;
    // Number 0 is already the user of "GetKakaoUserInfo", so the friends start at 1. The upper end
    // has to agree with the "totalCount" of 14 in both answers, which paging leaves alone: offset
    // 10 with limit 10 returns the last four friends and still a total of 14.
    for (int number = 1; number <= 14; ++number)
        friends.push_back(KakaoUser(number));
    set("GetKakaoFriends", {{"hasNext", false}, {"totalCount", 14}, {"friends", friends}});
    set("GetKakaoInvitableFriends", {{"hasNext", false}, {"totalCount", 14}, {"friends", friends}});
    set("ShowKakaoMessageSettings", {{"isAllowedMessage", true}});
    set("CreateKakaoGuildChat", {{"guildChatId", "guild-chat-1"}, {"gameWorldId", "default"}});
    set("Share", {{"postId", "post-1"}, {"shareAppNo", 0}});

    // Analytics.
    for (const char* operation :
         {"SendFunnel", "SendKVLog", "SetKalvorAnalyticsUserExtraInfo", "SendStageLog", "SendErrorLog", "SendLog",
          "SendOnlyOnceLog", "SetKalvorAnalyticsDevLogLevel", "SendDevLog", "SendSystemInfoLog", "SendAssignInfoUser",
          "RemoveInfoUserLogBody", "SetCurrentGameState", "SetExtraCommonField", "RemoveExtraCommonField",
          "SetInputLogLevel", "SetInputLogOption", "RegisterKeymapInfo", "SendInputAction"})
        set(operation, Success());

    // Notifications and permissions.
    set("GetDeviceNotificationStatus", {{"status", 2}});
    set("OpenDeviceNotificationSettings", {{"status", 2}});
    set("GetPushPolicy",
        {{"policies",
          {{"adPolicy",
            {{"key", "1"}, {"enable", true}, {"name", "Ads"}, {"category", {{"categoryId", "1"}, {"title", "Ads"}}}}},
           {"nightPolicy",
            {{"key", "2"},
             {"enable", false},
             {"name", "Night"},
             {"category", {{"categoryId", "2"}, {"title", "Night"}}}}},
           {"gamePolicies",
            {{"7",
              {{"key", "7"},
               {"enable", true},
               {"name", "Matches"},
               {"category", {{"categoryId", "3"}, {"title", "Game"}}}}}}}}}});
    set("SetPushPolicy", Json::Object{});
    set("ShowPushMenu", Json::Object{});
    set("GetSmsEnabled", {{"isEnable", false}});
    set("GetAdMessagePolicy", {{"name", "ad"}, {"enable", true}});
    set("SetAdMessagePolicy", Json::Object{});
    set("GetAppTrackingPermissionStatus", -1);

    // Settings.
    set("GetServiceInfo", {{"serviceId", "sample-service"}, {"serviceName", "Sample"}});
    set("GetPublicIP", {{"ip", "127.0.0.1"}});
    set("LoadLocatedCountry", {{"country", "KR"}, {"countryCode", 410}});
    set("GetLaunchMode", 1);
    set("GetExecutionInfo", "");
    set("GetUserInterfaceStyle", 0);
    set("GetMoxSampleServerUrl", "http://127.0.0.1:8000");
    set("RegisterLivestreamEvent", {{"key", "LivestreamEvent"}, {"body", ""}});
    set("RegisterLivestreamSdkTargetEvent", {{"key", "LivestreamSdkTargetEvent"}, {"body", ""}});
    // Operations that were not entered succeed with an empty result, which Query turns into null.
    // That is what "GetCountry", "GetLocale" and "GetLoginType" give until a value is remembered
    // for them. Where a "Get" is both entered here and remembered, the remembered value goes
    // first.
    return answers;
}

} // namespace VEXO::Sdk
