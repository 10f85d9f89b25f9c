/*
 * Lists sold orders, lets the user tick them and give each a coupon, and closes with the ids of
 * the ticked ones. Start fills the entries and the pool of free coupons, which all later steps
 * share. Every tap changes entries by replacing them with altered copies, then calls Relay to sort
 * and lay out the rows, and UpdateTotals to sum the ticked orders. Choosing a coupon takes a
 * longer path: an action is dispatched, and its callback later finds the order by id and applies
 * the choice. Nothing is collected here; Confirm only hands the selection to whoever opened the
 * popup.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Popups/TransferMarket/ProceedsVipButton.h"
#include "Game/UI/Popups/TransferMarket/TransferMarketCompletedOrders.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

// Marks a gain with its sign; zero becomes "+0".
std::string Plus(const BigInteger& amount) {
    return "+" + amount.ToString();
}

} // namespace

/// How many of one coupon item are still free in the popup.
struct TransferMarketCouponItemCountWrapper {
    Ref<ItemExpanded> Coupon;
    // Starts at the owned count, falls by one when an order takes the coupon and rises by one when
    // it is given back. Any new path that sets or clears an applied coupon must keep this in step.
    std::int64_t Count = 0;
};

/// A sold order: ticked or not, its price and what collecting it pays; the selected one shows its coupon.
class TransferMarketCompletedOrderItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    // Each call passes the row's index in the popup's entry list. Relay sorts that list and hands
    // over new rows in the same step, so an index matches its entry only until the next Relay.
    struct Callbacks {
        std::function<void(int)> Clicked;
        std::function<void(int)> Toggled;
        std::function<void(int)> ChooseCoupon;
        std::function<void(int)> DropCoupon;
    };

    /// The content's count of usable coupons is the popup's: the free ones of the coupons that this order takes.
    /// `playToggleAnimation` ticks or unticks the box before the user's eyes, for the order that was just tapped; any
    /// other row shows its box as it stands.
    void SetData(int index, const TransferMarketCompletedOrderItemContent& content, const Callbacks& callbacks,
                 bool playToggleAnimation) {
        Index = index;
        RefreshComponents(content.Player);
        _classNameDisplay->SetData(*content.Player);
        _grade->SetData(content.Player->Grade());
        // The applied coupon's discount goes into the calculation, so the row's figures change as
        // soon as a coupon is chosen or dropped. The fee is shown negated and its discount with a
        // plus.
        const auto proceeds = TransferMarketHandler::GetProceeds(*content.Order, content.CouponDiscount());
        _sellPrice->SetValue(proceeds.Price);
        _fee->SetValue(-proceeds.Fee);
        _feeDiscount->SetValue(Plus(proceeds.FeeDiscount));
        _total->SetValue(proceeds.Total);
        // A pooled row may have shown another order: the box starts from this order's former state.
        _toggle->Set("animated", false);
        if (playToggleAnimation)
            _toggle->SetIsOnWithoutNotify(!content.IsToggled);
        // Animation is switched on only after the former state is in place. For an order just
        // ticked, the box is first cleared without animation and then set with it, so the user
        // sees the tick appear.
        _toggle->Set("animated", playToggleAnimation);
        _toggle->SetIsOnWithoutNotify(content.IsToggled);
        _inactiveOverlay->SetActive(!content.IsToggled);
        // A row is in one of three coupon states: applied shows the discount with the change and
        // drop buttons, a count above zero shows the apply button with that count, and otherwise
        // no coupon button is shown. With none applied and 3 free, the button offers 3.
        const bool applied = static_cast<bool>(content.AppliedCoupon);
        const bool offered = !applied && content.AvailableCouponsCount > 0;
        _couponDiscountContainer->SetActive(applied);
        if (applied)
            _couponDiscount->SetValue(Plus(content.CouponDiscount()));
        _couponButton->SetActive(offered);
        if (offered)
            _applyCouponButtonLabel->SetKey("$M_TRANSFER_FEE_COUPON_AVAILABLE_COUNT", {content.AvailableCouponsCount});
        _changeCouponButton->SetActive(applied);
        _dropCouponButton->SetActive(applied);
        _selectionContent->SetActive(content.IsSelected);
        GetNode().Set("selected", content.IsSelected);
        // The handlers copy the callbacks and the index, because the reference passed in may be
        // gone by the time of a click.
        _rowButton->SetOnClick([callbacks, index] { callbacks.Clicked(index); });
        _toggleButton->SetOnClick([callbacks, index] { callbacks.Toggled(index); });
        _couponButton->SetOnClick([callbacks, index] { callbacks.ChooseCoupon(index); });
        _changeCouponButton->SetOnClick([callbacks, index] { callbacks.ChooseCoupon(index); });
        _dropCouponButton->SetOnClick([callbacks, index] { callbacks.DropCoupon(index); });
    }

private:
    Bound<PlayerClassNameDisplay> _classNameDisplay{this, "classNameDisplay"};
    Bound<GradeIcon> _grade{this, "grade"};
    Bound<Toggle> _toggle{this, "toggle"};
    Bound<Button> _toggleButton{this, "toggleButton"};
    Bound<Button> _rowButton{this, "rowButton"};
    Bound<CurrencyDisplay> _sellPrice{this, "sellPrice"};
    Bound<CurrencyDisplay> _fee{this, "fee"};
    Bound<CurrencyDisplay> _feeDiscount{this, "feeDiscount"};
    Bound<CurrencyDisplay> _total{this, "total"};
    Bound<Button> _couponButton{this, "couponButton"};
    Bound<Button> _changeCouponButton{this, "changeCouponButton"};
    Bound<Button> _dropCouponButton{this, "dropCouponButton"};
    Bound<LocalizedText> _applyCouponButtonLabel{this, "applyCouponButtonLabel"};
    Bound<Node> _couponDiscountContainer{this, "couponDiscountContainer"};
    Bound<CurrencyDisplay> _couponDiscount{this, "couponDiscount"};
    Bound<Node> _selectionContent{this, "selectionContent"};
    Bound<Node> _inactiveOverlay{this, "inactiveOverlay"};
};
VEXO_COMPONENT(TransferMarketCompletedOrderItem)

/// Collects every sold order at once, each with a coupon of its own if the user picks one.
class TransferMarketPopUpReceiveAllBp final : public Core::UI::PopupOf<TransferMarketPopUpReceiveAllBpConfig> {
    void Start() override {
        // The pool is keyed by item id. Should an id occur twice, the later coupon replaces the
        // earlier one; their counts are not added.
        for (const auto& coupon : GetState<ItemsState>().Coupons)
            _availableCouponsCount.insert_or_assign(coupon->Id(),
                                                    TransferMarketCouponItemCountWrapper{coupon, coupon->Count()});
        _closeButton->SetOnClick([] { Close({}); });
        _toggle->OnValueChanged([this](bool) { ToggleAll(); });
        _confirmButton->SetOnClick([this] { Confirm(); });

        const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        // A player without a database record gets a rating of 0 instead of being passed to the
        // calculator. The rating is stored in the entry, and the coupon check uses it on every
        // Relay.
        for (const auto& [order, player] : GetConfig()->CompletedSaleOrders)
            _data.push_back({.Order = order,
                             .Player = player,
                             .Ovr = player->DatabasePlayer
                                        ? calculator.GetFinalOvrForPosition(*player, player->PreferredPosition1())
                                        : 0});
        // The dearest sale first; equal ones keep their order.
        std::ranges::stable_sort(
            _data, [](const auto& a, const auto& b) { return a.Order->ContractPrice > b.Order->ContractPrice; });
        _sorters->Setup([this] { Relay(); });
        // The button is told whether at least one order already carries a VIP discount; an order
        // with no discount data counts as having none.
        ShowProceedsVipButton(*_vipButton, std::ranges::any_of(GetConfig()->CompletedSaleOrders, [](const auto& pair) {
            const auto& discount = pair.first->Discount;
            return discount && discount->Vip > 0;
        }));
        _description->SetKey("$M_TRANSFER_MARKET_SELLLIST_POPUP_INFO",
                             {static_cast<std::int64_t>(GetConfig()->CompletedSaleOrders.size())});
        UpdateTotals();
    }

    void OnAndroidBackButton() override { Close({}); }

    /// The coupons this order could take, and how many of them are still free in the popup.
    std::pair<std::vector<Ref<ItemExpanded>>, std::int64_t>
    ValidCoupons(const TransferMarketCompletedOrderItemContent& entry, int ovr) const {
        // Kinds with no free copy left are included too. They add 0 to the count but stay in the
        // returned list, so with two valid kinds, one with 2 free and one with 0, the result is
        // both coupons and a count of 2.
        std::vector<Ref<ItemExpanded>> owned;
        for (const auto& [id, wrapper] : _availableCouponsCount)
            owned.push_back(wrapper.Coupon);
        auto valid = TransferMarketHandler::GetValidCoupons(owned, entry.Player->SpId(), entry.Player->Grade(), ovr);
        std::int64_t free = 0;
        for (const auto& coupon : valid)
            if (const auto* wrapper = _availableCouponsCount.TryGet(coupon->Id()))
                free += wrapper->Count;
        return {std::move(valid), free};
    }

    // Must follow every change to the entries or the pool, since a change in one order's coupon
    // can alter what the others are offered. The steps depend on their order: counts first, then
    // the sort that may use them, then the rows built from the sorted list.
    void Relay() {
        // The entries carry what their rows offer, so that the coupons' order sorts by what the list shows.
        for (auto& entry : _data)
            entry = entry.SetAvailableCouponsCount(entry.AppliedCoupon ? 0 : ValidCoupons(entry, entry.Ovr).second);
        _sorters->Sort(_data);
        // The position is read before the rows are replaced and set again afterwards, so a tap
        // does not throw the list back to its top. Before the first layout there is no position to
        // keep, hence 0.
        const float offset = _ordersScroll->IsInitialized() ? _ordersScroll->GetPosition() : 0;
        const TransferMarketCompletedOrderItem::Callbacks callbacks{
            .Clicked = [this](int index) { OnClicked(index); },
            .Toggled = [this](int index) { OnToggled(index); },
            .ChooseCoupon = [this](int index) { ChooseCoupon(index); },
            .DropCoupon = [this](int index) { DropCoupon(index); }};
        // A row is as tall as the template of its state: a selected one shows its fees, and its coupon once applied.
        std::vector<ListRow> rows;
        // The id is taken out and cleared in one step, so the next Relay does not animate the same
        // box again. It is compared by id because the sort above may have moved the order.
        const std::string toggled = std::exchange(_lastToggledOrderId, {});
        for (int index = 0; index < std::ssize(_data); ++index) {
            const auto& entry = _data.at(static_cast<std::size_t>(index));
            const bool playToggleAnimation = entry.Order->Id == toggled;
            // The coupon matters only for a selected row; an unselected one uses the plain
            // template even with a coupon applied.
            const char* layout = !entry.IsSelected     ? BaseAdaptiveScroll::ItemTemplate
                                 : entry.AppliedCoupon ? "couponTemplate"
                                                       : "selectedTemplate";
            rows.push_back(ListRow::Of<TransferMarketCompletedOrderItem>(
                [this, callbacks, index, playToggleAnimation](TransferMarketCompletedOrderItem& row) {
                    // The entry is looked up when the row is filled, not copied when the list is
                    // built, so the entries must not be reordered without a new Relay.
                    row.SetData(index, _data.at(static_cast<std::size_t>(index)), callbacks, playToggleAnimation);
                },
                layout));
        }
        _ordersScroll->ShowRows(std::move(rows));
        _ordersScroll->SetPosition(offset);
    }

    // At most one row stays selected. Tapping row 4 while row 2 is open closes 2 and opens 4;
    // tapping row 4 again leaves none open.
    void OnClicked(int index) {
        for (int each = 0; each < std::ssize(_data); ++each) {
            auto& entry = _data.at(static_cast<std::size_t>(each));
            entry = entry.SetSelection(each == index && !entry.IsSelected);
        }
        Relay();
        UpdateTotals();
    }

    void OnToggled(int index) {
        auto& entry = _data.at(static_cast<std::size_t>(index));
        entry = entry.SetToggle(!entry.IsToggled);
        // The id must be stored before Relay, which reads it. After the sort inside Relay, the
        // reference above may name another order.
        _lastToggledOrderId = entry.Order->Id;
        Relay();
        UpdateTotals();
    }

    // Ticks everything unless everything is ticked already. With 2 of 3 orders ticked the first
    // tap ticks the third, and the next clears all three. The state comes from the entries, not
    // from the value the box reports.
    void ToggleAll() {
        const bool all = std::ranges::all_of(_data, &TransferMarketCompletedOrderItemContent::IsToggled);
        for (auto& entry : _data)
            entry = entry.SetToggle(!all);
        Relay();
        UpdateTotals();
    }

    void ChooseCoupon(int index) {
        const auto& entry = _data.at(static_cast<std::size_t>(index));
        // The choice arrives later, when the popup may be gone. The callbacks therefore hold a
        // handle and test it on each call: a late coupon is dropped and a late count is 0.
        const Handle<TransferMarketPopUpReceiveAllBp> self(this);
        const std::string orderId = entry.Order->Id;
        Dispatch(TransferMarketChooseCouponRequestedAction{
            .VipLvl = static_cast<int>(GetState<VipSystemState>().Current.VipLevel),
            .OrderId = orderId,
            .Price = entry.Order->ContractPrice,
            .Coupons = ValidCoupons(entry, entry.Ovr).first,
            .SelectedCouponItemId =
                entry.AppliedCoupon ? std::optional(entry.AppliedCoupon->CouponItem->Id()) : std::nullopt,
            .Spid = entry.Player->SpId(),
            // The order is named by its id: the list may have been sorted again by the time a coupon comes back.
            .CouponApplyHandler =
                [self, orderId](Ref<TransferMarketSelectCouponItemData> coupon) {
                    if (const auto popup = self.Get())
                        popup->ApplyCoupon(orderId, std::move(coupon));
                },
            // The order's own coupon is its to give up, so that the last of a kind is still offered to it.
            .CouponCounter = [self, orderId](const ItemExpanded& coupon) -> std::int64_t {
                // If the only copy of a coupon is applied to this order, 0 are free and 1 is held,
                // so the answer is 1; for any other order it would be 0.
                const auto popup = self.Get();
                const auto* free = popup ? popup->_availableCouponsCount.TryGet(coupon.Id()) : nullptr;
                const auto* entry = popup ? popup->EntryOf(orderId) : nullptr;
                const bool held =
                    entry && entry->AppliedCoupon && entry->AppliedCoupon->CouponItem->Id() == coupon.Id();
                return (free ? free->Count : 0) + (held ? 1 : 0);
            }});
    }

    // Returns null for an unknown id. The pointer leads into the entry list, and after a Relay it
    // may point at a different order.
    TransferMarketCompletedOrderItemContent* EntryOf(const std::string& orderId) {
        const auto entry = std::ranges::find_if(_data, [&](const auto& each) { return each.Order->Id == orderId; });
        return entry == _data.end() ? nullptr : &*entry;
    }

    void ApplyCoupon(const std::string& orderId, Ref<TransferMarketSelectCouponItemData> coupon) {
        auto* entry = EntryOf(orderId);
        if (!entry || !coupon)
            return;
        // The old coupon returns to the pool before the new one is taken. Choosing the same coupon
        // again thus leaves the count unchanged: 0 free becomes 1, then 0. A null choice has
        // already returned above and keeps the old coupon; removing one is left to DropCoupon.
        if (entry->AppliedCoupon)
            GiveBack(*entry);
        *entry = entry->SetAppliedCoupon(coupon);
        if (auto* free = _availableCouponsCount.TryGet(coupon->CouponItem->Id()))
            --free->Count;
        Relay();
        UpdateTotals();
    }

    void DropCoupon(int index) {
        auto& entry = _data.at(static_cast<std::size_t>(index));
        if (entry.AppliedCoupon)
            GiveBack(entry);
        Relay();
        UpdateTotals();
    }

    // The entry must have a coupon, which callers check first. The count is raised before the
    // entry is replaced, because the coupon's id is read from the entry. Rows and totals are left
    // for the caller to refresh.
    void GiveBack(TransferMarketCompletedOrderItemContent& entry) {
        if (auto* free = _availableCouponsCount.TryGet(entry.AppliedCoupon->CouponItem->Id()))
            ++free->Count;
        entry = entry.SetAppliedCoupon(nullptr);
    }

    void UpdateTotals() {
        BigInteger price;
        BigInteger fee;
        BigInteger discount;
        BigInteger coupons;
        BigInteger vip;
        // Unticked orders add nothing, even if they hold a coupon; that coupon still stays out of
        // the free pool.
        for (const auto& entry : _data) {
            if (!entry.IsToggled)
                continue;
            const auto proceeds = TransferMarketHandler::GetProceeds(*entry.Order, entry.CouponDiscount());
            price += proceeds.Price;
            fee += proceeds.Fee;
            discount += proceeds.FeeDiscount;
            coupons += entry.CouponDiscount();
            vip += proceeds.Vip;
        }
        _sellPrice->SetValue(price);
        _fee->SetValue(-fee);
        _feeDiscount->SetValue(Plus(discount));
        // With a price of 1000, a fee of 400 and a discount of 100, the total is 700. The coupon
        // and VIP sums are shown on lines of their own and are not added here.
        _total->SetValue(price - fee + discount);
        _couponsDiscountContainer->SetActive(coupons > 0);
        _couponsDiscount->SetValue(Plus(coupons));
        _vipDiscountContainer->SetActive(vip > 0);
        _vipDiscount->SetValue(Plus(vip));
        // The shared parent is hidden only when both sums are zero, while each line follows its
        // own sum.
        _discountParent->SetActive(coupons > 0 || vip > 0);
        const bool any = std::ranges::any_of(_data, &TransferMarketCompletedOrderItemContent::IsToggled);
        // The box is ticked exactly when every order is. It is set without notifying, because its
        // change handler is ToggleAll, which would change the entries again. Confirming needs at
        // least one ticked order.
        _toggle->SetIsOnWithoutNotify(std::ranges::all_of(_data, &TransferMarketCompletedOrderItemContent::IsToggled));
        _confirmButton->SetInteractable(any);
    }

    // Ticked orders go out in the list's current sort order, each with its coupon's item id or
    // none. The other ways out close with an empty result, so the confirmed flag is set only here.
    void Confirm() {
        Result result;
        result.IsConfirmed = true;
        for (const auto& entry : _data)
            if (entry.IsToggled)
                result.Data.push_back({entry.Order->Id, entry.AppliedCoupon
                                                            ? std::optional(entry.AppliedCoupon->CouponItem->Id())
                                                            : std::nullopt});
        Close(result);
    }

    // Relay sorts this list in place, so anything that outlasts a single tap must remember an
    // order's id and not its index.
    std::vector<TransferMarketCompletedOrderItemContent> _data;
    OrderedMap<std::string, TransferMarketCouponItemCountWrapper> _availableCouponsCount;
    /// The order whose box the user has just tapped, until its row has been laid out again.
    std::string _lastToggledOrderId;

    Bound<AdaptiveScroll> _ordersScroll{this, "ordersScroll"};
    Bound<Toggle> _toggle{this, "toggle"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<CurrencyDisplay> _sellPrice{this, "sellPrice"};
    Bound<CurrencyDisplay> _fee{this, "fee"};
    Bound<CurrencyDisplay> _feeDiscount{this, "feeDiscount"};
    Bound<CurrencyDisplay> _couponsDiscount{this, "couponsDiscount"};
    Bound<CurrencyDisplay> _vipDiscount{this, "vipDiscount"};
    Bound<CurrencyDisplay> _total{this, "total"};
    Bound<Node> _discountParent{this, "discountParent"};
    Bound<Node> _couponsDiscountContainer{this, "couponsDiscountContainer"};
    Bound<Node> _vipDiscountContainer{this, "vipDiscountContainer"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _vipButton{this, "vipButton"};
    Bound<TransferMarketCompletedOrdersSorters> _sorters{this, "sorters"};
};
VEXO_SCREEN(TransferMarketPopUpReceiveAllBp)

} // namespace VEXO::Game::UI
