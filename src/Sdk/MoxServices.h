#pragma once

#include "Sdk/ServiceRequests.h"
#include "Sdk/ZEAccountNative.h"

namespace VEXO::Sdk {

/// The operations of `Mox` that the game itself does not use. Each goes to the platform by name, with its arguments in
/// order. One that the platform lacks replies `CODE_NOT_SUPPORTED`, or, if it answers at once, gives a missing value.
class MoxServices {
public:
    using Text = const std::string&;
    using Texts = std::vector<std::string>;
    using Reply = const Callback<KVPJsonResult>&;

    /// What can happen to a page or a banner. The platform names it in the "event" of each reply.
    struct PageEvents {
        Callback<KVPJsonResult> Click;
        Callback<KVPJsonResult> Failed;
        Callback<KVPJsonResult> Dismiss;
        Callback<KVPJsonResult> Exit;
    };

    // Accounts.

    void CheckMaintenance(Text gameServerCode, Reply action = {}) {
        Send("CheckMaintenance", {gameServerCode}, action);
    }
    void VerifyRealNameForKalvorMembership(Reply action = {}) { Send("VerifyRealNameForKalvorMembership", {}, action); }
    void Logout(Reply action = {}) { Send("Logout", {}, action); }
    void UnregisterService(Reply action = {}) { Send("UnregisterService", {}, action); }
    void RecoverUser(Reply action = {}) { Send("RecoverUser", {}, action); }
    void GetKalvorSNByNaverChannel(Reply action = {}) { Send("GetKalvorSNByNaverChannel", {}, action); }
    Json GetLoginType() { return Query("GetLoginType"); }
    void ShowDataBackup(Text title, Reply action = {}) { Send("ShowDataBackup", {title}, action); }
    void ShowDataRestore(Text title, Reply action = {}) { Send("ShowDataRestore", {title}, action); }
    void ResolveAlreadyLoginedUser(Reply action = {}) { Send("ResolveAlreadyLoginedUser", {}, action); }
    void ShowQuickLoginCode(Reply action = {}) { Send("ShowQuickLoginCode", {}, action); }
    void ShowAccountSettings(Reply action = {}) { Send("ShowAccountSettings", {}, action); }
    void ShowAccountMenu(Reply action = {}) { Send("ShowAccountMenu", {}, action); }
    void UnregisterKalvorMembership(Reply action = {}) { Send("UnregisterKalvorMembership", {}, action); }
    Json CanDeleteAccount() { return Query("CanDeleteAccount"); }
    void ReactivateAccount(Reply action = {}) { Send("ReactivateAccount", {}, action); }
    void GetTrustedDeviceStatus(Reply action = {}) { Send("GetTrustedDeviceStatus", {}, action); }
    void ShowTrustedDeviceSettings(Reply action = {}) { Send("ShowTrustedDeviceSettings", {}, action); }
    Json GetAuthenticationEnvironment() { return Query("GetAuthenticationEnvironment"); }
    void GetGuestBackupCode(Reply action = {}) { Send("GetGuestBackupCode", {}, action); }
    void ValidateGuestBackupCode(Text backupCode, Reply action = {}) {
        Send("ValidateGuestBackupCode", {backupCode}, action);
    }
    void RestoreGuestData(Text backupCode, Reply action = {}) { Send("RestoreGuestData", {backupCode}, action); }
    void ShowDataBackup(Reply action) { ShowDataBackup("", action); }
    void ShowDataRestore(Reply action) { ShowDataRestore("", action); }

    // Analytics.

    void SendFunnel(Text funnelId, const Json& details, Reply action = {}) {
        Send("SendFunnel", {funnelId, details}, action);
    }
    void SendKVLog(Text type, const Json& log, Reply action = {}) { Send("SendKVLog", {type, log}, action); }
    void SetKalvorAnalyticsUserInfo(const StringMap& info, Reply action = {}) {
        Send("SetKalvorAnalyticsUserInfo", {info}, action);
    }
    void SetKalvorAnalyticsUserExtraInfo(const StringMap& info, Reply action = {}) {
        Send("SetKalvorAnalyticsUserExtraInfo", {info}, action);
    }
    void SendStageLog(int stage, Text comment, Reply action = {}) { Send("SendStageLog", {stage, comment}, action); }
    void SendErrorLog(int errorCode, Text message, Reply action = {}) {
        Send("SendErrorLog", {errorCode, message}, action);
    }
    void SendLog(Text type, const Json& log, Reply action = {}) { Send("SendLog", {type, log}, action); }
    void SendOnlyOnceLog(Text type, const Json& log, Reply action = {}) {
        Send("SendOnlyOnceLog", {type, log}, action);
    }
    void SetKalvorAnalyticsDevLogLevel(int level, Reply action = {}) {
        Send("SetKalvorAnalyticsDevLogLevel", {level}, action);
    }
    void SendDevLog(int level, Text message, Reply action = {}) { Send("SendDevLog", {level, message}, action); }
    void SendSystemInfoLog(Reply action = {}) { Send("SendSystemInfoLog", {}, action); }
    void SendAssignInfoUser(const Json& info, Reply action = {}) { Send("SendAssignInfoUser", {info}, action); }
    void RemoveInfoUserLogBody(Text key, Reply action = {}) { Send("RemoveInfoUserLogBody", {key}, action); }
    void SetCurrentGameState(Text state, Reply action = {}) { Send("SetCurrentGameState", {state}, action); }
    Json GetCommonField(Text key) { return Query("GetCommonField", {key}); }
    void SetExtraCommonField(Text key, const Json& value, Reply action = {}) {
        Send("SetExtraCommonField", {key, value}, action);
    }
    void RemoveExtraCommonField(Text key, Reply action = {}) { Send("RemoveExtraCommonField", {key}, action); }
    void SetInputLogLevel(int level, Reply action = {}) { Send("SetInputLogLevel", {level}, action); }
    void SetInputLogOption(const Json& option, Reply action = {}) { Send("SetInputLogOption", {option}, action); }
    Json GetInputLogOption() { return Query("GetInputLogOption"); }
    void RegisterKeymapInfo(const Json& keymap, Reply action = {}) { Send("RegisterKeymapInfo", {keymap}, action); }
    void SendInputAction(const Json& input, Reply action = {}) { Send("SendInputAction", {input}, action); }
    void FBLogPurchase(double amount, Text currency, Reply action = {}) {
        Send("FBLogPurchase", {amount, currency}, action);
    }
    void FBLogEvent(Text eventName, const StringMap& parameters, Reply action = {}) {
        Send("FBLogEvent", {eventName, parameters}, action);
    }
    void FBActivateApp(Reply action = {}) { Send("FBActivateApp", {}, action); }
    void FBFetchDeferredAppLink(Reply action = {}) { Send("FBFetchDeferredAppLink", {}, action); }
    void FBSetIsDebugEnabled(bool isEnabled, Reply action = {}) { Send("FBSetIsDebugEnabled", {isEnabled}, action); }

    // The store.

    void ShowSettlementFund(Text itemName, Text itemPrice, Text productId, Reply action = {}) {
        Send("ShowSettlementFund", {itemName, itemPrice, productId}, action);
    }
    Json GetStoreType() { return Query("GetStoreType"); }
    void CheckPurchasableItem(Text itemCode, Reply action = {}) { Send("CheckPurchasableItem", {itemCode}, action); }
    void BillingPaymentV2(const KVPPaymentInfoV2& paymentInfo, Reply action = {}) {
        Send("BillingPaymentV2", {FormOf(paymentInfo)}, action);
    }
    void BillingFinishForServerless(Text stampToken, Reply action = {}) {
        Send("BillingFinishForServerless", {stampToken}, action);
    }
    void OpenSubscriptionManagement(Text productId, Reply action = {}) {
        Send("OpenSubscriptionManagement", {productId}, action);
    }
    void OpenPaymentMethodsManagement(Reply action = {}) { Send("OpenPaymentMethodsManagement", {}, action); }
    void OpenGameCashWeb(Reply action = {}) { Send("OpenGameCashWeb", {}, action); }
    void FetchStorePromotionVisibilityForProductId(Text productId, Reply action = {}) {
        Send("FetchStorePromotionVisibilityForProductId", {productId}, action);
    }
    void UpdateStorePromotionVisibility(Text productId, bool isVisible, Reply action = {}) {
        Send("UpdateStorePromotionVisibility", {productId, isVisible}, action);
    }
    void QueryPreOrderReward(Reply action = {}) { Send("QueryPreOrderReward", {}, action); }
    void RequestStoreReview(Reply action = {}) { Send("RequestStoreReview", {}, action); }
    void ShowSettlementFund(Text itemName, Text itemPrice, Reply action) {
        ShowSettlementFund(itemName, itemPrice, "", action);
    }

    // Notifications and permissions.

    void RequestPermissions(const KVPRequestPermissionInfo& info, int requestCode, Reply action = {}) {
        Send("RequestPermissions", {FormOf(info), requestCode}, action);
    }
    Json GetAppTrackingPermissionStatus() { return Query("GetAppTrackingPermissionStatus"); }
    void SetBadgeNumber(int number, Reply action = {}) { Send("SetBadgeNumber", {number}, action); }
    void DispatchLocalPush(const ZENotificationData& data, Reply action = {}) {
        Send("DispatchLocalPush", {FormOf(data)}, action);
    }
    void cancelLocalPush(int notificationID, Reply action = {}) { Send("CancelLocalPush", {notificationID}, action); }
    void cancelAllLocalPush(Reply action = {}) { Send("CancelAllLocalPush", {}, action); }
    void GetDeviceNotificationStatus(Reply action = {}) { Send("GetDeviceNotificationStatus", {}, action); }
    void OpenDeviceNotificationSettings(Reply action = {}) { Send("OpenDeviceNotificationSettings", {}, action); }
    void GetPushPolicy(Reply action = {}) { Send("GetPushPolicy", {}, action); }
    void SetPushPolicy(const KVPPushPolicies& policies, Reply action = {}) {
        Send("SetPushPolicy", {FormOf(policies)}, action);
    }
    void ShowPushMenu(Reply action = {}) { Send("ShowPushMenu", {}, action); }
    void GetSmsEnabled(Reply action = {}) { Send("GetSmsEnabled", {}, action); }
    void GetAdMessagePolicy(Reply action = {}) { Send("GetAdMessagePolicy", {}, action); }
    void SetAdMessagePolicy(const Json& policy, Reply action = {}) { Send("SetAdMessagePolicy", {policy}, action); }
    void DispatchLocalPush(const std::vector<ZENotificationData>& notifications, Reply action = {});
    /// Asks for each as optional. The platform shows no rationale.
    void RequestPermissions(const Texts& permissions, int requestCode, Text rationaleMsg, Reply action);

    // The platform's pages and banners.

    void GetPLCCInfo(const Texts& placementIDs, Reply action = {}) { Send("GetPLCCInfo", {placementIDs}, action); }
    void ShowPLCC(Text placementID, Reply action = {}) { Send("ShowPLCC", {placementID}, action); }
    void ShowBatchNotice(Reply action = {}) { Send("ShowBatchNotice", {}, action); }
    void ShowNotice(Reply action = {}) { Send("ShowNotice", {}, action); }
    void ShowFAQ(Reply action = {}) { Send("ShowFAQ", {}, action); }
    void CloseWeb(Reply action = {}) { Send("CloseWeb", {}, action); }
    void ShowEventWeb(Text url, Reply action = {}) { Send("ShowEventWeb", {url}, action); }
    void GetCommunityAlarmInfo(Reply action = {}) { Send("GetCommunityAlarmInfo", {}, action); }
    void ShowUserConsentPopup(Text consentType, Reply action = {}) {
        Send("ShowUserConsentPopup", {consentType}, action);
    }
    void GetBanner(Text groupCode, Reply action = {}) { Send("GetBanners", {groupCode}, action); }
    void ShowHelpCenter(const ZECSInfo& param, Reply action = {}) { Send("ShowHelpCenter", {FormOf(param)}, action); }
    void ShowKalvorCustomerCenter(const ZECSInfo& param, Reply action = {}) {
        Send("ShowKalvorCustomerCenter", {FormOf(param)}, action);
    }
    void ShowToday(int groupCode, bool useDontShowToday = false, Reply metaAction = {}, Reply closeAction = {}) {
        Send("ShowToday", {groupCode, useDontShowToday},
             ByEvent({.Click = metaAction, .Failed = closeAction, .Dismiss = closeAction}));
    }
    void ShowCommunity(const PageEvents& events) { Send("ShowCommunity", {}, ByEvent(events)); }
    /// Opens the place that the meta names, such as a "boardId" or a "threadId".
    void ShowCommunity(const StringMap& meta, const PageEvents& events) {
        Send("ShowCommunity", {meta}, ByEvent(events));
    }
    void ShowBanner(Text groupCode, const PageEvents& events) { Send("ShowBanner", {groupCode}, ByEvent(events)); }
    void ShowEndingBanner(const PageEvents& events) { Send("ShowEndingBanner", {}, ByEvent(events)); }

    // Sharing and social connections.

    void GetFriends(int next, Text filterType, Reply action = {}) { Send("GetFriends", {next, filterType}, action); }
    void Share(ZEShareType shareType, Text title, Text content, Text url, Reply action = {}) {
        Send("Share", {shareType, title, content, url}, action);
    }
    void FbAddPermission(Text permission, Reply action = {}) { Send("FbAddPermission", {permission}, action); }
    void FBShare(Text title, Text content, Text url, Reply action = {}) {
        Send("FBShare", {title, content, url}, action);
    }
    void SnsConnect(ZESnsType snsType, Reply action = {}) { Send("SnsConnect", {snsType}, action); }
    void SnsDisconnect(ZESnsType snsType, Reply action = {}) { Send("SnsDisconnect", {snsType}, action); }
    void GetSnsConnectionStatus(Reply action = {}) { Send("GetSnsConnectionStatus", {}, action); }
    void GetSnsUserInfo(ZESnsType snsType, Reply action = {}) { Send("GetSnsUserInfo", {snsType}, action); }
    void GetSnsTokenList(Reply action = {}) { Send("GetSnsTokenList", {}, action); }
    void Share(Text title, Text content, Text url) { Share(ZEShareType::ALL, title, content, url); }

    // Achievements and leaderboards.

    void ShowAchievement(Reply action = {}) { Send("ShowAchievement", {}, action); }
    void SetStepsAchievement(Text id, int steps, Reply action = {}) {
        Send("SetStepsAchievement", {id, steps}, action);
    }
    void SetStepsAchievementImmediate(Text id, int steps, Reply action = {}) {
        Send("SetStepsAchievementImmediate", {id, steps}, action);
    }
    void UnlockAchievement(Text id, Reply action = {}) { Send("UnlockAchievement", {id}, action); }
    void UnlockAchievementImmediate(Text id, Reply action = {}) { Send("UnlockAchievementImmediate", {id}, action); }
    void IncrementAchievement(Text id, int steps, Reply action = {}) {
        Send("IncrementAchievement", {id, steps}, action);
    }
    void IncrementAchievementImmediate(Text id, int steps, Reply action = {}) {
        Send("IncrementAchievementImmediate", {id, steps}, action);
    }
    void LoadAchievementData(bool forceReload, Reply action = {}) {
        Send("LoadAchievementData", {forceReload}, action);
    }
    void ShowAllLeaderBoard(Reply action = {}) { Send("ShowAllLeaderBoard", {}, action); }
    void ShowLeaderBoard(Text id, Reply action = {}) { Send("ShowLeaderBoard", {id}, action); }
    void SubmitScore(Text id, std::int64_t score, Reply action = {}) { Send("SubmitScore", {id, score}, action); }
    void SubmitScoreImmediate(Text id, std::int64_t score, Reply action = {}) {
        Send("SubmitScoreImmediate", {id, score}, action);
    }
    void LoadCurrentPlayerLeaderboardScore(Text id, int span, int collection, Reply action = {}) {
        Send("LoadCurrentPlayerLeaderboardScore", {id, span, collection}, action);
    }
    void ConnectGamePlatform(Reply action = {}) { Send("ConnectGamePlatform", {}, action); }
    void DisconnectGamePlatform(Reply action = {}) { Send("DisconnectGamePlatform", {}, action); }
    void LogoutGamePlatform(Reply action = {}) { Send("LogoutGamePlatform", {}, action); }
    Json IsEnableGamePlatform() { return Query("IsEnableGamePlatform"); }
    void GetPlayerStats(bool forceReload, Reply action = {}) { Send("GetPlayerStats", {forceReload}, action); }

    // The messenger, its guild chats, and what the platform keeps about a character.

    Json IsKakaoConnectionSupported() { return Query("IsKakaoConnectionSupported"); }
    void GetKakaoConnectionStatus(Reply action = {}) { Send("GetKakaoConnectionStatus", {}, action); }
    void ConnectKakao(Reply action = {}) { Send("ConnectKakao", {}, action); }
    void DisconnectKakao(Reply action = {}) { Send("DisconnectKakao", {}, action); }
    void GetKakaoUserInfo(Reply action = {}) { Send("GetKakaoUserInfo", {}, action); }
    void GetKakaoFriends(Reply action = {}) { Send("GetKakaoFriends", {}, action); }
    void GetKakaoInvitableFriends(int offset, int limit, Reply action = {}) {
        Send("GetKakaoInvitableFriends", {offset, limit}, action);
    }
    void SendKakaoInviteMessage(Text userId, Text templateId, const StringMap& arguments, Reply action = {}) {
        Send("SendKakaoInviteMessage", {userId, templateId, arguments}, action);
    }
    void ShowKakaoMessageSettings(Reply action = {}) { Send("ShowKakaoMessageSettings", {}, action); }
    void CreateKakaoGuildChat(Text worldId, Text guildId, const Json& profile, Reply action = {}) {
        Send("CreateKakaoGuildChat", {worldId, guildId, profile}, action);
    }
    void JoinKakaoGuildChat(Text worldId, Text guildId, const Json& profile, Reply action = {}) {
        Send("JoinKakaoGuildChat", {worldId, guildId, profile}, action);
    }
    void UpdateKakaoGuildChatProfile(Text worldId, Text guildId, const Json& profile, Reply action = {}) {
        Send("UpdateKakaoGuildChatProfile", {worldId, guildId, profile}, action);
    }
    void LeaveKakaoGuildChat(Text worldId, Text guildId, Reply action = {}) {
        Send("LeaveKakaoGuildChat", {worldId, guildId}, action);
    }
    void DeleteKakaoGuildChat(Text worldId, Text guildId, Reply action = {}) {
        Send("DeleteKakaoGuildChat", {worldId, guildId}, action);
    }
    void SendKakaoGuildChatFeedMessage(Text worldId, Text guildId, Text message, Reply action = {}) {
        Send("SendKakaoGuildChatFeedMessage", {worldId, guildId, message}, action);
    }
    void SendKakaoGuildChatTemplateMessage(Text worldId, Text guildId, Text templateId, const StringMap& arguments,
                                           Reply action = {}) {
        Send("SendKakaoGuildChatTemplateMessage", {worldId, guildId, templateId, arguments}, action);
    }
    void RemoveKakaoGuildChatUser(Text worldId, Text guildId, Text userId, Reply action = {}) {
        Send("RemoveKakaoGuildChatUser", {worldId, guildId, userId}, action);
    }
    void OpenKakaoTalkChattingTab(Reply action = {}) { Send("OpenKakaoTalkChattingTab", {}, action); }
    void SetKakaoOptions(const KVPKakaoOptions& options, Reply action = {}) {
        Send("SetKakaoOptions", {FormOf(options)}, action);
    }
    Json GetKakaoOptions() { return Query("GetKakaoOptions"); }
    /// Without a map, the meta is null.
    void SetGameMetaInfo(Text worldId, Text characterId, const std::optional<StringMap>& meta, Reply action = {}) {
        Send("SetGameMetaInfo", {worldId, characterId, meta ? Json(*meta) : Json(nullptr)}, action);
    }
    void GetGameMetaInfo(Text worldId, Text characterId, Reply action = {}) {
        Send("GetGameMetaInfo", {worldId, characterId}, action);
    }
    void DeleteGameMetaInfo(Text worldId, Text characterId, Reply action = {}) {
        Send("DeleteGameMetaInfo", {worldId, characterId}, action);
    }

    // Offers and livestreams.

    void GetVisibleZorviPlacements(const Texts& placementIDs, Reply action = {}) {
        Send("GetVisibleZorviPlacements", {placementIDs}, action);
    }
    void ShowZorvi(const KVPZorviInfo& zorviInfo, Reply action = {}) { Send("ShowZorvi", {FormOf(zorviInfo)}, action); }
    void ShowZorviWizard(const KVPZorviInfo& zorviInfo, Reply action = {}) {
        Send("ShowZorviWizard", {FormOf(zorviInfo)}, action);
    }
    void RegisterLivestreamEvent(Text key, Reply action = {}) { Send("RegisterLivestreamEvent", {key}, action); }
    void SubscribeLivestream(Text streamName, Text body, Reply action = {}) {
        Send("SubscribeLivestream", {streamName, body}, action);
    }
    void UnsubscribeLivestream(Text streamName, Text body, Reply action = {}) {
        Send("UnsubscribeLivestream", {streamName, body}, action);
    }
    void NotifyConnectGameLivestream(Text worldID, Text channelID, Reply action = {}) {
        Send("NotifyConnectGameLivestream", {worldID, channelID}, action);
    }
    void RegisterLivestreamSdkTargetEvent(Text key, Reply action = {}) {
        Send("RegisterLivestreamSdkTargetEvent", {key}, action);
    }
    void SubscribeLivestreamSdkTarget(Text streamName, Reply action = {}) {
        Send("SubscribeLivestreamSdkTarget", {streamName}, action);
    }

    // Settings.

    void GetServiceInfo(Reply action = {}) { Send("GetServiceInfo", {}, action); }
    void GetIdentifierForVendor(Reply action = {}) { Send("GetIdentifierForVendor", {}, action); }
    void GetAdvertisingId(Reply action = {}) { Send("GetAdvertisingId", {}, action); }
    Json GetOptions() { return Query("GetOptions"); }
    Json GetServiceKey() { return Query("GetServiceKey"); }
    /// Answers at once whether the key was taken; without one, the platform goes back to its default key.
    bool SetServiceKey(const std::optional<std::string>& serviceKey) {
        const Json taken = Query("SetServiceKey", {serviceKey ? Json(*serviceKey) : Json(nullptr)});
        return taken.IsBool() && taken.AsBool();
    }
    void GetPublicIP(Reply action = {}) { Send("GetPublicIP", {}, action); }
    void SetCountry(int country, Reply action = {}) { Send("SetCountry", {country}, action); }
    Json GetCountry() { return Query("GetCountry"); }
    Json GetCountryLetterCode() { return Query("GetCountryLetterCode"); }
    Json GetLocale() { return Query("GetLocale"); }
    Json GetLocaleLetterCode() { return Query("GetLocaleLetterCode"); }
    void LoadLocatedCountry(Reply action = {}) { Send("LoadLocatedCountry", {}, action); }
    Json getUUID() { return Query("GetUUID"); }
    Json GetLaunchMode() { return Query("GetLaunchMode"); }
    Json GetExecutionInfo() { return Query("GetExecutionInfo"); }
    Json GetExecutionInfoFromKey(Text key) { return Query("GetExecutionInfoFromKey", {key}); }
    Json GetServiceId() { return Query("GetServiceId"); }
    void SetUserInterfaceStyle(int style, Reply action = {}) { Send("SetUserInterfaceStyle", {style}, action); }
    Json GetUserInterfaceStyle() { return Query("GetUserInterfaceStyle"); }
    Json GetMoxSampleServerUrl() { return Query("GetMoxSampleServerUrl"); }
    /// One of the platform's own helper calls beside the facade, which answer a text at once, such as
    /// "getMoxSampleUUID2".
    Json AskPlatformHelper(Text operation) { return Query(operation); }

    /// One of the game's values that `KVPGame` hands over, such as "SetWorldID".
    void SetGameValue(Text operation, Text value) { Send(operation, {value}, {}); }

    // These have no effect on any platform.

    void SetServiceKeyForEditor(Text) {}
    void SetAuthClosedAction(const Callback<unsigned>&) {}
    void SetPushDataAction(const Callback<std::string>&) {}

protected:
    Ref<ZEAccountNative> _account = MakeRef<ZEAccountNative>();

private:
    void Send(std::string_view operation, Json::Array arguments, Reply action);
    Json Query(std::string_view operation, Json::Array arguments = {});

    static Json FormOf(const KVPObject auto& object) { return Json::Parse(object.ToString()); }
    static Json FormOf(const ZECSInfo& info);
    static Callback<KVPJsonResult> ByEvent(PageEvents events);
};

} // namespace VEXO::Sdk
