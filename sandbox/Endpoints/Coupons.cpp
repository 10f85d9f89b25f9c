#include "Server/ShopRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/ShopCatalogue.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

/// The codes that a tester can type, each with the products it grants and until when it may be redeemed. Listed in
/// docs/sandbox.md.
struct Coupon {
    const char* Pin;
    std::vector<std::pair<std::int64_t, std::int64_t>> Products;
    bool HasExpired = false;
};

const std::vector<Coupon>& Coupons() {
    static const std::vector<Coupon> coupons{
        {"WELCOME-VEXO", {{1002, 1}}},
        {"KICKOFF-2027", {{1002, 2}, {1003, 1}}},
        {"SCOUTS-DELIGHT", {{1003, 3}}},
        {"SEASON-TICKET", {{1001, 1}, {1002, 1}, {1003, 1}, {1004, 1}, {1005, 1}, {1006, 1}, {1007, 1}, {1008, 1}}},
        {"SUMMER-2026", {{1002, 1}}, true},
    };
    return coupons;
}

/// The reasons end in the number under which the client keeps the text that explains them.
enum CouponError { Unknown = 1001, AlreadyUsed = 1002, Expired = 1003 };

[[noreturn]] void Refuse(const char* reason, CouponError error) {
    throw Refusal(Refusal::BadRequestCode, std::string(reason) + "_" + std::to_string(static_cast<int>(error)));
}

struct RedeemedCoupons {
    static constexpr auto PartName = "coupons";

    std::vector<std::string> Pins;

    static const Schema& Keys();
};
VEXO_RECORD(RedeemedCoupons, Key("pins", &RedeemedCoupons::Pins))

/// Puts the coupon's products into the inbox and names them, with their counts, in the answer.
void UseCoupon(Call& call) {
    const std::string pin = call.Body<Server::UseCouponRequest>().Pin;
    const auto coupon = std::ranges::find_if(Coupons(), [&](const Coupon& known) { return pin == known.Pin; });
    if (coupon == Coupons().end())
        Refuse("COUPON_NOT_FOUND", Unknown);
    if (coupon->HasExpired)
        Refuse("COUPON_EXPIRED", Expired);
    auto& redeemed = call.Me().Edit<RedeemedCoupons>().Pins;
    if (std::ranges::count(redeemed, pin) > 0)
        Refuse("COUPON_ALREADY_USED", AlreadyUsed);
    redeemed.push_back(pin);

    Server::CouponResult result;
    for (const auto& [productId, count] : coupon->Products) {
        const auto product = ShopCatalogue::Find(productId);
        for (const auto& item : product->Items)
            Items::SendToInbox(call.Host, call.Me(), item->Id, item->Count * count, Game::AcquisitionPathFilter::Gift);
        result.Products[std::to_string(productId)] = count;
    }
    call.Send(Server::ResourceEnums::UseCouponResult, result);
}

const Feature feature([](Routes& routes) { routes.Put("/m/coupon/use", UseCoupon); });

} // namespace

} // namespace VEXO::Sandbox
