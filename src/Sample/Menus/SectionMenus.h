#pragma once

#include "Sample/Menu.h"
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

/// Opens the store's edit dialog for one field; when it closes, the menu prints the record.
void ShowGameInfoDialog(KVPMenu& menu, const std::string& type, const std::string& placeHolder);

} // namespace VEXO::Sample
