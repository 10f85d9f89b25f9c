#include "sandbox/Endpoints/Ledger.h"

#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Scouting.h"
#include "sandbox/Server/Backend.h"

#include <fmt/format.h>

#include <set>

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

struct Part {
    static constexpr auto PartName = "ledger";
    bool IsOpen = false;
    OrderedMap<std::string, std::string> Opening;
    std::vector<BookedEntry> Entries;
    OrderedMap<std::string, std::string> Balance;
    /// The changes that their rules may not make, judged as they are booked, so that none goes with the entries.
    std::vector<std::string> Faults;
    static const Schema& Keys();
};
VEXO_RECORD(Part, Key("open", &Part::IsOpen), Key("opening", &Part::Opening), Key("entries", &Part::Entries),
            Key("balance", &Part::Balance), Key("faults", &Part::Faults))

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
    "POST /groupranked/managerleague/season/close",
    "POST /groupranked/managerleague/season",
    "PUT /account/roster/confirm",
    "POST /m/login",
    // The prize board's bonuses for draws already paid for.
    "POST /webmall/accumulate/reward/receive",
    "POST /webmall/accumulate/reward/all",
    "POST /webmall/continuous/reward/receive",
    "POST /webmall/continuous/reward/all",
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

/// Takes without giving anything that is counted: an upgrade that fails, cards let go, what a coach costs, or an item
/// that unlocks what is not counted, such as a theme, a kit, a crest or a coach out of a pack. With names, it may take
/// only those.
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

bool MaySpend(const std::string& rule, const Counts& changes) {
    const auto spend = Spends.find(rule);
    return spend != Spends.end() && std::ranges::all_of(changes, [&](const auto& change) {
               return spend->second.empty() || spend->second.contains(change.first);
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

/// The balances are "money", "cash" and the like, of the profile, which no prefix starts.
const Source Sources[] = {
    {"profile", "", CountBalances},    {"inventory", "item ", CountItems}, {"inbox", "inbox ", CountInbox},
    {"cards", CardPrefix, CountCards}, {"market", "market ", CountMarket}, {"scouting", "scouting ", CountScouting},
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

/// Books what the transaction changed in the parts that it edited. Only the counts of those parts are read and written.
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
        return;
    }
    std::vector<const Source*> touched;
    for (const Source& source : Sources) {
        if (account.IsEdited(source.PartName))
            touched.push_back(&source);
    }
    if (touched.empty())
        return;
    if (!account.Read<CardPart>().IsOpen)
        KeepCardsApart(account);

    const auto isTouched = [&](const std::string& name) {
        return std::ranges::any_of(touched, [&](const Source* source) { return IsFrom(*source, name); });
    };
    Counts changes;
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
    if (changes.empty())
        return;

    for (const auto& [name, change] : changes)
        SetCount(account, name, now[name]);
    auto& edited = account.Edit<Part>();
    if (changes.size() > MostChangesOfAnEntry) {
        for (const auto& [name, change] : changes)
            AddToOpening(account, name, change);
        edited.Entries.push_back({.At = host.Now(), .Rule = rule});
    } else {
        edited.Entries.push_back({.At = host.Now(), .Rule = rule, .Changes = Encoded(changes)});
    }
    if (std::string fault = Judged(rule, changes, host.Now()); !fault.empty() && edited.Faults.size() < KeptFaults)
        edited.Faults.push_back(std::move(fault));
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
