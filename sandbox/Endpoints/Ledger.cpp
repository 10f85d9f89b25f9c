#include "sandbox/Endpoints/Ledger.h"

#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Crafting.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Scouting.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Endpoints/Vip.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <unordered_map>

namespace VEXO::Sandbox::Ledger {

namespace {

struct BookedEntry {
    DateTime At;
    std::string Rule;
    OrderedMap<std::string, std::string> Changes;
    static const Schema& Keys();
};
VEXO_RECORD(BookedEntry, Key("at", &BookedEntry::At), Key("rule", &BookedEntry::Rule),
            Key("changes", &BookedEntry::Changes))

/// An order of the market as the books last saw it, so that the next commit can tell what became of it: placed, met,
/// listed again, cancelled or collected.
struct BookedOrder {
    std::string Id;
    bool IsSale = false;
    bool IsMet = false;
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    std::int64_t Price = 0;
    std::int64_t ContractPrice = 0;
    DateTime PlacedAt;
    DateTime MetAt;
    static const Schema& Keys();
};
VEXO_RECORD(BookedOrder, Key("id", &BookedOrder::Id), Key("sale", &BookedOrder::IsSale),
            Key("met", &BookedOrder::IsMet), Key("spid", &BookedOrder::Spid), Key("grade", &BookedOrder::Grade),
            Key("price", &BookedOrder::Price), Key("contract", &BookedOrder::ContractPrice),
            Key("placed", &BookedOrder::PlacedAt), Key("met_at", &BookedOrder::MetAt))

struct Part {
    static constexpr auto PartName = "ledger";
    bool IsOpen = false;
    OrderedMap<std::string, std::string> Opening;
    std::vector<BookedEntry> Entries;
    OrderedMap<std::string, std::string> Balance;
    /// The changes that their rules may not make, judged as they are booked, so that none goes with the entries.
    std::vector<std::string> Faults;
    /// Books opened before the orders were kept have none until a commit first edits the market; its deals are
    /// judged by their rule alone.
    bool OrdersKept = false;
    std::vector<BookedOrder> Orders;
    static const Schema& Keys();
};
VEXO_RECORD(Part, Key("open", &Part::IsOpen), Key("opening", &Part::Opening), Key("entries", &Part::Entries),
            Key("balance", &Part::Balance), Key("faults", &Part::Faults), Key("orders_kept", &Part::OrdersKept),
            Key("orders", &Part::Orders))

/// The cards' counts of the opening balance and the balance, kept apart from the rest of the books: an account holds
/// thousands of cards, and a commit that changes none of them reads and writes none of their counts. Books opened
/// before kept them with the rest, and move them here when a commit first books a change.
struct CardPart {
    static constexpr auto PartName = "ledger_cards";
    bool IsOpen = false;
    OrderedMap<std::string, std::string> Opening;
    OrderedMap<std::string, std::string> Balance;
    static const Schema& Keys();
};
VEXO_RECORD(CardPart, Key("open", &CardPart::IsOpen), Key("opening", &CardPart::Opening),
            Key("balance", &CardPart::Balance))

constexpr std::string_view CardPrefix = "card ";

bool IsCard(std::string_view name) {
    return name.starts_with(CardPrefix);
}

/// The entries kept one by one, enough to read what an account did lately; older ones are added to the opening
/// balance. Each commit that changes a holding writes them all again.
constexpr std::size_t KeptEntries = 50;
constexpr std::size_t KeptFaults = 20;
/// A commit that changes more than this many counts, such as a season's worth of cards granted at once, keeps only its
/// rule and time among the entries, and its changes go into the opening balance as it is booked: kept, they would be
/// written again by each of the next fifty commits, a sign-in's among them.
constexpr std::size_t MostChangesOfAnEntry = 1000;

/// Gives away without taking: rewards, gifts, what real money or a code pays for, and the operator's own hand.
const std::set<std::string, std::less<>> Grants = {
    // Rewards of play, of the season and of its wizard, of missions and events (the day's first sign-in among them).
    "POST /match/end/mobile",
    // A registration claims the result that the client left unclaimed, and pays it as the claim would have.
    "POST /m/match/register/rank",
    "POST /groupranked/managerleague/season/close",
    "POST /groupranked/managerleague/season",
    "PUT /account/roster/confirm",
    "POST /m/login",
    // The prize board's bonuses for draws already paid for.
    "POST /webmall/accumulate/reward/receive",
    "POST /webmall/accumulate/reward/all",
    "POST /webmall/continuous/reward/receive",
    "POST /webmall/continuous/reward/all",
    // What a card's training, which the books do not count, pays back as it is reset.
    "POST /clubhouse/intensivetraining/reset",
    // The squad of a club founded or changed.
    "POST /team/0",
    "POST /team/club/change",
    // A special request that fails may lose no card, and gives the items back with its consolation.
    "POST /agent/submit/{request}",
    // Paid for with real money, or given by a code.
    "POST /m/shop/mobilecash/delivery/{product}",
    "POST /m/shop/mobilecash/restore/{product}",
    "PUT /m/coupon/use",
    "work",
};
/// Items whose use gives only what is not counted.
std::set<std::string> UnlockingItems() {
    std::set<std::string> names;
    for (const std::int64_t code : {Items::Codes::LockerRoomTheme, Items::Codes::JerseyCard, Items::Codes::CrestCard,
                                    Items::Codes::SpecialCoachPack})
        names.insert(fmt::format("item {}", code));
    return names;
}

std::set<std::string> Vouchers() {
    return {fmt::format("inbox {}", Items::Codes::CoachVoucher),
            fmt::format("inbox {}", Items::Codes::HeadhunterVoucher)};
}

/// Takes without giving anything that is counted: an upgrade that fails, cards let go for no reward (of grade 0 or on
/// loan), what a coach costs, or an item that unlocks what is not counted, such as a theme, a kit, a crest or a coach
/// out of a pack. With names, it may take only those.
const std::map<std::string, std::set<std::string>, std::less<>> Spends = {
    {"POST /players/delete", {}},
    // A coach and his growth are not counted: they cost points, BP and books.
    {"POST /trainer/candidates", {"coaching_point"}},
    {"POST /trainer", {}},
    {"PUT /trainer/growth/{trainer}", {}},
    {"PUT /trainer/recruit/growth/{team}", {}},
    {"POST /player/craft/{version}", {}},
    {"POST /player/craft/", {}},
    {"POST /player/craft/retry/{version}", {}},
    {"POST /player/craft/retry/", {}},
    // A request may give back a card of the very kind that it takes, which leaves only its items taken.
    {"POST /agent/submit/{request}",
     {fmt::format("item {}", Items::Codes::BronzeBpCard), fmt::format("item {}", Items::Codes::SilverBpCard)}},
    // A voucher for a coach or a headhunter becomes one, as it leaves the inbox.
    {"POST /inbox/open/{id}", Vouchers()},
    {"POST /inbox/open/all", Vouchers()},
    {"POST /item/{id}/use/{count}", UnlockingItems()},
    {"POST /item/use/multi/{lp}", UnlockingItems()},
    {"work", {}},
};

/// A VIP pass becomes a membership, which is not counted, as it leaves the inbox.
bool IsVipPassOpened(const std::string& rule, std::string_view name) {
    constexpr std::string_view Inbox = "inbox ";
    return rule.starts_with("POST /inbox/open/") && name.starts_with(Inbox) &&
           Vip::IsPass(std::stoll(std::string(name.substr(Inbox.size()))));
}

bool MaySpend(const std::string& rule, const Counts& changes) {
    const auto spend = Spends.find(rule);
    return spend != Spends.end() && std::ranges::all_of(changes, [&](const auto& change) {
               return spend->second.empty() || spend->second.contains(change.first) ||
                      IsVipPassOpened(rule, change.first);
           });
}

/// Each source of holdings is read only when its part was edited, so a commit decodes nothing it did not touch.
struct Source {
    std::string_view PartName;
    std::string_view Prefix;
    void (*Count)(const Account&, Counts&);
};

void CountBalances(const Account& account, Counts& counts) {
    const auto& currency = account.Read<Profile>().Record.Currency;
    if (!currency)
        return;
    const Json balances = ToJson(*currency);
    for (const auto& [name, value] : balances.Members()) {
        const std::string key = name == "money" ? "bp" : name;
        if (const auto amount = BigInteger::TryParse(value.ToString()); amount && !amount->IsZero())
            counts[key] = *amount;
    }
}

void CountItems(const Account& account, Counts& counts) {
    for (const auto& item : account.Read<Items::Inventory>().Items)
        counts[fmt::format("item {}", item->Itemcode)] += item->Count;
}

void CountInbox(const Account& account, Counts& counts) {
    for (const auto& [code, count] : Items::InboxContents(account))
        counts[fmt::format("inbox {}", code)] += count;
}

void CountCards(const Account& account, Counts& counts) {
    for (const auto& card : Cards::All(account))
        counts[fmt::format("card {} grade {}", card->Spid, card->Grade)] += 1;
}

void CountMarket(const Account& account, Counts& counts) {
    for (const auto& order : Market::BuyOrders(account)) {
        if (order.State == 0)
            counts["market bp held"] += order.Price;
        else
            counts[fmt::format("market card {} grade {}", order.Spid, order.Grade)] += 1;
    }
    for (const auto& order : Market::SellOrders(account)) {
        if (order.State != 0)
            counts["market bp earned"] += order.ContractPrice.value_or(order.Price);
    }
}

/// The cards that a scouter took are worth one of the rewards that it offers, until one is claimed.
void CountScouting(const Account& account, Counts& counts) {
    if (const std::int64_t waiting = WaitingScoutRewards(account))
        counts["scouting rewards waiting"] = BigInteger(waiting);
}

/// The tries that retries drew are counted, so that each retry is weighed against the items that it took.
constexpr std::string_view RetryDrawsCount = "craft retry draws";

void CountCrafting(const Account& account, Counts& counts) {
    if (const std::int64_t draws = Crafting::RetryDraws(account))
        counts[std::string(RetryDrawsCount)] = BigInteger(draws);
}

/// The balances are "money", "cash" and the like, of the profile, which no prefix starts.
const Source Sources[] = {
    {"profile", "", CountBalances},        {"inventory", "item ", CountItems}, {"inbox", "inbox ", CountInbox},
    {"cards", CardPrefix, CountCards},     {"market", "market ", CountMarket}, {"scouting", "scouting ", CountScouting},
    {"crafting", "craft ", CountCrafting},
};

bool IsFrom(const Source& source, const std::string& name) {
    if (!source.Prefix.empty())
        return name.starts_with(source.Prefix);
    return std::ranges::none_of(
        Sources, [&](const Source& other) { return !other.Prefix.empty() && name.starts_with(other.Prefix); });
}

Counts Decoded(const OrderedMap<std::string, std::string>& saved) {
    Counts counts;
    for (const auto& [name, amount] : saved)
        counts[name] = BigInteger::Parse(amount);
    return counts;
}

OrderedMap<std::string, std::string> Encoded(const Counts& counts) {
    OrderedMap<std::string, std::string> saved;
    for (const auto& [name, amount] : counts) {
        if (!amount.IsZero())
            saved.insert_or_assign(name, amount.ToString());
    }
    return saved;
}

void Add(Counts& to, const Counts& changes) {
    for (const auto& [name, amount] : changes) {
        to[name] += amount;
        if (to[name].IsZero())
            to.erase(name);
    }
}

std::string Listed(const Counts& counts) {
    std::vector<std::string> items;
    for (const auto& [name, amount] : counts)
        items.push_back(fmt::format("{} {}", amount.Sign() > 0 ? "+" + amount.ToString() : amount.ToString(), name));
    return fmt::format("{}", fmt::join(items, ", "));
}

/// Why the rule may not make the changes; empty when it may.
std::string Judged(const std::string& rule, const Counts& changes, DateTime at) {
    const bool gains = std::ranges::any_of(changes, [](const auto& change) { return change.second.Sign() > 0; });
    const bool losses = std::ranges::any_of(changes, [](const auto& change) { return change.second.Sign() < 0; });
    if (gains && !losses && !Grants.contains(rule))
        return fmt::format("{} made something out of nothing at {}: {}.", rule, at.ToIsoString(), Listed(changes));
    if (losses && !gains && !MaySpend(rule, changes))
        return fmt::format("{} lost something for nothing at {}: {}.", rule, at.ToIsoString(), Listed(changes));
    return {};
}

std::string CardCount(std::int64_t spid, std::int64_t grade) {
    return fmt::format("card {} grade {}", spid, grade);
}

std::vector<BookedOrder> OrdersOf(const Account& account) {
    std::vector<BookedOrder> orders;
    const auto add = [&](const auto& order, bool sale) {
        orders.push_back({.Id = order.Id,
                          .IsSale = sale,
                          .IsMet = order.State != 0,
                          .Spid = order.Spid,
                          .Grade = order.Grade,
                          .Price = order.Price,
                          .ContractPrice = order.ContractPrice.value_or(order.Price),
                          .PlacedAt = order.CreatedAt,
                          .MetAt = order.UpdatedAt});
    };
    for (const auto& order : Market::BuyOrders(account))
        add(order, false);
    for (const auto& order : Market::SellOrders(account))
        add(order, true);
    return orders;
}

/// Why the order book would not have met the order at its contract price; empty when it would. An order at or beyond
/// the best counter-offer of its time is met at once at that offer's price; any other is met at its own price, and
/// only once a minute for each price step it lay away has passed, as far as the market meets one.
std::string JudgedDeal(const BookedOrder& order) {
    const std::int64_t counter = order.IsSale ? Market::BestBid(order.Spid, order.Grade, order.PlacedAt)
                                              : Market::BestAsk(order.Spid, order.Grade, order.PlacedAt);
    const std::int64_t steps = Market::StepsAway(order.Price, counter, order.IsSale);
    if (steps == 0 && order.ContractPrice == counter)
        return {};
    if (steps > 0 && steps <= Market::FarthestMet(counter) && order.ContractPrice == order.Price &&
        order.MetAt >= order.PlacedAt + Market::FillStep * static_cast<double>(steps))
        return {};
    return fmt::format("the market met a {} of card {} grade {} at {} BP, {:g} minutes after it was placed at {} BP, "
                       "when the best {} stood at {} BP",
                       order.IsSale ? "sale" : "buy", order.Spid, order.Grade, order.ContractPrice,
                       (order.MetAt - order.PlacedAt).TotalMinutes(), order.Price, order.IsSale ? "buyer" : "seller",
                       counter);
}

/// What the market's deals since the orders were last booked explain of the changes: a buy holds its price back and
/// returns what its deal did not cost, a sale pays its price less the fee, of which a VIP member's cut is taken off,
/// when collected, and a bought card comes when collected, a sold one leaves when met. A deal that its order book would
/// not have made is a fault.
Counts ExplainedByTheMarket(const std::vector<BookedOrder>& before, const std::vector<BookedOrder>& after,
                            double vipCut, std::vector<std::string>& faults) {
    Counts explained;
    std::map<std::string_view, const BookedOrder*> was;
    for (const BookedOrder& order : before)
        was.emplace(order.Id, &order);
    for (const BookedOrder& order : after) {
        const auto found = was.find(order.Id);
        const BookedOrder* then = found == was.end() ? nullptr : found->second;
        if (then)
            was.erase(found);
        if (then && then->IsMet)
            continue;
        if (!order.IsSale) {
            const std::int64_t held = then ? then->Price : 0;
            if (order.IsMet) {
                explained["market bp held"] -= held;
                explained["bp"] += held - order.ContractPrice;
                explained[fmt::format("market card {} grade {}", order.Spid, order.Grade)] += 1;
            } else {
                explained["market bp held"] += order.Price - held;
                explained["bp"] -= order.Price - held;
            }
        } else if (order.IsMet) {
            explained[CardCount(order.Spid, order.Grade)] -= 1;
            explained["market bp earned"] += order.ContractPrice;
        }
        if (order.IsMet) {
            if (std::string fault = JudgedDeal(order); !fault.empty())
                faults.push_back(std::move(fault));
        }
    }
    // Gone: cancelled while open, or collected once met.
    for (const auto& [id, order] : was) {
        if (!order->IsSale && order->IsMet) {
            explained[fmt::format("market card {} grade {}", order->Spid, order->Grade)] -= 1;
            explained[CardCount(order->Spid, order->Grade)] += 1;
        } else if (!order->IsSale) {
            explained["market bp held"] -= order->Price;
            explained["bp"] += order->Price;
        } else if (order->IsMet) {
            explained["market bp earned"] -= order->ContractPrice;
            const std::int64_t fee = Market::Fee(order->ContractPrice);
            explained["bp"] += order->ContractPrice - fee + Market::VipDiscount(fee, vipCut);
        }
    }
    std::erase_if(explained, [](const auto& change) { return change.second.IsZero(); });
    return explained;
}

/// Finds each card that stands in two places at once: on the transfer list and out of the club or in a squad, in a
/// squad and not registered, sold and still held, listed at another grade than it has, marked as listed with no
/// order of it, or coached and not registered; and a coach and a card that disagree on whether one trains the other.
std::vector<std::string> CardsInTwoPlaces(const Account& account) {
    std::vector<std::string> found;
    std::unordered_map<std::string_view, const Server::Player*> held;
    for (const auto& card : Cards::All(account)) {
        if (!held.emplace(card->Id, card.Get()).second)
            found.push_back(fmt::format("card {} is in the club twice", card->Id));
    }
    std::set<std::string_view> listed;
    const auto sales = Market::SellOrders(account);
    for (const auto& sale : sales) {
        const auto card = held.find(sale.Pid);
        if (sale.State != 0) {
            if (card != held.end())
                found.push_back(fmt::format("card {} is sold, and still in the club", sale.Pid));
            continue;
        }
        if (!listed.insert(sale.Pid).second)
            found.push_back(fmt::format("card {} is on the transfer list twice", sale.Pid));
        else if (card == held.end())
            found.push_back(fmt::format("card {} is on the transfer list, and out of the club", sale.Pid));
        else if (card->second->State != Cards::Listed)
            found.push_back(
                fmt::format("card {} is on the transfer list, and in the club's {}", sale.Pid, card->second->State));
        else if (card->second->Spid != sale.Spid || card->second->Grade != sale.Grade)
            found.push_back(fmt::format("card {} is on the transfer list at grade {}, and in the club at grade {}",
                                        sale.Pid, sale.Grade, card->second->Grade));
    }
    for (const auto& [id, card] : held) {
        if (card->State == Cards::Listed && !listed.contains(id))
            found.push_back(fmt::format("card {} is marked as listed, and the transfer list has no order of it", id));
    }
    for (const auto& squad : Teams::Squads(account)) {
        for (const std::string& pid : squad->Pids) {
            const auto card = held.find(pid);
            if (card == held.end())
                found.push_back(fmt::format("card {} is in squad {}, and out of the club", pid, squad->Id));
            else if (card->second->State == Cards::Listed)
                found.push_back(fmt::format("card {} is in squad {}, and on the transfer list", pid, squad->Id));
            else if (card->second->State != Cards::Registered)
                found.push_back(
                    fmt::format("card {} is in squad {}, and in the {}", pid, squad->Id, card->second->State));
        }
    }
    std::set<std::pair<std::string_view, std::string_view>> posts;
    for (const auto& coach : Coaches::TrainersOf(account)) {
        if (!coach->Train)
            continue;
        for (const auto& [squadId, pid] : coach->Train->Players.value()) {
            const auto card = held.find(pid);
            if (card == held.end()) {
                found.push_back(fmt::format("card {} is coached in squad {}, and out of the club", pid, squadId));
                continue;
            }
            const auto* info = card->second->TrainersInfo.TryGet(squadId);
            if (info && *info && (*info)->Trainerid == coach->Id)
                posts.emplace(pid, squadId);
            else
                found.push_back(
                    fmt::format("card {} is coached by {} in squad {}, and names another", pid, coach->Id, squadId));
            if (card->second->State != Cards::Registered)
                found.push_back(
                    fmt::format("card {} is coached in squad {}, and in the {}", pid, squadId, card->second->State));
        }
    }
    for (const auto& [id, card] : held) {
        for (const auto& [squadId, info] : card->TrainersInfo) {
            if (!posts.contains({id, squadId}))
                found.push_back(fmt::format("card {} names a coach in squad {} who does not train it", id, squadId));
        }
    }
    std::ranges::sort(found);
    return found;
}

/// The routes that open player packs, one or several items at once: every new card of theirs comes out of a pack.
constexpr std::array<std::string_view, 2> PackOpenings = {"POST /item/{id}/use/{count}/lp/{version}",
                                                          "POST /item/use/multi/{lp}"};

/// The cards drawn out of a player pack that it could not have given: below its rating or price floor, of an edition it
/// does not name, or at a grade outside its range. A draft pack gives one of the players nominated, who may be any of
/// those that its filters allow, so the same filters judge it.
std::vector<std::string> DrawsAPackCannotGive(const std::string& rule, const Counts& changes) {
    std::vector<std::string> found;
    if (std::ranges::find(PackOpenings, rule) == PackOpenings.end())
        return found;
    std::vector<const Server::StaticITEM*> packs;
    for (const auto& [name, change] : changes) {
        std::int64_t code = 0;
        if (change.Sign() >= 0 || std::sscanf(name.c_str(), "item %ld", &code) != 1)
            continue;
        const auto row = Tables::FindItem(code);
        if (row &&
            (row->Category == "Draft" || row->DrawMinovr || row->Class || row->DrawMinPrice || row->DrawMaxgrade))
            packs.push_back(row.Get());
    }
    if (packs.empty())
        return found;
    const auto mayGive = [](const Server::StaticITEM& pack, const World::Card& card, std::int64_t grade) {
        const auto& floor = pack.DrawMinPrice;
        return card.Overall >= pack.DrawMinovr.value_or(0) &&
               (!pack.Class || std::ranges::count(*pack.Class, card.ClassId()) > 0) &&
               (!floor || floor->size() < 2 || BigInteger(World::PriceOf(card)) >= floor->at(1)) &&
               grade >= pack.DrawMingrade.value_or(grade) && grade <= pack.DrawMaxgrade.value_or(grade);
    };
    for (const auto& [name, change] : changes) {
        std::int64_t spid = 0;
        std::int64_t grade = 0;
        if (change.Sign() <= 0 || std::sscanf(name.c_str(), "card %ld grade %ld", &spid, &grade) != 2)
            continue;
        const World::Card* card = World::FindCard(spid);
        if (!card || std::ranges::none_of(packs, [&](const auto* pack) { return mayGive(*pack, *card, grade); }))
            found.push_back(fmt::format("a pack gave card {} grade {}, which it cannot hold", spid, grade));
    }
    return found;
}

/// The tries of a failed craft drawn beyond what the retry items taken allow: each item gives as many as its row says,
/// and at least one.
std::vector<std::string> DrawsARetryCannotMake(const Counts& changes) {
    std::vector<std::string> found;
    const auto drawn = changes.find(std::string(RetryDrawsCount));
    if (drawn == changes.end() || drawn->second.Sign() <= 0)
        return found;
    BigInteger allowed(0);
    for (const auto& [name, change] : changes) {
        std::int64_t code = 0;
        if (change.Sign() >= 0 || std::sscanf(name.c_str(), "item %ld", &code) != 1)
            continue;
        if (const auto row = Tables::FindItem(code); row && row->Group == Crafting::RetryGroup)
            allowed -= change * BigInteger(std::max<std::int64_t>(row->RetryCount.value_or(1), 1));
    }
    if (allowed < drawn->second)
        found.push_back(fmt::format("a retry drew {} tries, which the retry items taken allow {} of",
                                    drawn->second.ToString(), allowed.ToString()));
    return found;
}

/// Keeps a fault once: a card left in two places is found again by every commit until it is mended.
void Note(Part& part, const std::string& rule, DateTime at, const std::string& fault) {
    const std::string tail = ": " + fault + ".";
    if (part.Faults.size() >= KeptFaults ||
        std::ranges::any_of(part.Faults, [&](const std::string& kept) { return kept.ends_with(tail); }))
        return;
    part.Faults.push_back(fmt::format("{} at {}{}", rule, at.ToIsoString(), tail));
}

/// Moves the counts of cards from the books' own part into theirs, once.
void KeepCardsApart(Account& account) {
    auto& books = account.Edit<Part>();
    auto& cards = account.Edit<CardPart>();
    cards.IsOpen = true;
    for (auto* counts : {&books.Opening, &books.Balance}) {
        auto& into = counts == &books.Opening ? cards.Opening : cards.Balance;
        for (const auto& [name, amount] : *counts) {
            if (IsCard(name))
                into.insert_or_assign(name, amount);
        }
        counts->EraseIf([](const std::string& name, const std::string&) { return IsCard(name); });
    }
}

/// Sets the count in the part that keeps it; a count of 0 is left out.
void SetCount(Account& account, const std::string& name, const BigInteger& amount) {
    auto& counts = IsCard(name) ? account.Edit<CardPart>().Balance : account.Edit<Part>().Balance;
    if (amount.IsZero())
        counts.erase(name);
    else
        counts.insert_or_assign(name, amount.ToString());
}

/// Adds the change to the opening balance of the part that keeps its count.
void AddToOpening(Account& account, const std::string& name, const BigInteger& change) {
    auto& opening = IsCard(name) ? account.Edit<CardPart>().Opening : account.Edit<Part>().Opening;
    const BigInteger amount = BigInteger::TryParse(opening.ValueOr(name, "0")).value_or(BigInteger(0)) + change;
    if (amount.IsZero())
        opening.erase(name);
    else
        opening.insert_or_assign(name, amount.ToString());
}

/// Books what the transaction changed in the parts that it edited, and judges it. Only the counts of those parts are
/// read and written.
void Book(Backend& host, Account& account, const std::string& rule) {
    if (!account.Read<Part>().IsOpen) {
        Counts holdings = Holdings(account);
        Counts cardHoldings;
        for (auto count = holdings.begin(); count != holdings.end();)
            count = IsCard(count->first) ? (cardHoldings.insert(*count), holdings.erase(count)) : std::next(count);
        auto& cards = account.Edit<CardPart>();
        cards.IsOpen = true;
        cards.Opening = cards.Balance = Encoded(cardHoldings);
        auto& opened = account.Edit<Part>();
        opened.IsOpen = true;
        opened.Opening = opened.Balance = Encoded(holdings);
        opened.OrdersKept = true;
        opened.Orders = OrdersOf(account);
        return;
    }
    const DateTime now = host.Now();
    std::vector<std::string> faults;
    if (account.IsEdited("cards") || account.IsEdited("market") || account.IsEdited("teams") ||
        account.IsEdited("coaches"))
        faults = CardsInTwoPlaces(account);
    Counts explained;
    if (account.IsEdited("market")) {
        auto orders = OrdersOf(account);
        auto& books = account.Edit<Part>();
        if (books.OrdersKept)
            explained = ExplainedByTheMarket(books.Orders, orders, Vip::FeeCut(host, account), faults);
        books.OrdersKept = true;
        books.Orders = std::move(orders);
    }

    std::vector<const Source*> touched;
    for (const Source& source : Sources) {
        if (account.IsEdited(source.PartName))
            touched.push_back(&source);
    }
    Counts changes;
    if (!touched.empty()) {
        if (!account.Read<CardPart>().IsOpen)
            KeepCardsApart(account);
        const auto isTouched = [&](const std::string& name) {
            return std::ranges::any_of(touched, [&](const Source* source) { return IsFrom(*source, name); });
        };
        const auto& cardCounts = account.Read<CardPart>().Balance;
        const bool cardsTouched =
            std::ranges::any_of(touched, [](const Source* source) { return source->Prefix == CardPrefix; });
        for (const auto* counts : {&account.Read<Part>().Balance, cardsTouched ? &cardCounts : nullptr}) {
            if (!counts)
                continue;
            for (const auto& [name, amount] : *counts) {
                if (isTouched(name))
                    changes[name] -= BigInteger::Parse(amount);
            }
        }
        Counts now;
        for (const Source* source : touched)
            source->Count(account, now);
        for (const auto& [name, amount] : now)
            changes[name] += amount;
        std::erase_if(changes, [](const auto& change) { return change.second.IsZero(); });
        for (const auto& [name, change] : changes)
            SetCount(account, name, now[name]);
    }
    std::ranges::move(DrawsAPackCannotGive(rule, changes), std::back_inserter(faults));
    std::ranges::move(DrawsARetryCannotMake(changes), std::back_inserter(faults));
    // What the market's deals explain is judged by the order book, and the tries drawn by the retry items taken; the
    // rest, by the rule. A deal whose change did not happen leaves the opposite change unexplained.
    Counts unexplained = changes;
    unexplained.erase(std::string(RetryDrawsCount));
    for (const auto& [name, amount] : explained)
        unexplained[name] -= amount;
    std::erase_if(unexplained, [](const auto& change) { return change.second.IsZero(); });
    std::string judged = Judged(rule, unexplained, now);
    if (!faults.empty() || !judged.empty()) {
        auto& books = account.Edit<Part>();
        for (const std::string& fault : faults)
            Note(books, rule, now, fault);
        if (!judged.empty() && books.Faults.size() < KeptFaults)
            books.Faults.push_back(std::move(judged));
    }
    if (changes.empty())
        return;

    auto& edited = account.Edit<Part>();
    if (changes.size() > MostChangesOfAnEntry) {
        for (const auto& [name, change] : changes)
            AddToOpening(account, name, change);
        edited.Entries.push_back({.At = now, .Rule = rule});
    } else {
        edited.Entries.push_back({.At = now, .Rule = rule, .Changes = Encoded(changes)});
    }
    while (edited.Entries.size() > KeptEntries) {
        for (const auto& [name, change] : Decoded(edited.Entries.front().Changes))
            AddToOpening(account, name, change);
        edited.Entries.erase(edited.Entries.begin());
    }
}

const Feature feature([](Routes& routes) { routes.BeforeCommit(Book); });

} // namespace

Counts Holdings(const Account& account) {
    Counts counts;
    for (const Source& source : Sources)
        source.Count(account, counts);
    std::erase_if(counts, [](const auto& count) { return count.second.IsZero(); });
    return counts;
}

Books Read(const Account& account) {
    const Part& part = account.Read<Part>();
    const CardPart& cards = account.Read<CardPart>();
    Books books{.Opening = Decoded(part.Opening), .Balance = Decoded(part.Balance)};
    books.Opening.merge(Decoded(cards.Opening));
    books.Balance.merge(Decoded(cards.Balance));
    for (const auto& entry : part.Entries)
        books.Entries.push_back({entry.At, entry.Rule, Decoded(entry.Changes)});
    return books;
}

std::vector<std::string> Audit(const Account& account) {
    std::vector<std::string> faults;
    if (!account.Read<Part>().IsOpen)
        return faults;
    const Books books = Read(account);

    Counts difference = Holdings(account);
    for (const auto& [name, amount] : books.Balance)
        difference[name] -= amount;
    std::erase_if(difference, [](const auto& change) { return change.second.IsZero(); });
    if (!difference.empty())
        faults.push_back("The account holds what its books do not: " + Listed(difference) + ".");

    Counts summed = books.Opening;
    for (const Entry& entry : books.Entries)
        Add(summed, entry.Changes);
    const auto& judged = account.Read<Part>().Faults;
    faults.insert(faults.end(), judged.begin(), judged.end());
    if (summed != books.Balance)
        faults.push_back("The changes do not add up to the balance.");
    return faults;
}

} // namespace VEXO::Sandbox::Ledger
