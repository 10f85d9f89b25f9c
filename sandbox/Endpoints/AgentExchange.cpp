// The player exchange: each offer takes a card of one player at one grade, and up to three items, for a better card.

#include "sandbox/Endpoints/AgentExchange.h"

#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox::AgentExchange {
namespace {

using Items::Codes;

// Keeps a fixed table of card trades, shows an account the ones it has not yet made, and settles a
// submitted one. The agents' list and submit handlers lead here: SendOffers turns open offers into
// summaries, and IsOffer must accept an id before Submit runs. Submit makes its checks before it
// changes cards or items, then draws the outcome, books the offer as made and answers with the
// result, the items and the players. The table, the newcomer's gift and the summaries rest on the
// same spare card, so they must change together.
constexpr auto CategoryId = "6400000000000000000000a3";
constexpr std::int64_t ExchangeType = 2;
constexpr std::int64_t StatusOn = 3;

/// What an offer takes and gives.
struct Offer {
    std::string Id;
    std::string Title;
    std::int64_t RequestId;
    std::int64_t TakenSpid;
    std::int64_t TakenGrade;
    bool TakenBound;
    // Pairs of item code and count. A pair's position is the slot index by which a submission
    // names it, so reordering the pairs changes what clients must send.
    std::vector<std::pair<std::int64_t, std::int64_t>> TakenItems;
    std::int64_t GivenSpid;
    std::int64_t GivenGrade;
    std::vector<std::pair<std::int64_t, std::int64_t>> GivenItems;
    // Without a value the exchange cannot fail; 0.5 is handed to the dice as the chance of
    // success.
    std::optional<double> WinRate;
    std::int64_t Effect = 1;
};

// The place counts from zero, so the 60 to 64 list must hold at least two cards: the spare is
// place 0 and the last offer takes place 1.
std::int64_t SpidRated(int lowest, int highest, std::size_t nth) {
    return World::CardsRated(lowest, highest).at(nth)->Spid;
}

const std::vector<Offer>& Offers() {
    // Built on the first call, and not before, because the entries look cards up in the world. The
    // vector then stays put, so Submit can hold a reference into it.
    static const std::vector<Offer> offers = [] {
        const std::int64_t spare = DuplicateSpid();
        const std::int64_t other = SpidRated(60, 64, 1);
        return std::vector<Offer>{
            {"6500000000000000000000e1",
             "A spare for a star",
             201,
             spare,
             1,
             false,
             {{Codes::BronzeBpCard, 2}},
             SpidRated(84, 88, 0),
             3,
             {{Codes::SilverPlayerPack, 1}}},
            {"6500000000000000000000e2",
             "A gamble on a spare",
             202,
             spare,
             1,
             false,
             {{Codes::BronzeBpCard, 1}},
             SpidRated(80, 84, 0),
             2,
             {},
             0.5,
             2},
            {"6500000000000000000000e3",
             "A trained spare for a great",
             203,
             spare,
             4,
             false,
             {{Codes::BronzeBpCard, 3}},
             SpidRated(88, 92, 0),
             4,
             {}},
            {"6500000000000000000000e4",
             "A polished spare for a great",
             204,
             spare,
             6,
             false,
             {{Codes::SilverBpCard, 1}},
             SpidRated(88, 92, 0),
             5,
             {}},
            {"6500000000000000000000e5",
             "Two items and a card for a star",
             205,
             other,
             2,
             false,
             {{Codes::BronzeBpCard, 1}, {Codes::SilverBpCard, 1}},
             SpidRated(84, 88, 1),
             3,
             {{Codes::GoldPlayerPack, 1}}},
        };
    }();
    return offers;
}

Ref<Server::RequestAttribute> Attribute(std::string key, std::int64_t min) {
    return RefOf(Server::RequestAttribute{.Attribute = std::move(key), .Min = min});
}

Server::SpidAgentSummary Describe(const Backend& host, const Offer& offer) {
    // The step's id swaps the first 20 characters of the offer's id and keeps the rest: an offer
    // ending in "00e1" gets a step ending in "00e1". An id shorter than 20 characters would make
    // substr throw.
    Server::AgentSubRequest step{
        .Id = "66000000000000000000" + offer.Id.substr(20),
        .TeamCondition = std::vector<Ref<Server::RequestTeamCondition>>{},
        .PlayerCondition = std::vector{RefOf(Server::RequestPlayerCondition{
            .Bound = offer.TakenBound,
            .Attributes = {Attribute("spid", offer.TakenSpid), Attribute("grade", offer.TakenGrade)}})},
        .ItemCondition = std::vector<Ref<Server::RequestItemCondition>>{},
        .CoachCondition = std::vector<std::vector<Ref<Server::RequestCoachAttribute>>>{},
        .CoachTotalCondition = std::vector<Ref<Server::RequestCoachTotalCondition>>{},
        .RecruiterCondition = std::vector<std::vector<Ref<Server::RequestRecruiterAttribute>>>{},
        .RecruiterTotalCondition = std::vector<Ref<Server::RequestRecruiterTotalCondition>>{},
        .Reward = {RefOf(Server::AgentRewardItem{.Spid = offer.GivenSpid, .Grade = offer.GivenGrade, .Bound = false})},
    };
    // The condition list was set to an empty vector above, so it can be filled through the
    // optional. Its order gives the slot indexes that Submit looks for.
    for (const auto& [code, count] : offer.TakenItems)
        step.ItemCondition->push_back(RefOf(Server::RequestItemCondition{.Itemcode = code, .Count = count}));
    for (const auto& [code, count] : offer.GivenItems)
        step.Reward.push_back(RefOf(Server::AgentRewardItem{.Bound = false, .Itemcode = code, .Count = count}));
    // Only an offer that can fail announces a rate and a consolation. The one bronze card named
    // here has to agree with what Submit gives after a failure.
    if (offer.WinRate) {
        step.RewardRate = RefOf(Server::AgentSubRequest_RewardRate{.WinRate = offer.WinRate});
        step.FailureReward =
            std::vector{RefOf(Server::AgentFailureRewardItem{.Itemcode = Codes::BronzeBpCard, .Count = 1})};
    }
    // Braced initialisers run from left to right, so SubIds copies the step's id before
    // Subrequests moves the step away. The end date is counted from today and so stays thirty days
    // ahead.
    return {
        .Id = offer.Id,
        .Title = offer.Title,
        .Category = CategoryId,
        .Type = ExchangeType,
        .Effect = offer.Effect,
        .SubIds = {step.Id},
        .Subrequests = {RefOf(std::move(step))},
        .Target = RefOf(Server::TargetDetail{.TypeAll = true}),
        .StartDate = DateTime(2026, 1, 1),
        .EndDate = host.Now().Date().AddDays(30),
        .Limit = RefOf(Server::AgentSummary_Limit{.IndividualCount = 1}),
        .Status = StatusOn,
        .Requestid = offer.RequestId,
    };
}

// Never returns, which lets callers use a card or an iterator right after the check that would
// have refused a missing one.
[[noreturn]] void Refuse(const char* reason) {
    throw Refusal(Refusal::BadRequestCode, reason);
}

struct SubmitBody {
    // Either list may be absent from the body; Submit reads that as empty, and an empty card list
    // ends in a refusal.
    std::optional<std::vector<std::string>> Pids;
    std::optional<std::vector<Server::AgentSubmitRequest::AgentItem>> Items;
    static const Schema& Keys();
};
VEXO_RECORD(SubmitBody, Key("pids", &SubmitBody::Pids), Key("items", &SubmitBody::Items))

/// How a risky exchange of the account turns out.
struct ExchangeOdds {
    static constexpr auto PartName = "exchangeOdds";
    // "always" and "never" force the outcome; any other text leaves it to the dice.
    std::string Luck = "dice";
    static const Schema& Keys();
};
VEXO_RECORD(ExchangeOdds, Key("luck", &ExchangeOdds::Luck))

/// The offers that the account has made, each once for good, whichever way it turned out: a spare bought on the market
/// would otherwise buy an offer's dearer card again and again.
struct MadeExchanges {
    static constexpr auto PartName = "exchangesMade";
    std::vector<std::string> Offers;
    static const Schema& Keys();
};
VEXO_RECORD(MadeExchanges, Key("offers", &MadeExchanges::Offers))

bool IsMade(const Account& account, const Offer& offer) {
    return std::ranges::count(account.Read<MadeExchanges>().Offers, offer.Id) > 0;
}

// An offer without a rate succeeds even when the luck is "never". For the others, a forced outcome
// returns before the dice are rolled.
bool Wins(Call& call, const Offer& offer) {
    if (!offer.WinRate)
        return true;
    const std::string& luck = call.Me().Edit<ExchangeOdds>().Luck;
    return luck == "always" || (luck != "never" && call.Host.Dice().Chance(*offer.WinRate));
}

/// The agents start a newcomer off with two copies of one modest card for the exchange, from the account's creation,
/// so that the load of the account shows them, whichever look at the exchange comes first.
void GiveSpares(Backend& host, Account& account) {
    // The first two offers each take one copy at grade 1, so a newcomer can try both.
    for (int copy = 0; copy < 2; ++copy)
        Cards::Grant(host, account, {.Spid = DuplicateSpid(), .Grade = 1, .State = Cards::Reserve});
}

// Only the gift is registered here; lists and submissions arrive through the agents' own routes.
const Feature feature([](Routes& routes) { routes.OnNewAccount(Stage::Rest, GiveSpares); });

} // namespace

// The gift and four of the offers take their card from here, so a change of range or place moves
// them together.
std::int64_t DuplicateSpid() {
    return SpidRated(60, 64, 0);
}

// The words written here must match those that Wins compares.
void SetLuck(Account& account, ExchangeLuck luck) {
    account.Edit<ExchangeOdds>().Luck = luck == ExchangeLuck::AlwaysSucceeds ? "always"
                                        : luck == ExchangeLuck::AlwaysFails  ? "never"
                                                                             : "dice";
}

// Shares its id and type with each offer's summary, which ties the offers to this category.
// Priority 3 falls between the special agents' 2 and the limited offers' 4.
Server::AgentCategory Category() {
    return {.Id = CategoryId,
            .Type = ExchangeType,
            .Name = "Player exchange",
            .Priority = 3,
            .Title = "Trade a spare card",
            .Desc = "Hand in a card you hold twice, with a few items, and an agent brings you a better player.",
            .MobileBgImage = "bg_agentExchangePlayer_m_0002"};
}

void SendOffers(Call& call) {
    std::vector<Server::SpidAgentSummary> summaries;
    for (const Offer& offer : Offers())
        if (!IsMade(call.Me(), offer))
            summaries.push_back(Describe(call.Host, offer));
    // Sent even when no offer is left, as an empty list.
    call.Send(Server::ResourceEnums::SpidAgentSummaries, summaries);
}

bool IsOffer(const std::string& requestId) {
    return std::ranges::find(Offers(), requestId, &Offer::Id) != Offers().end();
}

void Submit(Call& call) {
    // The result of the search is used without a test for the end, so the caller must have had
    // IsOffer accept this id.
    const Offer& offer = *std::ranges::find(Offers(), call.Param("request"), &Offer::Id);
    Account& account = call.Me();
    if (IsMade(account, offer))
        Refuse("AGENT_EXCEED_INDIVIDUAL_COUNT_LIMIT");
    const auto body = call.Body<SubmitBody>();
    const auto pids = body.Pids.value_or(std::vector<std::string>{});
    if (pids.size() > 1)
        Refuse("PLAYER_COUNT_IS_OVER");
    const auto card = pids.empty() ? nullptr : Cards::Find(account, pids.front());
    // The null test comes first because the rest reads the card. The grade must be equal, not
    // merely reached: a grade 5 card does not fill an offer for grade 4. A card with no bound mark
    // counts as unbound.
    if (!card || card->Spid != offer.TakenSpid || card->Grade != offer.TakenGrade ||
        card->Bound.value_or(false) != offer.TakenBound || !Cards::Allows(*card, Cards::Use::Spend, call.Host.Now()))
        Refuse("AGENT_CONDITION_NOT_MATCHED");

    // Items are named by their id and the condition they fill.
    const auto items = body.Items.value_or(std::vector<Server::AgentSubmitRequest::AgentItem>{});
    // Each pass of the loop adds one entry or refuses, so entry n belongs to slot n. The failure
    // branch relies on that to find the item code.
    std::vector<std::pair<std::string, std::int64_t>> taken;
    for (std::size_t slot = 0; slot < offer.TakenItems.size(); ++slot) {
        const auto& [code, count] = offer.TakenItems[slot];
        // The first entry for the slot counts, and its count must be exactly the offer's. Entries
        // for slots the offer lacks are ignored.
        const auto given =
            std::ranges::find(items, static_cast<int>(slot), &Server::AgentSubmitRequest::AgentItem::SlotIndex);
        if (given == items.end() || given->Count != count)
            Refuse("AGENT_CONDITION_NOT_MATCHED");
        // Two slots may be filled from one stack, which must then hold both counts.
        std::int64_t reserved = count;
        // With counts of 2 and 3 drawn from one stack, the second pass asks that stack for 5.
        for (const auto& [id, other] : taken)
            reserved += id == given->ItemId ? other : 0;
        Agents::CheckSubmittedItem(call, given->ItemId, code, reserved);
        taken.emplace_back(given->ItemId, count);
    }

    // Opened before the first item changes and sent after the last, so that it spans them all.
    const Items::InventoryPatch patch(account);
    const bool won = Wins(call, offer);
    // Booked after the last refusal, so a refused submission leaves the offer open.
    account.Edit<MadeExchanges>().Offers.push_back(offer.Id);
    Server::AgentSubmitResult result{
        .Success = won, .Requestid = offer.Id, .Count = RefOf(Server::AgentSubmitResult_Count{1, won ? 0 : 1})};
    // The list goes either way, empty when the card was kept.
    result.Removedplayers.emplace();
    if (won) {
        // The card and the items go; the reward comes.
        result.Removedplayers->push_back(
            RefOf(Server::AgentRemovedPlayer{card->Id, card->Spid, card->Grade, card->Bound}));
        // Comes after the result entry, which is filled from the card.
        Cards::Remove(account, card->Id);
        for (const auto& [id, count] : taken)
            Items::Take(account, id, count);
        const auto reward = Cards::Grant(
            call.Host, account,
            {.Spid = offer.GivenSpid, .Grade = static_cast<int>(offer.GivenGrade), .State = Cards::Reserve});
        result.Selectedplayer.push_back(
            RefOf(Server::AgentSubmitResult_Selectedplayer{reward->Id, reward->Spid, reward->Grade}));
        for (const auto& [code, count] : offer.GivenItems)
            Items::Give(call.Host, account, code, count);
    } else {
        // A failed exchange keeps the card and gives the items back, with something for the trouble.
        for (std::size_t slot = 0; slot < taken.size(); ++slot) {
            // This only reports. Nothing has left the inventory on this path, so giving the items
            // here would double them.
            result.Returneditems.push_back(RefOf(Server::AgentReturnedItem{
                taken[slot].first, static_cast<std::int64_t>(slot), taken[slot].second, offer.TakenItems[slot].first}));
        }
        // Comes on top of the kept items: an account that staked one bronze card on the gamble
        // ends with one more than it had.
        Items::Give(call.Host, account, Codes::BronzeBpCard, 1);
        result.Failurerewards.push_back(
            RefOf(Server::AgentFailureRewardItem{.Itemcode = Codes::BronzeBpCard, .Count = 1}));
    }
    // The result leads the answer.
    call.SendRecord(Json::Object{{"resource", "AgentSubmitResult"}, {"body", Json(result)}});
    patch.Send(call, account);
    Cards::SendPlayers(call, account);
}

} // namespace VEXO::Sandbox::AgentExchange
