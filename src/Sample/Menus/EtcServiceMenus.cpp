#include "Engine/Base/Console.h"
#include "Engine/Base/DateTime.h"
#include "Sample/AlertDialog.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"
#include "Sample/SampleConfig.h"

#include <fmt/format.h>

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;
using Sdk::KVPJsonResult;

/// A callback that prints the prefix and the analytics result's success flag.
Sdk::Callback<KVPJsonResult> PrintsFlag(const Menu& menu, std::string prefix) {
    return [menu, prefix = std::move(prefix)](const KVPJsonResult& result) {
        const Json& success = result.result["success"];
        menu->PrintLog(prefix + BoolText(success.IsBool() && success.AsBool()));
    };
}

constexpr const char* DevLogLevels[] = {"TRACE (1)", "DEBUG (2)", "INFO (3)",   "WARN (4)",
                                        "ERROR (5)", "FATAL (6)", "OFF (99999)"};

/// The number in a level's label.
int LevelOf(const std::string& label) {
    std::string digits;
    for (const char c : label)
        if (c >= '0' && c <= '9')
            digits += c;
    return std::stoi(digits);
}

struct InputOption {
    const char* name;
    int value;
};
constexpr InputOption InputOptions[] = {
    {"InputOptionKeyDownCheckInterval", 400},   {"InputOptionMouseButtonDownCheckInterval", 400},
    {"InputOptionMouseMoveCheckInterval", 300}, {"InputOptionGamePadCheckInterval", 300},
    {"InputOptionSendInterval", 20000},         {"InputOptionBatchCount", 50}};

/// The name of a device notification status, or its number.
std::string DeviceNotificationStatusName(const Json& status) {
    if (!status.IsInteger())
        return status.ToString();
    switch (status.AsInt()) {
    case -1:
        return "Unknown";
    case 0:
        return "NotDetermined";
    case 1:
        return "Denied";
    case 2:
        return "Authorized";
    case 3:
        return "Provisional";
    default:
        return std::to_string(status.AsInt());
    }
}

Sdk::Callback<KVPJsonResult> PrintsDeviceStatus(const Menu& menu) {
    return [menu](const KVPJsonResult& result) {
        menu->PrintLog("Device Notification Status : " + DeviceNotificationStatusName(result.result["status"]));
    };
}

void SetPushPolicy(const Menu& menu, const Sdk::KVPPushPolicies& policies) {
    MoxSdk().SetPushPolicy(policies, Prints(menu, "SetPushPolicy result : "));
}

/// A purchase's stamp as the store writes it: "t", the time in milliseconds, 32 hexadecimal digits and ":aas".
constexpr const char* TestStampId = "t1767225600000:0f1e2d3c4b5a69788796a5b4c3d2e1f0:aas";

} // namespace

std::string AppTrackingPermissionStatusName(int status) {
    switch (status) {
    case -1:
        return "NotSupported";
    case 0:
        return "NotDetermined";
    case 1:
        return "Restricted";
    case 2:
        return "Denied";
    case 3:
        return "Authorized";
    default:
        return "";
    }
}

std::string PermissionResultLine(const Json& permissions, const Json& grantResults) {
    std::string line;
    for (const Json& name : permissions.Items()) {
        Console::Write(LogType::Log, "permissions:" + name.ToString());
        line += name.ToString() + ",";
    }
    for (std::size_t index = 0; index < grantResults.Size(); ++index)
        line += (index ? "," : "") + grantResults[index].ToString();
    return line;
}

// Analytics.

MenuItems KVPKVLogMenu::CreateMenu() {
    auto& mox = MoxSdk();
    MenuItems items;
    Add(items, "SendFunnel1", Item(*this, [&mox](const Menu& self) {
            mox.SendFunnel("EngineFunnel1", R"({"EngineFunnel1":"Test1"})", PrintsFlag(self, "SendFunnel1 result : "));
        }));
    Add(items, "SendFunnel2", Item(*this, [&mox](const Menu& self) {
            mox.SendFunnel("EngineFunnel2", R"({"EngineFunnel2":"Test2"})", PrintsFlag(self, "SendFunnel2 result : "));
        }));
    Add(items, "SendFunnel3", Item(*this, [&mox](const Menu& self) {
            mox.SendFunnel("EngineFunnel3", Json(), PrintsFlag(self, "SendFunnel3 result : "));
        }));
    Add(items, "SendKVLog", Item(*this, [&mox](const Menu& self) {
            mox.SendKVLog("EngineKVLog", R"({"EngineKVLog":"EngineKVLog"})", PrintsFlag(self, "SendKVLog result : "));
        }));
    Add(items, "Send Log", Item(*this, [&mox](const Menu& self) {
            // The spacing is part of the test body.
            mox.SendLog("EngineLog",
                        R"({"array": [1, 2,3], "boolean": true, "null": null, "number": 123, "string": "Hello",)"
                        R"("object": { "a": "b", "object": {}} })",
                        PrintsFlag(self, "Send Log result : "));
        }));
    Add(items, "Send Only Once Log", Item(*this, [&mox](const Menu& self) {
            mox.SendOnlyOnceLog("EngineOnlyOnceLog", R"({"EngineSendOnlyOnceLog":"EngineKVLog"})",
                                PrintsFlag(self, "SendOnlyOnceLog result : "));
        }));
    Add(items, "Send Stage Log", Item(*this, [&mox](const Menu& self) {
            mox.SendStageLog(200, "stage logging success", PrintsFlag(self, "SendStageLog result : "));
        }));
    Add(items, "Send Error Log", Item(*this, [&mox](const Menu& self) {
            mox.SendErrorLog(200, "error logging success", PrintsFlag(self, "SendErrorLog result : "));
        }));
    Add(items, "Set Kalvor Analytics UserInfo", Item(*this, [&mox](const Menu&) {
            mox.SetKalvorAnalyticsUserInfo(
                {{"accountNo", "10000000000000001"}, {"sessionId", SampleConfig::AnalyticsUserKey()}});
        }));
    Add(items, "Set Kalvor Analytics UserExtraInfo", Item(*this, [&mox](const Menu& self) {
            mox.SetKalvorAnalyticsUserExtraInfo({{"User1234", "Extra5678"}},
                                                PrintsFlag(self, "SetKalvorAnalyticsUserExtraInfo result : "));
            mox.SetKalvorAnalyticsUserExtraInfo({{"User1234", Json{{"charname", "secret"}}.Dump()}},
                                                PrintsFlag(self, "SetKalvorAnalyticsUserExtraInfo result : "));
        }));
    Add(items, "Set Development Log Level", Opens<KVPSetKalvorAnalyticsDevLogLevelMenu>());
    Add(items, "Send Log With Log Level", Opens<KVPSendDevLogMenu>());
    Add(items, "Send System Info Log", Item(*this, [&mox](const Menu& self) {
            const std::string extraData = Json{{"type", "MoxTest"}, {"os", "Engine"}, {"version", "(skip)"}}.Dump();
            mox.SendSystemInfoLog(extraData, PrintsFlag(self, "SendSystemInfoLog : "));
            self->PrintLog(extraData);
        }));
    Add(items, "Send Assign Info User", Item(*this, [&mox](const Menu& self) {
            for (const auto& [key, value] :
                 std::vector<std::pair<const char*, std::string>>{{"accessip", "10.10.10.123"},
                                                                  {"charid", "moxtester"},
                                                                  {"charneelid", "moxchannel"},
                                                                  {"arraytest", Json(Json::Array{1, "A", 2}).Dump()}})
                mox.SendAssignInfoUser(Json{{key, value}}, PrintsFlag(self, "SendAssignInfoUser : "));
        }));
    Add(items, "Remove Info User LogBody", Item(*this, [&mox](const Menu& self) {
            mox.RemoveInfoUserLogBody(PrintsFlag(self, "RemoveInfoUserLogBody : "));
        }));
    Add(items, "Get Common Field", Item(*this, [&mox](const Menu& self) {
            for (const char* key : {"qzsn", "sessionid", "osname"})
                self->PrintLog(
                    fmt::format("getCommonField key:'{}' / result = {}", key, mox.GetCommonField(key).ToString()));
        }));
    for (const char* state : {"play", "dungeon", "shop", ""}) {
        const std::string label = fmt::format("Set Current Game State \"{}\"", state);
        Add(items, label, Item(*this, [&mox, state, label](const Menu& self) {
                mox.SetCurrentGameState(state, PrintsFlag(self, label + " : "));
            }));
    }
    Add(items, "Set Extra Common Field", Item(*this, [&mox](const Menu& self) {
            const std::string key = "testkey", value = "testvalue";
            mox.SetExtraCommonField(
                key, value,
                PrintsFlag(self,
                           fmt::format("Set Extra Common Field key : \"{}\" value : \"{}\" result : ", key, value)));
        }));
    Add(items, "Remove Extra Common Field", Item(*this, [&mox](const Menu& self) {
            mox.RemoveExtraCommonField("testkey",
                                       PrintsFlag(self, "Remove Extra Common Field key : \"testkey\" result : "));
        }));
    Add(items, "[P] Set Input Log Level Field", Opens<KVPSetInputLogLevelMenu>());
    Add(items, "[P] Set Input Log Option Field", Item(*this, [&mox](const Menu& self) {
            for (int option = 0; option < 6; ++option)
                mox.SetInputLogOption(option, InputOptions[option].value,
                                      PrintsFlag(self, fmt::format("Set Input Log Option Field key : {} / result : ",
                                                                   InputOptions[option].name)));
        }));
    Add(items, "[P] Get Input Log Option Field", Item(*this, [&mox](const Menu& self) {
            for (int option = 0; option < 6; ++option)
                self->PrintLog(fmt::format("Get Input Log Option Field key : {} / result : {}",
                                           InputOptions[option].name, mox.GetInputLogOption(option).ToString()));
        }));
    Add(items, "[P] Register Keymap Info Field", Item(*this, [&mox](const Menu& self) {
            mox.RegisterKeymapInfo(
                {{"keyAction", "Attack"}, {"keyCode", 17}, {"modifierKeyCode", 0}, {"description", "공격"}},
                PrintsFlag(self, "Register Keymap Info Field result : "));
        }));
    Add(items, "[P] Send Input Action Field", Item(*this, [&mox](const Menu& self) {
            mox.SendInputAction({{"name", "특수스킬1"}, {"extraInfo", "스킬1+2+3 연속사용 시 자동발동"}},
                                PrintsFlag(self, "Send Input Action Field result : "));
        }));
    return items;
}

MenuItems KVPSetKalvorAnalyticsDevLogLevelMenu::CreateMenu() {
    MenuItems items;
    for (const char* label : DevLogLevels)
        Add(items, label, LabelThen(*this, [](const Menu& self, const std::string& shown) {
                const int level = LevelOf(shown);
                MoxSdk().SetKalvorAnalyticsDevLogLevel(
                    level, PrintsFlag(self, fmt::format("SetKalvorAnalyticsDevLogLevel {} result : ", level)));
            }));
    return items;
}

MenuItems KVPSendDevLogMenu::CreateMenu() {
    MenuItems items;
    for (const char* label : DevLogLevels)
        Add(items, label, LabelThen(*this, [](const Menu& self, const std::string& shown) {
                const int level = LevelOf(shown);
                MoxSdk().SendDevLog(level, "message to send",
                                    PrintsFlag(self, fmt::format("SendDevLog {} result : ", level)));
            }));
    return items;
}

MenuItems KVPSetInputLogLevelMenu::CreateMenu() {
    // Bits: mouse 1, 2 and 4, keyboard 16 and 32, gamepad 256 and 512. "All" holds no gamepad bit.
    static constexpr std::pair<const char*, int> levels[] = {{"Disable", 0},
                                                             {"Mouse Event", 1},
                                                             {"Mouse Sampling", 2},
                                                             {"Mouse All", 3},
                                                             {"Mouse Exclude Move Only", 4},
                                                             {"Mouse All No MM", 7},
                                                             {"KeyBoard Event", 16},
                                                             {"KeyBoard Sampling", 32},
                                                             {"KeyBoard All", 48},
                                                             {"GamePad Event", 256},
                                                             {"GamePad Sampling", 512},
                                                             {"GamePad All", 768},
                                                             {"All", 51},
                                                             {"All No MM", 55}};
    MenuItems items;
    for (const auto& [label, level] : levels)
        Add(items, label, Item(*this, [level](const Menu& self) {
                MoxSdk().SetInputLogLevel(level, PrintsFlag(self, "Set Input Log Level result : "));
            }));
    return items;
}

// Pushes.

MenuItems KVPPushMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Push Setting", Opens<KVPPushSettingMenu>());
    Add(items, "Local Push", Opens<KVPLocalPushMenu>());
    Add(items, "Device Notification Settings", Opens<KVPDeviceNotificationSettingsMenu>());
    return items;
}

MenuItems KVPPushSettingMenu::CreateMenu() {
    const auto switches = [this](void (Sdk::KVPPushPolicies::*set)(bool), bool enable) {
        return Item(*this, [set, enable](const Menu& self) {
            Sdk::KVPPushPolicies policies;
            (policies.*set)(enable);
            SetPushPolicy(self, policies);
        });
    };
    MenuItems items;
    Add(items, "Push Initialize", Item(*this, [](const Menu& self) {
            // Pushes may come long after the menu is gone; the receiver keeps what it prints through.
            MoxSdk().PushInit(
                [print = self->PrintLogHandler](const Json& push) {
                    KVPMoxMainThread::Execute([print, push] {
                        if (print)
                            print("PushInit pushReceiveResult : " + IndentedJson(push));
                    });
                },
                Prints<Sdk::KVPMoxPushInitializeResult>(self, "push init callback result: "));
        }));
    Add(items, "Show Push Menu (V2)",
        Item(*this, [](const Menu& self) { MoxSdk().ShowPushMenu(Prints(self, "ShowPushMenu result : ")); }));
    Add(items, "On Ad Push (V2)", switches(&Sdk::KVPPushPolicies::SetEnableAdPolicy, true));
    Add(items, "Off Ad Push (V2)", switches(&Sdk::KVPPushPolicies::SetEnableAdPolicy, false));
    Add(items, "On Night Push (V2)", switches(&Sdk::KVPPushPolicies::SetEnableNightPolicy, true));
    Add(items, "Off Night Push (V2)", switches(&Sdk::KVPPushPolicies::SetEnableNightPolicy, false));
    Add(items, "Get Push Policy (V2)", Item(*this, [](const Menu& self) {
            MoxSdk().GetPushPolicy([self](const KVPJsonResult& result) {
                for (const std::string& line : PushPolicyLines(result))
                    self->PrintLog(line);
            });
        }));
    Add(items, "[A] Get SMS Receive Policy (V2)",
        Item(*this, [](const Menu& self) { MoxSdk().GetSmsEnabled(Prints(self, "GetSmsEnabled result : ")); }));
    Add(items, "Game Push On / Off", Opens<KVPGamePushMenu>());
    Add(items, "[I] Set Badge Number", PrintsNotSupported(*this));
    return items;
}

std::vector<std::string> PushPolicyLines(const KVPJsonResult& result) {
    std::vector<std::string> lines;
    const Json& policies = result.result["policies"];
    const auto flag = [](const Json& value) { return std::string(BoolText(value.IsBool() && value.AsBool())); };
    if (result.IsSuccess() && policies.IsObject()) {
        if (policies["adPolicy"].IsObject())
            lines.push_back("AdPolicy " + flag(policies["adPolicy"]["enable"]));
        if (policies["nightPolicy"].IsObject())
            lines.push_back("NightPolicy " + flag(policies["nightPolicy"]["enable"]));
        if (policies["gamePolicies"].IsObject())
            for (const auto& member : policies["gamePolicies"].Members()) {
                const Json& policy = member.Value;
                // A policy without a category shows empty values for it.
                lines.push_back("GamePolicy Key = " + policy["key"].ToString());
                lines.push_back("GamePolicy Name = " + policy["name"].ToString());
                lines.push_back("GamePolicy Enable = " + flag(policy["enable"]));
                lines.push_back("GamePolicy categoryId = " + policy["category"]["categoryId"].ToString());
                lines.push_back("GamePolicy title = " + policy["category"]["title"].ToString());
            }
    }
    lines.push_back("GetPushPolicy result : " + ResultText(result));
    return lines;
}

MenuItems KVPGamePushMenu::CreateMenu() {
    MenuItems items;
    for (const auto& [label, key, enable] :
         std::vector<std::tuple<const char*, const char*, bool>>{{"GamePush ON (Key 1)", "1", true},
                                                                 {"GamePush ON (Key 2)", "2", true},
                                                                 {"GamePush OFF (Key 1)", "1", false},
                                                                 {"GamePush OFF (Key 2)", "2", false}})
        Add(items, label, Item(*this, [key, enable](const Menu& self) {
                Sdk::KVPPushPolicies policies;
                policies.SetGamePolicyEnable(key, enable);
                SetPushPolicy(self, policies);
            }));
    return items;
}

MenuItems KVPDeviceNotificationSettingsMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get Device Notification Status", Item(*this, [](const Menu& self) {
            MoxSdk().GetDeviceNotificationStatus([self](const KVPJsonResult& result) {
                const std::string status = DeviceNotificationStatusName(result.result["status"]);
                self->PrintLog("Device Notification Status : " + status);
                if (status == "Authorized")
                    return;
                KVPAlertDialog::Builder dialog;
                dialog.SetTitle("Notification");
                dialog.SetMessage("앱 설정 > 알림 화면으로 이동하여 알림을 켜주세요.");
                dialog.SetPositiveButton("확인", [self](KVPAlertDialog& shown, const std::string&) {
                    self->PrintLog("Open Device Notification Settings");
                    MoxSdk().OpenDeviceNotificationSettings(PrintsDeviceStatus(self));
                    shown.Dismiss();
                });
                dialog.SetNegativeButton("취소", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); });
                dialog.Show();
            });
        }));
    Add(items, "Open Device Notification Settings",
        Item(*this, [](const Menu& self) { MoxSdk().OpenDeviceNotificationSettings(PrintsDeviceStatus(self)); }));
    return items;
}

// Permissions.

KVPRequestPermissionMenu::KVPRequestPermissionMenu(std::shared_ptr<KVPMenu> prevMenu, std::function<int()> getSdkInt)
    : KVPMenu(std::move(prevMenu)), _getSdkInt(getSdkInt ? std::move(getSdkInt) : [] {
          // The device's level, as the platform's helper reads it from the system's build version.
          const Json level = MoxSdk().AskPlatformHelper("SDK_INT");
          return level.IsInteger() ? level.AsInt() : 0;
      }) {}

int KVPRequestPermissionMenu::GetSdkInt() const {
    return _getSdkInt();
}

void KVPRequestPermissionMenu::RequestPermissions(const Sdk::KVPRequestPermissionInfo& permissionInfo,
                                                  int requestCode) {
    MoxSdk().RequestPermissions(permissionInfo, requestCode, [self = Self<KVPMenu>()](const KVPJsonResult& result) {
        self->PrintLog(PermissionResultLine(result.result["permissions"], result.result["grantResults"]));
    });
}

Sdk::KVPRequestPermissionInfo KVPRequestPermissionMenu::CustomRequest() const {
    using namespace Sdk::Permission;
    Sdk::KVPRequestPermissionInfo info;
    info.Title = "Custom - 권한 제목 입니다.";
    info.CautionText = "Custom - 권한 주의 사항 입니다.";
    info.VisiblePrefix = true;
    info.AddPermission(READ_PHONE_STATE, 0, "custom - 스마일 :)");
    info.AddPermission(GET_ACCOUNTS, 0, "custom - manifest에 권한 없음");
    info.AddPermission(READ_CONTACTS, 1, "custom - manifest에 권한 없음");
    info.AddPermission(CAMERA, 1);
    info.AddPermission(SEND_SMS, 0);
    info.AddPermission(SEND_SMS, 0, "custom - 두번째 중복 권한");
    info.AddPermission(RECEIVE_SMS, 1);
    info.AddPermission(ACCESS_FINE_LOCATION, 0);
    info.AddPermission(READ_CALENDAR, 0);
    info.AddPermission(WRITE_CALENDAR, 1);
    info.AddPermission(READ_CALL_LOG, 0);
    info.AddPermission(WRITE_CALL_LOG, 1);
    info.AddPermission(PROCESS_OUTGOING_CALLS, 0);
    info.AddPermission(ACCESS_FINE_LOCATION, 1);
    info.AddPermission(ACCESS_COARSE_LOCATION, 1);
    info.AddPermission(RECORD_AUDIO, 0);
    info.AddPermission(BODY_SENSORS, 1);
    if (GetSdkInt() > 30)
        for (const char* name : {BLUETOOTH_ADVERTISE, BLUETOOTH_CONNECT, BLUETOOTH_SCAN})
            info.AddPermission(name, 0);
    if (GetSdkInt() > 32)
        for (const char* name :
             {READ_MEDIA_IMAGES, READ_MEDIA_AUDIO, READ_MEDIA_VIDEO, POST_NOTIFICATIONS, NEARBY_WIFI_DEVICES})
            info.AddPermission(name, 0);
    else
        info.AddPermission(READ_EXTERNAL_STORAGE, 1);
    return info;
}

Sdk::KVPRequestPermissionInfo KVPRequestPermissionMenu::PlainRequest(bool visible) const {
    using namespace Sdk::Permission;
    Sdk::KVPRequestPermissionInfo info;
    info.VisiblePrefix = visible;
    info.VisibleImage = visible;
    info.AddPermission(READ_PHONE_STATE, visible ? PERMISSION_REQUIRED : PERMISSION_OPTIONAL);
    if (GetSdkInt() > 32)
        for (const char* name : {READ_MEDIA_IMAGES, READ_MEDIA_AUDIO, READ_MEDIA_VIDEO})
            info.AddPermission(name);
    else
        info.AddPermission(READ_EXTERNAL_STORAGE);
    info.AddPermission(CAMERA);
    return info;
}

MenuItems KVPRequestPermissionMenu::CreateMenu() {
    using namespace Sdk::Permission;
    constexpr int requestCode = 10;
    const auto requests = [this](Sdk::KVPRequestPermissionInfo (KVPRequestPermissionMenu::*build)(bool) const,
                                 bool visible) {
        return Does<KVPRequestPermissionMenu>(
            *this, [build, visible](const std::shared_ptr<KVPRequestPermissionMenu>& self, const std::string& label) {
                self->PrintLog(label);
                self->RequestPermissions(((*self).*build)(visible), requestCode);
            });
    };
    MenuItems items;
    Add(items, "[A] Request Permission", requests(&KVPRequestPermissionMenu::PlainRequest, true));
    Add(items, "[A] Request Permission (List<string>)",
        Does<KVPRequestPermissionMenu>(
            *this, [](const std::shared_ptr<KVPRequestPermissionMenu>& self, const std::string& label) {
                self->PrintLog(label);
                std::vector<std::string> names;
                if (self->GetSdkInt() > 32)
                    names = {READ_MEDIA_IMAGES, READ_MEDIA_AUDIO, READ_MEDIA_VIDEO};
                else
                    names = {WRITE_EXTERNAL_STORAGE};
                names.insert(names.end(), {READ_PHONE_STATE, CAMERA});
                MoxSdk().RequestPermissions(names, requestCode, "", [self](const KVPJsonResult& result) {
                    self->PrintLog("RequestPermissions result : " +
                                   PermissionResultLine(result.result["permissions"], result.result["grantResults"]));
                });
            }));
    Add(items, "[A] Request Permission (Custom Multiple)",
        Does<KVPRequestPermissionMenu>(
            *this, [](const std::shared_ptr<KVPRequestPermissionMenu>& self, const std::string& label) {
                self->PrintLog(label);
                self->RequestPermissions(self->CustomRequest(), requestCode);
            }));
    Add(items, "[A] Request Permission (Off Option)", requests(&KVPRequestPermissionMenu::PlainRequest, false));
    Add(items, "[A] Request Permission (Unsupported)",
        Does<KVPRequestPermissionMenu>(
            *this, [](const std::shared_ptr<KVPRequestPermissionMenu>& self, const std::string& label) {
                self->PrintLog(label);
                Sdk::KVPRequestPermissionInfo info;
                info.AddPermission(READ_EXTERNAL_STORAGE);
                info.AddPermission(WRITE_EXTERNAL_STORAGE);
                self->RequestPermissions(info, requestCode);
            }));
    Add(items, "[I] Request App Tracking Permission", PrintsNotSupported(*this));
    Add(items, "[I] Get App Tracking Permission Status", Item(*this, [](const Menu& self) {
            const Json status = MoxSdk().GetAppTrackingPermissionStatus();
            const int number = status.IsInteger() ? status.AsInt() : -1;
            self->PrintLog(fmt::format("App Tracking Permission Status : {}({})",
                                       AppTrackingPermissionStatusName(number), number));
        }));
    return items;
}

// Event keys and the advertising message policy.

MenuItems KVPEventKeysMenu::CreateMenu() {
    /// A dialog of fields whose Confirm prints the line, sends the event and closes.
    const auto customEvent = [this](std::string title, std::vector<std::pair<std::string, std::string>> fields) {
        return Item(*this, [title = std::move(title), fields = std::move(fields)](const Menu& self) {
            KVPAlertDialog::Builder dialog;
            dialog.SetMessage("Please fill in the value field.");
            std::vector<std::shared_ptr<KVPDialogInput>> inputs;
            for (const auto& [key, placeholder] : fields)
                inputs.push_back(std::make_shared<KVPDialogInput>(KVPDialogInput{"Send " + title, placeholder}));
            dialog.SetInputItems(inputs);
            dialog.SetCancelable(false);
            dialog.SetPositiveButton(
                "Confirm", [self, title, fields, inputs](KVPAlertDialog& shown, const std::string&) {
                    std::string line = "Send " + title;
                    Sdk::StringMap parameters;
                    for (std::size_t index = 0; index < fields.size(); ++index) {
                        line += "\nkey: " + fields[index].first + "\nvalue: " + inputs[index]->Text;
                        parameters.insert_or_assign(fields[index].first, inputs[index]->Text);
                    }
                    self->PrintLog(line);
                    MoxSdk().TrackingEvent(title, parameters);
                    shown.Dismiss();
                });
            dialog.SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); });
            dialog.Show();
        });
    };
    MenuItems items;
    Add(items, "Send CustomEvent_1", customEvent("CustomEvent_1", {{"customparam", "customparam value"}}));
    Add(items, "Send CustomEvent_2",
        customEvent("CustomEvent_2", {{"customparam", "customparam value"}, {"customparam2", "customparam2 value"}}));
    Add(items, "Send CustomPurchase", Item(*this, [](const Menu& self) {
            const Sdk::StringMap parameters{{"value", "1200"},
                                            {"currency", "KRW"},
                                            {"itemid", "com.kalvor.platform.sdk.item001"},
                                            {"stampid", TestStampId}};
            std::string line = "Send PURCHASE";
            for (const auto& [key, value] : parameters)
                line += "\nkey: " + key + "\nvalue: " + value;
            self->PrintLog(line);
            MoxSdk().TrackingEvent("PURCHASE", parameters);
        }));
    return items;
}

MenuItems KVPAdMessagePolicyMenu::CreateMenu() {
    MenuItems items;
    Add(items, "[A] Get Ad Message Policy", Item(*this, [](const Menu& self) {
            MoxSdk().GetAdMessagePolicy(Prints(self, "[A] GetAdMessagePolicy result : "));
        }));
    Add(items, "[A] Set Ad Message Policy (Enable)", Item(*this, [](const Menu& self) {
            MoxSdk().SetAdMessagePolicy(true, Prints(self, "[A] SetAdMessagePolicy (Enable) result : "));
        }));
    Add(items, "[A] Set Ad Message Policy (Disable)", Item(*this, [](const Menu& self) {
            MoxSdk().SetAdMessagePolicy(false, Prints(self, "[A] SetAdMessagePolicy (Disable) result : "));
        }));
    return items;
}

} // namespace VEXO::Sample
