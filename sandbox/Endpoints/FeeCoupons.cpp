/*
 * Works out what a coupon takes off the fee of collecting a sale, and spends it. The preview route
 * prices the coupon codes that the client names against sold orders without using any, while
 * Redeem takes one coupon out of the inventory. Both get their amount from DiscountOf, so a
 * preview and a redemption with the same card and fee agree.
 */
#include "sandbox/Endpoints/FeeCoupons.h"

#include "Server/ErrorCodes.h"
#include "Server/Static/StaticValues.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferOrderRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Vip.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace VEXO::Sandbox::FeeCoupons {

namespace {

using Server::ResourceEnums;

constexpr std::int64_t CouponGroup = 20;
constexpr std::int64_t SpidsPerClass = 1000000;

bool Within(const Ref<Server::Constraint>& range, std::int64_t value) {
    // A missing range admits every value, and a missing bound is replaced by the value itself, so
    // that its comparison holds. With a Min of 5 and no Max, 7 passes as 7 >= 5 and 7 <= 7.
    return !range || (value >= range->Min.value_or(value) && value <= range->Max.value_or(value));
}

/// The sandbox's own reading of a coupon's constraints: a coupon without any admits nobody.
bool Admits(const Server::StaticITEM& row, std::int64_t spid, std::int64_t grade) {
    const auto& constraints = row.Constraints;
    if (!constraints)
        return false;
    const World::Card* card = World::FindCard(spid);
    if (!card || !Within(constraints->Grade, grade) || !Within(constraints->Ovr, card->Overall))
        return false;
    if (const auto& classes = constraints->Class) {
        // The season is what stands before the last six digits of the spid: 101000250 gives 101.
        const std::int64_t season = spid / SpidsPerClass;
        const auto holds = [&](const std::optional<std::vector<std::int64_t>>& list) {
            return list && std::ranges::find(*list, season) != list->end();
        };
        // The blacklist wins over the whitelist. A whitelist that is present admits only its own
        // seasons, even when it is empty; without one, every season that is not blacklisted
        // passes.
        if (holds(classes->Blacklist) || (classes->Whitelist && !holds(classes->Whitelist)))
            return false;
    }
    return true;
}

Server::TradeSellOrder SoldOrder(const Account& account, const std::string& orderId) {
    // Only an order with a contract price counts as sold, which is why PreviewCoupons may read
    // ContractPrice without a check. An unknown id and an unsold order get the same refusal.
    for (auto& order : Market::SellOrders(account))
        if (order.Id == orderId && order.ContractPrice)
            return order;
    throw Refusal::BadRequest("The order has not been sold.");
}

/// One discount for each code asked, repeats included, in the order asked. The client asks about each coupon that it
/// holds, so that an order names no more codes than the account holds coupons, nor a request more orders than the
/// transfer list: the answer has a record for each.
void PreviewCoupons(Call& call) {
    const auto request = call.Body<Server::TransferMarketGetPreviewCouponRequest>();
    // Both limits on the request's size are checked before the work that they bound: the orders
    // here, the codes of each order at the top of the loop.
    Market::CheckOrdersNamed(call, request.Orders.size());
    const auto coupons = std::ranges::count_if(call.Me().Read<Items::Inventory>().Items, [](const auto& item) {
        const auto row = Tables::FindItem(item->Itemcode);
        return row && row->Group == CouponGroup;
    });
    const double vipCut = Vip::FeeCut(call.Host, call.Me());
    Server::TradePreviewOrders preview;
    for (const auto& wanted : request.Orders) {
        if (std::ssize(wanted.ItemCodes) > coupons)
            throw Refusal::BadRequest(fmt::format("An order names {} coupons at most.", coupons));
        const Server::TradeSellOrder order = SoldOrder(call.Me(), wanted.OrderId);
        const std::int64_t contract = *order.ContractPrice;
        const std::int64_t fee = Market::Fee(contract);
        // The VIP discount comes off first, and coupons are reckoned on what remains. Each code is
        // priced against that same remainder, as alternatives and not one after another: with a
        // fee of 1000 and a VIP discount of 200, every coupon sees 800.
        const std::int64_t vip = Market::VipDiscount(fee, vipCut);
        auto discount = RefOf(Server::TradePreviewDiscount{.Vip = vip});
        for (const std::int64_t code : wanted.ItemCodes)
            discount->Coupons.push_back(
                RefOf(Server::TradePreviewCoupon{code, DiscountOf(code, order.Spid, order.Grade, fee - vip)}));
        preview.Orders.push_back(RefOf(
            Server::TradePreviewOrder{.Id = order.Id, .Fee = fee, .ContractPrice = contract, .Discount = discount}));
    }
    call.SendRecord(Json::Object{{"resource", "TradePreviewOrders"}, {"body", Json(preview)}});
}

const Feature feature([](Routes& routes) { routes.Post("/trade/sold/preview/coupon", PreviewCoupons); });

} // namespace

std::int64_t DiscountOf(std::int64_t itemCode, std::int64_t spid, std::int64_t grade, std::int64_t fee) {
    const auto row = Tables::FindItem(itemCode);
    // An unknown code, an item that is no coupon and a card that is not admitted all give 0 here,
    // so a preview can list them; Redeem refuses them instead.
    if (!row || row->Group != CouponGroup || !Admits(*row, spid, grade))
        return 0;
    const auto share = static_cast<std::int64_t>(static_cast<double>(fee) * row->DiscountRate.value_or(0));
    // The share is cut to whole units, then held between 0 and the lower of the fee and the
    // coupon's maximum. A fee of 1001 at a rate of 0.25 gives 250, and a maximum of 200 lowers
    // that to 200. Without a rate the discount is 0; without a maximum only the fee limits it.
    return std::clamp<std::int64_t>(share, 0, std::min(fee, row->DiscountMax.value_or(fee)));
}

std::int64_t Redeem(Call& call, const std::string& itemId, std::int64_t spid, std::int64_t grade, std::int64_t fee) {
    Account& me = call.Me();
    const auto& items = me.Read<Items::Inventory>().Items;
    const auto item = std::ranges::find(items, itemId, [](const auto& each) { return each->Id; });
    if (item == items.end())
        throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM);
    // A coupon is already expired at the very moment of ExpireAt; one without that time does not
    // expire.
    if ((*item)->ExpireAt && *(*item)->ExpireAt <= call.Host.Now())
        throw Refusal(Server::ErrorCodeGameServer::ITEM_IS_EXPIRED);
    const auto row = Tables::FindItem((*item)->Itemcode);
    // DiscountOf would answer 0 for such a coupon, and it would be spent for nothing, so the
    // refusal has to come before Take.
    if (!row || row->Group != CouponGroup || !Admits(*row, spid, grade))
        throw Refusal::BadRequest("The coupon does not admit this player.");
    // Worked out before Take, because the iterator points into the inventory that Take changes.
    const std::int64_t discount = DiscountOf((*item)->Itemcode, spid, grade, fee);
    Items::Take(me, itemId, 1);
    Items::SendInventory(call, call.Host, me);
    return discount;
}

} // namespace VEXO::Sandbox::FeeCoupons
