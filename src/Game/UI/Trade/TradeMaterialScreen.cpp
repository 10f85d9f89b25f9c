/*
 * Shows the scouter held in TradeState with the cards picked for it, and turns them into a trade.
 * Store changes drive the screen: OnDataUpdated expands the selected materials into one list, and
 * from it come the count, the offers, the total and the slots. Taps go back as a dispatched
 * removal or open the popup for picking a card, so the selection lives in the store and the screen
 * keeps just the list it last drew. Confirming reads the store afresh, refuses a total above the
 * maximum, asks about high-priced cards and then dispatches the trade.
 */
#include "Core/UI/Slice.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/TradePopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Trade/ScouterDisplays.h"
#include "Game/UI/Vip/VipEmblemHolder.h"

namespace VEXO::Game::UI {
namespace {

using CurrencyFormatHandler::FormatCurrency;

// A missing scouter and a limit that does not parse both give 0, so any total above 0 then counts
// as too high.
BigInteger MaximumOf(const Ref<Server::Scouter>& scouter) {
    return scouter ? BigInteger::TryParse(scouter->MaximumLimit).value_or(BigInteger(0)) : BigInteger(0);
}

} // namespace

/// One of the material slots: a chosen card, or room for one.
class TradeMaterialSlot final : public Core::UI::ComponentEx {
public:
    void Show(const Ref<PlayerExpanded>& player) const {
        // An emptied slot just drops the flag; its card keeps the content of the last player until
        // the slot is filled again.
        GetNode().Set("filled", player != nullptr);
        if (player)
            _playerCard->Setup(player).Forget();
    }

private:
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
};
VEXO_COMPONENT(TradeMaterialSlot)

/// The selected scouter with the cards chosen for it, the offers that they earn and their total against its maximum.
class TradeMaterialScreen final : public Core::UI::Slice {
    void Start() override {
        // Stays off until OnDataUpdated finds enough cards for a trade.
        _confirmButton->SetInteractable(false);
        _confirmButton->OnClick([this] { OnConfirmButtonClicked().Forget(); });
        ShowTradeOddsLink(**_probNoticeLink);
        const bool showsVip = IsVipEffectAvailable() && Account() && Account()->VipDisplay;
        _vipEmblem->GetNode().SetActive(showsVip);
        if (showsVip)
            _vipEmblem->SetVipEmblem(GetState<VipSystemState>().Current.VipLevel);
        // The slot number is captured by value because the handler outlives the loop.
        for (std::size_t slot = 0; slot < _materialSlots->size(); ++slot)
            Button(_materialSlots->at(slot)->GetNode()).SetOnClick([this, slot] { OnPlayerCardClicked(slot); });
        Subscribe<TradeState>(&TradeMaterialScreen::OnDataUpdated, TradeState::DataGroupMaterialsScreen);
    }

    // Borrowed from the store and possibly null: test it on each use and do not keep it.
    static const Server::Account* Account() { return GetState<AccountState>().Account.Get().Get(); }

    static bool IsVipEffectAvailable() {
        return TradeHandler::IsVipEffectAvailableInTrade(GetState<TradeState>().RecycleStatus,
                                                         GetState<StaticDataState>().RecycleConfig, TradeOptions());
    }

    // Built anew on each call. Drawing and confirming both go through here, so they expand the
    // selection by the same rule.
    static PlayerList Materials() {
        return TradeHandler::ExpandMaterials(GetState<TradeState>().SelectedMaterials,
                                             GetState<PlayersState>().Cards());
    }

    void OnDataUpdated() {
        const auto& trade = GetState<TradeState>();
        const Ref<Server::Scouter> scouter = trade.SelectedScouter;
        // Without a scouter the screen keeps whatever it showed last.
        if (!scouter)
            return;
        _name->SetText(scouter->Name);
        _description->SetText(scouter->Desc);
        _image->SetSpriteAsync(CdnManager::GetScouter(scouter->Image)).Forget();
        _conditions->SetVisible(true);
        _conditions->SetData(scouter);

        const PlayerList materials = Materials();
        const auto count = static_cast<std::int64_t>(materials.size());
        _selectedPlayerCount->SetKey("$M_TRADE_PLAYERLIST_SELECTED_PLAYER_NUMBER",
                                     {count, TradeConstants::MaxSelectablePlayers});
        // The config may still be null: the offers then read "-" and the confirm button stays off.
        const auto& config = GetState<StaticDataState>().RecycleConfig;
        const bool vipBonus = GetState<VipSystemState>().Current.VipLevel > 0 && IsVipEffectAvailable();
        const int offers = config ? TradeHandler::OfferCount(*config, count, vipBonus) : 0;
        _activeOffersCount->SetText(offers > 0 ? std::to_string(offers) : "-");

        const BigInteger sum = TradeHandler::TotalBasePrice(materials);
        const BigInteger maximum = MaximumOf(scouter);
        const std::string total = sum == BigInteger(0) ? "-" : FormatCurrency(sum, true);
        // A total equal to the maximum is still within it: 500 against 500 passes, 501 does not.
        // OnConfirmButtonClicked compares the same way, so the colour and the refusal agree.
        const Color color = Core::ServiceLocator::Get<ColorTheme>().GetTotalValueMaxLabelColor("group", sum > maximum);
        _totalPrice->SetMarkup("<color=#" + color.ToHex() + ">" + total + "</color>/" + FormatCurrency(maximum, true));
        _conditions->SetPlayers(materials);
        SetUpPlayerCards(materials);
        // Too high a total does not disable the button; pressing it explains the limit in a popup.
        // With TradeInputPlayerNum at 3, two cards leave it off and three turn it on.
        _confirmButton->SetInteractable(config && count >= config->TradeInputPlayerNum);
    }

    void SetUpPlayerCards(const PlayerList& materials) {
        // Taps are resolved against this copy, so a tap removes the card that was drawn in the
        // slot even if the store has moved on since.
        _shown = materials;
        // Runs over the slots, not the cards: with five slots and three cards, the last two get
        // null and are emptied.
        for (std::size_t slot = 0; slot < _materialSlots->size(); ++slot)
            _materialSlots->at(slot)->Show(slot < materials.size() ? materials.at(slot) : nullptr);
    }

    void OnPlayerCardClicked(std::size_t slot) const {
        if (slot < _shown.size()) {
            Dispatch(TradeMaterialRemovedAction{_shown.at(slot)->ServerPlayerId()});
            return;
        }
        OpenPopup(TradeMaterialPlayerHalfPopupConfig{MaximumOf(GetState<TradeState>().SelectedScouter)}).Forget();
    }

    Task<> OnConfirmButtonClicked() {
        const Ref<Server::Scouter> scouter = GetState<TradeState>().SelectedScouter;
        const auto& config = GetState<StaticDataState>().RecycleConfig;
        if (!scouter || !config)
            co_return;
        const PlayerList materials = Materials();
        if (TradeHandler::TotalBasePrice(materials) > MaximumOf(scouter)) {
            auto popup = GenericInfoPopupConfig::Message("$M_TRADE_PLAYERLIST_TOTAL_PRICE_ERROR");
            popup.PopupTitle = "$M_TRADE_PLAYERLIST_TRADE_LIMIT_TITLE";
            OpenPopup(std::move(popup)).Forget();
            co_return;
        }
        // Taken out before the wait below, after which the reference to the config is no longer
        // read.
        const std::int64_t threshold = config->AlertMin;
        PlayerList alertPlayers;
        for (const auto& material : materials) {
            // Strictly above the threshold: at 1000, a card of 1000 passes without an alert and
            // one of 1001 is listed.
            if (TradeHandler::BasePriceOf(*material) > BigInteger(threshold))
                alertPlayers.push_back(material);
        }
        // An empty list skips the popup altogether. Declining returns with the selection
        // unchanged.
        if (!alertPlayers.empty() &&
            !(co_await OpenPopup(TradePriceAlertPopupConfig{alertPlayers, threshold})).Confirmed)
            co_return;
        // Sends the cards gathered before the alert, the ones that were checked, with the time
        // after it was answered.
        Dispatch(TradeScouterUsedAction{scouter, materials, TradeNow()});
    }

    Bound<LocalizedText> _name{this, "name"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<CdnImage> _image{this, "image"};
    Bound<TradeScoutConditionsDisplay> _conditions{this, "conditions"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LocalizedText> _selectedPlayerCount{this, "selectedPlayerCount"};
    Bound<Text> _activeOffersCount{this, "activeOffersCount"};
    Bound<Text> _totalPrice{this, "totalPrice"};
    Bound<VipEmblemHolder> _vipEmblem{this, "vipEmblem"};
    Bound<LinkButton> _probNoticeLink{this, "probNoticeLink"};
    Bound<std::vector<TradeMaterialSlot>> _materialSlots{this, "materialSlots"};
    PlayerList _shown;
};
VEXO_SCREEN(TradeMaterialScreen)

} // namespace VEXO::Game::UI
