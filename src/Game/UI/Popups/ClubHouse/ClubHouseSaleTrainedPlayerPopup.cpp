/*
 * Shows a card with the refund for resetting its intensive training and closes with the user's
 * decision. The static club house row supplies the price type, which determines the icon and the
 * currency name, and feeds the refund calculation. Only the confirm button sets Confirm; the other
 * ways out answer with an empty result.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Popup.h"
#include "Engine/Base/Unicode.h"
#include "Game/Handlers/Players/ClubHouseUtil.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Server/Static/ClubRows.h"

namespace VEXO::Game::UI {

namespace {

/// The name of the currency of a price type, in any letter case.
std::string GetLocalCurrencyType(std::string_view code) {
    static const OrderedMap<std::string, std::string> keys{
        {"BP", "CLUBHOUSE_CURRENCY101"}, {"SP", "CLUBHOUSE_CURRENCY102"}, {"VC", "CLUBHOUSE_CURRENCY103"},
        {"CP", "CLUBHOUSE_CURRENCY104"}, {"EP", "CLUBHOUSE_CURRENCY105"}, {"EC", "CLUBHOUSE_CURRENCY106"},
        {"TP", "CLUBHOUSE_CURRENCY107"}, {"SC", "CLUBHOUSE_CURRENCY108"}, {"TC", "CLUBHOUSE_CURRENCY109"}};
    // The code is raised to upper case to match the table's keys, so "ec" finds the entry of "EC".
    // A code that is not listed gets the same name as "BP".
    return LocalizeKey(keys.ValueOr(Unicode::ToUpper(code), "CLUBHOUSE_CURRENCY101"));
}

/// Asks before a card's intensive training is reset, and shows what comes back of its price.
class ClubHouseSaleTrainedPlayerPopup final : public Core::UI::PopupOf<ClubHouseSaleTrainedPlayerPopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        _cancelButton->SetOnClick([] { Close({}); });
        _confirmButton->SetOnClick([] { Close({.Confirm = true}); });

        const auto config = GetConfig();
        // The buttons are wired before this test. Returning here matters, because the refund and
        // the card below both read the config's player.
        if (!config) {
            Core::Loggers::DefaultLogger.LogError("ClubHouseSaleTrainedPlayerPopup config is null");
            Close({});
            return;
        }
        // Without the table, nothing comes back.
        const auto table = GetState<StaticDataState>().ClubHouseInfo;
        // A default row stands in for a missing table, so the code below needs no further null
        // checks on it.
        const Server::StaticCLUBHOUSE_INFO info = table ? *table : Server::StaticCLUBHOUSE_INFO{};
        const std::string code = info.IntensiveTrainingPriceType ? info.IntensiveTrainingPriceType->Value : "";
        _currencyIcon->SetCurrency(ShopHandler::GetCurrencyItemId(code));
        _infoHeader->SetKey("$M_CLUBHOUSE_INTENSIVE_TRAINING_RESETPOPUP03", {GetLocalCurrencyType(code)});
        _refundValueDisplay->SetValue(std::to_string(ClubHouseUtil::GetIntensiveTrainingRefund(*config->Player, info)));
        // The setup is started without waiting for it, so the popup's texts do not depend on the
        // card being ready.
        _playerCardContainer->Setup(config->Player, {.IsRestoreActive = false, .UseActionShotOnPortrait = true})
            .Forget();
    }

    void OnAndroidBackButton() override { Close({}); }

    Bound<CurrencyValueDisplay> _refundValueDisplay{this, "refundValueDisplay"};
    Bound<LocalizedText> _infoHeader{this, "infoHeader"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<PlayerCardContainer> _playerCardContainer{this, "playerCardContainer"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};

} // namespace

VEXO_SCREEN(ClubHouseSaleTrainedPlayerPopup)

} // namespace VEXO::Game::UI
