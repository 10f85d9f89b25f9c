#pragma once

#include "Engine/Json/Json.h"
#include "Sdk/JsonText.h"

// What callers hand to the facade for notifications, permissions, the messenger and the offer module.
// `ToString` is the JSON text form.
namespace VEXO::Sdk {

struct ZENotificationTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int sec = 0;
};

/// A text that is kept, read and sent as Base64.
class EncodedText {
public:
    EncodedText() = default;
    EncodedText(std::string_view text);
    EncodedText(const char* text) : EncodedText(std::string_view(text)) {}

    const std::string& Encoded() const { return _encoded; }
    /// The text itself.
    std::string Decoded() const;

private:
    std::string _encoded;
};

/// One local notification.
struct ZENotificationData {
    int notificationID = 0;
    EncodedText title;
    EncodedText message;
    EncodedText meta;
    ZENotificationTime time;
    /// One of `ZEAccount::LOCAL_PUSH_TYPE_...`.
    int pushType = 0;
    int badgeNumber = 0;
    std::string groupID;

    std::string ToString() const;
};

struct KVPMoxPushPolicyCategory {
    std::string categoryId;
    std::string title;
};

struct KVPPushPolicy {
    std::string key;
    bool enable = false;
    std::string name;
    KVPMoxPushPolicyCategory category;

    std::string ToString() const;
};

/// Which pushes the user agrees to.
class KVPPushPolicies {
public:
    static constexpr auto AD_PUSH_KEY = "1";
    static constexpr auto NIGHT_PUSH_KEY = "2";

    void SetEnableAdPolicy(bool enable) { _adPolicy = {AD_PUSH_KEY, enable}; }
    void SetEnableNightPolicy(bool enable) { _nightPolicy = {NIGHT_PUSH_KEY, enable}; }
    void SetGamePolicyEnable(const std::string& key, bool enable);
    void PutGamePolicy(const KVPPushPolicy& policy) { _gamePolicies.insert_or_assign(policy.key, policy); }

    const std::optional<KVPPushPolicy>& GetAdPolicy() const { return _adPolicy; }
    const std::optional<KVPPushPolicy>& GetNightPolicy() const { return _nightPolicy; }
    /// Null when there is none.
    const KVPPushPolicy* GetGamePolicy(const std::string& key) const { return _gamePolicies.TryGet(key); }
    std::vector<KVPPushPolicy> GetGamePolicyList() const { return _gamePolicies.Values(); }
    bool HasGamePolicies() const { return !_gamePolicies.empty(); }
    std::string ToString() const;

private:
    std::optional<KVPPushPolicy> _adPolicy;
    std::optional<KVPPushPolicy> _nightPolicy;
    OrderedMap<std::string, KVPPushPolicy> _gamePolicies;
};

namespace Permission {

constexpr int PERMISSION_GRANTED = 0;
constexpr int PERMISSION_DENIED = -1;
constexpr int PERMISSION_REQUIRED = 1;
constexpr int PERMISSION_OPTIONAL = 0;

constexpr auto READ_CALENDAR = "android.permission.READ_CALENDAR";
constexpr auto WRITE_CALENDAR = "android.permission.WRITE_CALENDAR";
constexpr auto CAMERA = "android.permission.CAMERA";
constexpr auto READ_CONTACTS = "android.permission.READ_CONTACTS";
constexpr auto WRITE_CONTACTS = "android.permission.WRITE_CONTACTS";
constexpr auto GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
constexpr auto ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
constexpr auto ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
constexpr auto RECORD_AUDIO = "android.permission.RECORD_AUDIO";
constexpr auto READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
constexpr auto READ_PHONE_NUMBERS = "android.permission.READ_PHONE_NUMBERS";
constexpr auto CALL_PHONE = "android.permission.CALL_PHONE";
constexpr auto READ_CALL_LOG = "android.permission.READ_CALL_LOG";
constexpr auto WRITE_CALL_LOG = "android.permission.WRITE_CALL_LOG";
constexpr auto USE_SIP = "android.permission.USE_SIP";
constexpr auto PROCESS_OUTGOING_CALLS = "android.permission.PROCESS_OUTGOING_CALLS";
constexpr auto BODY_SENSORS = "android.permission.BODY_SENSORS";
constexpr auto SEND_SMS = "android.permission.SEND_SMS";
constexpr auto RECEIVE_SMS = "android.permission.RECEIVE_SMS";
constexpr auto READ_SMS = "android.permission.READ_SMS";
constexpr auto RECEIVE_WAP_PUSH = "android.permission.RECEIVE_WAP_PUSH";
constexpr auto RECEIVE_MMS = "android.permission.RECEIVE_MMS";
constexpr auto READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
constexpr auto WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr auto READ_MEDIA_AUDIO = "android.permission.READ_MEDIA_AUDIO";
constexpr auto READ_MEDIA_IMAGES = "android.permission.READ_MEDIA_IMAGES";
constexpr auto READ_MEDIA_VIDEO = "android.permission.READ_MEDIA_VIDEO";
constexpr auto BLUETOOTH_ADVERTISE = "android.permission.BLUETOOTH_ADVERTISE";
constexpr auto BLUETOOTH_CONNECT = "android.permission.BLUETOOTH_CONNECT";
constexpr auto BLUETOOTH_SCAN = "android.permission.BLUETOOTH_SCAN";
constexpr auto POST_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";
constexpr auto NEARBY_WIFI_DEVICES = "android.permission.NEARBY_WIFI_DEVICES";
constexpr auto ADD_VOICEMAIL = "com.android.voicemail.permission.ADD_VOICEMAIL";

} // namespace Permission

struct KVPPermission {
    std::string name;
    int option = Permission::PERMISSION_OPTIONAL;
    std::optional<std::string> description;

    std::string ToString() const;
};

struct KVPRequestPermissionInfo {
    std::optional<std::string> Title;
    std::optional<std::string> CautionText;
    bool VisiblePrefix = true;
    bool VisibleImage = true;
    OrderedMap<std::string, KVPPermission> requestPermissionList;

    /// Replaces an earlier request for the same permission.
    void AddPermission(const std::string& name, int option = Permission::PERMISSION_OPTIONAL,
                       std::optional<std::string> description = {});
    std::string ToString() const;
};

struct KVPKakaoOptions {
    struct KVPKakaoPopupOption {
        bool enabled = true;
        std::string title;
        std::string message;
    };

    KVPKakaoPopupOption ConnectPopup;
    KVPKakaoPopupOption DisconnectPopup;

    std::string ToString() const;
};

/// Where in the game an offer is asked for.
struct KVPZorviCommandInfo {
    std::string gameServerID;
    std::string gameUserID;
    std::string gameCharacterID;

    std::string ToString() const;
};

/// A request to the offer module.
struct KVPZorviInfo {
    std::string placementID;
    std::string characterID;
    KVPZorviCommandInfo zorviCommandInfo;
    std::optional<StringMap> billingMeta;
    std::optional<StringMap> billingServicePayload;
    std::optional<StringMap> optionalInfo;
    std::optional<std::string> pageID;
    std::optional<std::string> eventType;

    std::string ToString() const;
};

} // namespace VEXO::Sdk
