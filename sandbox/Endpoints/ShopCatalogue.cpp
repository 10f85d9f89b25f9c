/*
 * Turns fixed tables of offers, chains and chain steps, together with the platform's cash packs,
 * into one list of product records, built on the first call of Products(). Find looks a record up
 * in that list, and At and ProductsAt put an end date on copies of those that run in windows. The
 * window lengths are not part of the records: building the list writes them to a shared map, so
 * the list has to exist before the map is read. Display and BannerWords use a small table of
 * banners that refers to products by id.
 */
#include "sandbox/Endpoints/ShopCatalogue.h"

#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Platform.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace VEXO::Sandbox::ShopCatalogue {
namespace {

using Codes = Items::Codes;

// The item code under which a cash pack lists its contents; the count beside it is the pack's
// MobileCash.
constexpr std::int64_t MobileCashItem = 6;

// The first three fields go into the product's limit record as they are, unset ones staying unset.
// WindowDays takes another way: it goes to WindowsOf and comes back as an end date in At. The rows
// name these fields with designated initialisers, which must follow the order of declaration here.
struct Limits {
    std::optional<std::int64_t> Count;
    std::optional<std::int64_t> PerAccount;
    std::optional<std::int64_t> Daily;
    /// The offer runs in windows of this many days, one after another from the opening, and ends with each.
    std::optional<int> WindowDays;
};

// The rows fill this by position, so a field added or moved in the middle shifts the values of
// every row after it. Only Priority may be left out, since it has a default and comes last.
struct Offer {
    std::int64_t Id;
    const char* Category;
    const char* Name;
    const char* Description;
    /// A picture of its own in the CDN's shop folder, or "default" for its first item's.
    const char* Icon;
    // BP or MOBILECASH in the rows below, with Price counted in that currency.
    const char* Currency;
    std::int64_t Price;
    // Pairs of item code and count. The order matters: the first pair gives a VIP product its
    // string id, so a row of that category needs at least one.
    std::vector<std::pair<std::int64_t, std::int64_t>> Goods;
    Limits Limit;
    // Zero means that none is given, and Build then uses the id; a priority of zero itself can
    // therefore not be asked for.
    std::int64_t Priority = 0;
};

/// When the catalogue's windows were opened: time limits count from here.
const DateTime Opening = DateTime::Utc(2026, 1, 1);

/// Of each product that runs in windows, their length in days.
std::map<std::int64_t, int>& WindowsOf() {
    // Filled only while BuildAll runs and merely searched afterwards. A product without an entry
    // has no windows.
    static std::map<std::int64_t, int> windows;
    return windows;
}

/// The end of the window that holds the moment: later than the moment, and at most a window after it.
DateTime WindowEnd(int days, DateTime now) {
    // The length is a divisor below, so the days have to be more than zero.
    const TimeSpan length = TimeSpan::FromDays(days);
    // Counts the whole windows that are over. With 7 days and noon on 10 January 2026, 9.5 days
    // have passed, 9.5 / 7 is about 1.36, and the floor is 1. Before the opening the quotient is
    // negative, and floor still rounds down, -0.5 to -1, where a bare cast would give 0 and an end
    // more than a window away.
    const auto passed = static_cast<std::int64_t>(std::floor((now - Opening) / length));
    // One more than the windows passed gives the end of the current one: in the example 2 * 7 days
    // after 1 January, so 15 January. A moment exactly on a boundary already belongs to the next
    // window, which keeps the end later than the moment.
    return Opening + length * static_cast<double>(passed + 1);
}

// Ids have to be unique across this table, the chains, their steps and the cash packs, because
// Find returns the first match and the window lengths are keyed by id. The front page also refers
// to some rows by number, in FrontBanners and in Display, so a row removed or renumbered here has
// to be followed up there.
const std::vector<Offer>& Offers() {
    // Made on the first call and kept for the life of the program. Build copies what it needs into
    // the records, so the rows themselves are never sent.
    static const std::vector<Offer> offers = {
        // Packages.
        {1001,
         "package",
         "Starter Bundle",
         "Everything a new club needs.",
         "package_starter",
         "BP",
         700000,
         {{Codes::StarterPackage, 1}, {Codes::BronzePlayerPack, 3}},
         {.PerAccount = 1}},
        {1002,
         "package",
         "Matchday Bundle",
         "Packs and pay for a busy week.",
         "package_matchday",
         "BP",
         2000000,
         {{Codes::SilverPlayerPack, 2}, {Codes::SilverBpCard, 2}},
         {.PerAccount = 5}},
        {1003,
         "package",
         "Gold Bundle",
         "Three gold packs and a gold BP card.",
         "package_gold",
         "BP",
         10000000,
         {{Codes::GoldPlayerPack, 3}, {Codes::GoldBpCard, 1}},
         {.PerAccount = 3}},
        {1004,
         "package",
         "Elite Bundle",
         "The best of the shop.",
         "package_elite",
         "MOBILECASH",
         900,
         {{Codes::ElitePlayerPack, 2}, {Codes::EliteBpCard, 1}},
         {.PerAccount = 2}},
        {1005,
         "package",
         "Coach's Bundle",
         "Manuals for every coach.",
         "package_coach",
         "BP",
         300000,
         {{Codes::CoachingPointCard, 2}, {101800005, 2}},
         {}},
        {1006,
         "package",
         "Wardrobe Bundle",
         "A kit and a crest.",
         "package_wardrobe",
         "BP",
         250000,
         {{Codes::JerseyCard, 1}, {Codes::CrestCard, 1}},
         {.PerAccount = 1}},
        {1007,
         "package",
         "Club Bundle",
         "A club package and its coins.",
         "package_club",
         "MOBILECASH",
         600,
         {{Codes::ClubTeamPackage, 1}, {Codes::SupportersCoinPack, 2}},
         {.Count = 500}},
        {1008,
         "package",
         "Treasure Bundle",
         "Chests and the keys to them.",
         "package_treasure",
         "BP",
         500000,
         {{Codes::LockedBox, 2}, {Codes::BoxKey, 2}},
         {.Daily = 2}},
        {1009,
         "package",
         "Silver Bundle",
         "Silver packs and silver pay.",
         "package_silver",
         "BP",
         2400000,
         {{Codes::SilverPlayerPack, 3}, {Codes::SilverBpCard, 1}},
         {}},
        {1010,
         "package",
         "Bronze Bundle",
         "A squad's worth of bronze.",
         "package_bronze",
         "BP",
         700000,
         {{Codes::BronzePlayerPack, 4}, {Codes::BronzeBpCard, 2}},
         {}},
        {1011,
         "package",
         "Training Bundle",
         "Coins and points for training.",
         "package_training",
         "BP",
         180000,
         {{Codes::TrainingCoinPack, 2}, {Codes::CoachingPointCard, 1}},
         {.PerAccount = 10}},
        {1012,
         "package",
         "Voucher Bundle",
         "A player and a coach of your choosing.",
         "package_voucher",
         "MOBILECASH",
         800,
         {{Codes::PlayerVoucher, 1}, {Codes::CoachVoucher, 1}},
         {.PerAccount = 1}},
        // Player packs.
        {2001,
         "playerpack",
         "Bronze Player Pack",
         "One bronze player.",
         "default",
         "BP",
         150000,
         {{Codes::BronzePlayerPack, 1}},
         {}},
        {2002,
         "playerpack",
         "Bronze Player Pack x5",
         "Five bronze players.",
         "pack_bronze_five",
         "BP",
         720000,
         {{Codes::BronzePlayerPack, 5}},
         {}},
        {2003,
         "playerpack",
         "Silver Player Pack",
         "One silver player.",
         "default",
         "BP",
         720000,
         {{Codes::SilverPlayerPack, 1}},
         {}},
        {2004,
         "playerpack",
         "Silver Player Pack x5",
         "Five silver players.",
         "pack_silver_five",
         "BP",
         3500000,
         {{Codes::SilverPlayerPack, 5}},
         {.Daily = 3}},
        {2005,
         "playerpack",
         "Gold Player Pack",
         "One gold player.",
         "default",
         "BP",
         3100000,
         {{Codes::GoldPlayerPack, 1}},
         {.PerAccount = 20}},
        {2006,
         "playerpack",
         "Gold Player Pack x3",
         "Three gold players.",
         "pack_gold_three",
         "MOBILECASH",
         450,
         {{Codes::GoldPlayerPack, 3}},
         {.Daily = 1}},
        {2007,
         "playerpack",
         "Elite Player Pack",
         "One elite player.",
         "default",
         "MOBILECASH",
         300,
         {{Codes::ElitePlayerPack, 1}},
         {.PerAccount = 10}},
        {2008,
         "playerpack",
         "Draft Pack",
         // Written in the server's own markup, as its texts are.
         R"(Pick <FONT COLOR="#F5C451">one</FONT> of three.)",
         "default",
         "BP",
         41600000,
         {{Codes::DraftPlayerPack, 1}},
         {.Daily = 5}},
        {2009,
         "playerpack",
         "Value Pack",
         "A player of fair value.",
         "default",
         "BP",
         2400000,
         {{Codes::PricePlayerPack, 1}},
         {}},
        {2010,
         "playerpack",
         "Draft Pack x3",
         "Three drafts at once.",
         "pack_draft_three",
         "BP",
         124800000,
         {{Codes::DraftPlayerPack, 3}},
         {.Count = 1000, .PerAccount = 1}},
        {2011,
         "playerpack",
         "Coach Pack",
         "A special coach.",
         "default",
         "MOBILECASH",
         250,
         {{Codes::SpecialCoachPack, 1}},
         {.PerAccount = 5}},
        {2012,
         "playerpack",
         "Weekend Pack",
         "Gold and silver for the weekend.",
         "pack_weekend",
         "BP",
         4500000,
         {{Codes::GoldPlayerPack, 1}, {Codes::SilverPlayerPack, 2}},
         {.PerAccount = 4, .WindowDays = 7}},
        // Items to use.
        {3001,
         "use",
         "Coaching Point Card",
         "Coaching points for training.",
         "default",
         "BP",
         40000,
         {{Codes::CoachingPointCard, 1}},
         {}},
        {3002,
         "use",
         "Basic Coaching Manual",
         "Teaches a coach the basics.",
         "default",
         "BP",
         30000,
         {{101800004, 1}},
         {}},
        {3003,
         "use",
         "Advanced Coaching Manual",
         "For a coach with some years.",
         "default",
         "BP",
         90000,
         {{101800005, 1}},
         {.Daily = 10}},
        {3004,
         "use",
         "Master Coaching Manual",
         "For the best of coaches.",
         "default",
         "MOBILECASH",
         120,
         {{101800006, 1}},
         {.PerAccount = 30}},
        {3005, "use", "Chest Key", "Opens a locked chest.", "default", "BP", 50000, {{Codes::BoxKey, 1}}, {}},
        {3006,
         "use",
         "Transfer Coupon",
         "Takes 30% off the fee of one sale.",
         "default",
         "BP",
         70000,
         {{Codes::TransferCoupon, 1}},
         {.Daily = 3}},
        {3007,
         "use",
         "Player Voucher",
         "Gives the player it names.",
         "default",
         "MOBILECASH",
         500,
         {{Codes::PlayerVoucher, 1}},
         {.PerAccount = 1}},
        {3008,
         "use",
         "Locker-Room Theme",
         "A new look for the locker room.",
         "default",
         "BP",
         150000,
         {{Codes::LockerRoomTheme, 1}},
         {.PerAccount = 1}},
        {3009,
         "use",
         "Training Coin Pack",
         "Coins for training.",
         "default",
         "BP",
         60000,
         {{Codes::TrainingCoinPack, 1}},
         {}},
        {3010,
         "use",
         "Supporters' Coin Pack",
         "Coins for the supporters' shop.",
         "default",
         "BP",
         60000,
         {{Codes::SupportersCoinPack, 1}},
         {}},
        {3011,
         "use",
         "Club Package",
         "A package of club players.",
         "default",
         "BP",
         350000,
         {{Codes::ClubTeamPackage, 1}},
         {.PerAccount = 3}},
        // Special offers.
        {4001,
         "specialoffer",
         "Season Box",
         "A box of the season's rewards.",
         "offer_season",
         "BP",
         350000,
         {{Codes::SeasonBox, 1}},
         {.PerAccount = 5}},
        {4002,
         "specialoffer",
         "Lucky BP Cards",
         "Three cards of any value.",
         "offer_lucky",
         "BP",
         300000,
         {{Codes::RandomBpCard, 3}},
         {.Daily = 3}},
        {4003,
         "specialoffer",
         "Chest and Key",
         "A chest, and its key.",
         "offer_chest",
         "BP",
         90000,
         {{Codes::LockedBox, 1}, {Codes::BoxKey, 1}},
         {.Count = 10000, .PerAccount = 10}},
        {4004,
         "specialoffer",
         "Coach Voucher",
         "A coach of grade four.",
         "offer_coach",
         "MOBILECASH",
         350,
         {{Codes::CoachVoucher, 1}},
         {.PerAccount = 2}},
        {4005,
         "specialoffer",
         "Headhunter's Offer",
         "A headhunter for a week.",
         "offer_headhunter",
         "BP",
         400000,
         {{Codes::HeadhunterVoucher, 1}},
         {.PerAccount = 1, .WindowDays = 14}},
        {4006,
         "specialoffer",
         "Silver Double",
         "Two silver packs for a little less.",
         "offer_silver",
         "BP",
         1400000,
         {{Codes::SilverPlayerPack, 2}},
         {.Daily = 1}},
        {4007,
         "specialoffer",
         "Elite Card Deal",
         "An elite BP card at a fair price.",
         "offer_elite",
         "MOBILECASH",
         650,
         {{Codes::EliteBpCard, 1}},
         {.Count = 200}},
        {4008,
         "specialoffer",
         "Kit Deal",
         "A kit and two silver BP cards.",
         "offer_kit",
         "BP",
         600000,
         {{Codes::JerseyCard, 1}, {Codes::SilverBpCard, 2}},
         {.PerAccount = 2}},
        // Targeted offers.
        {6001,
         "targeted",
         "Comeback Offer",
         "Welcome back: a gold pack for less.",
         "targeted_comeback_gold_pack",
         "BP",
         3000000,
         {{Codes::GoldPlayerPack, 1}},
         {.PerAccount = 1}},
        {6002,
         "targeted",
         "Rising Club Offer",
         "For a club on the rise.",
         "targeted_rising_elite_ticket",
         "MOBILECASH",
         200,
         {{Codes::ElitePlayerPack, 1}, {Codes::GoldBpCard, 1}},
         {.PerAccount = 1}},
        {6003,
         "targeted",
         "Manager's Offer",
         "Manuals for your coaches.",
         "targeted_manager_coach",
         "BP",
         150000,
         {{101800006, 1}, {Codes::CoachingPointCard, 2}},
         {.PerAccount = 2}},
        {6004,
         "targeted",
         "Collector's Offer",
         "A crest and a theme.",
         "targeted_collector_crest",
         "BP",
         200000,
         {{Codes::CrestCard, 1}, {Codes::LockerRoomTheme, 1}},
         {.PerAccount = 1}},
        // Offered by the web mall's draws when their tickets run out; no tab shows it. A draw gives about 335,000 BP
        // on average once its prizes are opened and sold and the MC among them spent on packs, so a ticket costs more.
        {7001,
         "webmall",
         "Cup Draw Tickets",
         "Three tickets for the cup's prize board.",
         "default",
         "BP",
         1050000,
         {{Codes::CupDrawTicket, 3}},
         {}},
        // VIP grades, thirty days each.
        {7101,
         "vip",
         "VIP",
         "More experience and pay for 30 days.",
         "vip_bronze",
         "MOBILECASH",
         300,
         {{101000001, 1}},
         {}},
        {7102,
         "vip",
         "VIP+",
         "More of everything, and a trade a day.",
         "vip_silver",
         "MOBILECASH",
         600,
         {{101000002, 1}},
         {}},
        {7103,
         "vip",
         "VIP A",
         "Gate receipts too, and two trades.",
         "vip_gold",
         "MOBILECASH",
         1000,
         {{101000003, 1}},
         {}},
        {7104,
         "vip",
         "VIP S",
         "The most of every benefit for 30 days.",
         "vip_elite",
         "MOBILECASH",
         1500,
         {{101000004, 1}},
         {.PerAccount = 3}},
    };
    return offers;
}

// A series of offers shown as one product. The chain holds only ids and flags; what each step
// costs and contains stands in ChainSteps.
struct Chain {
    std::int64_t Id;
    const char* Name;
    const char* Icon;
    // Ids of rows in ChainSteps, in the order in which they are to be bought. There has to be at
    // least one, and the first needs its row there, since BuildAll shows that step's goods as the
    // chain's own.
    std::vector<std::int64_t> Steps;
    // One flag for each entry of Steps, at the same index, so both lists must have the same
    // length.
    std::vector<bool> Hidden;
    /// How often one account may complete it.
    std::int64_t PerAccount;
    /// As an offer's: it runs in windows of this many days; without, it never ends.
    std::optional<int> WindowDays;
};

// Filled during static initialisation, as ChainSteps is and unlike Offers(), so Products() must
// not be called before that is done. A row that leaves out its last value has no windows: 5001 is
// open without end, while 5002 runs in windows of 28 days, the first of them ending on 29 January
// 2026.
const std::vector<Chain> Chains = {
    {5001, "Road to Glory", "chain_glory", {5101, 5102, 5103}, {false, false, true}, 1},
    {5002, "Coach's Path", "chain_coach", {5201, 5202, 5203}, {false, true, true}, 2, 28},
};

/// Steps are sold under their chain's id; no tab shows them.
const std::vector<Offer> ChainSteps = {
    {5101,
     "chainstep",
     "Glory I",
     "The first step.",
     "chain_glory_1",
     "BP",
     300000,
     {{Codes::BronzePlayerPack, 2}},
     {}},
    {5102,
     "chainstep",
     "Glory II",
     "The second step.",
     "chain_glory_2",
     "BP",
     1450000,
     {{Codes::SilverPlayerPack, 2}},
     {}},
    {5103,
     "chainstep",
     "Glory III",
     "The last step.",
     "chain_glory_3",
     "BP",
     7200000,
     {{Codes::GoldPlayerPack, 2}, {Codes::GoldBpCard, 1}},
     {}},
    {5201, "chainstep", "Path I", "The first step.", "chain_coach_1", "BP", 40000, {{101800004, 2}}, {}},
    {5202, "chainstep", "Path II", "The second step.", "chain_coach_2", "BP", 120000, {{101800005, 2}}, {}},
    {5203,
     "chainstep",
     "Path III",
     "The last step.",
     "chain_coach_3",
     "MOBILECASH",
     300,
     {{101800006, 2}, {Codes::SpecialCoachPack, 1}},
     {}},
};

// Makes the record of an ordinary offer or of a chain's step. It sets no end date, since the
// record outlives the moment of its building; At adds the date for each request.
Ref<Server::ShopProduct> Build(const Offer& offer) {
    auto product = MakeRef<Server::ShopProduct>();
    // The number is the row's id in every case, and Find goes by it. The string id can differ: VIP
    // has the number 7101 and the string 101000001. The category is compared as a string_view so
    // that its text counts and not the address of a literal.
    product->Productid = offer.Id;
    // A VIP product goes by the code of its grade's item, which says the grade and its time.
    product->Id = std::to_string(offer.Category == std::string_view("vip") ? offer.Goods.front().first : offer.Id);
    product->Category = offer.Category;
    product->Icon = offer.Icon;
    product->Currency = offer.Currency;
    product->Price = BigInteger(offer.Price);
    product->Productname = offer.Name;
    product->Productdesc = offer.Description;
    // No row gives a priority at present, so each product carries its own id as one: 1003 for the
    // Gold Bundle. Chains and cash packs are given theirs in the same way.
    product->Priority = offer.Priority ? offer.Priority : offer.Id;
    // Made even when no limit is set, because At copies this record to write the end date into it.
    product->Limit = RefOf(Server::ShopProduct_Limit{
        .Count = offer.Limit.Count, .CountPerAccount = offer.Limit.PerAccount, .CountDaily = offer.Limit.Daily});
    // Kept beside the record, under the product's number, since the record has room for an end but
    // not for a length.
    if (offer.Limit.WindowDays)
        WindowsOf()[offer.Id] = *offer.Limit.WindowDays;
    // Keeps the order of the row, so the first of the goods is also the product's first item.
    for (const auto& [code, count] : offer.Goods)
        product->Items.push_back(RefOf(Server::ShopProductItem{code, count}));
    return product;
}

// Puts the offers first, then the chains, their steps and the cash packs; this is the order in
// which the catalogue is sent. It also fills WindowsOf as it goes, through Build for offers and
// directly for chains.
std::vector<Ref<Server::ShopProduct>> BuildAll() {
    std::vector<Ref<Server::ShopProduct>> products;
    for (const Offer& offer : Offers())
        products.push_back(Build(offer));
    // A chain is no Offer and so does not pass through Build: it has a list of steps, and its
    // category, currency, price and description are the same for every chain.
    for (const Chain& chain : Chains) {
        auto product = MakeRef<Server::ShopProduct>();
        product->Productid = chain.Id;
        product->Id = std::to_string(chain.Id);
        product->Category = "chain";
        product->Icon = chain.Icon;
        // The chain itself is priced at zero, and the real prices stand on its steps: 300000,
        // 1450000 and 7200000 BP for 5001. One sum could not stand for them all, as the last step
        // of 5002 is priced in MOBILECASH.
        product->Currency = "BP";
        product->Price = BigInteger(0);
        product->Productname = chain.Name;
        product->Productdesc = "Buy each step to reach the next.";
        product->Priority = chain.Id;
        // The number of times that an account may complete the chain is its only fixed limit; the
        // steps have none of their own.
        product->Limit = RefOf(Server::ShopProduct_Limit{.CountPerAccount = chain.PerAccount});
        if (chain.WindowDays)
            WindowsOf()[chain.Id] = *chain.WindowDays;
        // Joins the two parallel lists by index. For 5001 this gives 5101 and 5102 with false and
        // 5103 with true.
        for (std::size_t step = 0; step < chain.Steps.size(); ++step)
            product->Products.push_back(RefOf(Server::ShopProductChain{chain.Steps[step], chain.Hidden[step]}));
        // The chain's own items are those of its first step, so 5001 lists two bronze player
        // packs. The goods of later steps are found only on the steps' own products.
        const auto first = std::ranges::find(ChainSteps, chain.Steps.front(), &Offer::Id);
        for (const auto& [code, count] : first->Goods)
            product->Items.push_back(RefOf(Server::ShopProductItem{code, count}));
        products.push_back(product);
    }
    // Steps become full products as well, so that Find can resolve the ids that a chain lists.
    for (const Offer& step : ChainSteps)
        products.push_back(Build(step));
    // Ids follow the place in Platform::CashPacks: the first pack is 9001, the second 9002.
    // Inserting or moving a pack there changes the id of each one behind it.
    std::int64_t number = FirstCashProduct;
    for (const Platform::CashPack& pack : Platform::CashPacks) {
        // The icon and the description are derived from the amount: a pack of 500 would have the
        // icon cash_500 and the text "500 gems for your club." The price is in cents and goes with
        // the currency MONEY. The limit record is present but empty, as for an offer without
        // limits, and Sku ties the product to the pack's entry in the store.
        products.push_back(
            RefOf(Server::ShopProduct{.Productid = number,
                                      .Id = std::to_string(number),
                                      .Category = "vellcash",
                                      .Icon = "cash_" + std::to_string(pack.MobileCash),
                                      .Limit = MakeRef<Server::ShopProduct_Limit>(),
                                      .Currency = "MONEY",
                                      .Price = BigInteger(pack.PriceInCents),
                                      .Items = {RefOf(Server::ShopProductItem{MobileCashItem, pack.MobileCash})},
                                      .Productname = pack.Title,
                                      .Productdesc = std::to_string(pack.MobileCash) + " gems for your club.",
                                      .Priority = number,
                                      .Sku = pack.Sku,
                                      .Store = "google"}));
        ++number;
    }
    return products;
}

} // namespace

// The first call builds the list, and the language makes sure that this happens once even when
// several threads arrive together. The records are shared with whoever receives them, so a caller
// that wants to change one has to copy it first, as At does.
const std::vector<Ref<Server::ShopProduct>>& Products() {
    static const std::vector<Ref<Server::ShopProduct>> products = BuildAll();
    return products;
}

// Searches by the number and not by the string id, so a VIP grade is found as 7101 and not by its
// item's code. The record is the shared one without an end date; pass it through At before sending
// it.
Ref<Server::ShopProduct> Find(std::int64_t productId) {
    const auto& products = Products();
    const auto found = std::ranges::find(products, productId, [](const auto& product) { return product->Productid; });
    return found == products.end() ? nullptr : *found;
}

// Returns the same record when the product has no windows, and a copy with an end date when it
// has. Null comes back as null, so the result of Find can be handed straight in.
Ref<Server::ShopProduct> At(const Ref<Server::ShopProduct>& product, DateTime now) {
    // Called for its effect alone: building the list fills WindowsOf. Were the map still empty,
    // every product would look as if it had no windows.
    Products();
    // A null product is given the end of the map, which leads it into the same early return as a
    // product without windows.
    const auto window = product ? WindowsOf().find(product->Productid) : WindowsOf().end();
    if (window == WindowsOf().end())
        return product;
    // The catalogue's record stays without a date, so that each later call works out the end
    // afresh from its own moment.
    auto dated = MakeRef<Server::ShopProduct>(*product);
    // The limit needs a copy of its own, since copying the product copies only the reference to
    // it. Writing the time through that reference would change the catalogue for every caller.
    dated->Limit = MakeRef<Server::ShopProduct_Limit>(*product->Limit);
    // For 4005, with its 14 days, noon on 20 January 2026 gives 29 January: one window is over,
    // and the second ends 28 days after the opening.
    dated->Limit->Time = WindowEnd(window->second, now);
    return dated;
}

// All ends are worked out from the same moment, so products with equal windows end together. The
// list is new on each call, but only 2012, 4005 and 5002 are copies in it; the others are the
// catalogue's own records.
std::vector<Ref<Server::ShopProduct>> ProductsAt(DateTime now) {
    std::vector<Ref<Server::ShopProduct>> products;
    for (const auto& product : Products())
        products.push_back(At(product, now));
    return products;
}

namespace {

// Joins a product, the picture that advertises it and the words on that picture.
struct FrontBanner {
    std::int64_t Product;
    const char* Picture;
    // The last entry is the line underneath and those before it are the heading, so "Welcome" and
    // "Back" form a heading of two lines.
    std::vector<std::string> Words;
};

// Display sends the pictures from this table and BannerWords looks up their words in it, so a new
// banner needs only a row here. Each product number has to be one that the catalogue sells.
const std::vector<FrontBanner>& FrontBanners() {
    // The words repeat facts of the offers and have to change with them: 2006 holds three gold
    // packs and may be bought once a day, hence "Three gold players a day".
    static const std::vector<FrontBanner> banners{
        {1003, "banner_gold_bundle", {"Gold Bundle", "Three gold packs, one BP card"}},
        {6001, "banner_comeback", {"Welcome", "Back", "A gold pack for less"}},
        {2006, "banner_gold_three", {"Gold Packs", "Three gold players a day"}},
        {4001, "banner_season", {"Season Box", "The season's rewards"}}};
    return banners;
}

} // namespace

Server::ShopDisplay Display() {
    Server::ShopDisplay display;
    // One count runs through both lists: the four banners take 1 to 4 and the popular products 5
    // to 10, each in the order written.
    std::int64_t priority = 1;
    for (const auto& banner : FrontBanners())
        display.Banner.push_back(RefOf(Server::ShopDisplayItem{banner.Product, priority++, banner.Picture}));
    // Numbers of rows in Offers(). They are sent as they stand, without a lookup, so they have to
    // be kept in step with that table by hand.
    for (const std::int64_t product : {2005, 1002, 4002, 3003, 2008, 1008})
        display.Popular.push_back(RefOf(Server::ShopDisplayItem{product, priority++, ""}));
    return display;
}

std::vector<std::string> BannerWords(std::string_view picture) {
    const auto& banners = FrontBanners();
    // Compares the text of the names, exactly and with regard to case, since a string_view is one
    // side of the comparison.
    const auto banner = std::ranges::find(banners, picture, &FrontBanner::Picture);
    return banner == banners.end() ? std::vector<std::string>{} : banner->Words;
}

} // namespace VEXO::Sandbox::ShopCatalogue
