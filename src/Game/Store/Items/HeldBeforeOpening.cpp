/*
 * Compares what the stores hold now with a snapshot taken before an opening, to work out what the
 * opening gave. Now() fills the snapshot, and the other methods read the stores afresh at the time
 * of the call and subtract or look up what was recorded. Their answers are therefore right only if
 * the snapshot was taken before the request went out and the stores have been reloaded since.
 * Anything else gained in between counts as part of the opening too.
 */
#include "Game/Store/Items/HeldBeforeOpening.h"

#include "Core/Store/StoreRegistry.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"

namespace VEXO::Game {
namespace {

/// The currencies that an opening may pay out.
constexpr CurrencyItemID PaidOut[] = {CurrencyItemID::Bp,
                                      CurrencyItemID::CoachingPoint,
                                      CurrencyItemID::SupportersCoin,
                                      CurrencyItemID::TrainingCoin,
                                      CurrencyItemID::MobileCash,
                                      CurrencyItemID::VellCash,
                                      CurrencyItemID::ExclusiveCurrency};

template <class State>
const State& Held() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<State>();
}

// The coach list may be null before it is loaded. The static empty list stands in for it, so the
// returned reference stays valid and callers can loop without a check.
const TrainerList& CoachesHeld() {
    static const TrainerList none;
    const auto& coaches = Held<TrainingCoachState>().TrainingCoaches;
    return coaches ? *coaches : none;
}

} // namespace

HeldBeforeOpening HeldBeforeOpening::Now() {
    HeldBeforeOpening held;
    for (const auto& card : Held<PlayersState>().Cards()) {
        held.Cards.insert(card->ServerPlayerId());
        // A card without limits is left out of the loans, so LengthenedLoans() cannot report it
        // later even if it has limits by then.
        if (const auto& limits = card->ServerPlayer->TimeLimitedInfo; card->ServerPlayer->IsTimeLimited && limits)
            held.Loans.emplace(card->ServerPlayerId(), *limits);
    }
    for (const auto& coach : CoachesHeld())
        held.Coaches.insert(coach->Id);
    for (const auto& item : Held<ItemsState>().ExpandedItems.Get()) {
        // Several stacks can share an item code, so their counts are summed: stacks of 3 and 2 are
        // recorded as 5.
        held.Items[item->ItemCode()] += item->Count();
        held.Stacks.insert_or_assign(item->Id(), item);
    }
    held.Balances = Held<AccountState>().Currency();
    return held;
}

// A stack that has been used up is no longer in the store and counts as 0.
std::int64_t HeldBeforeOpening::StackOf(const std::string& itemId) {
    std::int64_t count = 0;
    for (const auto& item : Held<ItemsState>().ExpandedItems.Get())
        count += item->Id() == itemId ? item->Count() : 0;
    return count;
}

std::vector<Ref<Server::Player>> HeldBeforeOpening::NewCards() const {
    std::vector<Ref<Server::Player>> cards;
    for (const auto& card : Held<PlayersState>().Cards())
        if (!Cards.contains(card->ServerPlayerId()))
            cards.push_back(card->ServerPlayer);
    return cards;
}

std::vector<std::pair<Ref<Server::Player>, Server::OverlappedTimeLimitedInfoElement>>
HeldBeforeOpening::LengthenedLoans() const {
    std::vector<std::pair<Ref<Server::Player>, Server::OverlappedTimeLimitedInfoElement>> lengthened;
    for (const auto& card : Held<PlayersState>().Cards()) {
        const auto before = Loans.find(card->ServerPlayerId());
        const auto& limits = card->ServerPlayer->TimeLimitedInfo;
        // A card missing from the recorded loans is either new, and so reported by NewCards(), or
        // was not on loan before. Skipping it keeps a new card from being told twice.
        if (before == Loans.end() || !limits)
            continue;
        const auto& was = before->second;
        // More matches or a later end date is enough. A missing match count is read as 0, so 5
        // matches where none were recorded count as longer.
        if (limits->MatchCount.value_or(0) > was.MatchCount.value_or(0) || limits->EndDate > was.EndDate)
            lengthened.emplace_back(card->ServerPlayer,
                                    Server::OverlappedTimeLimitedInfoElement{
                                        .OverlappedCount = 1, .MatchCount = was.MatchCount, .EndDate = was.EndDate});
    }
    return lengthened;
}

std::vector<Ref<Server::Trainer>> HeldBeforeOpening::NewCoaches() const {
    std::vector<Ref<Server::Trainer>> coaches;
    for (const auto& coach : CoachesHeld())
        if (!Coaches.contains(coach->Id))
            coaches.push_back(coach);
    return coaches;
}

std::vector<Ref<Server::ItemUseResult>> HeldBeforeOpening::Gains(std::int64_t openedCode) const {
    std::vector<Ref<Server::ItemUseResult>> gains;
    for (const CurrencyItemID currency : PaidOut)
        if (const BigInteger gain = Gain(currency); gain > BigInteger())
            gains.push_back(RefOf(Server::ItemUseResult{static_cast<std::int64_t>(currency), gain.ToInt64()}));
    // Summed by code in the same way as the snapshot, so that a difference compares like with like
    // even when stacks were split or merged.
    std::map<std::int64_t, std::int64_t> now;
    for (const auto& item : Held<ItemsState>().ExpandedItems.Get())
        now[item->ItemCode()] += item->Count();
    for (const auto& [code, count] : now) {
        const auto before = Items.find(code);
        // A code that was not held before counts from 0. Codes whose count fell or stayed the same
        // are dropped below.
        const std::int64_t gain = count - (before == Items.end() ? 0 : before->second);
        if (code != openedCode && gain > 0)
            gains.push_back(RefOf(Server::ItemUseResult{code, gain}));
    }
    return gains;
}

BigInteger HeldBeforeOpening::Gain(CurrencyItemID currency) const {
    return ShopHandler::GetCurrentCurrency(currency, Held<AccountState>().Currency()) -
           ShopHandler::GetCurrentCurrency(currency, Balances);
}

std::vector<BigInteger> HeldBeforeOpening::PaidPerPack(CurrencyItemID currency, std::int64_t opened,
                                                       ItemSortingType sorting) const {
    const BigInteger gain = Gain(currency);
    // Requiring at least one pack also keeps the division below from having a zero divisor.
    if (gain <= BigInteger() || opened < 1)
        return {};
    const BigInteger packs(opened);
    // Three fixed packs that gained 3000 give three entries of 1000. A gain of 3001 does not
    // divide evenly, so it is given as a single entry of 3001, as is any gain of packs that are
    // not fixed.
    if (sorting != ItemSortingType::Fixed || gain % packs != BigInteger())
        return {gain};
    return std::vector<BigInteger>(static_cast<std::size_t>(opened), gain / packs);
}

} // namespace VEXO::Game
