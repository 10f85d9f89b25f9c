#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

/// A card whose sale the server refused, with the price it was offered at and why it was refused.
class TransferMarketExceptionScrollItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    void SetData(int index, const Ref<PlayerExpanded>& player, const Ref<Server::TradeSellResult_Fail>& failure) {
        Index = index;
        RefreshComponents(player);
        _classNameDisplay->SetData(*player);
        const PlayerPosition position = player->DatabasePlayer ? player->PreferredPosition1() : PlayerPosition{};
        const int ovr = player->DatabasePlayer ? Core::ServiceLocator::Get<PlayerOvrCalculator>().GetBaseOvrForPosition(
                                                     player->DatabasePlayer, position)
                                               : 0;
        _ovr->SetText(std::to_string(ovr));
        _positionDisplay->SetupPosition(position, ovr, 0, true);
        _grade->SetData(player->Grade());
        _price->SetValue(failure ? failure->Price : std::string("0"));
        // The server's reason is shown under the card: without it a player sees only that a sale stopped, and
        // cannot tell a card that will never sell from one that only needs another price.
        const auto& reason = failure ? failure->Reason : nullptr;
        if (reason && !reason->Message.empty())
            _reason->SetText(reason->Message);
        else
            _reason->SetKey("$M_TRANSFER_MARKET_SELL_EXCEPTION_REASON_CODE",
                            {std::to_string(reason ? reason->Code : 0)});
    }

private:
    Bound<PlayerClassNameDisplay> _classNameDisplay{this, "classNameDisplay"};
    Bound<LocalizedText> _ovr{this, "ovr"};
    Bound<PlayerPositionDisplay> _positionDisplay{this, "positionDisplay"};
    Bound<GradeIcon> _grade{this, "grade"};
    Bound<CurrencyDisplay> _price{this, "price"};
    Bound<LocalizedText> _reason{this, "reason"};
};
VEXO_COMPONENT(TransferMarketExceptionScrollItem)

/// The cards of a sale that the server refused; the rest of the sale is not offered.
class TransferMarketPopUpException final : public Core::UI::PopupOf<TransferMarketPopUpExceptionConfig> {
    void Start() override {
        const Ref<Config> config = GetConfig();
        _confirmButton->SetOnClick([] { Close({}); });
        _closeButton->SetOnClick([] { Close({}); });
        _playersFailedCount->SetText(std::to_string(config->DummyPlayersDict.size()));
        _playersScroll->Show<TransferMarketExceptionScrollItem>(
            static_cast<int>(config->DummyPlayersDict.size()),
            [config](TransferMarketExceptionScrollItem& row, int index) {
                const auto& [player, failure] = config->DummyPlayersDict.at(static_cast<std::size_t>(index));
                row.SetData(index, player, failure);
            });
    }

    void OnAndroidBackButton() override { Close({}); }

    Bound<AdaptiveScroll> _playersScroll{this, "playersScroll"};
    Bound<LocalizedText> _playersFailedCount{this, "playersFailedCount"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
};
VEXO_COMPONENT(TransferMarketPopUpException)
VEXO_SCREEN_OF(TransferMarketPopupException, true, "TransferMarketPopupException")

} // namespace VEXO::Game::UI
