#include "Engine/Base/DateTime.h"
#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"

#include <fmt/format.h>

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;

/// Asks for a backup code; "confirm" with one hands it, as typed, to `send`.
void ShowBackupCodeDialog(std::function<void(const std::string&)> send) {
    KVPAlertDialog::Builder dialog;
    dialog.SetMessage("Input Backup Code (without '-')");
    const auto code = std::make_shared<KVPDialogInput>(KVPDialogInput{"backup code", "input backup code"});
    dialog.SetInputItems({code});
    dialog.SetPositiveButton("confirm", [code, send = std::move(send)](KVPAlertDialog& shown, const std::string&) {
        shown.Dismiss();
        if (!code->Text.empty())
            send(code->Text);
    });
    dialog.SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); });
    dialog.Show();
}

std::string MetaWorldId() {
    const std::string& worldId = KVPMoxGameInfoManager::Instance().moxGameInfo().WorldId;
    return worldId.empty() ? "default" : worldId;
}

std::string MetaCharacterId() {
    return KVPMoxGameInfoManager::Instance().moxGameInfo().CharacterInfo.characterId;
}

/// What the platform's own helper answers at once, as text. On a phone these come from the platform's Java classes;
/// a desktop has no Java side, so the attached platform answers the same calls by the same names.
std::string HelperText(const char* operation) {
    return TextOf(MoxSdk().AskPlatformHelper(operation));
}

} // namespace

MenuItems KVPGetUserInfoMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get User Info",
        LabelThen(*this, [](const Menu& self, const std::string&) { KVPLoginMenu::GetUserInfo(PrinterOf(self)); }));
    Add(items, "Get Login Type", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("Get LoginType : " + TextOf(MoxSdk().GetLoginType()));
        }));
    Add(items, "Get UUID", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("Get UUID : " + TextOf(MoxSdk().getUUID()));
        }));
    Add(items, "Get UUID2", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("Get UUID2 : " + HelperText("getMoxSampleUUID2"));
        }));
    Add(items, "Get Identifier For Vendor", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().GetIdentifierForVendor(Prints(self, ""));
        }));
    Add(items, "Get Advertising ID", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().GetAdvertisingId(Prints(self, "GetAdvertisingId result : "));
        }));
    return items;
}

MenuItems KVPGuestDataBackupMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Show Guest Data Backup", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().ShowDataBackup(Prints(self, "ShowDataBackup result : "));
        }));
    Add(items, "Show Guest Data Restore", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().ShowDataRestore(Prints(self, "ShowDataRestore result : "));
        }));
    Add(items, "Get Guest Backup Code", LabelThen(*this, [](const Menu& self, const std::string& label) {
            MoxSdk().GetGuestBackupCode(Prints(self, label + " result : "));
        }));
    Add(items, "Validate Guest Backup Code", LabelThen(*this, [](const Menu& self, const std::string& label) {
            ShowBackupCodeDialog([self, label](const std::string& code) {
                MoxSdk().ValidateGuestBackupCode(code, Prints(self, label + " result : "));
            });
        }));
    Add(items, "Restore Guest Data", LabelThen(*this, [](const Menu& self, const std::string& label) {
            ShowBackupCodeDialog([self, label](const std::string& code) {
                MoxSdk().RestoreGuestData(code, Prints(self, label + " result : "));
            });
        }));
    Add(items, "Show Quick Login Code", LabelThen(*this, [](const Menu& self, const std::string& label) {
            MoxSdk().ShowQuickLoginCode(Prints(self, label + " result : "));
        }));
    return items;
}

MenuItems KVPRegionMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Global Region", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("#Global Region\n" + HelperText("getMoxSampleUserGlobalRegion"));
        }));
    Add(items, "Global SignUp URL", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("#Global SignUp URL\n" + HelperText("getMoxSampleGlobalSignUpUrl"));
        }));
    return items;
}

MenuItems KVPGameMetaInfoMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Set Game Meta Info", LabelThen(*this, [](const Menu& self, const std::string&) {
            KVPAlertDialog::Builder dialog;
            dialog.SetMessage("Game Meta Key");
            const auto key = std::make_shared<KVPDialogInput>(KVPDialogInput{"meta key", "input meta key"});
            dialog.SetInputItems({key});
            dialog.SetPositiveButton("Confirm", [self, key](KVPAlertDialog& shown, const std::string&) {
                shown.Dismiss();
                std::optional<Sdk::StringMap> meta;
                if (!key->Text.empty()) {
                    const DateTime now = DateTime::Now();
                    meta.emplace();
                    meta->insert_or_assign(key->Text,
                                           fmt::format("{:04}{:02}{:02}-{:02}:{:02}:{:02}", now.Year(), now.Month(),
                                                       now.Day(), now.Hour(), now.Minute(), now.Second()));
                }
                MoxSdk().SetGameMetaInfo(MetaWorldId(), MetaCharacterId(), meta,
                                         Prints(self, "setGameMetaInfoResult result : "));
            });
            dialog.SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); });
            dialog.Show();
        }));
    Add(items, "Get Game Meta Info", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().GetGameMetaInfo(MetaWorldId(), MetaCharacterId(), Prints(self, "getGameMetaInfoResult result : "));
        }));
    Add(items, "Delete Game Meta Info", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().DeleteGameMetaInfo(MetaWorldId(), MetaCharacterId(),
                                        Prints(self, "deleteGameMetaInfoResult result : "));
        }));
    return items;
}

MenuItems KVPTrustedDeviceMenu::CreateMenu() {
    const auto printsLater = [](const Menu& self) {
        return [self](const Sdk::KVPJsonResult& result) {
            KVPMoxMainThread::Execute([self, line = ResultText(result)] { self->PrintLog(line); });
        };
    };
    MenuItems items;
    Add(items, "Get Trusted Device Status", LabelThen(*this, [printsLater](const Menu& self, const std::string&) {
            MoxSdk().GetTrustedDeviceStatus(printsLater(self));
        }));
    Add(items, "Show Trusted Device Settings", LabelThen(*this, [printsLater](const Menu& self, const std::string&) {
            MoxSdk().ShowTrustedDeviceSettings(printsLater(self));
        }));
    return items;
}

} // namespace VEXO::Sample
