/*
 * Lists the cards of a planned trade that its config names as worth more than a threshold, and
 * closes with a yes or a no. The popup fills its text and list once in Start, and a small row
 * component draws a card for each index the list asks for. The answer leaves through Close: the
 * confirm button sets Confirmed, while cancel, close and the Android back button return a default
 * result. No store is changed here, so acting on the answer is left to the opener.
 */
#include "Core/UI/Popup.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TradePopups.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

/// One of the valuable cards about to be traded.
class TradePriceAlertPopupScrollItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    void SetData(int index, const Ref<PlayerExpanded>& player) {
        Index = index;
        RefreshComponents(player);
    }
};
VEXO_COMPONENT(TradePriceAlertPopupScrollItem)

/// Asks whether cards worth more than the alert threshold are to be traded away.
class TradePriceAlertPopup final : public Core::UI::PopupOf<TradePriceAlertPopupConfig> {
    void Start() override {
        _cancelButton->SetOnClick([] { Close({}); });
        _closeButton->SetOnClick([] { Close({}); });
        _confirmButton->SetOnClick([] { Close({.Confirmed = true}); });
        const auto& config = *GetConfig();
        _description->SetKey("$M_TRADE_PLAYERLIST_PRICE_ERROR_DESC",
                             {CurrencyFormatHandler::FormatCurrency(BigInteger(config.AlertThreshold)),
                              std::ssize(config.AlertPlayers)});
        // The row callback keeps its own copy of the player list, so it does not lean on the local
        // config reference if the list binds a row after Start has returned.
        _list->Show<TradePriceAlertPopupScrollItem>(
            static_cast<int>(config.AlertPlayers.size()),
            [players = config.AlertPlayers](TradePriceAlertPopupScrollItem& row, int index) {
                row.SetData(index, players.at(index));
            });
    }

    void OnAndroidBackButton() override { Close({}); }

    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<AdaptiveScroll> _list{this, "scroll"};
};
VEXO_SCREEN(TradePriceAlertPopup)

} // namespace VEXO::Game::UI
