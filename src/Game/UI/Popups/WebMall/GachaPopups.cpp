/*
 * Serves a paid draw with three popups that do not call each other: one asks for consent, one
 * explains why the draw cannot be paid, one shows the prizes. Each fills itself in Start from its
 * config and the stores, and only the first returns a choice when it closes. A cost is read from
 * the board, for a single or a multi roll, and may be a currency or an item, which decides the
 * nodes, texts and icons shown. The prize popup builds its cells first and then fades them in from
 * a coroutine that its destruction cancels.
 */
#include "Game/Navigation/GachaPopups.h"
#include "Core/UI/Popup.h"
#include "Engine/Scene/Tween.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Handlers/Shop/WebMallHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"

namespace VEXO::Game::UI {
namespace {

// Null when the state holds no event user, so a caller has to test the result before it reads a
// cost.
Ref<Server::WebmallEventGachaBluemarble> BoardOfCurrentEvent() {
    const auto& webMall = Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<WebMallState>();
    return webMall.WebmallEventUser ? webMall.GetBluemarbleTemplateByEventId(webMall.WebmallEventUser->EventId)
                                    : nullptr;
}

} // namespace

/// Asks before a draw is paid for, with what it costs and what the user holds of it.
class GachaDrawConfirmationPopup final : public Core::UI::PopupOf<GachaDrawConfirmationPopupConfig> {
    // The closing handlers are set before the board is looked up, so the popup can still be left
    // when the early return below is taken.
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        _cancelButton->SetOnClick([] { Close({}); });
        _confirmButton->SetOnClick([] { Close({.Confirmed = true}); });

        const auto board = BoardOfCurrentEvent();
        if (!board) {
            Loggers::DefaultLogger.LogError("A draw was asked for without a board");
            // Confirm is the one button that closes with Confirmed set, so with it disabled the
            // popup can only end in a refusal.
            _confirmButton->SetInteractable(false);
            return;
        }
        const bool isMulti = GetConfig()->IsMultiRoll;
        const auto& cost = isMulti ? board->MultiRollCost : board->SingleRollCost;
        // With a MultiRollLimit of 10 both multi texts get "10". The single texts have their own
        // keys and take no argument, so the 1 is not shown.
        const std::string rolls = std::to_string(isMulti ? board->MultiRollLimit : 1);
        if (isMulti) {
            _rollDescriptionText->SetKey("$M_CASHSHOP_WEBMALL_BUTTON_PURCHASE_CUSTOM_TIME", {rolls});
            _confirmDescriptionText->SetKey("$M_CASHSHOP_WEBMALL_PURCHASE_COSTOM_TIME", {rolls});
        } else {
            _rollDescriptionText->SetKey("$M_CASHSHOP_WEBMALL_BUTTON_PURCHASE_1TIME");
            _confirmDescriptionText->SetKey("$M_CASHSHOP_WEBMALL_PURCHASE_1TIME");
        }

        const bool isCurrency = ItemsHandler::IsCurrency(cost->Itemcode);
        // Each pair of nodes is switched both ways, so the result does not depend on which of them
        // the layout left active.
        _paymentCurrencyPriceContainer->SetActive(isCurrency);
        _rollCostItemPriceContainer->SetActive(!isCurrency);
        _holdingItemsCountLabel->GetNode().SetActive(!isCurrency);
        _holdingCurrencyValueDisplay->GetNode().SetActive(isCurrency);
        if (isCurrency) {
            const CurrencyItemID currency = ItemsHandler::ItemIdToCurrencyItemID(cost->Itemcode);
            _holdingTitle->SetKey("$M_CASHSHOP_WEBMALL_PURCHASE_POSSESS_CURRENCY");
            _paymentTitle->SetKey("$M_CASHSHOP_WEBMALL_PURCHASE_TOTALCOST_CURRENCY");
            _currencyIcon->SetCurrency(currency, CurrencyIconsRegistry::Size::Large);
            _holdingCurrencyIcon->SetCurrency(currency, CurrencyIconsRegistry::Size::Large);
            _paymentCurrencyValueDisplay->SetShowAll(cost->Itemcode != 1);
            _paymentCurrencyValueDisplay->SetValue(std::to_string(cost->Count));
            // What the user holds comes from the account for a currency, but is counted from the
            // item store for an item.
            _holdingCurrencyValueDisplay->SetValue(
                ShopHandler::GetCurrentCurrency(currency, GetState<AccountState>().Currency()));
        } else {
            _holdingTitle->SetKey("$M_CASHSHOP_WEBMALL_PURCHASE_POSSESS_ITEM");
            _paymentTitle->SetKey("$M_CASHSHOP_WEBMALL_PURCHASE_TOTALCOST_ITEM");
            _holdingItemsCountLabel->SetText(std::to_string(
                WebMallHandler::HeldItemCount(cost->Itemcode, GetState<ItemsState>().ExpandedItems.Get())));
            _paymentItemCountLabel->SetText(std::to_string(cost->Count));
            const std::string code = std::to_string(cost->Itemcode);
            // The counts are already set by now, so an item that the table lacks loses only its
            // pictures. The same small icon serves for the cost and for the holding.
            if (const auto row = GetState<StaticDataState>().FindItemRow(code)) {
                // The load is not awaited: Start goes on, and the picture comes when it is ready.
                _rollCostItemCdnImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(code, row->Icon)).Forget();
                _holdingItemCdnImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(code, row->Icon)).Forget();
            }
        }
    }

    void OnAndroidBackButton() override { Close({}); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LocalizedText> _rollDescriptionText{this, "rollDescriptionText"};
    Bound<LocalizedText> _confirmDescriptionText{this, "confirmDescriptionText"};
    Bound<LocalizedText> _holdingTitle{this, "holdingTitle"};
    Bound<LocalizedText> _paymentTitle{this, "paymentTitle"};
    Bound<Node> _paymentCurrencyPriceContainer{this, "paymentCurrencyPriceContainer"};
    Bound<Node> _rollCostItemPriceContainer{this, "rollCostItemPriceContainer"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<CurrencyIcon> _holdingCurrencyIcon{this, "holdingCurrencyIcon"};
    Bound<CurrencyValueDisplay> _paymentCurrencyValueDisplay{this, "paymentCurrencyValueDisplay"};
    Bound<CurrencyValueDisplay> _holdingCurrencyValueDisplay{this, "holdingCurrencyValueDisplay"};
    Bound<LocalizedText> _holdingItemsCountLabel{this, "holdingItemsCountLabel"};
    Bound<LocalizedText> _paymentItemCountLabel{this, "paymentItemCountLabel"};
    Bound<CdnImage> _rollCostItemCdnImage{this, "rollCostItemCdnImage"};
    Bound<CdnImage> _holdingItemCdnImage{this, "holdingItemCdnImage"};
};
VEXO_SCREEN(GachaDrawConfirmationPopup)

/// A draw that cannot be paid: the way to charging the currency, or to the product that sells the missing item.
class GachaInsufficientResourcesPopup final : public Core::UI::PopupOf<GachaInsufficientResourcesPopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        _cancelButton->SetOnClick([] { Close({}); });
        _confirmButton->SetOnClick([] { Close({}); });
        // Confirm alone is the starting state. Only the two paths that have something to sell
        // switch to charge and cancel, so the other returns need no button code.
        ShowButtons(false);

        const auto config = GetConfig();
        const auto& board = config->TemplateData;
        if (!config->IsMultiRoll)
            _rollTimesText->SetKey("$M_CASHSHOP_WEBMALL_CHARGE_TYPE_1TIME");
        else
            _rollTimesText->SetKey("$M_CASHSHOP_WEBMALL_CHARGE_TYPE_CUSTOM",
                                   {std::to_string(board ? board->MultiRollLimit : 0)});
        // Without a board the cost is null and both cost branches are skipped; the text above then
        // says 0 rolls for a multi roll, and ShortageItemCode alone decides what is offered.
        if (const auto* cost =
                board ? (config->IsMultiRoll ? board->MultiRollCost : board->SingleRollCost).Get() : nullptr) {
            // Stored before the subscription below, because OnStaticDataUpdated looks the name up
            // by this code.
            _itemCode = cost->Itemcode;
            // Both tests must hold: a config marked as currency whose cost has another type goes
            // on to the checks below.
            if (config->IsCurrency && cost->Type == WebMallConstants::CostTypeMc) {
                ShowButtons(true);
                _rollDescriptionText->SetKey("$M_CASHSHOP_PRODUCT_FAIL_MC_BUY", {std::to_string(cost->Count)});
                _chargeButtonText->SetKey("$M_CASHSHOP_PRODUCT_BUTTON_CHARGE");
                _chargeButton->SetOnClick([] { Dispatch(OpenCurrencyChargePopupAction{BillingSource::QuickCharge}); });
                return;
            }
            // A cost that is neither chargeable here nor of the item type ends with confirm alone.
            // Its text needs the item's name, so it is left to the static data handler.
            if (cost->Type != WebMallConstants::CostTypeItem) {
                Subscribe<StaticDataState>(&GachaInsufficientResourcesPopup::OnStaticDataUpdated);
                return;
            }
        }
        // Zero means that there is no product to lead to, so the text explains the failure and
        // confirm stays the only choice beside close.
        if (config->ShortageItemCode == 0) {
            _rollDescriptionText->SetKey("$M_CASHSHOP_WEBMALL_CHARGE_DES_FAIL_2");
            return;
        }
        ShowButtons(true);
        _rollDescriptionText->SetKey("$M_CASHSHOP_WEBMALL_CHARGE_DES");
        _chargeButtonText->SetKey("$M_CASHSHOP_WEBMALL_BUTTON_CHARGE");
        // The product code is copied into the handler, which runs after Start has returned and its
        // local config is gone. The product itself is looked up at the click, so it reflects the
        // shop's state at that moment; if none is found, the click does nothing.
        _chargeButton->SetOnClick([product = config->ShortageItemCode] {
            const auto& shop = GetState<ShopState>();
            if (const auto found =
                    ShopHandler::GetProductInfo(product, shop.CachedShopProductInfos, shop.ShopProducts.Get()))
                Dispatch(ShopProductSelectedAction{{found}, CashShopSource::Item, false});
        });
    }

    void OnAndroidBackButton() override { Close({}); }

    /// Charge and cancel, or confirm alone.
    void ShowButtons(bool canCharge) const {
        // Exactly one of charge and confirm is active after this. The close button is not touched
        // and works in both states.
        _chargeButton->SetActive(canCharge);
        _cancelButton->SetActive(canCharge);
        _confirmButton->SetActive(!canCharge);
    }

    void OnStaticDataUpdated() const {
        // When the row is not there the description keeps its former text; a later update of the
        // static data can still fill it in.
        if (const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(_itemCode)))
            _rollDescriptionText->SetKey("$M_CASHSHOP_WEBMALL_CHARGE_DES_FAIL_1", {row->Name});
    }

    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _chargeButton{this, "chargeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LocalizedText> _rollTimesText{this, "rollTimesText"};
    Bound<LocalizedText> _rollDescriptionText{this, "rollDescriptionText"};
    Bound<LocalizedText> _chargeButtonText{this, "chargeButtonText"};
    // Stays 0 until Start finds a cost, and is read only by the handler that Start subscribes
    // after setting it.
    std::int64_t _itemCode = 0;
};
VEXO_SCREEN(GachaInsufficientResourcesPopup)

/// One prize of a draw's results.
class GachaRewardPopupItem final : public Core::UI::ComponentEx {
public:
    // Fills a cell by one of two paths. A currency shows its amount in the currency display and
    // returns early, leaving the item count text alone; an item shows its amount in that text,
    // with the currency display hidden.
    void SetData(const Server::WebmallEventGachaReward& reward) {
        const std::string code = std::to_string(reward.Itemcode);
        const auto& staticData = GetState<StaticDataState>();
        const bool isCurrency = ItemsHandler::IsCurrency(reward.Itemcode);
        _currencyDisplay->GetNode().SetActive(isCurrency);
        GetNode().Set("isCurrency", isCurrency);
        if (isCurrency) {
            const CurrencyItemID currency = ItemsHandler::ItemIdToCurrencyItemID(reward.Itemcode);
            // The picture of a currency is chosen by the amount as well as by the code, hence the
            // count among the arguments.
            _itemImage
                ->SetSpriteAsync(CdnManager::GetItemInstantsIcon(
                    ItemsHandler::GetCurrencyItemIcon(reward.Itemcode, BigInteger(reward.Count), staticData, true)))
                .Forget();
            _currencyIcon->SetCurrency(currency, CurrencyIconsRegistry::Size::Large);
            _currencyDisplay->SetValue(std::to_string(reward.Count));
            return;
        }
        const auto row = staticData.FindItemRow(code);
        // An item without a row still asks for a picture, with its code and no icon name.
        _itemImage->SetSpriteAsync(CdnManager::GetItemIcon(code, row ? row->Icon : std::string())).Forget();
        // A count of 3 reads "x3"; a single item shows no number.
        _itemCount->SetText(reward.Count > 1 ? "x" + std::to_string(reward.Count) : std::string());
    }

    CanvasGroup FadeGroup() const { return CanvasGroup(GetNode()); }

private:
    Bound<CdnImage> _itemImage{this, "itemImage"};
    Bound<CurrencyValueDisplay> _currencyDisplay{this, "currencyDisplay"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<LocalizedText> _itemCount{this, "itemCount"};
};
VEXO_COMPONENT(GachaRewardPopupItem)

/// Everything that a draw won, fading in one after another.
class GachaRewardPopup final : public Core::UI::PopupOf<GachaRewardPopupConfig> {
    // A fade lasts twice as long as the gap between cells, so neighbours overlap: cell 1 starts at
    // 0.75 s, when cell 0 is halfway through its time and ends at 1 s.
    static constexpr TimeSpan FirstItemDelay = TimeSpan::FromMilliseconds(500);
    static constexpr TimeSpan ItemDelay = TimeSpan::FromMilliseconds(250);
    static constexpr TimeSpan AppearTime = TimeSpan::FromMilliseconds(500);

    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        _confirmButton->SetOnClick([] { Close({}); });
        const auto config = GetConfig();
        if (const auto gacha = GetState<WebMallState>().GetGachaByEventId(config->EventId))
            _bgImage->SetSpriteAsync(CdnManager::GetWebmall(gacha->MobileBgImage)).Forget();

        const auto& rewards = config->Rewards;
        const std::size_t count = rewards.size();
        _rewardsCountText->SetKey("$M_CASHSHOP_WEBMALL_REWARD_COUNT", {std::to_string(count)});
        // A lone prize is described by its name instead of a count. A lone currency hides that
        // text, as its cell already shows the amount.
        if (count == 1) {
            _rewardsDescriptionText->SetKey("");
            if (ItemsHandler::IsCurrency(rewards.front()->Itemcode)) {
                _rewardsDescriptionText->GetNode().SetActive(false);
            } else {
                const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(rewards.front()->Itemcode));
                _rewardsDescriptionText->SetText(row ? row->Name : std::string());
            }
        } else {
            _rewardsDescriptionText->SetKey("$M_CASHSHOP_WEBMALL_REWARD_COUNT_DES", {std::to_string(count)});
        }
        GetNode().Set("isMultiple", count > 1);

        // With no rewards the single template is picked but the loop makes nothing, and the texts
        // above report 0.
        const Template& cell = count < 2 ? *_rewardItemTemplate : *_multipleRewardsItemTemplate;
        for (std::size_t index = 0; index < count; ++index) {
            const auto item = cell.Instantiate<GachaRewardPopupItem>(*_rewardsGrid);
            item->GetNode().SetName("reward" + std::to_string(index));
            item->SetData(*rewards[index]);
            _cells.push_back(item);
        }
        // Comes after the loop because Appear walks _cells, which has to be complete by then.
        Appear().Forget();
    }

    void OnDestroy() override {
        // Cancelled before the base class tears down, so that a pending delay in Appear does not
        // resume and fade nodes of a popup that is gone.
        _life.Cancel();
        PopupOf::OnDestroy();
    }

    void OnAndroidBackButton() override { Close({}); }

    /// Cell i starts to fade in at 0.5 + 0.25 i s, the texts after the last.
    Task<> Appear() {
        const auto texts = {_rewardsCountText->GetNode(), _rewardsDescriptionText->GetNode()};
        for (const Node& text : texts)
            text.SetAlpha(0);
        // Cells and texts turn transparent before the first wait; otherwise they would stand in
        // full view for half a second and have nothing left to fade in.
        for (const auto& cell : _cells)
            cell->FadeGroup().SetAlpha(0);
        const CancellationToken token = _life.Token();
        co_await Delay(FirstItemDelay, token);
        for (const auto& cell : _cells) {
            // Time has passed since the cells were made, so each handle is tested before its node
            // is used.
            if (cell)
                FadeIn(cell->GetNode());
            // This also waits after the last cell, which sets the texts one step behind it: with
            // four cells the last starts at 1.25 s and the texts at 1.5 s.
            co_await Delay(ItemDelay, token);
        }
        for (const Node& text : texts)
            FadeIn(text);
    }

    // Returns without waiting for the tween, which is what lets Appear start the next cell while
    // this one is still fading.
    static void FadeIn(const Node& node) { Tween::Fade(node, 1, AppearTime); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<CdnImage> _bgImage{this, "bgImage"};
    Bound<LocalizedText> _rewardsCountText{this, "rewardsCountText"};
    Bound<LocalizedText> _rewardsDescriptionText{this, "rewardsDescriptionText"};
    Bound<Template> _rewardItemTemplate{this, "rewardItemTemplate"};
    Bound<Template> _multipleRewardsItemTemplate{this, "multipleRewardsItemTemplate"};
    Bound<Node> _rewardsGrid{this, "rewardsGrid"};
    // In the order of the rewards, which is also the order of appearance.
    std::vector<Handle<GachaRewardPopupItem>> _cells;
    CancellationSource _life;
};
VEXO_SCREEN(GachaRewardPopup)

} // namespace VEXO::Game::UI
