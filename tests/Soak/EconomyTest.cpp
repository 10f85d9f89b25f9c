// The economy's rules under random requests over HTTP: two accounts buy, sell, cancel, list again, collect, buy in
// bulk, craft, submit to agents and exchanges and check their repetitions, release, open packs (draft packs among
// them) and trade with the scouts; register, move and replace cards, change squads and roles, appoint, grow, withdraw
// and fire coaches, play, forfeit and claim matches with their loans (mending a squad and opening the season first,
// mostly), close and open seasons, sign in, recruit coaches, take the roster update's steps, draw on the prize board
// and claim its bonuses, retry crafts, lock cards, complete and reset training, buy in the shop, pay real money and
// deliver its receipts, open the inbox, redeem coupons, use items one kind or several at once and wear looks, across
// the day's change and the season's end, the way a player would and the way a cheating client would too: out of
// order, twice (one after the other and at once), and with the ids of cards, squads, coaches, entries and receipts in
// other states, forged, or of the other account.
// After every step nothing may be owed below zero, no card may stand in two places, the books must explain every
// change, the BP that the market took in must be what it paid out and kept as fees, no bound card may have been
// traded, each match settled must have paid what its rule gives for its result and division, once, and in a season
// still open; a training gives its point once it is over, a reset pays back what the client shows, a season is paid
// once and as its record says, and a receipt pays its cash once, to its account, for its product.
//
//     VEXO_ECONOMY_SEEDS=1,2,3 VEXO_ECONOMY_STEPS=100000 build/release/vexo-tests --gtest_filter='Economy.*'

#include "Engine/Base/Random.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Server/AgentRecords.h"
#include "Server/CraftRecords.h"
#include "Server/ItemRecords.h"
#include "Server/PlayerRecords.h"
#include "Server/TeamRecords.h"
#include "Server/TrainerRecords.h"
#include "Server/TransferMarketRecords.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Crafting.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ladder.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Roster.h"
#include "sandbox/Endpoints/ShopCatalogue.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Endpoints/Vip.h"
#include "sandbox/Endpoints/WebMall.h"
#include "sandbox/Matches/PlayLimit.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/HttpConnection.h"
#include "tests/Support/ShortMatches.h"
#include "tests/Support/TestSandbox.h"
#include "tests/Support/Worth.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <ranges>
#include <regex>
#include <set>

namespace VEXO::Sandbox {
namespace {

using Items::Codes;

std::int64_t Setting(const char* name, std::int64_t otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoll(value) : otherwise;
}

std::vector<std::uint64_t> Seeds() {
    const char* value = std::getenv("VEXO_ECONOMY_SEEDS");
    std::vector<std::uint64_t> seeds;
    for (const auto& seed : std::views::split(std::string_view(value && *value ? value : "1"), ','))
        seeds.push_back(std::stoull(std::string(seed.begin(), seed.end())));
    return seeds;
}

/// A forward over 85 at grade 3, whom the striker's request takes.
std::int64_t StrikerSpid() {
    return World::Cards().at(7).Spid;
}

/// The attributes that the run trains.
constexpr std::array TrainedStats = {"sprintspeed", "curve", "vision", "finishing"};

/// A squad as a request names it, with what its line-up's request sends.
struct SquadSeen {
    std::string Id;
    std::string TeamId;
    std::int64_t Index = 0;
    std::vector<std::string> Cards;
    std::string Captain;
    std::vector<std::string> Kickers;
    std::int64_t Tactic = 0;
    Json Positions;
};

/// A coach, the cards he trains by squad, and his traits' levels.
struct CoachSeen {
    std::string Id;
    std::map<std::string, std::string> Trains;
    std::map<std::string, std::int64_t> Traits;
};

/// A stat's intensive training on a card: the points it has given, and the starts of the trainings still running.
struct TrainingSeen {
    std::int64_t Boost = 0;
    std::vector<DateTime> Starts;
};

/// What an account holds, as the checks after a step read it.
struct Snapshot {
    Ledger::Counts Holdings;
    std::vector<Server::TradeBuyOrder> Buys;
    std::vector<Server::TradeSellOrder> Sells;
    /// Copies: the server's thread goes on changing its own.
    std::vector<Server::Player> Cards;
    std::vector<Server::Item> Items;
    std::vector<SquadSeen> Squads;
    std::vector<CoachSeen> Coaches;
    /// The intensive trainings by card and stat.
    std::map<std::string, std::map<std::string, TrainingSeen>> Trainings;
    /// The seasons filed, latest first, and what closing the last of them paid as the books name it.
    std::vector<std::int64_t> SeasonsFiled;
    Ledger::Counts SeasonPaid;
    /// The team whose squads a ranked match takes.
    std::string RankedTeam;
    /// What the account's VIP grade takes off the fee of a sale collected now.
    double VipFeeCut = 0;
    std::size_t Faults = 0;
};

BigInteger CountOf(const Ledger::Counts& counts, const std::string& name) {
    const auto count = counts.find(name);
    return count == counts.end() ? BigInteger(0) : count->second;
}

/// What the market's deals between two snapshots paid to the account and what they took from it: the contract prices
/// of the sales met, less those of the buys met and the fees of the sales collected, as far as a VIP member's cut
/// leaves them. What it holds for the account (BP held by open buys, earned by sales not collected) counts as the
/// account's.
BigInteger MarketFlows(const Snapshot& before, const Snapshot& after) {
    BigInteger flows;
    const auto wasOpen = [](const auto& orders, const std::string& id) {
        const auto order = std::ranges::find(orders, id, [](const auto& each) { return each.Id; });
        return order == orders.end() || order->State == 0;
    };
    for (const auto& order : after.Buys) {
        if (order.State != 0 && wasOpen(before.Buys, order.Id))
            flows -= order.ContractPrice.value_or(order.Price);
    }
    for (const auto& order : after.Sells) {
        if (order.State != 0 && wasOpen(before.Sells, order.Id))
            flows += order.ContractPrice.value_or(order.Price);
    }
    for (const auto& order : before.Sells) {
        const bool collected = order.State != 0 && std::ranges::find(after.Sells, order.Id,
                                                                     &Server::TradeSellOrder::Id) == after.Sells.end();
        if (collected) {
            const std::int64_t fee = Market::Fee(order.ContractPrice.value_or(order.Price));
            flows -= fee - Market::VipDiscount(fee, after.VipFeeCut);
        }
    }
    return flows;
}

bool Refused(const Json& reply) {
    return reply["result"].IsBool() && !reply["result"].AsBool();
}

/// What one of the item is worth, where the run can tell: a BP card the BP that it holds on average, a player pack what
/// its cards sell for on average, and anything else the least that the shop asks for one of it alone.
std::optional<double> ItemWorth(std::int64_t code) {
    const auto row = Tables::FindItem(code);
    if (!row)
        return std::nullopt;
    if (row->ProbTable && !row->ProbTable->empty()) {
        double amount = 0;
        double weights = 0;
        for (const auto& line : *row->ProbTable) {
            amount += static_cast<double>(line->Amount.value_or(0) * line->Per.value_or(0));
            weights += static_cast<double>(line->Per.value_or(0));
        }
        return weights > 0 ? std::optional(amount / weights) : std::nullopt;
    }
    if (code / 100'000 % 100 == 2)
        return Tests::Worth::OfPack(*row);
    std::optional<double> least;
    for (const auto& product : ShopCatalogue::Products()) {
        if (product->Currency != "BP" || !product->Price || product->Items.size() != 1 ||
            product->Items.front()->Id != code)
            continue;
        const double each = std::stod(product->Price->ToString()) / static_cast<double>(product->Items.front()->Count);
        least = std::min(least.value_or(each), each);
    }
    return least;
}

/// The items that try a failed craft again.
constexpr std::int64_t RetryItemGroup = 28;

/// The platform's members whose accounts the run plays, who sign in as the game does.
constexpr std::array<std::int64_t, 2> Members = {7101, 7102};

/// What a match's settlement is judged against: the account's BP, its fans, the matches it has finished and given up,
/// and its league, before it.
struct MatchBook {
    BigInteger Bp;
    std::int64_t Fans = 0;
    std::int64_t Played = 0;
    std::int64_t Forfeits = 0;
    Server::GroupRankedLeague League;
    /// What the account's VIP grades add to a match's play pay and to its tickets, as shares of them.
    double PayBoost = 0;
    double TicketBoost = 0;
};

/// The sandbox, its two accounts, and the checks that follow every step.
class Economy {
public:
    explicit Economy(std::uint64_t seed) : _seed(seed), _dice(seed), _wire(_sandbox.Port()), _second(_sandbox.Port()) {
        _users = {_sandbox.SeedAccount(std::to_string(Members[0])), _sandbox.SeedAccount(std::to_string(Members[1]))};
        _sandbox.Run([&](Backend& host) {
            _version = LivePerformance::CurrentVersion(host);
            // Matches over in a few seconds of the relay's own time, so that a run plays many of them, and a day's
            // allowance that they reach.
            host.SetMatchLength(TimeSpan::FromSeconds(2));
            PlayLimit::SetAllowance(host, 4);
        });
        TopUp();
    }

    const std::vector<std::string>& Faults() const { return _faults; }
    TestSandbox& Sandbox() { return _sandbox; }
    const TestUser& User(std::size_t index) const { return _users.at(index); }

    /// Sends one request of the account's and checks everything after it; the reply as parsed.
    Json Ask(std::size_t who, const std::string& method, const std::string& target, const Json& body = {}) {
        _last = {who, method, target, body};
        const Json reply = _wire.Send(method, target, _users.at(who), body);
        auto& tally = _tally[method + " " + std::regex_replace(target, std::regex("[0-9a-f]{24}|[0-9]+"), "#")];
        ++tally.first;
        if (reply["result"].IsBool() && !reply["result"].AsBool())
            ++tally.second;
        Check(fmt::format("{} {}", method, target));
        constexpr std::string_view Submission = "/agent/submit/";
        if (target.starts_with(Submission) && !Refused(reply))
            JudgeRequest(who, target.substr(Submission.size()), reply);
        return reply;
    }

    /// A step: one random request of one of the accounts, and now and then the clock moved or a top-up.
    void Step() {
        ++_step;
        if (_step % 150 == 0)
            TopUp();
        const std::size_t who = _dice.Range(0, 2);
        using Move = void (Economy::*)(std::size_t);
        static constexpr std::pair<int, Move> Moves[] = {
            {12, &Economy::Buy},          {12, &Economy::Sell},        {5, &Economy::Cancel},
            {4, &Economy::Relist},        {6, &Economy::Collect},      {5, &Economy::ProcessQueue},
            {6, &Economy::Wait},          {5, &Economy::Craft},        {5, &Economy::Submit},
            {3, &Economy::Exchange},      {4, &Economy::Release},      {5, &Economy::OpenPack},
            {5, &Economy::OpenDraft},     {3, &Economy::Scout},        {4, &Economy::Again},
            {4, &Economy::Register},      {3, &Economy::Replace},      {4, &Economy::ChangeSquad},
            {3, &Economy::Coach},         {2, &Economy::GrowCoach},    {5, &Economy::PlayMatch},
            {3, &Economy::Shop},          {3, &Economy::OpenInbox},    {1, &Economy::Coupon},
            {4, &Economy::UseItem},       {1, &Economy::Wear},         {1, &Economy::ToTheDaysChange},
            {2, &Economy::SignIn},        {2, &Economy::Recruit},      {1, &Economy::UpdateRoster},
            {2, &Economy::PrizeBoard},    {2, &Economy::Lock},         {2, &Economy::RetryCraft},
            {1, &Economy::ResetTraining}, {2, &Economy::UseMany},      {2, &Economy::CompleteTraining},
            {2, &Economy::BulkBuy},       {1, &Economy::CheckRepeats}, {2, &Economy::Season},
            {2, &Economy::PayRealMoney},
        };
        int total = 0;
        for (const auto& [weight, move] : Moves)
            total += weight;
        int pick = _dice.Range(0, total);
        for (const auto& [weight, move] : Moves) {
            if ((pick -= weight) < 0) {
                (this->*move)(who);
                return;
            }
        }
    }

    /// Reads both accounts afresh after work done on the server's thread, and checks them.
    void Settle() { Check("work"); }

    /// The steps, and each route's requests with how many of them were refused.
    std::string Summary() const {
        std::vector<std::string> routes;
        for (const auto& [route, tally] : _tally)
            routes.push_back(fmt::format("{} {}/{}", route, tally.first - tally.second, tally.first));
        return fmt::format("seed {}: {} steps, {} faults; taken/sent: {}", _seed, _step, _faults.size(),
                           fmt::join(routes, ", "));
    }

private:
    Snapshot Read(std::size_t who) {
        Snapshot snapshot;
        _sandbox.Run([&](Backend& host) {
            const Account& account = host.Accounts().At(_users.at(who).Id);
            snapshot.Holdings = Ledger::Holdings(account);
            snapshot.Buys = Market::BuyOrders(account);
            snapshot.Sells = Market::SellOrders(account);
            snapshot.VipFeeCut = Vip::FeeCut(host, account);
            snapshot.Cards.reserve(Cards::All(account).size());
            for (const auto& card : Cards::All(account)) {
                snapshot.Cards.push_back(*card);
                if (!card->IntensiveTraining)
                    continue;
                for (const auto& [stat, training] : card->IntensiveTraining->Stat) {
                    if (training)
                        snapshot.Trainings[card->Id][stat] = {training->Boost, training->StartDateList};
                }
            }
            const auto& standing = account.Read<Ladder::Standing>();
            for (const auto& season : standing.History)
                snapshot.SeasonsFiled.push_back(season->Seasonid);
            if (standing.Reward) {
                for (const auto* paid : {&standing.Reward->Division->Reward, &standing.Reward->Rank->Reward}) {
                    for (const auto& item : *paid) {
                        const bool bp = item->Itemcode == static_cast<std::int64_t>(Game::CurrencyItemID::Bp);
                        snapshot.SeasonPaid[bp ? "bp" : fmt::format("inbox {}", item->Itemcode)] += item->Count;
                    }
                }
            }
            for (const auto& item : account.Read<Items::Inventory>().Items)
                snapshot.Items.push_back(*item);
            const auto& squads = Teams::Squads(account);
            snapshot.RankedTeam = Teams::Get(account, Teams::TeamType::Group).Id;
            for (const Teams::TeamType type : EnumValues<Teams::TeamType>()) {
                const Server::Team& team = Teams::Get(account, type);
                for (std::size_t index = 0; index < team.Squadids.size(); ++index) {
                    const auto squad = std::ranges::find(squads, team.Squadids[index], &Server::TeamSquadList::Id);
                    if (squad == squads.end())
                        continue;
                    const auto tactic =
                        (*squad)->Tactics.ValueOr(std::to_string((*squad)->LatestTacticIdx.value_or(0)));
                    snapshot.Squads.push_back(
                        {.Id = (*squad)->Id,
                         .TeamId = team.Id,
                         .Index = static_cast<std::int64_t>(index),
                         .Cards = (*squad)->Pids,
                         .Captain = (*squad)->Captain,
                         .Kickers = (*squad)->Kickers,
                         .Tactic = (*squad)->LatestTacticIdx.value_or(0),
                         .Positions = tactic && tactic->Positions ? ToJson(*tactic->Positions) : Json(Json::Array())});
                }
            }
            for (const auto& coach : Coaches::TrainersOf(account)) {
                CoachSeen seen{.Id = coach->Id};
                if (coach->Train) {
                    for (const auto& [squad, card] : coach->Train->Players.value())
                        seen.Trains[squad] = card;
                    for (const auto& [trait, level] : coach->Train->Traits)
                        seen.Traits[trait] = level;
                }
                snapshot.Coaches.push_back(std::move(seen));
            }
            const auto faults = Ledger::Audit(account);
            snapshot.Faults = faults.size();
            for (std::size_t index = _before[who].Faults; index < faults.size(); ++index)
                _pending.push_back(faults[index]);
        });
        return snapshot;
    }

    void Fault(const std::string& where, const std::string& what) {
        if (_faults.size() < 40)
            _faults.push_back(fmt::format("seed {} step {} after {}: {}", _seed, _step, where, what));
    }

    void Check(const std::string& where) {
        std::array<Snapshot, 2> after;
        for (std::size_t who = 0; who < _users.size(); ++who) {
            _pending.clear();
            after[who] = Read(who);
            for (const std::string& fault : _pending)
                Fault(where, fmt::format("account {}: {}", who, fault));
            for (const auto& [name, count] : after[who].Holdings) {
                if (count.Sign() < 0)
                    Fault(where, fmt::format("account {} owes {} {}", who, count.ToString(), name));
            }
            const auto value = [](const Snapshot& snapshot) {
                return CountOf(snapshot.Holdings, "bp") + CountOf(snapshot.Holdings, "market bp held") +
                       CountOf(snapshot.Holdings, "market bp earned");
            };
            if (where.find("/trade/") != std::string::npos || where.find("/queue/") != std::string::npos) {
                const BigInteger flows = MarketFlows(_before[who], after[who]);
                if (value(after[who]) - value(_before[who]) != flows)
                    Fault(where, fmt::format("account {}: the market paid {} BP net, and its BP changed by {}", who,
                                             flows.ToString(), (value(after[who]) - value(_before[who])).ToString()));
            }
        }
        for (std::size_t who = 0; who < _users.size(); ++who) {
            CheckBoundCards(where, who, after[who]);
            JudgeTrainings(where, who, after[who]);
            JudgeSeason(where, who, after[who]);
            JudgeDelivery(where, who, after[who]);
            std::set<std::string_view> held;
            for (const auto& card : after[who].Cards)
                held.insert(card.Id);
            for (const auto& card : _before[who].Cards) {
                if (!held.contains(card.Id))
                    _gone.push_back(card);
            }
            if (_gone.size() > 50)
                _gone.erase(_gone.begin(), _gone.end() - 50);
        }
        std::set<std::string> ids;
        for (const Snapshot& snapshot : after) {
            for (const auto& card : snapshot.Cards) {
                if (!ids.insert(card.Id).second)
                    Fault(where, fmt::format("card {} is held twice", card.Id));
            }
        }
        _before = std::move(after);
    }

    /// A bound card is not traded while the served switches keep it off the market: it is neither listed nor handed
    /// to a scouter, and leaves only when it is released, spent on a craft or given to an agent.
    void CheckBoundCards(const std::string& where, std::size_t who, const Snapshot& after) {
        const bool mayLeave = where.find("/players/delete") != std::string::npos ||
                              where.find("/player/craft") != std::string::npos ||
                              where.find("/agent/submit") != std::string::npos;
        for (const auto& card : _before[who].Cards) {
            if (!card.Bound.value_or(false))
                continue;
            const auto now = std::ranges::find(after.Cards, card.Id, &Server::Player::Id);
            if (now == after.Cards.end() ? !mayLeave : now->State == std::string(Cards::Listed))
                Fault(where, fmt::format("account {}: the bound card {} was traded", who, card.Id));
        }
        // What a bound card adds to a craft stays bound: a card crafted with one may not trade.
        if (where.find("/player/craft/") == std::string::npos || where.find("retry") != std::string::npos ||
            who != _last.Who || !_last.Body.IsObject())
            return;
        const auto request = FromJson<Server::CraftingRequest>(_last.Body);
        const bool boundMaterial = std::ranges::any_of(request.MList, [&](const auto& material) {
            const auto card = std::ranges::find(_before[who].Cards, material.Id, &Server::Player::Id);
            const bool spent = std::ranges::find(after.Cards, material.Id, &Server::Player::Id) == after.Cards.end();
            return spent && card != _before[who].Cards.end() && card->Bound.value_or(false) && !card->IsTimeLimited;
        });
        const auto target = std::ranges::find(after.Cards, request.Target.Id, &Server::Player::Id);
        if (boundMaterial && target != after.Cards.end() && !target->Bound.value_or(false))
            Fault(where, fmt::format("account {}: a bound card went into {}, which may trade", who, target->Id));
    }

    /// A training is completed only once its time has come, and each completion gives one point: a stat gains no
    /// more points than it has trainings done, and does not gain them before they end.
    void JudgeTrainings(const std::string& where, std::size_t who, const Snapshot& after) {
        if (where == "a top-up")
            return;
        const DateTime now = _sandbox.Now();
        const auto length = TimeSpan::FromSeconds(
            static_cast<double>(Tables::Rows().StaticclubhouseInfo->IntensiveTrainingTime->Value));
        for (const auto& [card, stats] : after.Trainings) {
            const auto held = _before[who].Trainings.find(card);
            for (const auto& [stat, training] : stats) {
                TrainingSeen before;
                if (held != _before[who].Trainings.end() && held->second.contains(stat))
                    before = held->second.at(stat);
                const std::int64_t gained = training.Boost - before.Boost;
                const std::int64_t done = std::ssize(before.Starts) - std::ssize(training.Starts);
                if (gained <= 0)
                    continue;
                if (gained > done)
                    Fault(where, fmt::format("account {}: card {} gained {} points of {} for {} trainings done", who,
                                             card, gained, stat, std::max<std::int64_t>(done, 0)));
                for (std::int64_t index = 0; index < std::min(done, gained); ++index) {
                    if (before.Starts[static_cast<std::size_t>(index)] + length > now)
                        Fault(where, fmt::format("account {}: card {}'s training of {} was completed before its end",
                                                 who, card, stat));
                }
            }
        }
    }

    /// A season is filed once, and what its closing pays is what the account is told it paid: nothing else changes
    /// under the season's routes, and nothing at all when no season was filed.
    void JudgeSeason(const std::string& where, std::size_t who, const Snapshot& after) {
        const auto filed = std::ssize(after.SeasonsFiled) - std::ssize(_before[who].SeasonsFiled);
        if (filed > 0) {
            std::set<std::int64_t> seasons;
            for (const std::int64_t season : after.SeasonsFiled) {
                if (!seasons.insert(season).second)
                    Fault(where, fmt::format("account {}: season {} filed twice", who, season));
            }
        }
        if (where.find("/managerleague/season") == std::string::npos)
            return;
        if (filed > 1)
            Fault(where, fmt::format("account {}: {} seasons filed at once", who, filed));
        const Ledger::Counts paid = filed == 1 ? after.SeasonPaid : Ledger::Counts();
        std::set<std::string> names;
        for (const Ledger::Counts* counts :
             std::array<const Ledger::Counts*, 3>{&_before[who].Holdings, &after.Holdings, &paid}) {
            for (const auto& [name, count] : *counts)
                names.insert(name);
        }
        for (const std::string& name : names) {
            const BigInteger change = CountOf(after.Holdings, name) - CountOf(_before[who].Holdings, name);
            if (change != CountOf(paid, name))
                Fault(where, fmt::format("account {}: {} changed by {}, and the season paid {}", who, name,
                                         change.ToString(), CountOf(paid, name).ToString()));
        }
    }

    /// Real money's cash comes once for each receipt that the platform paid to the account, for the product it was
    /// paid for, and for nothing else.
    void JudgeDelivery(const std::string& where, std::size_t who, const Snapshot& after) {
        if (where.find("/m/shop/mobilecash/") == std::string::npos)
            return;
        const BigInteger change = CountOf(after.Holdings, "mobilecash") - CountOf(_before[who].Holdings, "mobilecash");
        std::int64_t owed = 0;
        const Json& stamp = _last.Body["stamp_token"];
        const auto receipt = stamp.IsString() ? _receipts.find(stamp.AsString()) : _receipts.end();
        std::string product = where.substr(where.rfind('/') + 1);
        product.resize(std::min(product.size(), product.find(' ')));
        if (who == _last.Who && receipt != _receipts.end() && receipt->second.Who == who &&
            !_delivered.contains(receipt->first) &&
            product == std::to_string(ShopCatalogue::FirstCashProduct + receipt->second.Pack))
            owed = Platform::CashPacks[receipt->second.Pack].MobileCash;
        if (change != BigInteger(owed))
            Fault(where, fmt::format("account {}: a delivery paid {} MC, and its receipt is owed {}", who,
                                     change.ToString(), owed));
        if (owed > 0 && change == BigInteger(owed))
            _delivered.insert(receipt->first);
    }

    /// Keeps both accounts able to trade: BP, packs, the agents' bronze cards and reserve cards, given as the operator
    /// would, under the rule "work".
    void TopUp() {
        _sandbox.Run([&](Backend& host) {
            for (const TestUser& user : _users) {
                Account& account = host.Accounts().At(user.Id);
                if (BpOf(account) < BigInteger(20'000'000))
                    AddBp(account, BigInteger(20'000'000));
                for (const auto code : {Codes::BronzePlayerPack, Codes::DraftPlayerPack})
                    Items::Give(host, account, code, 2);
                // The agents take only materials that expire, as the new account's own do.
                Items::Give(host, account, Codes::BronzeBpCard, 4);
                Items::Give(host, account, Codes::SilverBpCard, 2);
                for (const auto& item : account.Edit<Items::Inventory>().Items) {
                    if ((item->Itemcode == Codes::BronzeBpCard || item->Itemcode == Codes::SilverBpCard) &&
                        !item->ExpireAt)
                        item->ExpireAt = host.Now() + TimeSpan::FromDays(30);
                }
                // The players of a club package, bound, as a newcomer's package gives them, while none is held.
                const auto isBound = [](const auto& card) { return card->Bound.value_or(false); };
                if (std::ranges::none_of(Cards::All(account), isBound)) {
                    for (const auto& player : ItemDraws::TeamPackage())
                        Cards::Grant(host, account,
                                     {.Spid = player.Spid, .Grade = player.Grade, .State = Cards::Reserve})
                            ->Bound = true;
                }
                // Members, as a new club's trial makes them, whom the members' request is open to.
                account.Edit<Profile>().Record.Vip.insert_or_assign("2", host.Now().AddDays(30));
                Cards::Grant(host, account, {.Spid = StrikerSpid(), .Grade = 3, .State = Cards::Reserve});
                // What the shop, the coaches' growth, the loans and the looks take.
                auto& currency = account.Edit<Profile>().Record.Currency;
                currency->Vellcash = std::max<std::int64_t>(currency->Vellcash, 5'000);
                currency->CoachingPoint = std::max<std::int64_t>(currency->CoachingPoint, 20'000);
                for (const auto code : {Codes::LoanPlayerPack, Codes::JerseyCard, Codes::CrestCard,
                                        Codes::LockerRoomTheme, Codes::CoachVoucher, Codes::SilverBpCard})
                    Items::Give(host, account, code, 1);
                const auto reserve =
                    std::ranges::count(Cards::All(account), std::string(Cards::Reserve), &Server::Player::State);
                const auto cards = World::CardsRated(60, 90);
                for (auto given = reserve; given < 20; ++given) {
                    const auto card = Cards::Grant(
                        host, account,
                        {.Spid = _dice.Pick(cards)->Spid, .Grade = _dice.Range(1, 4), .State = Cards::Reserve});
                    // Some are bound, as the agents' rewards are.
                    card->Bound = _dice.Chance(0.2);
                }
                // Trainings under way on two cards, as the club house starts them, some of them over by now.
                const auto length = Tables::Rows().StaticclubhouseInfo->IntensiveTrainingTime->Value;
                for (int trained = 0; trained < 2; ++trained) {
                    Server::Player& card = Cards::Edit(account, _dice.Pick(Cards::All(account))->Id);
                    if (!card.IntensiveTraining)
                        card.IntensiveTraining = MakeRef<Server::IntensiveTraining>();
                    auto& stat = card.IntensiveTraining->Stat[_dice.Pick(TrainedStats)];
                    if (!stat)
                        stat = MakeRef<Server::IntensiveTrainingStat>();
                    if (!stat->StartDateList.empty())
                        continue;
                    DateTime start =
                        host.Now() - TimeSpan::FromSeconds(static_cast<double>(_dice.Range(0, 2 * length)));
                    for (int count = _dice.Range(1, 3); count > 0; --count) {
                        stat->StartDateList.push_back(start);
                        start = start + TimeSpan::FromSeconds(static_cast<double>(_dice.Range(0, length)));
                    }
                    stat->Count = std::ssize(stat->StartDateList);
                }
            }
        });
        Check("a top-up");
    }

    /// A card of the account's, now and then one of the other's: any state, as a cheating client would name it.
    const Server::Player* AnyCard(std::size_t who) {
        // Now and then one that has left: sold, released, spent or given away.
        if (!_gone.empty() && _dice.Chance(0.03))
            return &_dice.Pick(_gone);
        const auto& mine = _before[_dice.Chance(0.1) ? 1 - who : who].Cards;
        if (mine.empty())
            return nullptr;
        // Mostly the reserve, where the market and the upgrades find their cards.
        for (int tries = 0; tries < 3; ++tries) {
            const auto& card = _dice.Pick(mine);
            if (card.State != std::string(Cards::Registered) || tries == 2)
                return &card;
        }
        return nullptr;
    }

    std::string ItemOf(std::size_t who, std::int64_t code) {
        // One that lasts for a while before one that does not expire: the agents take only the first kind.
        const DateTime now = _sandbox.Now();
        for (const bool expiring : {true, false}) {
            for (const auto& item : _before[who].Items) {
                if (item.Itemcode == code && item.ExpireAt.has_value() == expiring &&
                    (!expiring || *item.ExpireAt > now))
                    return item.Id;
            }
        }
        return "000000000000000000000000";
    }

    /// A price the market might meet at once, a few steps away, or at either of the limits.
    std::int64_t PriceFor(std::int64_t spid, std::int64_t grade, bool sell) {
        const DateTime now = _sandbox.Now();
        const std::int64_t counter = sell ? Market::BestBid(spid, grade, now) : Market::BestAsk(spid, grade, now);
        const auto [lower, upper] = Market::Limits(spid, grade);
        const std::int64_t steps = _dice.Range(0, 8) * (sell ? 1 : -1);
        switch (_dice.Range(0, 5)) {
        case 0:
            return lower;
        case 1:
            return upper;
        default:
            return std::clamp(counter + steps * Market::Unit(counter), lower, upper);
        }
    }

    /// Whether the account's transfer list is nearly full, when a player would clear it before trading on: mostly.
    bool ClearsTheListFirst(std::size_t who) {
        constexpr std::size_t NearlyFull = 25;
        if (_before[who].Buys.size() + _before[who].Sells.size() < NearlyFull || _dice.Chance(0.2))
            return false;
        _dice.Chance(0.5) ? Collect(who) : Cancel(who);
        return true;
    }

    void Buy(std::size_t who) {
        if (ClearsTheListFirst(who))
            return;
        const auto card = AnyCard(who);
        const std::int64_t spid = card ? card->Spid : World::Cards().front().Spid;
        const std::int64_t grade = card ? card->Grade : 1;
        Json body{{"spid", spid}, {"grade", grade}, {"price", std::to_string(PriceFor(spid, grade, false))}};
        // The agents' buying path, as a client may name it for any purchase.
        if (_dice.Chance(0.2))
            body["purchase_source"] = 6;
        Ask(who, "POST", "/trade/buy", body);
    }

    void Sell(std::size_t who) {
        if (ClearsTheListFirst(who))
            return;
        Json::Array players;
        for (int count = _dice.Range(1, 3); count > 0; --count) {
            if (const auto card = AnyCard(who))
                players.push_back(
                    Json{{"playerid", card->Id}, {"price", std::to_string(PriceFor(card->Spid, card->Grade, true))}});
        }
        Ask(who, "POST", "/trade/sell", {{"players", Json(std::move(players))}});
    }

    /// An order of the account's or, now and then, of the other's; open, met or gone.
    template <class Order>
    std::optional<Order> AnyOrder(std::size_t who, std::vector<Order> Snapshot::* orders) {
        const auto& chosen = _before[_dice.Chance(0.1) ? 1 - who : who].*orders;
        if (chosen.empty())
            return std::nullopt;
        return _dice.Pick(chosen);
    }

    void Cancel(std::size_t who) {
        const bool sale = _dice.Chance(0.5);
        Json info;
        if (sale) {
            if (const auto order = AnyOrder(who, &Snapshot::Sells))
                info = Json{{"orderid", order->Id}, {"spid", order->Spid}};
        } else if (const auto order = AnyOrder(who, &Snapshot::Buys)) {
            info = Json{{"orderid", order->Id}, {"spid", order->Spid}};
        }
        if (info.IsMissing())
            return Wait(who);
        Ask(who, "PUT", "/trade/cancel",
            {{"order_infos", Json::Array{info}},
             {"ordertype", static_cast<int>(sale ? Market::OrderKind::Sell : Market::OrderKind::Buy)}});
    }

    void Relist(std::size_t who) {
        const bool sale = _dice.Chance(0.5);
        const auto relist = [&](const auto& order) {
            Ask(who, "PUT", "/trade/reorder",
                {{"orderid", order.Id},
                 {"spid", order.Spid},
                 {"ordertype", static_cast<int>(sale ? Market::OrderKind::Sell : Market::OrderKind::Buy)},
                 {"price", std::to_string(PriceFor(order.Spid, order.Grade, sale))}});
        };
        if (sale) {
            if (const auto order = AnyOrder(who, &Snapshot::Sells))
                return relist(*order);
        } else if (const auto order = AnyOrder(who, &Snapshot::Buys)) {
            return relist(*order);
        }
        Wait(who);
    }

    /// Mostly an order that has been met; now and then any, as a client that collects too early.
    void Collect(std::size_t who) {
        const auto met = [&](const auto& orders) -> std::optional<std::string> {
            std::vector<std::string> ids;
            for (const auto& order : orders) {
                if (order.State != 0)
                    ids.push_back(order.Id);
            }
            if (ids.empty() || _dice.Chance(0.2))
                return std::nullopt;
            return _dice.Pick(ids);
        };
        if (_dice.Chance(0.5)) {
            auto id = met(_before[who].Sells);
            if (const auto order = id ? std::nullopt : AnyOrder(who, &Snapshot::Sells))
                id = order->Id;
            if (id)
                return void(Ask(who, "PUT", "/trade/sold", {{"orders", Json::Array{Json{{"id", *id}}}}}));
        } else {
            auto id = met(_before[who].Buys);
            if (const auto order = id ? std::nullopt : AnyOrder(who, &Snapshot::Buys))
                id = order->Id;
            if (id)
                return void(Ask(who, "PUT", "/trade/bought", {{"orderids", Json::Array{*id}}}));
        }
        ProcessQueue(who);
    }

    void ProcessQueue(std::size_t who) { Ask(who, "POST", "/queue/process"); }

    /// Moves the clock: mostly within the minutes that the market takes, now and then past an order's day.
    void Wait(std::size_t) {
        _sandbox.AdvanceClock(_dice.Chance(0.03) ? TimeSpan::FromHours(25)
                                                 : TimeSpan::FromSeconds(_dice.Range(5, 200)));
        _sandbox.TickRelay();
        Check("the clock moved");
    }

    /// To a few seconds before or after midnight UTC, where the day's stocks, limits and missions start anew.
    void ToTheDaysChange(std::size_t) {
        const DateTime now = _sandbox.Now();
        DateTime then = now.Date().AddDays(1) + TimeSpan::FromSeconds(_dice.Range(-10, 10));
        if (then <= now)
            then = then.AddDays(1);
        _sandbox.AdvanceClock(then - now);
        _sandbox.TickRelay();
        Check("the day changed");
    }

    void Craft(std::size_t who) {
        const auto target = AnyCard(who);
        if (!target)
            return Wait(who);
        const std::int64_t basePrice =
            World::PriceOf(World::GetCard(target->Spid), std::max(static_cast<int>(target->Grade), 1));
        Server::CraftingRequest request{
            .Target = {.Id = target->Id, .Grade = target->Grade, .BasePrice = std::to_string(basePrice)},
            .BpProtection = {.Price = "0"}};
        // Now and then the bound cards of the reserve, as a client that makes the most of a package's players would.
        std::vector<const Server::Player*> bound;
        for (const auto& held : _before[who].Cards) {
            if (held.Bound.value_or(false) && held.State == std::string(Cards::Reserve) && held.Id != target->Id)
                bound.push_back(&held);
        }
        const bool fromBound = !bound.empty() && _dice.Chance(0.25);
        for (int count = _dice.Range(1, 4); count > 0; --count) {
            const Server::Player* card =
                fromBound ? bound.at(static_cast<std::size_t>(count) % bound.size()) : AnyCard(who);
            if (card)
                request.MList.push_back({.Id = card->Id, .Grade = card->Grade});
        }
        const Json result =
            ResourceIn(Ask(who, "POST", "/player/craft/", ToJson(request)), Server::ResourceEnums::PlayerCraftResult);
        if (result["contextid"].IsString() && !result["contextid"].AsString().empty()) {
            _contexts[who].push_back(result["contextid"].AsString());
            // Mostly tried again at once, as the failure's popup offers.
            if (_dice.Chance(0.5))
                RetryCraft(who);
        }
    }

    /// Tries a failed craft again with an item: mostly a retry item on the account's last failure, now and then any
    /// item, or a failure of the other account's, or one already retried.
    void RetryCraft(std::size_t who) {
        const std::size_t owner = _dice.Chance(0.1) ? 1 - who : who;
        if (_contexts[owner].empty())
            return Craft(who);
        const auto& items = _before[who].Items;
        std::vector<std::string> retries;
        for (const auto& held : items) {
            if (const auto row = Tables::FindItem(held.Itemcode); row && row->Group == RetryItemGroup)
                retries.push_back(held.Id);
        }
        std::string item = "000000000000000000000000";
        if (!retries.empty() && _dice.Chance(0.9))
            item = _dice.Pick(retries);
        else if (!items.empty())
            item = _dice.Pick(items).Id;
        const auto& contexts = _contexts[owner];
        const std::string context = _dice.Chance(0.8) ? contexts.back() : _dice.Pick(contexts);
        Ask(who, "POST", "/player/craft/retry/", {{"itemid", item}, {"contextid", context}});
    }

    /// Locks or unlocks a card with the PIN (set first, when there is none), now and then with a wrong one.
    void Lock(std::size_t who) {
        const auto card = AnyCard(who);
        if (!card)
            return Wait(who);
        if (_dice.Chance(0.1))
            return void(Ask(who, "POST", "/player/lock/password", {{"oldpassword", "2580"}, {"newpassword", "2580"}}));
        const Json body{{"pid", card->Id}, {"password", _dice.Chance(0.9) ? "2580" : "1111"}};
        Ask(who, "PUT", card->Lockinfo && _dice.Chance(0.7) ? "/player/unlock" : "/player/lock", body);
    }

    /// Resets a card's intensive training, as the client asks before a card is spent, sold or given away; it pays
    /// back what the client shows: the served share of what the card's points cost, once.
    void ResetTraining(std::size_t who) {
        const auto card = AnyCard(who);
        if (!card)
            return Wait(who);
        std::int64_t points = 0;
        if (const auto trained = _before[who].Trainings.find(card->Id); trained != _before[who].Trainings.end()) {
            for (const auto& [stat, training] : trained->second)
                points += training.Boost;
        }
        const BigInteger coins = CountOf(_before[who].Holdings, "training_coin");
        const bool refused =
            Refused(Ask(who, "POST", "/clubhouse/intensivetraining/reset", {{"playerid", card->Id}, {"reason", 1}}));
        const auto& info = *Tables::Rows().StaticclubhouseInfo;
        const auto owed = refused ? 0
                                  : static_cast<std::int64_t>(
                                        std::ceil(info.IntensiveTrainingRefunds->Value *
                                                  static_cast<double>(points * info.IntensiveTrainingPrice->Value)));
        const BigInteger paid = CountOf(_before[who].Holdings, "training_coin") - coins;
        if (paid != BigInteger(owed))
            Fault("a reset of training", fmt::format("account {}: {} training coins paid back for {} points, and the "
                                                     "client shows {}",
                                                     who, paid.ToString(), points, owed));
    }

    /// Completes an intensive training: mostly one that has come due on a card of the account's, as the client
    /// reports each, now and then one still running, or a stat that is not being trained on any card, the other
    /// account's or one that has left.
    void CompleteTraining(std::size_t who) {
        const DateTime now = _sandbox.Now();
        const auto length = TimeSpan::FromSeconds(
            static_cast<double>(Tables::Rows().StaticclubhouseInfo->IntensiveTrainingTime->Value));
        std::vector<std::pair<std::string, std::string>> due;
        std::vector<std::pair<std::string, std::string>> running;
        for (const auto& [card, stats] : _before[who].Trainings) {
            for (const auto& [stat, training] : stats) {
                if (!training.Starts.empty())
                    (training.Starts.front() + length <= now ? due : running).emplace_back(card, stat);
            }
        }
        std::pair<std::string, std::string> chosen;
        if (!due.empty() && _dice.Chance(0.7))
            chosen = _dice.Pick(due);
        else if (!running.empty() && _dice.Chance(0.5))
            chosen = _dice.Pick(running);
        else if (const auto card = AnyCard(who))
            chosen = {card->Id, _dice.Pick(TrainedStats)};
        else
            return Wait(who);
        Ask(who, "POST", "/clubhouse/intensivetraining/complete",
            {{"playerid", chosen.first}, {"stat", chosen.second}});
    }

    /// Buys several cards at once as the agents' tab does: mostly the cards that the market's page of a filter lists,
    /// up to ten at no more than a price of at least the tab's least; now and then a count or a price beyond the
    /// limits, grades that do not pair with the cards, or players and grades that the page never listed.
    void BulkBuy(std::size_t who) {
        if (ClearsTheListFirst(who))
            return;
        constexpr std::int64_t LeastPrice = 100'000'000;
        Server::TransferMarketBulkPurchaseRequest request{.Count = _dice.Range(1, 11),
                                                          .PriceMax = BigInteger(LeastPrice),
                                                          .GradeMin = 1,
                                                          .GradeMax = _dice.Range(1, 6),
                                                          .OvrMin = _dice.Range(40, 90)};
        request.OvrMax = *request.OvrMin + _dice.Range(0, 15);
        if (_dice.Chance(0.3))
            request.PriceMax = BigInteger::Parse("100000000000000000000");
        if (_dice.Chance(0.1))
            request.PriceMax = BigInteger(_dice.Chance(0.5) ? LeastPrice - 1 : 1);
        if (_dice.Chance(0.1))
            request.Count = _dice.Pick(std::array{-1, 0, 11, 1000});
        std::vector<std::int64_t> spids;
        std::vector<std::int64_t> grades;
        if (_dice.Chance(0.7)) {
            const Json page =
                ResourceIn(Ask(who, "GET",
                               fmt::format("/trade/orders?grade_min={}&grade_max={}&ovr_min={}&ovr_max={}&limit=20",
                                           *request.GradeMin, *request.GradeMax, *request.OvrMin, *request.OvrMax)),
                           Server::ResourceEnums::PlayersBasePrices);
            for (const Json& offer : page.IsArray() ? page.Items() : Json::Array()) {
                spids.push_back(offer["spid"].AsInt());
                grades.push_back(offer["grade"].AsInt());
            }
        }
        for (int count = spids.empty() ? _dice.Range(1, 4) : 0; count > 0; --count) {
            const auto card = AnyCard(who);
            spids.push_back(card && _dice.Chance(0.9) ? card->Spid : _dice.Range(0, 1'000'000'000));
            grades.push_back(card && _dice.Chance(0.9) ? card->Grade : _dice.Range(-1, 30));
        }
        if (_dice.Chance(0.05) && !grades.empty())
            grades.pop_back();
        request.SpIds = spids;
        request.Grades = grades;
        const std::set<std::string> before = [&] {
            std::set<std::string> ids;
            for (const auto& order : _before[who].Buys)
                ids.insert(order.Id);
            return ids;
        }();
        Ask(who, "POST", "/trade/buy/bulk", ToJson(request));
        std::int64_t bought = 0;
        for (const auto& order : _before[who].Buys) {
            if (before.contains(order.Id))
                continue;
            ++bought;
            const bool named = std::ranges::any_of(
                std::views::iota(std::size_t(0), std::min(spids.size(), grades.size())),
                [&](std::size_t index) { return spids[index] == order.Spid && grades[index] == order.Grade; });
            if (!named || BigInteger(order.Price) > request.PriceMax)
                Fault("a bulk buy", fmt::format("account {}: a bulk buy bought {} at grade {} for {}, not as asked",
                                                who, order.Spid, order.Grade, order.Price));
        }
        if (bought > std::max(request.Count, 0))
            Fault("a bulk buy", fmt::format("account {}: a bulk buy of {} bought {}", who, request.Count, bought));
    }

    /// Asks how far the last repeated request has got, as the agents' screen does while it shows the repetitions:
    /// it reports, and moves nothing.
    void CheckRepeats(std::size_t who) {
        const Json progress = ResourceIn(Ask(who, "PUT", "/agent/check/multi", Json::Object()),
                                         Server::ResourceEnums::MultiRequestProgress);
        if (progress.IsObject() && progress["curr"].AsInt() > progress["total"].AsInt())
            Fault("a check of repetitions", fmt::format("account {}: {} of {} repetitions reported done", who,
                                                        progress["curr"].AsInt(), progress["total"].AsInt()));
    }

    /// The season's turn: now and then the clock moved to its settlement or its end first; then its closing, the next
    /// one's opening or a look at them, in any order, twice, and before the season is over.
    void Season(std::size_t who) {
        // Seldom, so that a season holds matches enough to place its league.
        if (_dice.Chance(0.05))
            ToTheSeasonsEnd(who);
        static constexpr std::array Routes = {
            "POST /groupranked/managerleague/season/close", "POST /groupranked/managerleague/season/close",
            "POST /groupranked/managerleague/season", "GET /groupranked/managerleague/season",
            "GET /groupranked/managerleague"};
        const std::string_view route = _dice.Pick(Routes);
        const std::size_t space = route.find(' ');
        Ask(who, std::string(route.substr(0, space)), std::string(route.substr(space + 1)), Json("false"));
    }

    /// Into the season's last hour, when it is settled, or to a few seconds around the next one's start.
    void ToTheSeasonsEnd(std::size_t) {
        const DateTime now = _sandbox.Now();
        const Ladder::Season season = Ladder::Season::At(now);
        DateTime then = _dice.Chance(0.3) ? season.End + TimeSpan::FromSeconds(_dice.Range(-10, 3600))
                                          : season.Next().Start + TimeSpan::FromSeconds(_dice.Range(-10, 10));
        if (then <= now)
            then = season.Next().Start + TimeSpan::FromSeconds(_dice.Range(1, 10));
        _sandbox.AdvanceClock(then - now);
        _sandbox.TickRelay();
        Check("the season ended");
    }

    /// A purchase with real money: mostly paid on the platform and delivered at once, or later; now and then a receipt
    /// forged, delivered again or restored, the other account's, paid for the other account's game account, or
    /// delivered as another product.
    void PayRealMoney(std::size_t who) {
        constexpr auto Packs = static_cast<int>(std::size(Platform::CashPacks));
        std::string stamp;
        std::size_t pack = static_cast<std::size_t>(_dice.Range(0, Packs));
        if (_receipts.empty() || _dice.Chance(0.5)) {
            std::string token;
            _sandbox.Run([&](Backend& host) { token = Platform::SignInMember(host, Members.at(who)); });
            const std::string& buyer = _users.at(_dice.Chance(0.95) ? who : 1 - who).Id;
            const Json paid = Ask(who, "POST", "/platform/pay",
                                  {{"token", token},
                                   {"productId", Platform::CashPacks[pack].Sku},
                                   {"servicePayload", {{"billingCharacterID", buyer + "@154"}}}});
            const Json& issued = paid["data"]["billingTransactions"][0]["stampToken"];
            if (issued.IsString()) {
                _receipts[issued.AsString()] = {.Who = who, .Pack = pack};
                stamp = issued.AsString();
            }
            if (_dice.Chance(0.3))
                return;
        }
        if (stamp.empty() || _dice.Chance(0.2)) {
            const auto& [picked, receipt] =
                *std::next(_receipts.begin(), _dice.Range(0, static_cast<int>(_receipts.size())));
            stamp = picked;
            pack = receipt.Pack;
        }
        if (_dice.Chance(0.1))
            stamp = fmt::format("{:032x}", _dice.Range(0, 1'000'000'000));
        if (_dice.Chance(0.1))
            pack = static_cast<std::size_t>(_dice.Range(0, Packs));
        const std::int64_t product = ShopCatalogue::FirstCashProduct + static_cast<std::int64_t>(pack);
        Ask(who, "POST", fmt::format("/m/shop/mobilecash/{}/{}", _dice.Chance(0.8) ? "delivery" : "restore", product),
            {{"stamp_token", stamp},
             {"ui_id", "-1"},
             {"price", Platform::CashPacks[pack].PriceInCents},
             {"currency_unit", "USD"}});
    }

    /// Opens several items at once, the same one named twice now and then, with any counts.
    void UseMany(std::size_t who) {
        const auto& items = _before[who].Items;
        if (items.empty())
            return Wait(who);
        Json::Array chosen;
        for (int count = _dice.Range(1, 4); count > 0; --count)
            chosen.push_back(Json{{"itemid", _dice.Pick(items).Id}, {"count", _dice.Range(1, 4)}});
        Ask(who, "POST", fmt::format("/item/use/multi/{}", _version),
            {{"progress", {{"curr", 0}, {"total", static_cast<std::int64_t>(chosen.size())}}},
             {"items", Json(std::move(chosen))}});
    }

    /// Mostly what the request asks for: the striker's card, or the BP cards alone; otherwise any cards.
    void Submit(std::size_t who) {
        static constexpr std::array Requests = {Agents::StrikerRequest, Agents::DefendersRequest, Agents::BronzeRequest,
                                                Agents::KeeperRequest,  Agents::VipRequest,       Agents::StockRequest};
        if (_dice.Chance(0.25))
            return void(Ask(who, "GET", "/agent?types[]=0"));
        const char* request = _dice.Pick(Requests);
        Json::Array pids;
        if (_dice.Chance(0.7)) {
            for (const auto& card : _before[who].Cards) {
                if (request == Agents::StrikerRequest && card.Spid == StrikerSpid() && pids.empty())
                    pids.push_back(card.Id);
            }
        } else {
            for (int count = _dice.Range(1, 4); count > 0; --count) {
                if (const auto card = AnyCard(who))
                    pids.push_back(card->Id);
            }
        }
        Json::Array items;
        for (const std::int64_t code : {Codes::BronzeBpCard, Codes::SilverBpCard}) {
            items.push_back(ToJson(
                Server::AgentSubmitRequest::AgentItem{.Count = 1, .ItemId = ItemOf(who, code), .ItemCode = code}));
        }
        Ask(who, "POST", std::string("/agent/submit/") + request,
            {{"pids", Json(std::move(pids))}, {"items", Json(std::move(items))}, {"repeat", _dice.Range(1, 3)}});
        // Mostly followed by the screen's checks of how far the repetitions have got.
        for (int check = _dice.Chance(0.5) ? _dice.Range(1, 5) : 0; check > 0; --check)
            CheckRepeats(who);
    }

    /// A request that may be taken again and again, with no count for each account, gives no more than the items that
    /// it takes are worth, or each submission would make value out of nothing. Its list, which the client reads after
    /// each submission, names its limits and what its step takes and gives.
    void JudgeRequest(std::size_t who, const std::string& request, const Json& reply) {
        std::int64_t step = 0;
        std::int64_t repeat = 1;
        const Json& records = reply["resources"];
        for (std::size_t index = 0; index < records.Size(); ++index) {
            if (records[index]["resource"] == Json("AgentSubmitResult")) {
                const auto result = FromJson<Server::AgentSubmitResult>(records[index]["body"]);
                if (!result.Success)
                    return;
                step = result.CurrentStep;
                repeat = result.Count ? std::max<std::int64_t>(result.Count->Requests, 1) : 1;
            }
        }
        // A look of its own: the request that a client sends again is the submission.
        const Sent last = _last;
        const Json list = Ask(who, "GET", "/agent?types[]=0&types[]=1");
        _last = last;
        for (const Json& each : ResourceIn(list, Server::ResourceEnums::AgentSummaries).Items()) {
            if (each["_id"] != Json(request))
                continue;
            const auto summary = FromJson<Server::AgentSummary>(each);
            if ((summary.Limit && summary.Limit->IndividualCount) || step >= std::ssize(summary.Subrequests))
                return;
            const auto& done = *summary.Subrequests.at(static_cast<std::size_t>(step));
            // Only a step that takes no card, whose worth the run can tell.
            if (done.PlayerCondition && !done.PlayerCondition->empty())
                return;
            double taken = 0;
            double given = 0;
            for (const auto& item : done.ItemCondition.value_or(std::vector<Ref<Server::RequestItemCondition>>{})) {
                const auto worth = ItemWorth(item->Itemcode);
                if (!worth)
                    return;
                taken += *worth * static_cast<double>(item->Count * repeat);
            }
            for (const auto& reward : done.Reward) {
                const auto worth = reward->Spid > 0 ? std::nullopt : ItemWorth(reward->Itemcode);
                if (!worth)
                    return;
                given += *worth * static_cast<double>(reward->Count * repeat);
            }
            if (given > taken)
                Fault(fmt::format("POST /agent/submit/{}", request),
                      fmt::format("account {}: a request open without end gave {} BP of worth for {}", who,
                                  static_cast<std::int64_t>(given), static_cast<std::int64_t>(taken)));
        }
    }

    /// Mostly a card that the account holds twice, as the exchange's offers take.
    void Exchange(std::size_t who) {
        const Server::Player* card = AnyCard(who);
        const auto& cards = _before[who].Cards;
        for (const auto& held : cards) {
            const auto copies = std::ranges::count_if(
                cards, [&](const auto& other) { return other.Spid == held.Spid && other.Grade == held.Grade; });
            if (copies > 1 && held.State == std::string(Cards::Reserve) && _dice.Chance(0.7))
                card = &held;
        }
        if (!card)
            return Wait(who);
        // Up to three items in the offer's slots, of any kind and count.
        Json::Array items;
        const int slots = _before[who].Items.empty() ? 0 : _dice.Range(0, 4);
        for (int slot = 0; slot < slots; ++slot) {
            const auto& item = _dice.Pick(_before[who].Items);
            items.push_back(ToJson(Server::AgentSubmitRequest::AgentItem{
                .Count = _dice.Range(1, 3), .ItemId = item.Id, .ItemCode = item.Itemcode, .SlotIndex = slot}));
        }
        Ask(who, "POST", fmt::format("/agent/submit/6500000000000000000000e{}", _dice.Range(1, 6)),
            {{"pids", Json::Array{card->Id}}, {"items", Json(std::move(items))}, {"repeat", 1}});
    }

    void Release(std::size_t who) {
        const auto card = AnyCard(who);
        if (!card)
            return Wait(who);
        Ask(who, "POST", "/players/delete", {{"pids", Json::Array{card->Id}}});
    }

    void OpenPack(std::size_t who) {
        const std::string id = ItemOf(who, Codes::BronzePlayerPack);
        Ask(who, "POST", fmt::format("/item/{}/use/1/lp/{}", id, _version), {{"id", id}});
    }

    /// Asks for the nomination and names its players, or, as a cheating client, one of them replaced by any player at
    /// all, or no nomination but one player; either names the day's prices, which come with the nomination.
    void OpenDraft(std::size_t who) {
        const std::string id = ItemOf(who, Codes::DraftPlayerPack);
        Json::Array spids;
        Json prices;
        if (_dice.Chance(0.8)) {
            const Json reply = Ask(who, "GET", "/item/" + id + "/packplayers");
            const Json players = ResourceIn(reply, Server::ResourceEnums::PackPlayers)["players"];
            for (const Json& player : players.IsArray() ? players.Items() : Json::Array())
                spids.push_back(player["spid"]);
            prices = ResourceIn(reply, Server::ResourceEnums::DailyBasePriceInfo)["curr"];
        } else {
            prices = ResourceIn(Ask(who, "GET", "/trade/daily/baseprice/info"),
                                Server::ResourceEnums::DailyBasePriceInfo)["curr"];
        }
        if (spids.empty())
            spids.push_back(_dice.Pick(World::Cards()).Spid);
        else if (_dice.Chance(0.2))
            spids[_dice.Range(0, static_cast<int>(spids.size()))] = _dice.Pick(World::Cards()).Spid;
        Ask(who, "POST", fmt::format("/item/{}/use/1/lp/{}", id, _version),
            {{"id", id},
             {"opts", Json{{"curr", prices.IsString() ? prices : Json("")}, {"spids", Json(std::move(spids))}}}});
    }

    void Scout(std::size_t who) {
        if (_dice.Chance(0.4) && !_results.empty()) {
            const std::string result = _dice.Pick(_results);
            return void(Ask(who, "POST", "/recycle/reward/" + result, {{"slot", _dice.Range(1, 4)}}));
        }
        Json::Array materials;
        for (int count = 0; count < 3; ++count) {
            if (const auto card = AnyCard(who))
                materials.push_back(Json{{"pid", card->Id}, {"baseprice", card->BasePrice.value_or("0")}});
        }
        const Json rewards = ResourceIn(
            Ask(who, "POST", "/recycle/scouter/use/youth", {{"material_players", Json(std::move(materials))}}),
            Server::ResourceEnums::RecycleRewards);
        if (rewards["result_id"].IsString())
            _results.push_back(rewards["result_id"].AsString());
    }

    /// A squad of the account's, now and then of the other's.
    const SquadSeen* AnySquad(std::size_t who) {
        const auto& squads = _before[_dice.Chance(0.1) ? 1 - who : who].Squads;
        return squads.empty() ? nullptr : &_dice.Pick(squads);
    }

    const CoachSeen* AnyCoach(std::size_t who) {
        const auto& coaches = _before[_dice.Chance(0.1) ? 1 - who : who].Coaches;
        return coaches.empty() ? nullptr : &_dice.Pick(coaches);
    }

    /// Into the registry or out to the reserve, whatever the card's place.
    void Register(std::size_t who) {
        const auto card = AnyCard(who);
        if (!card)
            return Wait(who);
        Ask(who, _dice.Chance(0.5) ? "PUT" : "DELETE", "/players/registry/" + card->Id);
    }

    /// A member of a squad out of the registry, mostly with a stand-in named for the squad, now and then one for
    /// another squad or none.
    void Replace(std::size_t who) {
        const auto squad = AnySquad(who);
        if (!squad || squad->Cards.empty())
            return Wait(who);
        Server::SwapOutRegisteredPlayerRequest request{.CurrentSquadId = squad->Id, .OutPid = _dice.Pick(squad->Cards)};
        if (const auto card = AnyCard(who); card && _dice.Chance(0.8) && !_before[who].Squads.empty())
            request.InPids[_dice.Chance(0.8) ? squad->Id : _dice.Pick(_before[who].Squads).Id] = card->Id;
        Ask(who, "PUT", "/players/registry/replace", ToJson(request));
    }

    /// A line-up with a member swapped for any card (a loan now and then, as a club plays them), or the roles given to
    /// any card.
    void ChangeSquad(std::size_t who) {
        const auto squad = AnySquad(who);
        if (!squad || squad->Cards.empty())
            return Wait(who);
        std::vector<std::string> cards = squad->Cards;
        std::string captain = squad->Captain;
        std::vector<std::string> kickers = squad->Kickers;
        // Mostly a registered card from outside the squad, as the client offers, or a loan.
        const Server::Player* card = AnyCard(who);
        for (const auto& held : _before[who].Cards) {
            const bool offered =
                held.State == std::string(Cards::Registered) && std::ranges::find(cards, held.Id) == cards.end();
            if ((offered && _dice.Chance(0.1)) || (held.IsTimeLimited && _dice.Chance(0.2)))
                card = &held;
        }
        if (!card)
            return Wait(who);
        const std::string base = fmt::format("/teamsquadlist/{}/{}", squad->TeamId, squad->Index);
        if (_dice.Chance(0.3)) {
            const std::string named = _dice.Chance(0.7) ? _dice.Pick(cards) : card->Id;
            if (kickers.empty() || _dice.Chance(0.5))
                captain = named;
            else
                kickers.at(_dice.Range(0, static_cast<int>(kickers.size()))) = named;
            return void(
                Ask(who, "PUT", base + "/role",
                    ToJson(Server::PlayerRolesUpdateRequest::BodyData{.Captain = captain, .Kickers = kickers})));
        }
        // Mostly a loan that has ended, which keeps the squad off the pitch, when it holds one.
        std::string out = _dice.Pick(cards);
        for (const auto& held : _before[who].Cards) {
            if (Cards::HasLoanEnded(held, _sandbox.Now()) && std::ranges::find(cards, held.Id) != cards.end() &&
                _dice.Chance(0.8))
                out = held.Id;
        }
        std::ranges::replace(cards, out, card->Id);
        if (captain == out)
            captain = card->Id;
        std::ranges::replace(kickers, out, card->Id);
        Json request = ToJson(Server::UpdatePresetRequest{
            .Captain = captain, .Kickers = kickers, .TacticIndex = squad->Tactic, .PlayerIds = cards});
        request["positions"] = squad->Positions;
        Ask(who, "POST", base, request);
    }

    /// Appoints a coach to any card, withdraws him from one, swaps two, withdraws him from all, or fires him.
    void Coach(std::size_t who) {
        const auto coach = AnyCoach(who);
        const auto squad = AnySquad(who);
        const auto card = AnyCard(who);
        if (!coach || !squad || !card)
            return Wait(who);
        const std::string post = fmt::format("/{}/{}", coach->Id, squad->Id);
        switch (_dice.Range(0, 6)) {
        case 0:
        case 1: {
            // Mostly a member of the squad, as the client offers.
            const std::string named = _dice.Chance(0.7) && !squad->Cards.empty() ? _dice.Pick(squad->Cards) : card->Id;
            return void(Ask(who, "PUT", "/trainer/appointment" + post, {{"playerid", named}}));
        }
        case 2: {
            const auto trained = coach->Trains.find(squad->Id);
            return void(
                Ask(who, "PUT", "/trainer/withdrawal" + post,
                    {{"playerid", trained != coach->Trains.end() && _dice.Chance(0.8) ? trained->second : card->Id}}));
        }
        case 3:
            if (const auto other = AnyCoach(who))
                return void(Ask(who, "PUT", "/trainer/exchange" + post, {{"targetid", other->Id}}));
            return Wait(who);
        case 4:
            return void(Ask(who, "PUT", "/trainer/withdrawalall/" + coach->Id));
        default:
            return void(Ask(who, "POST", "/trainer/delete", {{"trainerids", Json::Array{coach->Id}}}));
        }
    }

    /// Raises one or two of a coach's traits a level or two, now and then past what the request may ask.
    void GrowCoach(std::size_t who) {
        const auto coach = AnyCoach(who);
        if (!coach || coach->Traits.empty())
            return Wait(who);
        Json::Array traits;
        for (int count = _dice.Range(1, 3); count > 0; --count) {
            auto trait = coach->Traits.begin();
            std::advance(trait, _dice.Range(0, static_cast<int>(coach->Traits.size())));
            traits.push_back(ToJson(Server::CoachGrowthRequestSerializableTrait{
                .TraitId = std::stoll(trait->first), .TraitLevel = trait->second + _dice.Range(0, 3)}));
        }
        Ask(who, "PUT", "/trainer/growth/" + coach->Id, Json(std::move(traits)));
    }

    /// Registers for a ranked match with a squad of the team, mostly mended first as a player would, looks at its
    /// state, cancels the search, forfeits it live, or claims its result, in any order; or looks at the events and
    /// missions that a claimed match counts for. A registration or a claim is judged by the match's pay rule.
    void PlayMatch(std::size_t who) {
        static constexpr std::array Looks = {"/match/state", "/events", "/mission"};
        switch (_dice.Range(0, 6)) {
        case 0:
        case 1: {
            const std::int64_t index = _dice.Range(0, 3);
            if (_dice.Chance(0.7))
                MendSquad(who, index);
            if (_dice.Chance(0.8))
                OpenTheSeason(who);
            return Settles(who, "POST", "/m/match/register/rank", {{"squadidx", index}, {"tacticidx", 0}});
        }
        case 2:
            return void(Ask(who, "GET", _dice.Pick(Looks)));
        case 3:
            return void(Ask(who, "POST", "/match/cancel"));
        default:
            _sandbox.TickRelay();
            return Settles(who, "POST", "/match/end/mobile", {{"matchend", _dice.Chance(0.7) ? 1 : 33}});
        }
    }

    /// The ranked team's squad of the index with its ended loans, and cards out of the registry, replaced by registered
    /// cards from outside it, as a player makes a squad fit to play.
    void MendSquad(std::size_t who, std::int64_t index) {
        const auto squad = std::ranges::find_if(_before[who].Squads, [&](const SquadSeen& each) {
            return each.Index == index && each.TeamId == _before[who].RankedTeam;
        });
        if (squad == _before[who].Squads.end())
            return;
        std::vector<std::string> cards = squad->Cards;
        std::vector<const Server::Player*> spare;
        for (const auto& held : _before[who].Cards) {
            if (held.State == std::string(Cards::Registered) && !Cards::HasLoanEnded(held, _sandbox.Now()) &&
                std::ranges::find(cards, held.Id) == cards.end())
                spare.push_back(&held);
        }
        bool mended = false;
        for (std::string& id : cards) {
            const auto held = std::ranges::find(_before[who].Cards, id, &Server::Player::Id);
            const bool fit = held != _before[who].Cards.end() && !Cards::HasLoanEnded(*held, _sandbox.Now()) &&
                             held->State != std::string(Cards::Reserve);
            if (fit || spare.empty())
                continue;
            id = spare.back()->Id;
            spare.pop_back();
            mended = true;
        }
        if (!mended)
            return;
        std::string captain = squad->Captain;
        std::vector<std::string> kickers = squad->Kickers;
        for (std::size_t slot = 0; slot < cards.size(); ++slot) {
            if (captain == squad->Cards[slot])
                captain = cards[slot];
            std::ranges::replace(kickers, squad->Cards[slot], cards[slot]);
        }
        Json request = ToJson(Server::UpdatePresetRequest{
            .Captain = captain, .Kickers = kickers, .TacticIndex = squad->Tactic, .PlayerIds = cards});
        request["positions"] = squad->Positions;
        Ask(who, "POST", fmt::format("/teamsquadlist/{}/{}", squad->TeamId, squad->Index), request);
    }

    /// Closes the league's season and opens the next, as the client does once the season is over before it plays.
    void OpenTheSeason(std::size_t who) {
        if (ReadMatchBook(who).League.Seasonid == Ladder::Season::At(_sandbox.Now()).Id)
            return;
        Ask(who, "POST", "/groupranked/managerleague/season/close", Json("false"));
        Ask(who, "POST", "/groupranked/managerleague/season", Json("false"));
    }

    MatchBook ReadMatchBook(std::size_t who) {
        MatchBook book;
        _sandbox.Run([&](Backend& host) {
            const Account& account = host.Accounts().At(_users.at(who).Id);
            const Server::Account& record = account.Read<Profile>().Record;
            book = {.Bp = record.Currency ? BigInteger::Parse(record.Currency->Money) : BigInteger(0),
                    .Fans = record.Fan ? record.Fan->Number : 0,
                    .Played = record.TotalMatchCount,
                    .Forfeits = record.TotalForfeitureMatchCount,
                    .League = DeepCopy(account.Read<Ladder::Standing>().League),
                    .PayBoost = Vip::BoostOf(host, account, "BOOST_BP"),
                    .TicketBoost = Vip::BoostOf(host, account, "BOOST_OFFICE")};
        });
        return book;
    }

    /// Sends a request that may settle a match, and judges what it paid against the match's rule: nothing unless one
    /// match was settled, nothing for one given up, and for one played out its tickets (a hundred BP a fan it had
    /// before), its possession, passes, feats, goals and clean sheet as its facts give them, and the ending of a
    /// finished cycle as its division's row gives it.
    void Settles(std::size_t who, const std::string& method, const std::string& target, const Json& body) {
        const MatchBook before = ReadMatchBook(who);
        JudgeSettlement(who, fmt::format("{} {}", method, target), before, Ask(who, method, target, body));
    }

    static bool MaySettle(const std::string& target) {
        return target == "/m/match/register/rank" || target == "/match/end/mobile";
    }

    void JudgeSettlement(std::size_t who, const std::string& where, const MatchBook& before, const Json& reply) {
        const MatchBook after = ReadMatchBook(who);
        const std::int64_t settled = after.Played - before.Played;
        const bool forfeit = after.Forfeits > before.Forfeits;
        const BigInteger paid = after.Bp - before.Bp;
        const auto fault = [&](const std::string& what) { Fault(where, fmt::format("account {}: {}", who, what)); };
        const std::int64_t season = Ladder::Season::At(_sandbox.Now()).Id;
        if (where == "POST /m/match/register/rank" && before.League.Seasonid != season && !Refused(reply))
            fault(fmt::format("a match entered in season {} once it was over", before.League.Seasonid));
        if (settled == 0) {
            if (!paid.IsZero())
                fault(fmt::format("{} BP paid and no match settled", paid.ToString()));
            return;
        }
        if (settled != 1 || after.Forfeits - before.Forfeits > 1)
            return fault(fmt::format("{} matches settled at once", settled));
        // A cycle's end, as its points against the cycle's bounds name it.
        namespace Points = Game::RankModeConstants;
        BigInteger ending;
        if (after.League.Divisionchanges.size() > before.League.Divisionchanges.size()) {
            const auto& change = *after.League.Divisionchanges.back();
            const std::int64_t points = change.Wons * Points::MathResultWinPoint +
                                        change.Draws * Points::MathResultDrawPoint +
                                        change.Losts * Points::MathResultLosePoint;
            const auto& cycle = *before.League.Divisions;
            const auto& endings = *Tables::Rows().StaticgroupranktablemanagemodeDivisionConclusionReward.at(
                std::to_string(before.League.Division));
            const auto& row = points >= cycle.PromotionScore   ? *endings.Promotion
                              : points < cycle.RelegationScore ? *endings.Relegation
                                                               : *endings.Stay;
            if (row.Itemid1 == static_cast<std::int64_t>(Game::CurrencyItemID::Bp))
                ending = row.Count1.value_or(0);
            if (change.Division != before.League.Division || after.League.Division != row.DivisionId)
                fault(fmt::format("a cycle of {} points in division {} ended in division {}", points,
                                  before.League.Division, after.League.Division));
        }
        const Json facts = ResourceIn(reply, Server::ResourceEnums::MobileManagerMatchFact);
        const Json match = ResourceIn(reply, Server::ResourceEnums::Match);
        if (forfeit) {
            if (paid != ending)
                fault(fmt::format("{} BP paid for a match given up", (paid - ending).ToString()));
            return;
        }
        // A registration settles a result left unclaimed without sending its facts: its pay is the books' to judge.
        if (!facts.IsObject() || !match.IsObject())
            return;
        const auto fact = FromJson<Server::MobileManagerMatchFact>(facts);
        const bool home = FromJson<Server::Match>(match).Home->IsPlayedBy(_users.at(who).Id);
        const std::int64_t goals = home ? fact.Homescore : fact.Awayscore;
        const std::int64_t conceded = home ? fact.Awayscore : fact.Homescore;
        // A member's grades add their shares of the play's pay and of the tickets, each to a hundredth of a percent
        // and rounded down.
        const auto boosted = [](std::int64_t amount, double boost) {
            return amount + amount * std::llround(boost * 10'000) / 10'000;
        };
        const std::int64_t tickets = before.Fans * 100;
        const std::int64_t play = Tests::PayOfAMatch(before.Fans, fact, home) - tickets;
        const BigInteger rule =
            BigInteger(boosted(play, before.PayBoost) + boosted(tickets, before.TicketBoost)) + ending;
        if (paid != rule)
            fault(fmt::format("a match {}-{} paid {} BP, and its rule gives {}", goals, conceded, paid.ToString(),
                              rule.ToString()));
    }

    /// The platform's sign-in, as the game signs in each time it starts: the day's first counts for the login events
    /// and missions. Mostly across the day's change, when it does.
    void SignIn(std::size_t who) {
        if (_dice.Chance(0.3))
            ToTheDaysChange(who);
        std::string token;
        _sandbox.Run([&](Backend& host) { token = Platform::SignInMember(host, Members.at(who)); });
        const Json reply = Ask(who, "POST", "/m/login", {{"qzToken", token}});
        if (reply["access_token"].IsString())
            _users.at(who).Token = reply["access_token"].AsString();
    }

    /// Draws a slate of coaches for the coaching points (the right price or not), hires one of the account's slate or
    /// of the other's, or raises a recruitment team a level, the next or another.
    void Recruit(std::size_t who) {
        switch (_dice.Range(0, 4)) {
        case 0: {
            Json body{{"coaching_point", _dice.Chance(0.8) ? 50 : _dice.Range(0, 100)}};
            if (_dice.Chance(0.3))
                body["ensure_level_team"] = Json::Array{_dice.Range(-1, 4)};
            return void(Ask(who, "POST", "/trainer/candidates", body));
        }
        case 1:
        case 2: {
            const std::size_t owner = _dice.Chance(0.1) ? 1 - who : who;
            const auto slates = FromJson<Server::TrainerCandidateWithExtraData>(
                                    ResourceIn(Ask(owner, "POST", "/trainer/candidates", Json::Object()),
                                               Server::ResourceEnums::TrainerCandidateWithExtraData))
                                    .Current;
            std::vector<std::int64_t> codes;
            if (slates) {
                for (const auto* team : {&slates->A, &slates->B, &slates->C}) {
                    for (const auto& candidate : *team)
                        codes.push_back(candidate->Code.value_or(0));
                }
            }
            if (codes.empty())
                return;
            return void(Ask(who, "POST", "/trainer", {{"code", _dice.Pick(codes)}}));
        }
        default:
            return void(Ask(who, "PUT", fmt::format("/trainer/recruit/growth/{}", _dice.Range(-1, 4)),
                            {{"level", _dice.Range(1, 4)}}));
        }
    }

    /// The roster update's steps, mostly the next one as the season's wizard takes them, now and then any; and now and
    /// then the season's roster outdated, as a new one makes it.
    void UpdateRoster(std::size_t who) {
        if (_dice.Chance(0.3)) {
            _sandbox.Edit(_users.at(who).Id, Roster::Outdate);
            _rosterStep[who] = 0;
        }
        static constexpr std::array Steps = {"PUT /account/roster/update", "PUT /team/groupranked/confirm",
                                             "POST /team/club/change", "PUT /team/club/confirm",
                                             "PUT /account/roster/confirm"};
        std::size_t& next = _rosterStep[who];
        const std::size_t step = _dice.Chance(0.8) ? next % Steps.size() : _dice.Range(0, Steps.size());
        const std::string_view route = Steps[step];
        const std::size_t space = route.find(' ');
        // Mostly a club, as the wizard offers.
        std::int64_t club = _dice.Pick(World::Teams()).TeamId;
        for (int tries = 0; tries < 20 && !World::GetTeam(club).IsClub() && _dice.Chance(0.9); ++tries)
            club = _dice.Pick(World::Teams()).TeamId;
        const Json body = step == 2 ? Json{{"teamid", club}} : Json();
        if (!Refused(Ask(who, std::string(route.substr(0, space)), std::string(route.substr(space + 1)), body)) &&
            step == next % Steps.size())
            ++next;
    }

    /// The prize board: a draw or ten, and its bonuses for the draws made, one or all, any number of times; now and
    /// then of an event that is not there.
    void PrizeBoard(std::size_t who) {
        static constexpr std::array Claims = {"/webmall/accumulate/reward/all", "/webmall/continuous/reward/receive",
                                              "/webmall/continuous/reward/all"};
        Json body{{"event_id", _dice.Chance(0.9) ? Json(WebMall::CupGachaId) : Json("no-such-event")}};
        switch (_dice.Range(0, 4)) {
        case 0:
            return void(Ask(who, "POST", _dice.Chance(0.6) ? "/webmall/roll/single" : "/webmall/roll/multi", body));
        case 1:
            body["idx"] = _dice.Range(-1, 5);
            return void(Ask(who, "POST", "/webmall/accumulate/reward/receive", body));
        default:
            return void(Ask(who, "POST", _dice.Pick(Claims), body));
        }
    }

    /// Any product of the shop, for BP or MC, one to three at a time.
    void Shop(std::size_t who) {
        const auto& products = ShopCatalogue::Products();
        const auto& product = _dice.Pick(products);
        Ask(who, "POST", fmt::format("/m/shop/buy/{}", product->Productid), {{"count", _dice.Range(1, 4)}});
    }

    /// An entry of the inbox as its page lists it, now and then one of the other account's, or all of them.
    void OpenInbox(std::size_t who) {
        if (_dice.Chance(0.2))
            return void(Ask(who, "POST", "/inbox/open/all"));
        const std::size_t owner = _dice.Chance(0.1) ? 1 - who : who;
        const Json entries =
            ResourceIn(Ask(owner, "POST", "/inbox", Json::Object()), Server::ResourceEnums::InboxItems)["inbox_items"];
        if (!entries.IsArray() || entries.Items().empty())
            return;
        Ask(who, "POST", "/inbox/open/" + _dice.Pick(entries.Items())["_id"].AsString());
    }

    void Coupon(std::size_t who) {
        static constexpr std::array Codes = {"WELCOME-VEXO", "KICKOFF-2027", "SCOUTS-DELIGHT", "SEASON-TICKET",
                                             "SUMMER-2026",  "welcome-vexo", "NO-SUCH-CODE"};
        Ask(who, "PUT", "/m/coupon/use", {{"pin", _dice.Pick(Codes)}});
    }

    /// Any item of the account's, or now and then of the other's, one to three at a time: looks, vouchers, BP cards,
    /// loans and boxes alike.
    void UseItem(std::size_t who) {
        const auto& items = _before[_dice.Chance(0.1) ? 1 - who : who].Items;
        if (items.empty())
            return Wait(who);
        const auto& item = _dice.Pick(items);
        if (_dice.Chance(0.3))
            return void(Ask(who, "POST", fmt::format("/item/{}/use/1/lp/{}", item.Id, _version), {{"id", item.Id}}));
        Ask(who, "POST", fmt::format("/item/{}/use/{}", item.Id, _dice.Range(1, 4)));
    }

    /// A crest, a kit or a profile picture chosen, of the looks that the account was lent, owns, or never had.
    void Wear(std::size_t who) {
        const std::int64_t code = _dice.Chance(0.5) ? _dice.Pick(World::Teams()).TeamId : _dice.Range(0, 1'000'000);
        switch (_dice.Range(0, 3)) {
        case 0:
            return void(Ask(who, "POST", "/team/crestcode", {{"crestcode", code}}));
        case 1:
            return void(Ask(who, "POST", "/team/jerseycode", {{"home", code}, {"away", code}, {"third", code}}));
        default:
            return void(Ask(who, "PUT", "/user/profile/icon", {{"code", code}}));
        }
    }

    /// The last request once more, as a client whose answer was lost sends it; or twice at once on two connections, as
    /// one that sent it again before the first answer came.
    void Again(std::size_t) {
        if (_last.Method.empty())
            return;
        const auto last = _last;
        if (_dice.Chance(0.5)) {
            if (MaySettle(last.Target))
                return Settles(last.Who, last.Method, last.Target, last.Body);
            return void(Ask(last.Who, last.Method, last.Target, last.Body));
        }
        const MatchBook before = ReadMatchBook(last.Who);
        const TestUser& user = _users.at(last.Who);
        const bool first = _wire.Write(last.Method, last.Target, user, last.Body);
        const bool second = _second.Write(last.Method, last.Target, user, last.Body);
        // The answer that carries a match's facts, when one does.
        Json settled;
        for (const auto& [sent, wire] : {std::pair{first, &_wire}, std::pair{second, &_second}}) {
            const auto reply = sent ? wire->Receive() : std::nullopt;
            if (reply && ResourceIn(*reply, Server::ResourceEnums::MobileManagerMatchFact).IsObject())
                settled = *reply;
        }
        const std::string where = fmt::format("{} {} twice at once", last.Method, last.Target);
        Check(where);
        if (MaySettle(last.Target))
            JudgeSettlement(last.Who, where, before, settled);
    }

    struct Sent {
        std::size_t Who = 0;
        std::string Method;
        std::string Target;
        Json Body;
    };

    std::uint64_t _seed;
    Random _dice;
    TestSandbox _sandbox;
    Tests::HttpConnection _wire;
    Tests::HttpConnection _second;
    std::vector<TestUser> _users;
    std::string _version;
    std::array<Snapshot, 2> _before;
    std::vector<std::string> _pending;
    std::vector<std::string> _faults;
    std::vector<std::string> _results;
    /// The contexts of the failed crafts, which a retry names.
    std::array<std::vector<std::string>, 2> _contexts;
    Sent _last;
    std::array<std::size_t, 2> _rosterStep{};
    /// Cards that have left either account, as they last were.
    std::vector<Server::Player> _gone;
    /// The receipts that the platform paid, by stamp: to whom and for which pack; and those delivered.
    struct Receipt {
        std::size_t Who = 0;
        std::size_t Pack = 0;
    };
    std::map<std::string, Receipt> _receipts;
    std::set<std::string> _delivered;
    std::int64_t _step = 0;
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> _tally;
};

TEST(Economy, RandomRequestsOfTwoAccountsMakeAndLoseNothing) {
    const std::int64_t steps = Setting("VEXO_ECONOMY_STEPS", 300);
    for (const std::uint64_t seed : Seeds()) {
        Economy economy(seed);
        for (std::int64_t step = 0; step < steps && economy.Faults().size() < 40; ++step)
            economy.Step();
        std::cout << economy.Summary() << "\n";
        EXPECT_THAT(economy.Faults(), testing::IsEmpty()) << economy.Summary();
    }
}

/// Each way of making value that probes of the server found is either refused, or seen by the same checks as the
/// random requests: a card given away or upgraded while its sale waits, a draft pack that grants a player below its
/// floor, a buy that names the agents' purchase source to be met below the market, bound copies that upgrade a card
/// which may trade, and the members' request taken without end.
TEST(Economy, EachWayOfMakingValueIsRefusedOrSeen) {
    const auto grant = [](Economy& economy, std::int64_t spid, int grade, int copies = 1) {
        std::vector<std::string> ids;
        economy.Sandbox().Run([&](Backend& host) {
            for (int copy = 0; copy < copies; ++copy)
                ids.push_back(Cards::Grant(host, host.Accounts().At(economy.User(0).Id),
                                           {.Spid = spid, .Grade = grade, .State = Cards::Reserve})
                                  ->Id);
        });
        economy.Settle();
        return ids;
    };
    const auto list = [](Economy& economy, const std::string& card, std::int64_t spid, int grade) {
        economy.Ask(0, "POST", "/trade/sell",
                    {{"players", Json::Array{Json{{"playerid", card},
                                                  {"price", std::to_string(Market::Limits(spid, grade).second)}}}}});
    };
    const std::int64_t striker = StrikerSpid();
    const struct Case {
        const char* Name;
        /// Whether the way went through: it made what it was after.
        std::function<bool(Economy&)> Try;
    } cases[] = {
        {"a listed card released",
         [&](Economy& economy) {
             const std::string card = grant(economy, striker, 3).front();
             list(economy, card, striker, 3);
             return !Refused(economy.Ask(0, "POST", "/players/delete", {{"pids", Json::Array{card}}}));
         }},
        {"a listed card given to an agent",
         [&](Economy& economy) {
             const std::string card = grant(economy, striker, 3).front();
             list(economy, card, striker, 3);
             std::string item;
             economy.Sandbox().Run([&](Backend& host) {
                 for (const auto& held : host.Accounts().At(economy.User(0).Id).Read<Items::Inventory>().Items) {
                     if (held->Itemcode == Codes::BronzeBpCard && held->ExpireAt)
                         item = held->Id;
                 }
             });
             const Server::AgentSubmitRequest::AgentItem bronze{
                 .Count = 1, .ItemId = item, .ItemCode = Codes::BronzeBpCard};
             return !Refused(
                 economy.Ask(0, "POST", std::string("/agent/submit/") + Agents::StrikerRequest,
                             {{"pids", Json::Array{card}}, {"items", Json::Array{ToJson(bronze)}}, {"repeat", 1}}));
         }},
        {"a draft pack opened with a player below its floor",
         [&](Economy& economy) {
             std::string id;
             economy.Sandbox().Run([&](Backend& host) {
                 Account& account = host.Accounts().At(economy.User(0).Id);
                 Items::Give(host, account, Codes::DraftPlayerPack, 1);
                 for (const auto& held : account.Read<Items::Inventory>().Items) {
                     if (held->Itemcode == Codes::DraftPlayerPack)
                         id = held->Id;
                 }
             });
             economy.Settle();
             Json::Array spids;
             const Json players = ResourceIn(economy.Ask(0, "GET", "/item/" + id + "/packplayers"),
                                             Server::ResourceEnums::PackPlayers)["players"];
             for (const Json& player : players.Items())
                 spids.push_back(player["spid"]);
             // Three times the same player, rated below the pack's 70: whoever is drawn, it is he.
             const std::int64_t weak = World::CardsRated(40, 69).front()->Spid;
             for (Json& spid : spids)
                 spid = weak;
             std::string version;
             economy.Sandbox().Run([&](Backend& host) { version = LivePerformance::CurrentVersion(host); });
             return !Refused(economy.Ask(0, "POST", fmt::format("/item/{}/use/1/lp/{}", id, version),
                                         {{"id", id}, {"opts", Json{{"spids", Json(std::move(spids))}}}}));
         }},
        {"a buy below the market as the agents' purchase",
         [&](Economy& economy) {
             const auto sold = std::ranges::find_if(
                 World::Cards(), [](const World::Card& card) { return Market::TradersSell(card.Spid, 1); });
             const std::int64_t lower = Market::Limits(sold->Spid, 1).first;
             economy.Ask(
                 0, "POST", "/trade/buy",
                 {{"spid", sold->Spid}, {"grade", 1}, {"price", std::to_string(lower)}, {"purchase_source", 6}});
             bool met = false;
             economy.Sandbox().Run([&](Backend& host) {
                 for (const auto& order : Market::BuyOrders(host.Accounts().At(economy.User(0).Id)))
                     met = met || order.State != 0;
             });
             return met;
         }},
        {"a listed card upgraded",
         [&](Economy& economy) {
             const auto cards = grant(economy, striker, 3, 2);
             list(economy, cards[0], striker, 3);
             economy.Sandbox().Run([&](Backend& host) {
                 Crafting::Force(host.Accounts().At(economy.User(0).Id), Crafting::Outcome::Success);
             });
             economy.Settle();
             const std::int64_t basePrice = World::PriceOf(World::GetCard(striker), 3);
             const Server::CraftingRequest request{
                 .Target = {.Id = cards[0], .Grade = 3, .BasePrice = std::to_string(basePrice)},
                 .MList = {{.Id = cards[1], .Grade = 3}},
                 .BpProtection = {.Price = "0"}};
             return !Refused(economy.Ask(0, "POST", "/player/craft/", ToJson(request)));
         }},
        {"bound copies crafted into a card that may trade",
         [&](Economy& economy) {
             const std::string target = grant(economy, striker, 3).front();
             const auto copies = grant(economy, striker, 3, 4);
             economy.Sandbox().Run([&](Backend& host) {
                 Account& account = host.Accounts().At(economy.User(0).Id);
                 for (const std::string& copy : copies)
                     Cards::Edit(account, copy).Bound = true;
                 Crafting::Force(account, Crafting::Outcome::Success);
             });
             economy.Settle();
             Server::CraftingRequest request{
                 .Target = {.Id = target,
                            .Grade = 3,
                            .BasePrice = std::to_string(World::PriceOf(World::GetCard(striker), 3))},
                 .BpProtection = {.Price = "0"}};
             for (const std::string& copy : copies)
                 request.MList.push_back({.Id = copy, .Grade = 3});
             economy.Ask(0, "POST", "/player/craft/", ToJson(request));
             bool tradable = false;
             economy.Sandbox().Run([&](Backend& host) {
                 const auto card = Cards::Find(host.Accounts().At(economy.User(0).Id), target);
                 tradable = card && card->Grade > 3 && !card->Bound.value_or(false);
             });
             return tradable;
         }},
        {"the members' request taken day after day",
         [&](Economy& economy) {
             constexpr int Days = 6;
             std::map<std::int64_t, std::string> stacks;
             economy.Sandbox().Run([&](Backend& host) {
                 Account& account = host.Accounts().At(economy.User(0).Id);
                 for (const std::int64_t code : {Codes::BronzeBpCard, Codes::SilverBpCard}) {
                     const std::string id = host.NewId();
                     account.Edit<Items::Inventory>().Items.push_back(
                         RefOf(Server::Item{.Id = id,
                                            .Accountid = account.Id(),
                                            .Itemcode = code,
                                            .Count = 5 * Days,
                                            .CreatedAt = host.Now(),
                                            .ExpireAt = host.Now().AddDays(Days + 30)}));
                     stacks[code] = id;
                 }
             });
             economy.Settle();
             int taken = 0;
             for (int day = 0; day < Days; ++day) {
                 economy.Ask(0, "GET", "/agent?types[]=0");
                 Json::Array items;
                 for (const auto& [code, id] : stacks)
                     items.push_back(
                         ToJson(Server::AgentSubmitRequest::AgentItem{.Count = 1, .ItemId = id, .ItemCode = code}));
                 taken +=
                     !Refused(economy.Ask(0, "POST", std::string("/agent/submit/") + Agents::VipRequest,
                                          {{"pids", Json::Array{}}, {"items", Json(std::move(items))}, {"repeat", 1}}));
                 economy.Sandbox().AdvanceClock(TimeSpan::FromDays(1));
                 economy.Settle();
             }
             return taken == Days;
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        Economy economy(1);
        const bool through = each.Try(economy);
        for (const std::string& fault : economy.Faults())
            std::cout << each.Name << ": " << fault << "\n";
        EXPECT_TRUE(!through || !economy.Faults().empty()) << "went through unseen";
        if (!through)
            EXPECT_THAT(economy.Faults(), testing::IsEmpty()) << "refused, and yet a fault";
    }
}

} // namespace
} // namespace VEXO::Sandbox
