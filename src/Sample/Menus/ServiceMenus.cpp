#include "Engine/Base/Console.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Sample/AlertDialog.h"
#include "Sample/InputDialogs.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"

#include <fmt/format.h>

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;
using Maintenance = Sdk::KVPMoxServiceMaintenanceData;

/// The test pages' addresses, from content/config/SampleWeb.json.
std::string Address(const char* role) {
    static const Json config =
        Json::TryParse(Files::Read(Paths::Content() + "/config/SampleWeb.json").value_or("{}")).value_or(Json());
    return TextOf(config["testAddresses"][role]);
}

std::string Offset(const DateTime& local, const DateTime& utc) {
    const std::int64_t minutes =
        (local.WithKind(DateTimeKind::Unspecified) - utc.WithKind(DateTimeKind::Unspecified)).Ticks() /
        TimeSpan::TicksPerMinute;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string GetLocalTimeMessage(std::int64_t startTime, std::int64_t finishTime) {
    const DateTime startUtc = DateTime::FromUnixMilliseconds(startTime);
    const DateTime finishUtc = DateTime::FromUnixMilliseconds(finishTime);
    const DateTime start = startUtc.ToLocalTime();
    const DateTime finish = finishUtc.ToLocalTime();
    return "Time : " + start.ToCultureString(CultureForm::LongDate) + " at " +
           start.ToCultureString(CultureForm::LongTime) + " GMT" + Offset(start, startUtc) + " ~ " +
           finish.ToCultureString(CultureForm::LongDate) + " at " + finish.ToCultureString(CultureForm::ShortTime) +
           " GMT" + Offset(finish, finishUtc);
}

void PrintMaintenanceBranch(const Menu& menu, const std::optional<Maintenance>& data) {
    if (!data) {
        menu->PrintLog("No Maintenance Data.");
        return;
    }
    switch (data->category) {
    case Maintenance::Category::Maintenance: {
        const char* kind = data->detailType == Maintenance::DetailType::GAME_SERVICE  ? "service"
                           : data->detailType == Maintenance::DetailType::GAME_SERVER ? "server"
                                                                                      : "unknown";
        menu->PrintLog(std::string("\nMaintenance\n\nUnder ") + kind + " maintenance. Please try again later.\n" +
                       GetLocalTimeMessage(data->startTime, data->finishTime) + "\n" +
                       GetRemainingTimeMessage(data->finishTime, DateTime::UtcNow().ToUnixMilliseconds()));
        break;
    }
    case Maintenance::Category::CountryBlock:
        menu->PrintLog("\nCountry Block\n\nThe service is unavailable due to country blocking.\n" +
                       GetLocalTimeMessage(data->startTime, data->finishTime));
        break;
    case Maintenance::Category::GlobalCountryBlock:
        menu->PrintLog("\nGlobal Country Block\n\nThe service is unavailable due to country blocking.");
        break;
    }
}

void PushInit(const Menu& menu, const char* purpose, std::function<void()> then = {}) {
    MoxSdk().PushInit(
        [menu](const Json& push) {
            KVPMoxMainThread::Execute(
                [menu, push] { menu->PrintLog("PushInit pushReceiveResult : " + IndentedJson(push)); });
        },
        [purpose, then = std::move(then)](const Sdk::KVPMoxPushInitializeResult& result) {
            // The push token is a secret: the console gets the result with it masked.
            Console::Write(LogType::Log, std::string("PushInit Result (") + purpose +
                                             ") : " + MaskSecrets(result.resultJson().Dump()));
            if (then)
                then();
        });
}

void GetUserInfo(const Menu& menu) {
    MoxSdk().GetUserInfo([menu](const Sdk::KVPMoxUserInfoResult& result) {
        if (result.IsSuccess())
            PushInit(menu, "GetUserInfo");
        menu->PrintLog("Get User Info result : " + ResultText(result));
    });
}

void AuthenticateOtp(const Menu& menu) {
    MoxSdk().AuthenticateOtp([menu](const Sdk::KVPMoxResult& result) {
        if (result.IsSuccess())
            GetUserInfo(menu);
        menu->PrintLog("Authenticate Otp result : " + ResultText(result));
    });
}

void CheckMaintenance(const Menu& menu, const std::string& gameServerCode) {
    MoxSdk().CheckMaintenance(gameServerCode, [menu](const Sdk::KVPJsonResult& result) {
        menu->PrintLog("CheckMaintenance result : " + ResultText(result));
        if (result.Is(Sdk::ZEErrorCode::CODE_MOXSERVER_CONSOLE_MAINTENANCE))
            PrintMaintenanceBranch(menu, FromJson<Sdk::MaintenanceResultSet>(result.result).maintenanceData);
    });
}

/// A dialog of one field that the back key does not close; "Confirm" closes it and hands over the text.
void ShowOneFieldDialog(const std::string& message, const std::string& title, const std::string& placeholder,
                        std::function<void(const std::string&)> confirm) {
    KVPAlertDialog::Builder dialog;
    dialog.SetMessage(message);
    const auto field = std::make_shared<KVPDialogInput>(KVPDialogInput{title, placeholder});
    dialog.SetInputItems({field});
    dialog.SetCancelable(false);
    dialog.SetPositiveButton("Confirm",
                             [field, confirm = std::move(confirm)](KVPAlertDialog& shown, const std::string&) {
                                 shown.Dismiss();
                                 confirm(field->Text);
                             });
    dialog.SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); });
    dialog.Show();
}

Sdk::MoxServices::PageEvents CommunityPrints(const Menu& menu) {
    return {.Click =
                [menu](const Sdk::KVPJsonResult& result) {
                    menu->PrintLog("Show Community Banner Click Meta Data\n" + TextOf(result.result["text"]));
                },
            .Failed = Prints(menu, ""),
            .Dismiss = Prints(menu, "")};
}

void ShowWebInfo(const Menu& menu, Sdk::KVPWebInfo info, const char* closePrefix, bool printsInfo = true) {
    if (printsInfo)
        menu->PrintLog("WebInfo : " + IndentedJson(Json::Parse(info.ToString())));
    MoxSdk().ShowWeb(info, closePrefix ? Prints<Sdk::KVPMoxCloseResult>(menu, closePrefix) : nullptr);
}

/// Opens a new web test dialog that prints through the menu; none when the screen has no web view.
std::shared_ptr<KVPWebTestDialog> NewWebTestDialog(const Menu& menu) {
    auto dialog = KVPWebTestDialog::Create(PrinterOf(menu));
    return dialog && dialog->WebView() ? dialog : nullptr;
}

} // namespace

// A span in the past shows its days, hours and minutes as one to come does, so that a maintenance that has run over
// says by how much, not only by its seconds.
std::string GetRemainingTimeMessage(std::int64_t finishTime, std::int64_t nowMilliseconds) {
    const std::int64_t span = finishTime - nowMilliseconds;
    const std::int64_t seconds = std::abs(span) / 1000;
    std::string text = std::string("Remaining ") + (span < 0 ? "-" : "+");
    if (const auto days = seconds / 86400; days >= 1)
        text += std::to_string(days) + "d ";
    if (const auto hours = seconds / 3600 % 24; hours >= 1)
        text += std::to_string(hours) + "h ";
    if (const auto minutes = seconds / 60 % 60; minutes >= 1)
        text += std::to_string(minutes) + "m ";
    return text + std::to_string(seconds % 60) + "s.";
}

MenuItems KVPServiceMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Initialize (Old EnterMox)", LabelThen(*this, [](const Menu& self, const std::string&) {
            PushInit(self, "Initialize", [self] {
                MoxSdk().Initialize([self](const Sdk::KVPMoxInitialInfoResult& result) {
                    self->PrintLog("Initialize result : " + ResultText(result));
                    if (result.IsSuccess())
                        return;
                    if (result.Is(Sdk::ZEErrorCode::CODE_MOXSERVER_CONSOLE_MAINTENANCE))
                        PrintMaintenanceBranch(self, result.result.maintenanceData);
                    else if (!MoxSdk().IsAuthCrashError(result.errorCode) &&
                             result.Is(Sdk::ZEErrorCode::CODE_NEED_OTP_AUTHENTICATION))
                        AuthenticateOtp(self);
                });
            });
        }));
    Add(items, "Country & Locale", Opens<KVPCountryAndLocaleMenu>());
    Add(items, "Get ServiceInfo", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().GetServiceInfo(Prints(self, "GetServiceInfo result : "));
        }));
    Add(items, "Show Settlement Fund", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().ShowSettlementFund("itemName", "itemPrice:30$", Prints(self, "ShowSettlementFund result : "));
        }));
    Add(items, "Show Settlement Fund (with productID)", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().ShowSettlementFund("itemName", "itemPrice:30$", "productId",
                                        Prints(self, "ShowSettlementFund result : "));
        }));
    Add(items, "Customer Center", Opens<KVPCustomerCenterMenu>());
    Add(items, "Board", Opens<KVPBoardMenu>());
    Add(items, "Community", Opens<KVPCommunityMenu>());
    Add(items, "Show Policy", PrintsNotSupported(*this));
    Add(items, "Get Public IP", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().GetPublicIP(Prints(self, "GetPublicIP result : "));
        }));
    Add(items, "Get Authentication Environment", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("Authentication Environment : " + TextOf(MoxSdk().GetAuthenticationEnvironment()));
        }));
    Add(items, "Check Maintenance", LabelThen(*this, [](const Menu& self, const std::string&) {
            ShowOneFieldDialog("Check Maintenance", "gameServerCode", "Please enter only one game server code.",
                               [self](const std::string& code) { CheckMaintenance(self, code); });
        }));
    Add(items, "[Windows] Execution Info", Opens<KVPExecutionInfoMenu>());
    Add(items, "Methinks", Opens<KVPMethinksMenu>());
    return items;
}

MenuItems KVPBoardMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Show Notice", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().ShowNotice(Prints(self, "ShowNotice result : "));
        }));
    Add(items, "Show Batch Notice", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().ShowBatchNotice(Prints(self, "ShowBatchNotice result : "));
        }));
    Add(items, "Show FAQ", LabelThen(*this, [](const Menu&, const std::string&) { MoxSdk().ShowFAQ(); }));
    Add(items, "Show Community",
        LabelThen(*this, [](const Menu& self, const std::string&) { MoxSdk().ShowCommunity(CommunityPrints(self)); }));
    Add(items, "Show Today", LabelThen(*this, [](const Menu&, const std::string&) { MoxSdk().ShowToday(0); }));
    Add(items, "Show Today (Don't Show Today)", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().ShowToday(
                0, true, [self](const Sdk::KVPJsonResult& result) { self->PrintLog(TextOf(result.result["text"])); },
                Prints(self, "ShowToday result : "));
        }));
    Add(items, "Show Web", Opens<KVPWebMenu>());
    Add(items, "Custom Web", PrintsNotSupported(*this));
    Add(items, "Show User Consent Popup", Does(*this, [](const Menu& self, const std::string&) {
            ShowOneFieldDialog(
                "Please enter placement Id", "Placement Id", "Placement Id", [self](const std::string& placement) {
                    MoxSdk().ShowUserConsentPopup(placement, Prints(self, "Show User Consent Popup result : "));
                });
        }));
    return items;
}

MenuItems KVPCommunityMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Show Community",
        LabelThen(*this, [](const Menu& self, const std::string&) { MoxSdk().ShowCommunity(CommunityPrints(self)); }));
    for (const auto& [label, message, key] : {std::tuple{"Show Community Board", "Community Board", "boardId"},
                                              std::tuple{"Show Community Thread", "Community Thread", "threadId"}})
        Add(items, label, LabelThen(*this, [message, key](const Menu& self, const std::string&) {
                ShowOneFieldDialog(message, key, std::string("Please enter ") + key + " to go",
                                   [self, key](const std::string& typed) {
                                       MoxSdk().ShowCommunity(Sdk::StringMap{{key, typed}}, CommunityPrints(self));
                                   });
            }));
    Add(items, "Get Community Alarm Info", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().GetCommunityAlarmInfo(Prints(self, ""));
        }));
    return items;
}

MenuItems KVPWebMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Show Web", Opens<KVPShowWebMenu>());
    Add(items, "Show In App WebView", Opens<KVPShowInAppWebViewMenu>());
    return items;
}

MenuItems KVPShowWebMenu::CreateMenu() {
    const auto printsScheme = [](const Menu& self, bool closes) {
        return [self, closes](const std::string& scheme, const std::string& data) {
            self->PrintLog("scheme : " + scheme + "\nschemeData : " + data);
            if (closes)
                MoxSdk().CloseWeb();
        };
    };
    MenuItems items;
    Add(items, "Show Web", LabelThen(*this, [](const Menu& self, const std::string&) {
            Sdk::KVPWebInfo info;
            info.Url = Address("portalHome");
            info.Title = "Kalvor";
            ShowWebInfo(self, info, "close web : ");
        }));
    Add(items, "Show Web With Scheme Action", LabelThen(*this, [printsScheme](const Menu& self, const std::string&) {
            Sdk::KVPWebInfo info;
            info.Url = Address("schemeTestPage");
            info.TitleBar = false;
            info.AddSchemeAction("kvpMox://close", printsScheme(self, true));
            info.AddSchemeAction("kvpMox://moveMarket", printsScheme(self, false));
            ShowWebInfo(self, info, "close web : ");
        }));
    Add(items, "Show Web With PostData", LabelThen(*this, [](const Menu& self, const std::string&) {
            Sdk::KVPWebInfo info;
            info.Url = Address("clientTestPage");
            info.Title = "KV";
            info.PostData = "postData";
            info.FullScreen = true;
            ShowWebInfo(self, info, nullptr);
        }));
    Add(items, "Show Web With Headers", LabelThen(*this, [](const Menu& self, const std::string&) {
            Sdk::KVPWebInfo info;
            info.Url = Address("clientTestPageWithEventFlag");
            info.TitleBar = false;
            info.FullScreen = true;
            info.Headers = Sdk::StringMap{{"key1", "value"}, {"key2", "value2"}};
            info.SetHeader("key1", "value1");
            info.SetHeader("key3", "value3");
            info.SetHeader("TestHeader1", "value1:value2:value3");
            info.SetHeader("Test-Header2", "value1-value2-vaule3");
            ShowWebInfo(self, info, "close web : ");
        }));
    Add(items, "Show Web (Deep Link)", LabelThen(*this, [](const Menu& self, const std::string&) {
            Sdk::KVPWebInfo info;
            info.Url = Address("deepLinkTestPage");
            info.Title = "Kalvor";
            ShowWebInfo(self, info, "close web : ");
        }));
    Add(items, "Show Event Web", LabelThen(*this, [](const Menu&, const std::string&) {
            MoxSdk().ShowEventWeb(Address("clientTestPageWithClientId"));
        }));
    Add(items, "Show Web With Completion Url", LabelThen(*this, [](const Menu& self, const std::string&) {
            Sdk::KVPWebInfo info;
            info.Url = Address("portalGamePage");
            info.TitleBar = false;
            info.CompletionUrl = Address("memberTermsPage");
            ShowWebInfo(self, info, "close web : ");
        }));
    Add(items, "Show Web Popup", LabelThen(*this, [](const Menu& self, const std::string&) {
            Sdk::KVPWebInfo info;
            info.Url = Address("popupTestPage");
            ShowWebInfo(self, info, "Close Web : ", false);
        }));
    Add(items, "Show Web With Member SSO", LabelThen(*this, [](const Menu& self, const std::string&) {
            KVPInputDialogUtils::ShowInputListDialog("", "URL을 입력하세요.",
                                                     {{.placeholder = "https://를 포함한 URL 문자열을 입력해주세요."}},
                                                     [self](const std::vector<std::string>& texts) {
                                                         if (texts.empty())
                                                             return;
                                                         // The platform signs the page on only when its address is one
                                                         // of the platform's own hosts.
                                                         Sdk::KVPWebInfo info;
                                                         info.Url = texts.front();
                                                         info.TitleBar = false;
                                                         info.MemberSSO = true;
                                                         ShowWebInfo(self, info, "Close Web : ", false);
                                                     });
        }));
    return items;
}

bool KVPShowInAppWebViewMenu::OnBackPressed() {
    const auto dialog = _webTestDialog.lock();
    return dialog && dialog->ProcessBackKey();
}

MenuItems KVPShowInAppWebViewMenu::CreateMenu() {
    const auto opens = [this](std::function<void(KVPWebTestDialog&, const Menu&)> show) {
        return LabelThen<KVPShowInAppWebViewMenu>(
            *this, [show](const std::shared_ptr<KVPShowInAppWebViewMenu>& self, const std::string&) {
                if (const auto dialog = NewWebTestDialog(self)) {
                    show(*dialog, self);
                    self->_webTestDialog = dialog;
                }
            });
    };
    MenuItems items;
    Add(items, "In App WebView With URL",
        opens([](KVPWebTestDialog& dialog, const Menu&) { dialog.Show(Address("portalHome")); }));
    Add(items, "In App WebView With Scheme Action", opens([](KVPWebTestDialog& dialog, const Menu& self) {
            Sdk::KVPWebURLRequest request{Address("inAppSchemeTestPage")};
            for (const char* scheme : {"kvpMox://close", "kvpMox://moveMarket", "kvpMox://moxhost"})
                request.SetSchemeAction(scheme, [self](const std::string& action, const std::string& url) {
                    self->PrintLog("actionPerformed for Scheme '" + action + "', url '" + url + "'");
                });
            dialog.Show(request);
        }));
    Add(items, "In App WebView With Web Link", Opens<KVPWebLinkMenu>());
    Add(items, "In App WebView With Deep Link", opens([](KVPWebTestDialog& dialog, const Menu&) {
            Sdk::KVPWebURLRequest request{Address("deepLinkTestPage")};
            request.AddWebLinkURL(Address("webLinkPattern"));
            dialog.Show(request);
        }));
    Add(items, "In App WebView With Request Header", opens([](KVPWebTestDialog& dialog, const Menu&) {
            Sdk::KVPWebURLRequest request{Address("clientTestPage")};
            request.RequestHeader = Sdk::StringMap{{"header_key_1", "header_value_1"},
                                                   {"HEADER_KEY_2", "header_value_2"},
                                                   {"header_key_3", "HEADER_VALUE_3"},
                                                   {"HEADER_KEY_4", "HEADER_VALUE_4"}};
            dialog.Show(request);
        }));
    return items;
}

bool KVPWebLinkMenu::OnBackPressed() {
    const auto dialog = _webTestDialog.lock();
    return dialog && dialog->ProcessBackKey();
}

MenuItems KVPWebLinkMenu::CreateMenu() {
    using Links = std::vector<std::pair<bool, const char*>>;
    static const std::pair<const char*, Links> rows[] = {
        {"None", {}},
        {"Add Web Link URL", {{false, "searchHome"}, {false, "portalHome"}}},
        {"Add In App Web Link URL", {{true, "searchHome"}, {true, "portalHome"}}},
        {"Both Web Link URL",
         {{false, "portalHome"}, {true, "portalHome"}, {false, "searchHome"}, {true, "searchHome"}}},
    };
    MenuItems items;
    for (const auto& [label, links] : rows)
        Add(items, label,
            LabelThen<KVPWebLinkMenu>(*this, [&links](const std::shared_ptr<KVPWebLinkMenu>& self, const std::string&) {
                const auto dialog = NewWebTestDialog(self);
                if (!dialog)
                    return;
                Sdk::KVPWebURLRequest request{Address("webLinkTestPage")};
                for (const auto& [inApp, role] : links)
                    inApp ? request.AddInAppWebLinkURL(Address(role)) : request.AddWebLinkURL(Address(role));
                dialog->Show(request);
                self->_webTestDialog = dialog;
            }));
    return items;
}

} // namespace VEXO::Sample
