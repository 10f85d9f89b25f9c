#pragma once

#include "Engine/Base/DateTime.h"
#include "Sample/AlertDialog.h"
#include "Sample/Menu.h"
#include "Sample/WebTestDialog.h"
#include "Sdk/Requests.h"
#include "Sdk/Results.h"
#include "Sdk/ServiceRequests.h"

namespace VEXO::Sample {

/// A menu opened from another, with nothing but its items.
#define VEXO_SAMPLE_PLAIN_MENU(Name)                                                                                   \
    class Name final : public KVPMenu {                                                                                \
    public:                                                                                                            \
        using KVPMenu::KVPMenu;                                                                                        \
                                                                                                                       \
    private:                                                                                                           \
        MenuItems CreateMenu() override;                                                                               \
    }

/// The top menus of the four sections. Each is opened by the root with no menu before it.
class KVPServiceMenu final : public KVPMenu {
    MenuItems CreateMenu() override;
};

class KVPPromotionMenu final : public KVPMenu {
    MenuItems CreateMenu() override;
};

class KVPAuthMenu final : public KVPMenu {
    MenuItems CreateMenu() override;
    void AuthenticateOtp(const std::string& label);
    void LoginByLastKalvorSN(const std::string& label);
    void GetKalvorSNByNaverChannel(const std::string& label);
    void GetKalvorSNWeb(const std::string& label);
    void GetKalvorSNNative(const std::string& label);
    void GetKalvorSNNativeWithTitle(const std::string& label);
    void ShowAccountSettings(const std::string& label);
    void ShowAccountMenu(const std::string& label);
    void Logout(const std::string& label);
    void SignOut(const std::string& label);
    void Unregister(const std::string& label);
    void UnregisterKalvorMembership(const std::string& label);
    void VerifyRealName(const std::string& label);
};

class KVPLoginMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;
    /// Prints "Login result : " with the result through `outLog`; a success first asks for the user.
    static void OnLoginResult(const Sdk::KVPMoxLoginResult& loginResult, const PrintHandler& outLog);
    /// The user's information, then the push set-up, printed through `outLog`.
    static void GetUserInfo(const PrintHandler& outLog);

private:
    MenuItems CreateMenu() override;
    void ShowLoginUI(const std::string& label);
};

class KVPLoginByTypeMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
    void LoginByType(int loginType);
    void OnLoginByTypeResult(const Sdk::KVPMoxLoginResult& result);
    PrintHandler Printer();
};

class KVPEtcMenu final : public KVPMenu {
    MenuItems CreateMenu() override;
    void Share(const std::string& label);
    void RequestStoreReview(const std::string& label);
    void SdkVersion(const std::string& label);
    void LabelAndNotSupported(const std::string& label);
    void UiScaleFactor(const std::string& label);
};

class KVPGameInfoMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
    void SetWorldInfo(const std::string& label);
    void GetGameInfo(const std::string& label);
    void SetFilter(bool enabled);
};

class KVPSetCharacterInfoMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPSetGuildInfoMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

// The Auth section's sub-menus.

class KVPGetUserInfoMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPGuestDataBackupMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPRegionMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPGameMetaInfoMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPTrustedDeviceMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

// The Promotion section's sub-menus.

class KVPShowBannerMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPGetBannersMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPConditionalBannerMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPGetPromotionWithNoCacheMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPGetPromotionMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPShowPromotionMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPShowPromotionDisplayCallbackMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPZorviMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPPLCCMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

// The Etc section's sub-menus.

class KVPDeveloperMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPPatcherMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPLivestreamMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPUserInterfaceStyleMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPSetUserInterfaceStyleMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPServiceKeyMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPChangeEnvironment final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPGlobalGameInfoMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPZEOptionMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPSetOptionAddLoginTypeMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

// The Auth section's social menus.

VEXO_SAMPLE_PLAIN_MENU(KVPSocialMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPGameCenterMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPKakaoMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPKakaoOptionsMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPKakaoInvitableFriendsMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPKakaoGuildChatMenu);

class KVPFacebookMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;
    /// Where the next page of friends starts, for the whole process.
    static int hasNextForFriends;

private:
    MenuItems CreateMenu() override;
};

class KVPTwitterMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;
    static int hasNextForFriends;
    static int hasNextForInviteFriends;

private:
    MenuItems CreateMenu() override;
};

/// One label per friend, each unique: the nickname, else the member key, with a number where it is taken already.
std::vector<std::string> InvitableFriendLabels(const std::vector<Json>& friends);
/// The platform's messenger options as text, or the defaults when it has none.
std::string KakaoOptionsText();

// The Etc section's service menus.

VEXO_SAMPLE_PLAIN_MENU(KVPKVLogMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPSetKalvorAnalyticsDevLogLevelMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPSendDevLogMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPSetInputLogLevelMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPPushMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPPushSettingMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPGamePushMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPDeviceNotificationSettingsMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPEventKeysMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPAdMessagePolicyMenu);

/// Permission requests, which ask for media and Bluetooth permissions by the device's Android level.
class KVPRequestPermissionMenu final : public KVPMenu {
public:
    /// Without `getSdkInt` the level is the device's, as the platform tells it.
    explicit KVPRequestPermissionMenu(std::shared_ptr<KVPMenu> prevMenu, std::function<int()> getSdkInt = {});

    int GetSdkInt() const;
    /// A request of the phone state, the pictures and the camera, with the prefix and image shown or not.
    Sdk::KVPRequestPermissionInfo PlainRequest(bool visible) const;
    Sdk::KVPRequestPermissionInfo CustomRequest() const;
    void RequestPermissions(const Sdk::KVPRequestPermissionInfo& permissionInfo, int requestCode);

private:
    MenuItems CreateMenu() override;

    std::function<int()> _getSdkInt;
};

/// Local notifications with fixed test data, at times read from the clock.
class KVPLocalPushMenu final : public KVPMenu {
public:
    explicit KVPLocalPushMenu(std::shared_ptr<KVPMenu> prevMenu, std::function<DateTime()> now = {});

    /// "{id}({type}){time} - ZEB Local Push Test for Engine!!", the time written yyyyMMdd-HH:mm:ss.
    static std::string DefaultLocalPushMessage(int notificationID, int pushType, const DateTime& dateTime);
    /// When a notification of the type fires: at its calendar time, after its offset from now, or now.
    DateTime GetDateTime(int pushType, const Sdk::ZENotificationTime& time) const;
    static Sdk::ZENotificationTime GetNotificationTimeFromDateTime(const DateTime& dateTime);

private:
    MenuItems CreateMenu() override;

    std::function<DateTime()> _now;
};

/// "NotSupported", "NotDetermined", "Restricted", "Denied" or "Authorized" for -1 to 3, else empty.
std::string AppTrackingPermissionStatusName(int status);
/// Every permission followed by a comma, then the grants separated by commas.
std::string PermissionResultLine(const Json& permissions, const Json& grantResults);
/// What a push-policy query prints: the advertising and night policies, five lines per game policy, then the result.
std::vector<std::string> PushPolicyLines(const Sdk::KVPJsonResult& result);

// The Service section's tool menus, and the share menu.

VEXO_SAMPLE_PLAIN_MENU(KVPCountryAndLocaleMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPSetCountryMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPSetLocaleMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPCustomerCenterMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPPlateMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPExecutionInfoMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPMethinksMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPTargetShareMenu);

/// What every share of the sample app sends.
struct ShareTest {
    static constexpr const char* Title = "VEDARAZI";
    /// Four lines: a sentence, a Korean line, an empty line and a run of punctuation.
    static constexpr const char* Content = "JOIN THE MATCH AND WIN THE CUP!\n"
                                           "지금 함께 경기하고 우승컵을 차지하세요\n"
                                           "\n"
                                           "~!@#$%^*()_+{}|:\"<>?";
    static constexpr const char* Url = "http://forum.sample.invalid/threads/1001";
};

/// "KVH" for 0, "Launcher" for 3, and "Direct" for any other mode.
std::string LaunchModeName(const Json& launchMode);
/// Prints the typed text, then sends the log entry that its "type" member names, under that type.
void SendCustomKVLog(const std::string& typed, const PrintHandler& print);

// The billing menus.

class KVPBillingMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPPaymentMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

VEXO_SAMPLE_PLAIN_MENU(KVPProductsMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPRestoreMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPManagementMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPAppleStorePromotingInAppPurchaseMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPRezovDebugStageMenu);
VEXO_SAMPLE_PLAIN_MENU(KVPBillingPaymentV2Menu);
VEXO_SAMPLE_PLAIN_MENU(KVPPaymentSimulatePromoMenu);

/// The current character's id, as a purchase carries it.
std::string CharacterId();
/// A fresh billing-info map, with the test entry when `key` is not empty.
Sdk::StringMap BillingInfoWith(const std::string& key, const std::string& value);

/// The rows of a version-2 product dialog: a switch per product, off, and its quantity field at "1", disabled where the
/// product takes no quantity.
std::vector<KVPSelectInputFieldItem>
GetSelectInputFieldItems(const std::vector<std::pair<std::string, bool>>& products);
/// The checked rows as products, in order; a quantity that is not a whole number is 0. A checked product that meets
/// `turnsDialogOff` turns the SDK's quantity dialog off.
Sdk::KVPPaymentInfoV2 PaymentInfoOfRows(const std::vector<KVPSelectInputFieldItem>& rows,
                                        const std::function<bool(const std::string&)>& turnsDialogOff);

/// One item per product id, in order, each handing its id to the action.
class KVPPaymentProductListMenu final : public KVPMenu {
public:
    KVPPaymentProductListMenu(std::shared_ptr<KVPMenu> prevMenu, std::vector<std::string> productIds,
                              std::function<void(const std::string&)> paymentAction)
        : KVPMenu(std::move(prevMenu)), _productIds(std::move(productIds)), _paymentAction(std::move(paymentAction)) {}

private:
    MenuItems CreateMenu() override;

    std::vector<std::string> _productIds;
    std::function<void(const std::string&)> _paymentAction;
};

// The Service section's sub-menus.

class KVPBoardMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPCommunityMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPWebMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

class KVPShowWebMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;

private:
    MenuItems CreateMenu() override;
};

/// The menus that open pages in the web test dialog. The back key goes to the dialog opened last, while it lives.
class KVPShowInAppWebViewMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;
    bool OnBackPressed() override;

private:
    MenuItems CreateMenu() override;

    std::weak_ptr<KVPWebTestDialog> _webTestDialog;
};

class KVPWebLinkMenu final : public KVPMenu {
public:
    using KVPMenu::KVPMenu;
    bool OnBackPressed() override;

private:
    MenuItems CreateMenu() override;

    std::weak_ptr<KVPWebTestDialog> _webTestDialog;
};

/// "Remaining " and the span from `now` to the finish: a sign, then the days, hours and minutes that are not zero,
/// and always the seconds, each of them without its sign.
std::string GetRemainingTimeMessage(std::int64_t finishTime, std::int64_t nowMilliseconds);

/// Opens the store's edit dialog for one field; when it closes, the menu prints the record.
void ShowGameInfoDialog(KVPMenu& menu, const std::string& type, const std::string& placeHolder);

} // namespace VEXO::Sample
