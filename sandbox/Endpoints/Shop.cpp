#include "Server/ShopRecords.h"
#include "Server/WebMallRecords.h"
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Endpoints/Profile.h"

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

/// The cash packs are numbered from here, in the store's order.
constexpr std::int64_t FirstCashProduct = 9001;
constexpr std::int64_t MobileCashItem = 6;
/// A product without art of its own.
constexpr auto DefaultIcon = "default";
/// The VIP check's event that asks for the popup of an expired grade.
constexpr int ExpiredPopupDue = 1;

const Platform::CashPack& PackOf(const Call& call) {
    const std::int64_t product = call.NumberParam("product");
    if (product < FirstCashProduct || product - FirstCashProduct >= std::ssize(Platform::CashPacks))
        throw Refusal::BadRequest("UNKNOWN_PRODUCT");
    return Platform::CashPacks[product - FirstCashProduct];
}

void SendCatalogue(Call& call) {
    std::vector<Server::ShopProduct> products;
    for (const Platform::CashPack& pack : Platform::CashPacks) {
        const std::int64_t number = FirstCashProduct + std::ssize(products);
        products.push_back({.Productid = number,
                            .Id = std::to_string(number),
                            .Category = "vellcash",
                            .Icon = DefaultIcon,
                            .Items = {RefOf(Server::ShopProductItem{MobileCashItem, pack.MobileCash})},
                            .Productname = pack.Title,
                            .Priority = number,
                            .Sku = pack.Sku,
                            .Store = "google"});
    }
    call.Send(ResourceEnums::ShopProducts, products)
        .Send(ResourceEnums::ShopDisplay, Server::ShopDisplay{})
        .Send(ResourceEnums::ShopTargetedInfo, Server::ShopTargetedInfo{});
}

void CheckBuyable(Call& call) {
    PackOf(call);
    call.Send(ResourceEnums::MobileCashBuyable, Server::MobileCashBuyable{true});
}

/// A receipt that has been delivered before succeeds and gives nothing.
void Deliver(Call& call) {
    const Platform::CashPack& pack = PackOf(call);
    const std::string stamp = call.Body<Server::ShopMobileCashDeliveryRequest>().StampToken;
    if (Platform::SkuOfReceipt(call.Me(), stamp) != pack.Sku)
        throw Refusal::BadRequest("INVALID_RECEIPT");
    if (Platform::FinishReceipt(call.Me(), stamp))
        call.Me().Edit<Profile>().Record.Currency->Mobilecash += pack.MobileCash;
}

/// Keeps which expiry popup is due, or has been shown, for a VIP level.
void NoteVipEvent(Call& call) {
    const auto event = call.Body<Server::VipCheckRequest>();
    auto& account = call.Me().Edit<Profile>().Record;
    if (!account.Temp)
        account.Temp = MakeRef<Server::RawAccount_Temp>();
    const auto note = [&](const std::string& level) {
        account.Temp->SendVipNotification.insert_or_assign(level, event.EventType);
    };

    if (event.EventType == ExpiredPopupDue) {
        // The client names level 0 for a grade that had lapsed when it signed in, so go by the dates.
        account.Vip.EraseIf([&](const std::string& level, DateTime expiry) {
            const bool hasLapsed = expiry <= call.Host.Now();
            if (hasLapsed)
                note(level);
            return hasLapsed;
        });
    } else {
        note(event.VipLevel);
    }
    SendProfile(call, call.Me());
}

void EndMobileVip(Call& call) {
    call.Me().Edit<Profile>().Record.Mvip.EraseIf(
        [&](const std::string&, DateTime expiry) { return expiry <= call.Host.Now(); });
    SendProfile(call, call.Me());
}

struct SeenBanners {
    static constexpr auto PartName = "seen_banners";

    Server::WebmallEventVisitedTabs Visited;
    static const Schema& Keys();
};
VEXO_RECORD(SeenBanners, Key("visited", &SeenBanners::Visited))

/// The sandbox runs no web-mall events.
void SendWebMall(Call& call) {
    call.Send(ResourceEnums::WebmallEventTabs, Server::WebmallEventTabs{})
        .Send(ResourceEnums::WebmallEventGachas, Json::Array{})
        .Send(ResourceEnums::WebmallEventGachaBluemarbles, Json::Array{});
}

void SendVisitedTabs(Call& call) {
    call.Send(ResourceEnums::WebmallVisitedEventTabs, call.Me().Read<SeenBanners>().Visited);
}

void VisitTab(Call& call) {
    const auto visit = call.Body<Server::WebMallPostVisitedEventTabsRequest>();
    auto& visited = call.Me().Edit<SeenBanners>().Visited;
    visited.Tabs.insert_or_assign(visit.TabId, visit.VisitedBannerIds);
    visited.UpdatedAt = call.Host.Now();
    SendVisitedTabs(call);
}

const Feature feature([](Routes& routes) {
    routes.Get("/m/shop/info", SendCatalogue);
    routes.Get("/account/currency/mobilecash", [](Call& call) { SendProfile(call, call.Me()); });
    routes.Get("/m/shop/mobilecash/buyable/{product}", CheckBuyable);
    routes.Post("/m/shop/mobilecash/delivery/{product}", Deliver);
    routes.Post("/m/shop/mobilecash/restore/{product}", Deliver);

    routes.Post("/account/premium", NoteVipEvent);
    routes.Post("/account/mvip/expiration", EndMobileVip);

    routes.Get("/webmall/info", SendWebMall);
    routes.Get("/webmall/visited/eventtab", SendVisitedTabs);
    routes.Post("/webmall/visited/eventtab", VisitTab);
});

} // namespace
} // namespace VEXO::Sandbox
