#include "Sample/AlertDialog.h"
#include "Sample/InputDialogs.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"

#include <fmt/format.h>

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;
using Sdk::KVPJsonResult;

/// What the support pages are told about the tester's game, the same for every page.
Sdk::ZECSInfo SupportInfo() {
    Sdk::ZECSInfo info;
    for (const auto& [key, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"GameID", "1003"},
                                                                    {"CharacterName", "Mox"},
                                                                    {"DeviceInfo", "디바이스 정보"},
                                                                    {"Version", "버전 정보"},
                                                                    {"GuildName", "목스"},
                                                                    {"GuildAuthority", "길드원"},
                                                                    {"Team Level", "90"},
                                                                    {"Team Info 1", "성직자"},
                                                                    {"Team Info 2", "궁수"},
                                                                    {"Team Info 3", "전사"}})
        info.insert_or_assign(key, value);
    return info;
}

/// A menu of one item per choice: tapping it hands the choice to `apply`, which sets it and prints what is now set.
template <class Value, std::size_t Count, class Apply>
MenuItems ChoiceItems(KVPMenu& menu, const std::pair<const char*, Value> (&choices)[Count], Apply apply) {
    MenuItems items;
    for (const auto& [label, value] : choices)
        KVPMenu::Add(items, label, Item(menu, [value, apply](const Menu& self) { self->PrintLog(apply(value)); }));
    return items;
}

} // namespace

std::string LaunchModeName(const Json& launchMode) {
    const int mode = launchMode.IsInteger() ? launchMode.AsInt() : 1;
    return mode == 0 ? "KVH" : mode == 3 ? "Launcher" : "Direct";
}

MenuItems KVPCountryAndLocaleMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Set Country", Opens<KVPSetCountryMenu>());
    Add(items, "Get Country",
        Item(*this, [](const Menu& self) { self->PrintLog("Country : " + MoxSdk().GetCountry().ToString()); }));
    Add(items, "Get Country Letter Code", Item(*this, [](const Menu& self) {
            self->PrintLog("Country : " + MoxSdk().GetCountryLetterCode().ToString());
        }));
    Add(items, "Load Located Country",
        Item(*this, [](const Menu& self) { MoxSdk().LoadLocatedCountry(Prints(self, "Load Located Country : ")); }));
    Add(items, "Set Locale", Opens<KVPSetLocaleMenu>());
    Add(items, "Get Locale",
        Item(*this, [](const Menu& self) { self->PrintLog("Locale: " + MoxSdk().GetLocale().ToString()); }));
    Add(items, "Get Locale Letter Code",
        Item(*this, [](const Menu& self) { self->PrintLog("Locale : " + MoxSdk().GetLocaleLetterCode().ToString()); }));
    return items;
}

MenuItems KVPSetCountryMenu::CreateMenu() {
    using enum Sdk::ZECountry;
    static constexpr std::pair<const char*, Sdk::ZECountry> countries[] = {
        {"BR (Brazil)", Brazil},
        {"CN (China)", China},
        {"FR (France)", France},
        {"DE (Germany)", Germany},
        {"GB (UnitedKingdom)", UnitedKingdomofGreatBritainandNorthernIreland},
        {"ID (Indonesia)", Indonesia},
        {"IT (Italy)", Italy},
        {"JP (Japan)", Japan},
        {"KR (Korea)", Korea},
        {"PH (Philippines)", Philippines},
        {"PT (Portugal)", Portugal},
        {"RU (Russia)", Russia},
        {"ES (Spain)", Spain},
        {"TW (Taiwan)", Taiwan},
        {"TH (Thailand)", Thailand},
        {"TR (Turkey)", Turkey},
        {"US (UnitedStates)", UnitedStatesofAmerica},
        {"VN (Vietnam)", VietNam},
        {"NL (Netherlands)", Netherlands},
        {"PL (Poland)", Poland},
        {"CU (Cuba)", Cuba}};
    return ChoiceItems(*this, countries, [](Sdk::ZECountry country) {
        MoxSdk().SetCountry(country);
        return MoxSdk().GetCountry().ToString();
    });
}

MenuItems KVPSetLocaleMenu::CreateMenu() {
    using enum Sdk::ZELocale;
    static constexpr std::pair<const char*, Sdk::ZELocale> locales[] = {{"ko_KR (Korean)", KO_KR},
                                                                        {"en_US (English)", EN_US},
                                                                        {"ja_JP (Japanese)", JA_JP},
                                                                        {"zh_TW (Chinese_Traditional)", ZH_TW},
                                                                        {"zh_CN (Chinese_Simplified)", ZH_CN},
                                                                        {"de_DE (German)", DE_DE},
                                                                        {"pt_PT (Portuguese)", PT_PT},
                                                                        {"pt_BR (Portuguese)", PT_BR},
                                                                        {"es_ES (Spanish)", ES_ES},
                                                                        {"ru_RU (Russian)", RU_RU},
                                                                        {"tr_TR (Turkish)", TR_TR},
                                                                        {"vi_VN (Vietnamese)", VI_VN},
                                                                        {"id_ID (Indonesian)", ID_ID},
                                                                        {"it_IT (Italian)", IT_IT},
                                                                        {"fr_FR (French)", FR_FR},
                                                                        {"th_TH (Thailand)", TH_TH},
                                                                        {"hi_IN (Hindi)", HI_IN},
                                                                        {"ar_EG (Arabic)", AR_EG},
                                                                        {"pl_PL (Polish)", PL_PL}};
    return ChoiceItems(*this, locales, [](Sdk::ZELocale locale) {
        MoxSdk().SetLocale(locale);
        return MoxSdk().GetLocale().ToString();
    });
}

MenuItems KVPCustomerCenterMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Show Help Center", Item(*this, [](const Menu& self) {
            MoxSdk().ShowHelpCenter(SupportInfo(), Prints(self, "ShowHelpCenter closeResult : "));
        }));
    Add(items, "Show Kalvor Customer Center", Item(*this, [](const Menu& self) {
            MoxSdk().ShowKalvorCustomerCenter(SupportInfo(), Prints(self, "ShowKalvorCustomerCenter closeResult : "));
        }));
    Add(items, "Show Plate", Opens<KVPPlateMenu>());
    return items;
}

MenuItems KVPPlateMenu::CreateMenu() {
    MenuItems items;
    for (int group = 0; group <= 5; ++group)
        Add(items, "Plate Group Code " + std::to_string(group), Item(*this, [group](const Menu& self) {
                MoxSdk().ShowPlate(
                    group, SupportInfo(),
                    {.closeAction = Prints<Sdk::KVPMoxCloseResult>(self, "ShowPlate closeResult : "),
                     .dataBackupAction = Prints<Sdk::KVPMoxResult>(self, "ShowPlate dataBackupResult : "),
                     .dataRestoreAction = Prints<Sdk::KVPMoxResult>(self, "ShowPlate dataRestoreResult : "),
                     .kalvorUnregisterAction = Prints<Sdk::KVPMoxResult>(self, "ShowPlate kalvorUnregisterResult : "),
                     .actionPerformedAction =
                         Prints<Sdk::KVPMoxPlateActionPerformedResult>(self, "ShowPlate actionPerformedResult : ")});
            }));
    return items;
}

MenuItems KVPExecutionInfoMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get Launch Mode", Item(*this, [](const Menu& self) {
            self->PrintLog("Launch Mode : " + LaunchModeName(MoxSdk().GetLaunchMode()));
        }));
    Add(items, "Get Execution Info", Item(*this, [](const Menu& self) {
            self->PrintLog("Execution Info : " + MoxSdk().GetExecutionInfo().ToString());
        }));
    Add(items, "Get Execution Info From Key", Item(*this, [](const Menu& self) {
            ShowOneFieldDialog("Execution Info Key", "Key", "", false, [self](const std::string& key) {
                self->PrintLog("Execution Info From Key (" + key +
                               ") : " + MoxSdk().GetExecutionInfoFromKey(key).ToString());
            });
        }));
    return items;
}

void SendCustomKVLog(const std::string& typed, const PrintHandler& print) {
    print("Custom KVLog : " + typed);
    if (typed.empty())
        return;
    const auto parsed = Json::TryParse(typed);
    if (!parsed || !parsed->HasValue())
        return print(" Invalid json format");
    // A missing "type" is the empty type, and a missing entry is written as null, as the reader gives them.
    const std::string type = (*parsed)["type"].ToString();
    MoxSdk().SendKVLog(type, (*parsed)[type].Dump());
}

MenuItems KVPMethinksMenu::CreateMenu() {
    const std::string logData = Json{{"call", "yes"}}.Dump();
    MenuItems items;
    Add(items, "Methinks Service On/Off Info",
        Item(*this, [](const Menu& self) { self->PrintLog("Not supported (Windows Only)"); }));
    for (const auto& [label, type] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Start streaming", "MTK-RECORDING"},
                                                                    {"Show sample survey", "MTK-SURVEY"},
                                                                    {"Send 10' screen shots", "MTK-CAPTURE"}})
        Add(items, label, Item(*this, [type, logData](const Menu&) { MoxSdk().SendKVLog(type, logData); }));
    Add(items, "Enter custom KVLog", Item(*this, [](const Menu& self) {
            ShowOneFieldDialog("Paste KVLog in json string format.", "Custom KVLog", "Custom KVLog", false,
                               [print = PrinterOf(self)](const std::string& typed) { SendCustomKVLog(typed, print); });
        }));
    return items;
}

MenuItems KVPTargetShareMenu::CreateMenu() {
    using Sdk::ZEShareType;
    MenuItems items;
    for (const bool withResult : {false, true})
        for (const auto& [name, type] :
             std::initializer_list<std::pair<const char*, ZEShareType>>{{"Facebook", ZEShareType::FACEBOOK},
                                                                        {"Twitter", ZEShareType::TWITTER},
                                                                        {"Line", ZEShareType::LINE},
                                                                        {"ALL", ZEShareType::ALL}})
            Add(items, std::string(name) + (withResult ? " with Result" : ""),
                Item(*this, [type, withResult](const Menu& self) {
                    MoxSdk().Share(type, ShareTest::Title, ShareTest::Content, ShareTest::Url,
                                   withResult ? Prints(self, "Share result : ") : Sdk::Callback<KVPJsonResult>{});
                }));
    return items;
}

} // namespace VEXO::Sample
