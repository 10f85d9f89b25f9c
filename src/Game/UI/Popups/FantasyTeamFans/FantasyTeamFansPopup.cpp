/*
 * Shows the team's fan count beside the possession limit and fills a gauge with the satisfaction
 * percentage, all read once at the start from the popup's config and the static tables.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Account/AccountHandlers.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/MainMenuPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game::UI {
namespace {

/// How many fans the team has, and how satisfied they are.
class FantasyTeamFansPopup final : public Core::UI::PopupOf<FantasyTeamFansPopupConfig> {
    void Start() override {
        using CurrencyFormatHandler::FormatCurrency;
        const auto fans = GetConfig()->FanData;
        const auto& tables = GetState<StaticDataState>();
        const std::int64_t limit = tables.FanStaticValues->PossessionLimit->Value;
        // A team without fan data is shown as having zero fans.
        const std::int64_t number = fans ? fans->Number : 0;

        // The wording changes only above the limit: with a limit of 100, 100 fans still get the
        // ordinary text and 101 get the other. Both texts take the count first and the limit
        // second.
        _fanCount->SetMarkup(LocalizeKey(number > limit ? "STR_FAN_ITEM_GETCOUNT06" : "STR_ACCOUNTINFO_FAN_TOOLTIP00",
                                         {FormatCurrency(number, true), FormatCurrency(limit, true)}));
        _gauge->Set("satisfaction", FanHandler::GetSatisfactionPercentage(fans, *tables.FanSatisfactionLv));
        _closeButton->OnClick([] { Close(); });
    }

    void OnAndroidBackButton() override { Close(); }

    Bound<Text> _fanCount{this, "fanCount"};
    Bound<Node> _gauge{this, "gauge"};
    Bound<Button> _closeButton{this, "closeButton"};
};
VEXO_SCREEN(FantasyTeamFansPopup)

} // namespace

} // namespace VEXO::Game::UI
