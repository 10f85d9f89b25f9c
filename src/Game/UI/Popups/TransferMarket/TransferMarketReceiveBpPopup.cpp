/*
 * Two popups for collecting a sale's proceeds with a coupon off the fee. The receiving popup keeps
 * the picked coupon in one field and, after each change to it, works out the money lines and the
 * coupon controls afresh. Choosing dispatches an action that carries the valid coupons and a
 * callback; the selection popup lists the coupons of its own config, hands the tapped one to its
 * handler and closes. Nothing is collected here: confirming closes with the order id and an
 * optional coupon id, while the close and back buttons return a result with no field set.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Popups/TransferMarket/ProceedsVipButton.h"

namespace VEXO::Game::UI {

namespace {

/// A discount as these popups show it.
std::string Plus(const BigInteger& amount) {
    // The sign is plain text put before the number, so 1500 reads "+1500" and 0 reads "+0".
    return "+" + amount.ToString();
}

int OvrOf(const PlayerExpanded& player) {
    // The position and rating are asked for only when DatabasePlayer is set; without it the coupon
    // filter gets a rating of 0.
    if (!player.DatabasePlayer)
        return 0;
    return Core::ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(player, player.PreferredPosition1());
}

} // namespace

/// Collects the proceeds of one sold card, with a coupon off its fee if the user picks one.
class TransferMarketPopUpReceiveBp final : public Core::UI::PopupOf<TransferMarketPopUpReceiveBpConfig> {
    void Start() override {
        const Ref<Config> config = GetConfig();
        // Both buttons lead to the same choice. ShowCouponArea shows at most one of them, since
        // applying needs no chosen coupon and changing needs one.
        _applyCouponButton->OnClick([this] { ChooseCoupon(); });
        _changeCouponButton->OnClick([this] { ChooseCoupon(); });
        _dismissCouponButton->OnClick([this] { DismissCoupon(); });
        // The result is put together at the tap, so it carries the coupon selected at that moment,
        // or nullopt when there is none.
        _confirmButton->OnClick([this] {
            Close({.IsConfirmed = true,
                   .OrderId = GetConfig()->OrderPreview->Id,
                   .CouponId = _selectedCoupon ? std::optional(_selectedCoupon->CouponItem->Id()) : std::nullopt});
        });
        _closeButton->OnClick([] { Close({}); });
        const auto& preview = *config->OrderPreview;
        // A preview may come without a Discount, so it is tested before Vip is read; a missing one
        // counts as no VIP share.
        ShowProceedsVipButton(*_vipButton, preview.Discount && preview.Discount->Vip > 0);

        _playerCard->Setup(config->Player).Forget();
        _playerNameDisplay->SetData(*config->Player);
        _description->SetKey("$M_TRANSFERMARKET_TRADELIST_RECEIVING_MONEY_POPUP_DESC", {config->Player->Name});
        _description->SetColor(
            Core::ServiceLocator::Get<ColorTheme>().TransferMarketAsset().ReceiveBpPopup.InfoMessage);
        // The first drawing, with no coupon selected yet. ApplyCoupon and DismissCoupon repeat the
        // same two calls whenever the selection changes.
        ShowMoney();
        ShowCouponArea();
    }

    void OnAndroidBackButton() override { Close({}); }

    // Every amount comes from one GetProceeds call that takes the coupon's discount as input, so
    // lines and total belong to the same calculation and nothing is added up from earlier values.
    void ShowMoney() {
        const auto proceeds = TransferMarketHandler::GetProceeds(*GetConfig()->OrderPreview,
                                                                 _selectedCoupon ? _selectedCoupon->Discount : 0);
        _sellPrice->SetValue(proceeds.Price);
        // Negated so that the fee reads as a deduction from the price: a fee of 300 is shown as
        // -300.
        _fee->SetValue(-proceeds.Fee);
        _feeDiscount->SetValue(Plus(proceeds.FeeDiscount));
        // The VIP line is hidden at zero and its value is set only while it shows, so the hidden
        // label can keep an older text.
        _vipDisplayParent->SetActive(proceeds.Vip > 0);
        if (proceeds.Vip > 0)
            _vipDiscount->SetValue(Plus(proceeds.Vip));
        _total->SetValue(proceeds.Total);
    }

    // Reads the coupons from ItemsState on each call instead of keeping a copy, so a choice opened
    // later offers what the state holds then. The filter uses the player's id, grade and rating.
    std::vector<Ref<ItemExpanded>> ValidCoupons() const {
        const PlayerExpanded& player = *GetConfig()->Player;
        return TransferMarketHandler::GetValidCoupons(GetState<ItemsState>().Coupons, player.SpId(), player.Grade(),
                                                      OvrOf(player));
    }

    // Draws one of three states: a coupon chosen (change, dismiss and its discount), none chosen
    // but some valid (apply with a count), or neither, where the coupon display is hidden.
    void ShowCouponArea() {
        const bool chosen = static_cast<bool>(_selectedCoupon);
        const auto coupons = ValidCoupons();
        // The label counts single coupons, not entries: two entries with counts 3 and 2 give 5.
        std::int64_t count = 0;
        for (const auto& coupon : coupons)
            count += coupon->Count();
        // A chosen coupon keeps the display open even if the valid list has become empty, so it
        // can still be changed or dismissed.
        _couponDisplayParent->SetActive(chosen || !coupons.empty());
        _applyCouponButton->SetActive(!chosen && !coupons.empty());
        _changeCouponButton->SetActive(chosen);
        _dismissCouponButton->SetActive(chosen);
        _couponDiscount->GetNode().SetActive(chosen);
        _applyCouponButtonCountLabel->SetKey("$M_TRANSFER_FEE_COUPON_AVAILABLE_COUNT", {count});
        if (chosen)
            _couponDiscount->SetValue(Plus(_selectedCoupon->Discount));
        // The membership's cut is part of the total, whatever grade gives it: a mobile one is no top VIP level.
        const auto& discount = GetConfig()->OrderPreview->Discount;
        const bool membersCut = discount && discount->Vip > 0;
        // Any one reason opens the block. With no coupons and a TopVipLevel of 0, a Vip of 50
        // still shows it; a TopVipLevel of 1 does so even when Vip is 0.
        _discountParent->SetActive(chosen || !coupons.empty() || GetConfig()->TopVipLevel > 0 || membersCut);
    }

    void ChooseCoupon() {
        const Ref<Config> config = GetConfig();
        // The popup may be gone by the time the coupon comes back.
        const Handle<TransferMarketPopUpReceiveBp> self(this);
        // The choice comes back only through CouponApplyHandler, so leaving the selection without
        // a pick keeps the current coupon. SelectedCouponItemId passes on which coupon is applied
        // now.
        Dispatch(TransferMarketChooseCouponRequestedAction{
            .VipLvl = config->TopVipLevel,
            .OrderId = config->OrderPreview->Id,
            .Price = config->OrderPreview->ContractPrice,
            .Coupons = ValidCoupons(),
            .SelectedCouponItemId = _selectedCoupon ? std::optional(_selectedCoupon->CouponItem->Id()) : std::nullopt,
            .Spid = config->Player->SpId(),
            .CouponApplyHandler =
                [self](Ref<TransferMarketSelectCouponItemData> coupon) {
                    // Get yields nothing once the popup is destroyed, and the returned coupon is
                    // then dropped.
                    if (const auto popup = self.Get())
                        popup->ApplyCoupon(std::move(coupon));
                },
            .CouponCounter = [](const ItemExpanded& coupon) { return coupon.Count(); }});
    }

    // Replaces any earlier coupon; discounts never add up across choices. The field has to be set
    // before the two calls, because both read it. An empty Ref has the same effect as
    // DismissCoupon.
    void ApplyCoupon(Ref<TransferMarketSelectCouponItemData> coupon) {
        _selectedCoupon = std::move(coupon);
        ShowMoney();
        ShowCouponArea();
    }

    void DismissCoupon() {
        // With the field empty, ShowMoney passes a coupon discount of 0 and the apply button
        // returns if valid coupons remain.
        _selectedCoupon = nullptr;
        ShowMoney();
        ShowCouponArea();
    }

    // Empty means no coupon. The money lines, the controls and the confirmed result all read this
    // one field.
    Ref<TransferMarketSelectCouponItemData> _selectedCoupon;

    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<PlayerClassNameDisplay> _playerNameDisplay{this, "playerNameDisplay"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<CurrencyDisplay> _sellPrice{this, "sellPrice"};
    Bound<CurrencyDisplay> _fee{this, "fee"};
    Bound<CurrencyDisplay> _feeDiscount{this, "feeDiscount"};
    Bound<CurrencyDisplay> _couponDiscount{this, "couponDiscount"};
    Bound<CurrencyDisplay> _vipDiscount{this, "vipDiscount"};
    Bound<CurrencyDisplay> _total{this, "total"};
    Bound<LocalizedText> _applyCouponButtonCountLabel{this, "applyCouponButtonCountLabel"};
    Bound<Button> _applyCouponButton{this, "applyCouponButton"};
    Bound<Button> _changeCouponButton{this, "changeCouponButton"};
    Bound<Button> _dismissCouponButton{this, "dismissCouponButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _vipButton{this, "vipButton"};
    Bound<Node> _couponDisplayParent{this, "couponDisplayParent"};
    Bound<Node> _vipDisplayParent{this, "vipDisplayParent"};
    Bound<Node> _discountParent{this, "discountParent"};
};
VEXO_SCREEN(TransferMarketPopUpReceiveBp)

/// One coupon that the user may apply, with what it takes off this sale's fee.
class TransferMarketSelectCouponScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    // Sets every conditional part both on and off, so a row given another coupon shows nothing of
    // the previous one.
    void SetData(int index, const Ref<TransferMarketSelectCouponItemData>& coupon, bool isApplied,
                 std::function<void()> apply) {
        Index = index;
        const ItemExpanded& item = *coupon->CouponItem;
        _icon->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(item.ItemCode()), item.Icon())).Forget();
        _title->SetText(item.Name());
        _itemCount->SetText(std::to_string(coupon->Count));
        // Expiry is judged by the synchronized time, and the same value gives the time left below,
        // so the two can't disagree.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        const bool expired = ItemsHandler::IsExpired(*item.ServerItem, now);
        _expiredOverlay->SetActive(expired);
        _discount->SetValue(Plus(coupon->Discount));
        _discount->SetTextColor(expired ? *_expiredDiscountLabelColor : *_activeDiscountLabelColor);
        _applyButton->SetInteractable(!expired);
        // An applied coupon gets exactly one of the two marks, depending on expiry; a coupon that
        // isn't applied gets neither.
        _appliedMark->SetActive(isApplied && !expired);
        _appliedExpiredOverlay->SetActive(isApplied && expired);
        // Also guards the read of ExpireTime below, which happens only for an item that has an
        // expiry and hasn't reached it.
        const bool showsExpiry = ItemsHandler::HasExpireTime(item) && !expired;
        _expirationContainer->SetActive(showsExpiry);
        if (showsExpiry)
            _expirationDate->SetText(ExpiryText(*item.ExpireTime() - now));
        // An expired coupon's button gets its handler too; switching off interaction above is what
        // blocks the tap.
        _applyButton->SetOnClick(std::move(apply));
        // The coupon's terms, above the row.
        _iconButton->SetOnClick([this, couponItem = coupon->CouponItem] {
            // The lambda holds its own Ref to the item, so the texts can be built at the tap,
            // after SetData has returned.
            ShowHint({GetNode(), HintOnBoundsPosition::Up, HintDirection::Up},
                     BaseHintData{.Title = couponItem->Name(),
                                  .Description = couponItem->Description() +
                                                 TradeCouponLocalization::GetDescription(*couponItem->StaticItem)});
        });
    }

private:
    // Picks the largest fitting unit and cuts off the fraction: 90 minutes gives 1 in the hour
    // text, 47 hours give 1 in the day text. Exactly 24 hours already counts as a day.
    static std::string ExpiryText(TimeSpan left) {
        // Below one hour the text takes no number.
        if (left < 1_h)
            return LocalizeKey("M_PLAYERCRAFT_ITEM_POPUP_LIMIT_MINUTE");
        if (left < 24_h)
            return LocalizeKey("M_PLAYERCRAFT_ITEM_POPUP_LIMIT_TIME", {static_cast<std::int64_t>(left.TotalHours())});
        return LocalizeKey("M_PLAYERCRAFT_ITEM_POPUP_LIMIT_DAY", {static_cast<std::int64_t>(left.TotalDays())});
    }

    Bound<CdnImage> _icon{this, "icon"};
    Bound<Button> _iconButton{this, "iconButton"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _itemCount{this, "itemCount"};
    Bound<CurrencyDisplay> _discount{this, "discount"};
    Bound<Button> _applyButton{this, "applyButton"};
    Bound<LocalizedText> _expirationDate{this, "expirationDate"};
    Bound<Node> _expirationContainer{this, "expirationContainer"};
    Bound<Node> _appliedMark{this, "appliedMark"};
    Bound<Node> _appliedExpiredOverlay{this, "appliedExpiredOverlay"};
    Bound<Node> _expiredOverlay{this, "expiredOverlay"};
    Bound<Color> _expiredDiscountLabelColor{this, "expiredDiscountLabelColor"};
    Bound<Color> _activeDiscountLabelColor{this, "activeDiscountLabelColor"};
};
VEXO_COMPONENT(TransferMarketSelectCouponScrollItem)

/// The coupons of one sale that still have a free count, the best discount first; a choice goes to the opener.
class TransferMarketSelectCouponHalfPopup final
    : public Core::UI::HalfPopupOf<TransferMarketSelectCouponHalfPopupConfig> {
    void Start() override {
        const Ref<Config> config = GetConfig();
        std::vector<Ref<TransferMarketSelectCouponItemData>> offered;
        // Drops empty entries and those with no count left but doesn't reorder, so the rows follow
        // the order of the config's list.
        for (const auto& coupon : config->Coupons)
            if (coupon && coupon->Count > 0)
                offered.push_back(coupon);
        // The row callback holds its own copy of the list, since it can run after Start has
        // returned.
        _couponsScroll->Show<TransferMarketSelectCouponScrollItem>(
            static_cast<int>(offered.size()), [offered](TransferMarketSelectCouponScrollItem& row, int index) {
                const auto& coupon = offered.at(static_cast<std::size_t>(index));
                // Without a selected id no row is marked as applied; the id is read only after the
                // optional is found set.
                const auto& chosen = GetConfig()->SelectedCouponItemId;
                row.SetData(index, coupon, chosen && *chosen == coupon->CouponItem->Id(), [coupon] {
                    // The handler may close the opener; this popup goes after it has been told.
                    const auto apply = GetConfig()->ApplyCouponHandler;
                    // The handler was copied to a local, so it stays alive while it runs. Without
                    // one, the tap just closes the popup.
                    if (apply)
                        apply(coupon);
                    Close();
                });
            });
    }

    Bound<AdaptiveScroll> _couponsScroll{this, "couponsScroll"};
};
VEXO_COMPONENT(TransferMarketSelectCouponHalfPopup)
VEXO_SCREEN_OF(TransferMarketPopUpSelectCoupon, true, "TransferMarketPopUpSelectCoupon")

} // namespace VEXO::Game::UI
