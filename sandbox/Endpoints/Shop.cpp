#include "Server/ErrorCodes.h"
#include "Server/ShopRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/ShopCatalogue.h"

#include "Engine/Base/Unicode.h"

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

using ShopCatalogue::FirstCashProduct;

/// The most of one product that one purchase may take.
constexpr std::int64_t MostAtOnce = 10;
/// The VIP check's event that asks for the popup of an expired grade.
constexpr int ExpiredPopupDue = 1;

const Platform::CashPack& PackOf(const Call& call) {
    const std::int64_t product = call.NumberParam("product");
    if (product < FirstCashProduct || product - FirstCashProduct >= std::ssize(Platform::CashPacks))
        throw Refusal::BadRequest("UNKNOWN_PRODUCT");
    return Platform::CashPacks[product - FirstCashProduct];
}

/// What the account has bought of each product. The sandbox has one buyer, so its counts are also the server's.
struct ShopPurchases {
    static constexpr auto PartName = "shop_purchases";

    std::vector<Ref<Server::ShopPurchaseInfo>> Bought;
    /// The day that the daily counts are for.
    DateTime Day;
    /// A targeted offer waits for the next main screen; it is made once, after a first purchase.
    bool OfferPending = false;
    bool OfferMade = false;
    /// When the account was last sent the catalogue, with the windows of that moment.
    DateTime CatalogueSent;
    static const Schema& Keys();
};
VEXO_RECORD(ShopPurchases, Key("bought", &ShopPurchases::Bought), Key("day", &ShopPurchases::Day),
            Key("offer_pending", &ShopPurchases::OfferPending), Key("offer_made", &ShopPurchases::OfferMade),
            Key("catalogue_sent", &ShopPurchases::CatalogueSent))

bool IsTargeted(const Server::ShopProduct& product) {
    return product.Category == "targeted";
}

const Server::ShopProduct_Limit& LimitOf(const Server::ShopProduct& product) {
    static const Server::ShopProduct_Limit none;
    return product.Limit ? *product.Limit : none;
}

/// The counters of one product, as the client is sent them: the daily count only for a daily product, the step
/// only for a chain.
Server::ShopPurchaseInfo CountersOf(const Call& call, const Server::ShopProduct& product) {
    const auto& purchases = call.Me().Read<ShopPurchases>();
    const auto found =
        std::ranges::find(purchases.Bought, product.Productid, [](const auto& info) { return info->Productid; });
    Server::ShopPurchaseInfo info{.Productid = product.Productid, .Count = 0, .CountPerAccount = 0};
    if (found != purchases.Bought.end()) {
        info.Count = (*found)->Count;
        info.CountPerAccount = (*found)->CountPerAccount;
        info.Step = (*found)->Step;
        if (purchases.Day == call.Host.Now().Date())
            info.CountDaily = (*found)->CountDaily;
    }
    if (LimitOf(product).CountDaily)
        info.CountDaily = info.CountDaily.value_or(0);
    else
        info.CountDaily.reset();
    if (product.Category == "chain")
        info.Step = info.Step.value_or(0);
    else
        info.Step.reset();
    return info;
}

/// How many more the account may buy; `MostAtOnce` without limits.
std::int64_t RemainingOf(const Server::ShopProduct& product, const Server::ShopPurchaseInfo& bought) {
    const auto& limit = LimitOf(product);
    std::int64_t remaining = MostAtOnce;
    if (limit.Count)
        remaining = std::min(remaining, *limit.Count - bought.Count.value_or(0));
    if (limit.CountPerAccount)
        remaining = std::min(remaining, *limit.CountPerAccount - bought.CountPerAccount.value_or(0));
    if (limit.CountDaily)
        remaining = std::min(remaining, *limit.CountDaily - bought.CountDaily.value_or(0));
    return remaining;
}

std::int64_t TargetedLeft(const Call& call) {
    std::int64_t left = 0;
    for (const auto& product : ShopCatalogue::Products()) {
        if (IsTargeted(*product) && RemainingOf(*product, CountersOf(call, *product)) > 0)
            ++left;
    }
    return left;
}

void SendCatalogue(Call& call) {
    call.Send(ResourceEnums::ShopProducts, ShopCatalogue::ProductsAt(call.Host.Now()))
        .Send(ResourceEnums::ShopDisplay, ShopCatalogue::Display())
        .Send(ResourceEnums::ShopTargetedInfo, Server::ShopTargetedInfo{TargetedLeft(call)});
    call.Me().Edit<ShopPurchases>().CatalogueSent = call.Host.Now();
}

std::vector<std::int64_t> RequestedIds(const Call& call) {
    return call.Body<Server::FetchProductInfoRequest>().ProductIds;
}

/// The counters of a tab's products. Where the window of one of them has moved on since the account was sent the
/// catalogue, the catalogue comes along, so that the tab offers the product again for its next window.
void SendPurchaseInfos(Call& call) {
    std::vector<Server::ShopPurchaseInfo> infos;
    const DateTime sent = call.Me().Read<ShopPurchases>().CatalogueSent;
    bool windowMoved = false;
    for (const std::int64_t id : RequestedIds(call)) {
        const auto product = ShopCatalogue::Find(id);
        if (!product)
            continue;
        infos.push_back(CountersOf(call, *product));
        windowMoved = windowMoved || LimitOf(*ShopCatalogue::At(product, sent)).Time !=
                                         LimitOf(*ShopCatalogue::At(product, call.Host.Now())).Time;
    }
    call.Send(ResourceEnums::ShopPurchaseInfos, infos);
    if (windowMoved)
        SendCatalogue(call);
}

void SendProductInfos(Call& call) {
    std::vector<Ref<Server::ShopProduct>> products;
    for (const std::int64_t id : RequestedIds(call)) {
        if (const auto product = ShopCatalogue::Find(id))
            products.push_back(ShopCatalogue::At(product, call.Host.Now()));
    }
    call.Send(ResourceEnums::ShopProductInfos, products);
}

void Pay(Call& call, const Server::ShopProduct& product, std::int64_t count) {
    if (!product.Price)
        throw Refusal::BadRequest("NOT_FOR_SALE");
    const BigInteger price = *product.Price * BigInteger(count);
    const std::string currency = Unicode::ToUpper(product.Currency);
    if (currency == "BP") {
        if (BpOf(call.Me()) < price)
            throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_MONEY);
        AddBp(call.Me(), -price);
    } else if (currency == "MOBILECASH") {
        auto& balance = call.Me().Edit<Profile>().Record.Currency->Mobilecash;
        if (BigInteger(balance) < price)
            throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_MC);
        balance -= price.ToInt64();
    } else {
        // Real money goes through the platform's store.
        throw Refusal::BadRequest("NOT_FOR_SALE");
    }
}

Server::ShopPurchaseInfo& EditCounters(Call& call, std::int64_t productId) {
    auto& purchases = call.Me().Edit<ShopPurchases>();
    const DateTime today = call.Host.Now().Date();
    if (purchases.Day != today) {
        purchases.Day = today;
        for (const auto& info : purchases.Bought)
            info->CountDaily = 0;
    }
    auto found = std::ranges::find(purchases.Bought, productId, [](const auto& info) { return info->Productid; });
    if (found == purchases.Bought.end()) {
        purchases.Bought.push_back(RefOf(Server::ShopPurchaseInfo{productId, 0, 0, 0, 0}));
        found = std::prev(purchases.Bought.end());
    }
    return **found;
}

/// Buys one step of a chain under the chain's id. The last step starts the chain over and counts it as bought.
const Server::ShopProduct& BuyChainStep(Call& call, const Server::ShopProduct& chain, std::int64_t count) {
    if (count != 1 || chain.Products.empty())
        throw Refusal::BadRequest("ONE_STEP_AT_A_TIME");
    const auto bought = CountersOf(call, chain);
    if (RemainingOf(chain, bought) < 1)
        throw Refusal::BadRequest("PURCHASE_LIMIT_REACHED");
    const std::int64_t step = bought.Step.value_or(0);
    const auto product = ShopCatalogue::Find(chain.Products.at(step)->ProductId);
    if (!product)
        throw Refusal::BadRequest("UNKNOWN_PRODUCT");
    Pay(call, *product, 1);
    auto& counters = EditCounters(call, chain.Productid);
    counters.Step = step + 1;
    if (*counters.Step == std::ssize(chain.Products)) {
        counters.Step = 0;
        counters.Count = counters.Count.value_or(0) + 1;
        counters.CountPerAccount = counters.CountPerAccount.value_or(0) + 1;
        counters.CountDaily = counters.CountDaily.value_or(0) + 1;
    }
    return *product;
}

/// Pays, counts, and puts the goods into the inbox.
void Buy(Call& call) {
    const auto product = ShopCatalogue::Find(call.NumberParam("product"));
    if (!product || product->Category == "chainstep" || product->Category == "vellcash")
        throw Refusal::BadRequest("UNKNOWN_PRODUCT");
    const std::int64_t count = call.Body<Server::ShopItemBuyRequest>().Count;
    if (count < 1 || count > MostAtOnce)
        throw Refusal::BadRequest("BAD_COUNT");
    const auto& limit = LimitOf(*product);
    if (limit.Time && call.Host.Now() >= *limit.Time)
        throw Refusal::BadRequest("PURCHASE_WINDOW_OVER");

    const Server::ShopProduct* goods = &*product;
    if (product->Category == "chain") {
        goods = &BuyChainStep(call, *product, count);
    } else {
        if (RemainingOf(*product, CountersOf(call, *product)) < count)
            throw Refusal::BadRequest("PURCHASE_LIMIT_REACHED");
        Pay(call, *product, count);
        auto& counters = EditCounters(call, product->Productid);
        counters.Count = counters.Count.value_or(0) + count;
        counters.CountPerAccount = counters.CountPerAccount.value_or(0) + count;
        counters.CountDaily = counters.CountDaily.value_or(0) + count;
    }
    // A voucher names what it gives in its entry's options, so each waits in an entry of its own; the rest of the
    // goods arrive together, in one entry that names the purchase.
    Items::Purchase purchase{.ProductId = goods->Productid, .Count = count};
    if (goods != &*product) {
        purchase.ChainId = product->Productid;
        purchase.Step =
            std::ranges::find(product->Products, goods->Productid, [](const auto& step) { return step->ProductId; }) -
            product->Products.begin();
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> together;
    for (const auto& item : goods->Items) {
        if (Items::StandardVoucher(item->Id))
            Items::SendToInbox(call.Host, call.Me(), item->Id, item->Count * count,
                               Game::AcquisitionPathFilter::Purchase);
        else
            together.emplace_back(item->Id, item->Count * count);
    }
    Items::SendPurchaseToInbox(call.Host, call.Me(), purchase, together);

    auto& purchases = call.Me().Edit<ShopPurchases>();
    if (!purchases.OfferMade)
        purchases.OfferPending = true;
    SendProfile(call, call.Me());
    call.Send(ResourceEnums::ShopPurchaseInfos, std::vector{CountersOf(call, *product)})
        .Send(ResourceEnums::ShopTargetedInfo, Server::ShopTargetedInfo{TargetedLeft(call)});
}

/// The targeted products still on offer, once; then nothing.
void OfferTargeted(Call& call) {
    std::vector<std::int64_t> ids;
    if (call.Me().Read<ShopPurchases>().OfferPending) {
        auto& purchases = call.Me().Edit<ShopPurchases>();
        purchases.OfferPending = false;
        purchases.OfferMade = true;
        for (const auto& product : ShopCatalogue::Products()) {
            if (IsTargeted(*product) && RemainingOf(*product, CountersOf(call, *product)) > 0)
                ids.push_back(product->Productid);
        }
    }
    call.Answer({{"popup_product_ids", ids}});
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

const Feature feature([](Routes& routes) {
    routes.Get("/m/shop/info", SendCatalogue);
    routes.Get("/m/shop/info/", SendCatalogue);
    routes.Post("/m/shop/purchase/info", SendPurchaseInfos);
    routes.Post("/shop/product/info", SendProductInfos);
    routes.Post("/m/shop/buy/{product}", Buy);
    routes.Get("/shop/targeted/popup", OfferTargeted);
    routes.Get("/account/currency/mobilecash", [](Call& call) { SendProfile(call, call.Me()); });
    routes.Get("/m/shop/mobilecash/buyable/{product}", CheckBuyable);
    routes.Post("/m/shop/mobilecash/delivery/{product}", Deliver);
    routes.Post("/m/shop/mobilecash/restore/{product}", Deliver);

    routes.Post("/account/premium", NoteVipEvent);
    routes.Post("/account/mvip/expiration", EndMobileVip);
});

} // namespace
} // namespace VEXO::Sandbox
