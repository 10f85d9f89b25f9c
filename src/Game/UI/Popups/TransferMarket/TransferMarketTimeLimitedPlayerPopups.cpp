#include "Core/UI/Popup.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

std::string TimeLimitText(std::optional<std::int64_t> matchCount, std::optional<DateTime> endDate, DateTime now) {
    if (!matchCount && !endDate)
        return {};
    return PlayerLocalization::GetExpiredConditionString(matchCount, endDate, now);
}

} // namespace

/// Both popups: a list of players in a viewport as tall as its rows, up to a limit past which it scrolls, and two
/// buttons that only close it, as the back key does.
template <class ConfigType>
class TimeLimitedPlayersPopup : public Core::UI::PopupOf<ConfigType> {
protected:
    void BindButtons() {
        _confirmButton->OnClick([] { Core::UI::PopupOf<ConfigType>::Close({}); });
        _closeButton->OnClick([] { Core::UI::PopupOf<ConfigType>::Close({}); });
    }
    // The back key closes either popup: they only inform, and one that swallowed the key would leave the player no
    // way back but its buttons.
    void OnAndroidBackButton() override { Core::UI::PopupOf<ConfigType>::Close({}); }
    template <class Row, class Data, class Bind>
    void ShowRows(std::vector<Data> rows, Bind bind) {
        _playersRoot->template Show<Row>(std::move(rows), bind);
        _scrollViewport->SetHeight(std::min(_playersRoot->GetContentViewMaxSize(), *_maxScrollHeight));
    }

private:
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<AdaptiveScroll> _playersRoot{this, "playersRoot"};
    Bound<RectTransform> _scrollViewport{this, "scrollViewport"};
    Bound<float> _maxScrollHeight{this, "maxScrollHeight", 1000};
};

/// A loan that a buy order brought in, and what it cost.
class TransferMarketPopUpBuyTimeLimitedPlayerScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(const Ref<PlayerExpanded>& player, const BigInteger& price) const {
        _playerDataSynchronizer->RefreshComponents(player);
        _fee->SetValue(price);
    }

private:
    Bound<PlayerDataSynchronizer> _playerDataSynchronizer{this, "playerDataSynchronizer"};
    Bound<CurrencyDisplay> _fee{this, "fee"};
};
VEXO_COMPONENT(TransferMarketPopUpBuyTimeLimitedPlayerScrollItem)

/// The loans among the players that completed buy orders brought into the club.
class TransferMarketPopUpBuyTimeLimitedPlayer final
    : public TimeLimitedPlayersPopup<TransferMarketPopUpBuyTimeLimitedPlayerConfig> {
    void Start() override {
        BindButtons();
        ShowRows<TransferMarketPopUpBuyTimeLimitedPlayerScrollItem>(
            GetConfig()->Data,
            [](TransferMarketPopUpBuyTimeLimitedPlayerScrollItem& row, const Ref<BuyOrderExpanded>& order) {
                row.SetData(order->Player(), order->Price());
            });
    }
};
VEXO_COMPONENT(TransferMarketPopUpBuyTimeLimitedPlayer)
VEXO_SCREEN_OF(TransferMarketPopUpBuyTimeLimitedPlayer, true, "TransferMarketPopUpBuyTimeLimitedPlayer")

/// A loan in the club that a pack lengthened: its limits before the pack and now.
class TimeLimitedExtendedPlayerTransferConfirmPopupScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(const Ref<PlayerExpanded>& player, const Server::OverlappedTimeLimitedInfoElement& before) const {
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        _playerDataSynchronizer->RefreshComponents(player);
        _before->SetText(TimeLimitText(before.MatchCount, before.EndDate, now));
        const auto& after = player->TimeLimitedInfo();
        _after->SetText(after ? TimeLimitText(after->MatchCount, after->EndDate, now) : std::string());
    }

private:
    Bound<PlayerDataSynchronizer> _playerDataSynchronizer{this, "playerDataSynchronizer"};
    Bound<LocalizedText> _before{this, "before"};
    Bound<LocalizedText> _after{this, "after"};
};
VEXO_COMPONENT(TimeLimitedExtendedPlayerTransferConfirmPopupScrollItem)

/// Which loans already in the club a pack lengthened. Cards that have left the club since are passed over.
class TransferMarketPopUpBuyTimeLimitedExtensionPlayer final
    : public TimeLimitedPlayersPopup<TransferMarketPopUpBuyTimeLimitedExtensionPlayerConfig> {
    struct Row {
        Ref<PlayerExpanded> Player;
        Ref<Server::OverlappedTimeLimitedInfoElement> Before;
    };

    void Start() override {
        BindButtons();
        const auto& cards = GetState<PlayersState>().Cards();
        std::vector<Row> rows;
        for (const auto& [cardId, before] : GetConfig()->Data) {
            const auto owned = std::ranges::find(cards, cardId, &PlayerExpanded::ServerPlayerId);
            if (owned != cards.end() && before)
                rows.push_back({*owned, before});
        }
        ShowRows<TimeLimitedExtendedPlayerTransferConfirmPopupScrollItem>(
            std::move(rows), [](TimeLimitedExtendedPlayerTransferConfirmPopupScrollItem& item, const Row& row) {
                item.SetData(row.Player, *row.Before);
            });
    }
};
VEXO_COMPONENT(TransferMarketPopUpBuyTimeLimitedExtensionPlayer)
VEXO_SCREEN_OF(TimeLimitedExtendedPlayerTransferConfirmPopup, true, "TimeLimitedExtendedPlayerTransferConfirmPopup")

} // namespace VEXO::Game::UI
