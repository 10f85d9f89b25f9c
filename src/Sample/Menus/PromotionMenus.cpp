#include "Engine/Device/Device.h"
#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;

std::string GroupLabel(int groupCode) {
    return "Banner Group Code " + std::to_string(groupCode);
}

std::string PlacementId(int number) {
    return "placement_" + std::to_string(number);
}

/// Three items, one per placement, each making its call with the placement's id.
MenuItems PlacementItems(KVPMenu& menu, std::function<void(const Menu&, const std::string&)> call) {
    MenuItems items;
    for (int number = 1; number <= 3; ++number)
        items.insert_or_assign("Conditional Banner - " + PlacementId(number),
                               LabelThen(menu, [call, id = PlacementId(number)](const Menu& self, const std::string&) {
                                   call(self, id);
                               }));
    return items;
}

Sdk::StringMap OptionalInfo() {
    return {{"key1", "value1"}, {"key2", "value2"}};
}

Sdk::StringMap BillingMeta() {
    return {{"sample", "mox"}, {"nick_name", "mox_engine_tester"}, {"캐릭터", "mox캐릭터ID12345!@#"}};
}

Sdk::StringMap BillingServicePayload() {
    return {{"test_servicePayload", "payment"}};
}

/// A dialog of the offer menus: not cancelable, with "Confirm", which hands over its fields and its switch, and
/// "Cancel". Both close it first.
struct OfferDialog {
    KVPAlertDialog::Builder Dialog;
    std::vector<std::shared_ptr<KVPDialogInput>> Inputs;
    std::shared_ptr<KVPSelectItem> OptionalField;

    explicit OfferDialog(std::string message, bool withSwitch) {
        Dialog.SetMessage(std::move(message)).SetCancelable(false);
        if (withSwitch) {
            OptionalField = std::make_shared<KVPSelectItem>(KVPSelectItem{"Use ZorviInfo Optional Field", true});
            Dialog.SetChoiceItem({OptionalField}, true);
        }
    }
    std::shared_ptr<KVPDialogInput> Field(const std::string& title, std::string text = {},
                                          std::optional<std::string> placeholder = {}) {
        return Inputs.emplace_back(
            std::make_shared<KVPDialogInput>(KVPDialogInput{title, placeholder.value_or(title), std::move(text)}));
    }
    void Show(std::function<void(bool useOptionalField)> confirm) {
        Dialog.SetInputItems(Inputs)
            .SetPositiveButton(
                "Confirm",
                [confirm = std::move(confirm), choice = OptionalField](KVPAlertDialog& shown, const std::string&) {
                    shown.Dismiss();
                    confirm(choice && choice->IsOn);
                })
            .SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); })
            .Show();
    }
};

constexpr const char* PlacementsHint = "placementIDs - 여러 개 입력 시 ,로 구분";

std::string DefaultCharacterId() {
    return KVPMoxGameInfoManager::Instance().moxGameInfo().CharacterInfo.characterId;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

Sdk::KVPZorviInfo ZorviInfo(std::string placementID, std::string characterID, Sdk::KVPZorviCommandInfo command,
                            bool useOptionalField) {
    Sdk::KVPZorviInfo info{.placementID = std::move(placementID),
                           .characterID = std::move(characterID),
                           .zorviCommandInfo = std::move(command)};
    if (useOptionalField) {
        info.billingMeta = BillingMeta();
        info.billingServicePayload = BillingServicePayload();
        info.optionalInfo = OptionalInfo();
    }
    return info;
}

} // namespace

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return pieces;
        start = comma + 1;
    }
}

MenuItems KVPPromotionMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Show Banner", Opens<KVPShowBannerMenu>());
    Add(items, "Get Banners", Opens<KVPGetBannersMenu>());
    Add(items, "[!I] Show Ending Banner", LabelThen(*this, [](const Menu& self, const std::string&) {
            MoxSdk().ShowEndingBanner({
                .Click =
                    [self](const Sdk::KVPJsonResult& result) {
                        self->PrintLog("onEndingBannerClick :\u00a0" + TextOf(result.result["text"]));
                    },
                .Failed = [self](const Sdk::KVPJsonResult& result) { self->PrintLog(ResultText(result)); },
                .Dismiss = [self](const Sdk::KVPJsonResult&) { self->PrintLog("EndingBannerClosed"); },
                .Exit =
                    [self](const Sdk::KVPJsonResult&) {
                        self->PrintLog("ShowEndingBanner exitResult");
                        Device::Quit();
                    },
            });
        }));
    Add(items, "Conditional Banner", Opens<KVPConditionalBannerMenu>());
    Add(items, "Zorvi", Opens<KVPZorviMenu>());
    Add(items, "PLCC", Opens<KVPPLCCMenu>());
    return items;
}

MenuItems KVPShowBannerMenu::CreateMenu() {
    MenuItems items;
    for (int groupCode = 1; groupCode <= 5; ++groupCode)
        Add(items, GroupLabel(groupCode), LabelThen(*this, [groupCode](const Menu& self, const std::string&) {
                MoxSdk().ShowBanner(
                    std::to_string(groupCode),
                    {.Click =
                         [self](const Sdk::KVPJsonResult& result) {
                             self->PrintLog("ShowBanner clickResult : " + TextOf(result.result["text"]));
                         },
                     .Failed = Prints(self, "ShowBanner failedResult : "),
                     .Dismiss = [self](const Sdk::KVPJsonResult&) { self->PrintLog("ShowBanner dismissResult"); }});
            }));
    return items;
}

MenuItems KVPGetBannersMenu::CreateMenu() {
    MenuItems items;
    for (int groupCode = 1; groupCode <= 5; ++groupCode)
        Add(items, GroupLabel(groupCode), LabelThen(*this, [groupCode](const Menu& self, const std::string&) {
                MoxSdk().GetBanner(std::to_string(groupCode), Prints(self, "GetBanner result : "));
            }));
    return items;
}

MenuItems KVPConditionalBannerMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get Promotion With No Cache", Opens<KVPGetPromotionWithNoCacheMenu>());
    Add(items, "Get Promotion", Opens<KVPGetPromotionMenu>());
    Add(items, "Show Promotion", Opens<KVPShowPromotionMenu>());
    Add(items, "Show Promotion With Display Callback", Opens<KVPShowPromotionDisplayCallbackMenu>());
    return items;
}

MenuItems KVPGetPromotionWithNoCacheMenu::CreateMenu() {
    return PlacementItems(*this, [](const Menu& self, const std::string& id) {
        MoxSdk().GetPromotion(id, false, Prints<Sdk::KVPMoxPromotionResult>(self, "GetPromotion result : "));
    });
}

MenuItems KVPGetPromotionMenu::CreateMenu() {
    return PlacementItems(*this, [](const Menu& self, const std::string& id) {
        MoxSdk().GetPromotion(id, true, Prints<Sdk::KVPMoxPromotionResult>(self, "GetPromotion result : "));
    });
}

MenuItems KVPShowPromotionMenu::CreateMenu() {
    return PlacementItems(*this, [](const Menu& self, const std::string& id) {
        MoxSdk().ShowPromotion(id, true,
                               Prints<Sdk::KVPMoxPromotionShowContentClickResult>(self, "ShowPromotion result : "));
    });
}

MenuItems KVPShowPromotionDisplayCallbackMenu::CreateMenu() {
    return PlacementItems(*this, [](const Menu& self, const std::string& id) {
        MoxSdk().ShowPromotion(id, true,
                               Prints<Sdk::KVPMoxDisplayPromotionResult>(self, "ShowPromotionDisplayed result : "),
                               Prints<Sdk::KVPMoxPromotionShowContentClickResult>(self, "ShowPromotion result : "));
    });
}

MenuItems KVPZorviMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get Visible Zorvi Placements", LabelThen(*this, [](const Menu& self, const std::string&) {
            OfferDialog dialog("Zorvi", false);
            const auto placements = dialog.Field("placementID", {}, PlacementsHint);
            dialog.Show([self, placements](bool) {
                const auto ids =
                    IsBlank(placements->Text) ? std::vector<std::string>{} : SplitAtCommas(placements->Text);
                MoxSdk().GetVisibleZorviPlacements(ids, Prints(self, "GetVisibleZorviPlacements result : "));
            });
        }));
    Add(items, "Show Zorvi (Old)", LabelThen(*this, [](const Menu& self, const std::string&) {
            OfferDialog dialog("Zorvi", true);
            const auto placement = dialog.Field("placementID");
            const auto character = dialog.Field("characterID", DefaultCharacterId());
            const auto server = dialog.Field("gameServerID");
            const auto user = dialog.Field("gameUserID");
            const auto gameCharacter = dialog.Field("gameCharacterID");
            dialog.Show([=](bool useOptionalField) {
                MoxSdk().ShowZorvi(ZorviInfo(placement->Text, character->Text,
                                             {server->Text, user->Text, gameCharacter->Text}, useOptionalField),
                                   Prints(self, "ShowZorvi result : "));
            });
        }));
    Add(items, "Show Zorvi", LabelThen(*this, [](const Menu& self, const std::string&) {
            OfferDialog dialog("Zorvi", true);
            const auto placement = dialog.Field("placementID");
            const auto character = dialog.Field("characterID", DefaultCharacterId());
            dialog.Show([=](bool useOptionalField) {
                MoxSdk().ShowZorvi(ZorviInfo(placement->Text, character->Text, {}, useOptionalField),
                                   Prints(self, "ShowZorvi result : "));
            });
        }));
    Add(items, "Show Zorvi Wizard", LabelThen(*this, [](const Menu& self, const std::string&) {
            OfferDialog dialog("Zorvi Wizard", true);
            const auto placement = dialog.Field("placementID");
            const auto character = dialog.Field("characterID", DefaultCharacterId());
            const auto page = dialog.Field("pageID");
            const auto eventType = dialog.Field("eventType");
            dialog.Show([=](bool useOptionalField) {
                auto info = ZorviInfo(placement->Text, character->Text, {}, useOptionalField);
                if (useOptionalField) {
                    info.pageID = page->Text;
                    info.eventType = eventType->Text;
                }
                MoxSdk().ShowZorviWizard(info, Prints(self, "ShowZorviWizard result : "));
            });
        }));
    return items;
}

MenuItems KVPPLCCMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get PLCC Info", LabelThen(*this, [](const Menu& self, const std::string&) {
            OfferDialog dialog("Get PLCC Info", false);
            const auto placements = dialog.Field("placementID", {}, PlacementsHint);
            dialog.Show([self, placements](bool) {
                MoxSdk().GetPLCCInfo(SplitAtCommas(placements->Text), Prints(self, "urlCallSettingsResult result : "));
            });
        }));
    Add(items, "Show PLCC", LabelThen(*this, [](const Menu& self, const std::string&) {
            OfferDialog dialog("Show PLCC", false);
            const auto placement = dialog.Field("placementID");
            dialog.Show(
                [self, placement](bool) { MoxSdk().ShowPLCC(placement->Text, Prints(self, "ShowPLCC result : ")); });
        }));
    return items;
}

} // namespace VEXO::Sample
