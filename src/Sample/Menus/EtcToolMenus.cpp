#include "Engine/Base/Console.h"
#include "Sample/AlertDialog.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"
#include "Sample/SampleConfig.h"
#include "Sdk/KVPGame.h"

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;

/// The build's version-control facts. A desktop build carries none, so each is empty. Nothing reads them from the
/// version-control program at run time either: the app would have no use for it, and a tester's machine need not have
/// it.
std::string VersionControlFact(const char*) {
    return {};
}

std::string PathBody(const std::string& serviceId, bool withSuffix) {
    const std::string path = "\"path\":\"" + serviceId + "\"";
    return withSuffix ? "{\n" + path + ",\n\"path_suffix\":[\"CH1\"]\n}" : "{\n" + path + "\n}";
}

void PrintOptions(const Menu& menu) {
    const Json options = MoxSdk().GetOptions();
    menu->PrintLog("Get Options : " + IndentedJson(options.IsString() ? Json::Parse(options.AsString()) : options));
}

Sdk::ZEOptions OptionsWith(std::vector<int> loginTypes) {
    Sdk::ZEOptions options;
    for (const int type : loginTypes)
        options.defaultLoginTypeList.push_back(static_cast<Sdk::ZELoginType>(type));
    return options;
}

/// A dialog of one field, which the back key does not close; "Confirm" hands the text to `action`.
void ShowValueDialog(const std::string& title, std::function<void(const std::string&)> action) {
    KVPAlertDialog::Builder dialog;
    dialog.SetMessage(title);
    const auto field = std::make_shared<KVPDialogInput>(KVPDialogInput{title, title + "를 입력해 주세요."});
    dialog.SetInputItems({field});
    dialog.SetCancelable(false);
    dialog.SetPositiveButton("Confirm", [field, action = std::move(action)](KVPAlertDialog& shown, const std::string&) {
        if (action)
            action(field->Text);
        shown.Dismiss();
    });
    dialog.SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); });
    dialog.Show();
}

} // namespace

MenuItems KVPDeveloperMenu::CreateMenu() {
    static constexpr std::array<std::array<const char*, 2>, 3> facts{{
        {"Git Commit Hash", "CommitHash: "},
        {"Git Commit Data", "CommitDate: "},
        {"Git Branch Name", "BranchName: "},
    }};
    MenuItems items;
    for (const auto& [label, prefix] : facts)
        Add(items, label, LabelThen(*this, [prefix](const Menu& self, const std::string& clicked) {
                self->PrintLog(prefix + VersionControlFact(clicked.c_str()));
            }));
    return items;
}

MenuItems KVPPatcherMenu::CreateMenu() {
    MenuItems items;
    for (const char* label :
         {"Init", "Check Build", "Check Resource", "Download Start", "Download Stop", "Remove All Path"})
        Add(items, label, PrintsNotSupported(*this));
    return items;
}

MenuItems KVPLivestreamMenu::CreateMenu() {
    const auto printsEvent = [](const Menu& self) {
        return [self](const Sdk::KVPJsonResult& result) { self->PrintLog(ResultText(result)); };
    };
    const auto serviceId = [] { return TextOf(MoxSdk().GetServiceId()); };
    MenuItems items;
    Add(items, "Register Livestream Event", LabelThen(*this, [printsEvent](const Menu& self, const std::string&) {
            MoxSdk().RegisterLivestreamEvent("LivestreamEvent", printsEvent(self));
        }));
    for (const bool withSuffix : {false, true}) {
        const std::string kind = withSuffix ? "(path + path_suffix)" : "(path)";
        Add(items, "Subscribe Livestream" + kind, LabelThen(*this, [=](const Menu&, const std::string&) {
                MoxSdk().SubscribeLivestream("im-game", PathBody(serviceId(), withSuffix));
            }));
        Add(items, "Unsubscribe Livestream" + kind, LabelThen(*this, [=](const Menu&, const std::string&) {
                MoxSdk().UnsubscribeLivestream("im-game", PathBody(serviceId(), withSuffix));
            }));
    }
    Add(items, "Notify Connect Game Livestream", LabelThen(*this, [](const Menu&, const std::string&) {
            MoxSdk().NotifyConnectGameLivestream("MOX_QA_WORLD_ID", "MOX_QA_CHANNEL_ID");
        }));
    Add(items, "Register SDK Target Event", LabelThen(*this, [printsEvent](const Menu& self, const std::string&) {
            MoxSdk().RegisterLivestreamSdkTargetEvent("LivestreamSdkTargetEvent", printsEvent(self));
        }));
    Add(items, "Subscribe Livestream SDK Target", LabelThen(*this, [](const Menu&, const std::string&) {
            MoxSdk().SubscribeLivestreamSdkTarget("sdk-target-mox");
        }));
    return items;
}

MenuItems KVPUserInterfaceStyleMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Set UserInterfaceStyle", LabelThen(*this, [](const Menu& self, const std::string&) {
            std::make_shared<KVPSetUserInterfaceStyleMenu>(self)->Show();
        }));
    Add(items, "Get UserInterfaceStyle", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("UserInterfaceStyle : " + TextOf(MoxSdk().GetUserInterfaceStyle()));
        }));
    return items;
}

MenuItems KVPSetUserInterfaceStyleMenu::CreateMenu() {
    MenuItems items;
    int style = 0;
    for (const char* label : {"System", "Light", "Dark"})
        Add(items, label, LabelThen(*this, [style = style++](const Menu&, const std::string&) {
                MoxSdk().SetUserInterfaceStyle(style);
            }));
    return items;
}

MenuItems KVPServiceKeyMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get Service Key", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("Get Service Key : " + Masked(TextOf(MoxSdk().GetServiceKey())));
        }));
    for (const char* environment : {"Default", "Live", "Stage", "Dev"})
        Add(items, std::string("Set Service Key ") + environment,
            LabelThen(*this, [environment = std::string(environment)](const Menu& self, const std::string&) {
                std::optional<std::string> key;
                if (environment != "Default")
                    key = SampleConfig::ServiceKey(environment);
                // A service key is a secret: the log shows it masked, as every secret of the app.
                self->PrintLog("Set Service Key : " + (key ? Masked(*key) : environment));
                self->PrintLog(MoxSdk().SetServiceKey(key) ? "Success." : "Fail.");
            }));
    return items;
}

MenuItems KVPChangeEnvironment::CreateMenu() {
    return {};
}

MenuItems KVPGlobalGameInfoMenu::CreateMenu() {
    static const std::array<std::pair<const char*, void (*)(const std::string&)>, 4> values{{
        {"Channel ID", Sdk::KVPGame::SetChannelID},
        {"Character ID", Sdk::KVPGame::SetCharacterID},
        {"KV CMD Server ID", Sdk::KVPGame::SetKVCMDServerID},
        {"World ID", Sdk::KVPGame::SetWorldID},
    }};
    MenuItems items;
    for (const auto& [title, set] : values)
        Add(items, std::string("Set ") + title,
            LabelThen(*this, [title, set](const Menu&, const std::string&) { ShowValueDialog(title, set); }));
    return items;
}

MenuItems KVPZEOptionMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get Options", LabelThen(*this, [](const Menu& self, const std::string&) { PrintOptions(self); }));
    Add(items, "Set Options - Add Login Type", Opens<KVPSetOptionAddLoginTypeMenu>());
    Add(items, "Set Options - KalvorCI Disabled", LabelThen(*this, [](const Menu& self, const std::string&) {
            Sdk::ZEOptions options;
            options.SetUseKalvorCI(false);
            MoxSdk().SetOptions(options);
            PrintOptions(self);
        }));
    Add(items, "[A] Set Options - GoogleSignIn Instead Of GCID",
        LabelThen(*this, [](const Menu& self, const std::string&) {
            auto options = OptionsWith({101, 102, 9998});
            options.setGoogleSignInInsteadOfGcidLogin(true);
            MoxSdk().SetOptions(options);
            PrintOptions(self);
        }));
    Add(items, "Set Options - Reset", LabelThen(*this, [](const Menu& self, const std::string&) {
            auto options = OptionsWith({0});
            options.setGoogleSignInInsteadOfGcidLogin(false);
            options.SetUseKalvorCI(true);
            MoxSdk().SetOptions(options);
            PrintOptions(self);
        }));
    return items;
}

MenuItems KVPSetOptionAddLoginTypeMenu::CreateMenu() {
    static constexpr std::pair<const char*, int> types[] = {
        {"KalvorCom", 1}, {"KalvorGlobal", 107}, {"KalvorJapan", 9},     {"Google", 103}, {"Facebook", 101},
        {"Twitter", 102}, {"Naver", 104},        {"NaverChanneling", 3}, {"Apple", 110},  {"Guest", 9999},
    };
    MenuItems items;
    for (const auto& [label, type] : types)
        Add(items, label, Does(*this, [type](const Menu& self, const std::string& clicked) {
                self->PrintLog("Set Options - Set Login Type : " + clicked);
                std::vector<int> list;
                const Json held = MoxSdk().GetOptions();
                for (const Json& entry :
                     held["defaultLoginTypeList"].IsArray() ? held["defaultLoginTypeList"].Items() : Json::Array{})
                    list.push_back(entry.AsInt());
                list.push_back(type);
                MoxSdk().SetOptions(OptionsWith(list));
                PrintOptions(self);
            }));
    return items;
}

} // namespace VEXO::Sample
