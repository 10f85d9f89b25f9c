#pragma once

#include "Sample/Menu.h"
#include "Sample/WebTestDialog.h"
#include "Sdk/Results.h"

namespace VEXO::Sample {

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
    void GetKalvorSN(const std::string& label);
    void ShowAccountSettings(const std::string& label);
    void ShowAccountMenu(const std::string& label);
    void Logout(const std::string& label);
    void SignOut(const std::string& label);
    void Unregister(const std::string& label);
    void UnregisterKalvorMembership(const std::string& label);
    void VerifyRealName(const std::string& label);
    void NotBuilt(const std::string& label);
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
    void NotBuilt(const std::string& label);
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
