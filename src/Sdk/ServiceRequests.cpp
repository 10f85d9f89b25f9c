#include "Sdk/ServiceRequests.h"

#include "Engine/Base/Encoding.h"

namespace VEXO::Sdk {

EncodedText::EncodedText(std::string_view text) : _encoded(Encoding::ToBase64(text)) {}

std::string EncodedText::Decoded() const {
    return Encoding::FromBase64(_encoded).value_or("");
}

std::string ZENotificationData::ToString() const {
    const Json when{{"year", time.year}, {"month", time.month},   {"day", time.day},
                    {"hour", time.hour}, {"minute", time.minute}, {"sec", time.sec}};
    return Json{{"notificationID", notificationID},
                {"title", title.Encoded()},
                {"message", message.Encoded()},
                {"meta", meta.Encoded()},
                {"pushType", pushType},
                {"badgeNumber", badgeNumber},
                {"groupID", groupID},
                {"time", when}}
        .Dump();
}

std::string KVPPushPolicy::ToString() const {
    return KVPJSONStringBuilder()
        .Append("key", key)
        .Append("enable", enable)
        .Append("name", name)
        .Append("category", StringMap{{"categoryId", category.categoryId}, {"title", category.title}})
        .ToString();
}

void KVPPushPolicies::SetGamePolicyEnable(const std::string& key, bool enable) {
    _gamePolicies.try_emplace(key, KVPPushPolicy{key}).first->second.enable = enable;
}

std::string KVPPushPolicies::ToString() const {
    return KVPJSONStringBuilder()
        .Append("adPolicy", _adPolicy)
        .Append("nightPolicy", _nightPolicy)
        .Append("gamePolicies", _gamePolicies)
        .ToString();
}

std::string KVPPermission::ToString() const {
    return KVPJSONStringBuilder()
        .Append("name", name)
        .Append("option", option)
        .Append("description", description)
        .ToString();
}

void KVPRequestPermissionInfo::AddPermission(const std::string& name, int option,
                                             std::optional<std::string> description) {
    requestPermissionList.insert_or_assign(name, {name, option, std::move(description)});
}

std::string KVPRequestPermissionInfo::ToString() const {
    return KVPJSONStringBuilder()
        .Append("title", Title)
        .Append("cautionText", CautionText)
        .Append("visiblePrefix", VisiblePrefix)
        .Append("visibleImage", VisibleImage)
        .Append("requestPermissionsHashMap", requestPermissionList)
        .ToString();
}

std::string KVPKakaoOptions::ToString() const {
    const auto describe = [](const KVPKakaoPopupOption& popup) {
        return Json{{"enabled", popup.enabled}, {"title", popup.title}, {"message", popup.message}};
    };
    return Json{{"connectPopup", describe(ConnectPopup)}, {"disconnectPopup", describe(DisconnectPopup)}}.Dump();
}

std::string KVPZorviCommandInfo::ToString() const {
    return KVPJSONStringBuilder()
        .Append("gameServerID", gameServerID)
        .Append("gameUserID", gameUserID)
        .Append("gameCharacterID", gameCharacterID)
        .ToString();
}

std::string KVPZorviInfo::ToString() const {
    return KVPJSONStringBuilder()
        .Append("placementID", placementID)
        .Append("characterID", characterID)
        .Append("zorviCommandInfo", zorviCommandInfo)
        .Append("billingMeta", billingMeta)
        .Append("billingServicePayload", billingServicePayload)
        .Append("optionalInfo", optionalInfo)
        .Append("pageID", pageID)
        .Append("eventType", eventType)
        .ToString();
}

} // namespace VEXO::Sdk
