/*
 * Opens a batch of items one request at a time and gathers the answers into a single success
 * action. A factory picks the opener from the first item's type. Every call to ProgressOpening
 * sends the request at the current index, and the index moves on only after a usable answer is
 * collected, so after a failure it still names the request that failed. Where that failure is
 * marked doubtful, the snapshot of the account taken before the request is kept, and
 * FindOutWhatWasOpened compares it with the reloaded account to collect the gains instead.
 * CreateFinalAction wraps whatever has been collected by then.
 */
#include "Game/Store/Items/MultiOpen/MultiItemOpeners.h"

#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>
#include <set>

namespace VEXO::Game {

namespace {

using AnyAction = Core::Store::AnyAction;
template <class T>
using List = std::vector<Ref<T>>;

/// The pause after the last answer, so that the ring shows itself full.
constexpr TimeSpan ProcessedDelay = TimeSpan::FromSeconds(1);

// Chosen for bodies that are a single record, which have no length to check. A List matches the
// more specialised overload below instead.
template <class R>
bool IsEmpty(const R&) {
    return false;
}
template <class T>
bool IsEmpty(const List<T>& list) {
    return list.empty();
}

/// Every record has a body, a non-empty one where it is a list, and the code of the item it came from.
template <class R>
bool IsUsable(const std::vector<ResourceAtPath<R>>& answer) {
    // The emptiness test is needed because all_of is true for an empty range. Within a record, the
    // null test must come first, since the next test dereferences the body.
    return !answer.empty() && std::ranges::all_of(answer, [](const ResourceAtPath<R>& record) {
        return record.Value && !IsEmpty(*record.Value) && SourceItemCodeOf(record.Path);
    });
}

/// Collects the answer's records with `collect(body, sourceItemCode)`, once all of them have passed.
template <class R, class Collect>
bool CollectAnswer(const std::vector<ResourceAtPath<R>>& answer, Collect collect) {
    // The whole answer is checked before the first record is collected, so a bad third record of
    // three leaves the results untouched rather than holding the first two.
    if (!IsUsable(answer))
        return false;
    // Both dereferences rely on IsUsable having found a body and a numeric path in every record.
    for (const auto& record : answer)
        collect(*record.Value, *SourceItemCodeOf(record.Path));
    return true;
}

// The call and the collector are taken by value so that they live in the coroutine's own frame
// while it is suspended; a reference to the caller's temporary lambda would dangle after the first
// suspension.
template <class R, class Collect>
Task<bool> Collected(Task<std::vector<ResourceAtPath<R>>> call, Collect collect) {
    co_return CollectAnswer(co_await std::move(call), std::move(collect));
}

/// A box or package tells of what it gave by the items and currencies that the account gained.
bool CollectItemGains(List<PackageOpenedResult>& results, const HeldBeforeOpening& before, std::int64_t source) {
    // With no gains nothing is appended and the result is false, so the caller can tell an
    // unexplained opening from a collected one.
    const auto gains = before.Gains(source);
    for (const auto& gain : gains)
        results.push_back(MakeRef<PackageOpenedResult>(gain, source));
    return !gains.empty();
}

// The type of the pack's amount field picks between these two overloads, which lets one currency
// template serve fields of either type.
void SetAmount(BigInteger& amount, const BigInteger& paid) {
    amount = paid;
}
void SetAmount(std::int64_t& amount, const BigInteger& paid) {
    amount = paid.ToInt64();
}

/// A batch of player packs also collects the loans that it lengthened. A loan lengthened by several answers keeps
/// its limits from before the first and counts every time.
class PlayerPackMultiItemOpener final : public MultiOpenerBase<Ref<TeamPackPlayerOpenedResult>> {
    using MultiOpenerBase::MultiOpenerBase;

    // This answer carries lengthened loans beside the grants, so it goes through Take rather than
    // the shared Collected.
    Task<bool> ProgressInternal(const Server::MultiOpenRequest& request, const std::string& lpVersion) override {
        return Take(Core::ServiceLocator::Get<ItemsApi>().UseMultiPlayerPack(request, lpVersion));
    }
    Task<bool> Take(Task<MultiPlayerPackAnswer> call) {
        const auto answer = co_await std::move(call);
        // A record holds a list of grants, and each grant becomes its own result with the record's
        // item code.
        const bool collected = CollectAnswer(answer.Grants, [this](const auto& grants, std::int64_t source) {
            for (const auto& grant : grants)
                _results.push_back(MakeRef<TeamPackPlayerOpenedResult>(grant, source));
        });
        // The loans are merged only once the grants have passed, so a rejected answer changes
        // neither the results nor the loans.
        if (!collected)
            co_return false;
        for (const auto& [cardId, before] : answer.Extended) {
            if (!before)
                continue;
            // Only the count is added to an entry that exists. If one answer lengthens a card's
            // loan with a count of 1 and a later one with 2, the entry keeps the first answer's
            // limits and ends with a count of 3. The first entry is stored as a copy, so the
            // addition does not alter the answer's own element.
            if (const auto* earlier = _extended.TryGet(cardId))
                (*earlier)->OverlappedCount += before->OverlappedCount;
            else
                _extended.insert_or_assign(cardId, RefOf(Server::OverlappedTimeLimitedInfoElement(*before)));
        }
        co_return true;
    }
    bool CollectGains(const HeldBeforeOpening& before, std::int64_t source, std::int64_t) override {
        auto cards = before.NewCards();
        for (const auto& [card, limits] : before.LengthenedLoans()) {
            cards.push_back(card);
            if (!_extended.TryGet(card->Id))
                _extended.insert_or_assign(card->Id, RefOf(limits));
        }
        for (const auto& card : cards)
            _results.push_back(
                MakeRef<TeamPackPlayerOpenedResult>(RefOf(Server::ItemUseResult_PlayerPack{.Bound = card->Bound,
                                                                                           .Exp = card->Exp,
                                                                                           .Grade = card->Grade,
                                                                                           .Level = card->Level,
                                                                                           .Ovrboost = card->Ovrboost,
                                                                                           .Spid = card->Spid}),
                                                    source));
        return !cards.empty();
    }
    AnyAction CreateFinalAction() override {
        // The action gets the loans along with the results, since the results alone do not tell
        // which cards were lengthened.
        MultiOpenPlayerTeamPackOpenSuccessfulAction opened{{_results}};
        opened.TimedData = _extended;
        return opened;
    }

    ExtendedLoans _extended;
};

class SpecialCoachPackMultiItemOpener final : public MultiOpenerBase<Ref<TrainerOpenedResult>> {
    using MultiOpenerBase::MultiOpenerBase;

    Task<bool> ProgressInternal(const Server::MultiOpenRequest& request, const std::string& lpVersion) override {
        // All coaches of one record share its item code, so a record with three coaches adds three
        // results of the same source.
        return Collected(Send<List<Server::Trainer>>(request, lpVersion),
                         [this](const auto& coaches, std::int64_t source) {
                             for (const auto& coach : coaches)
                                 _results.push_back(MakeRef<TrainerOpenedResult>(coach, source));
                         });
    }
    bool CollectGains(const HeldBeforeOpening& before, std::int64_t source, std::int64_t) override {
        const auto coaches = before.NewCoaches();
        for (const auto& coach : coaches)
            _results.push_back(MakeRef<TrainerOpenedResult>(coach, source));
        return !coaches.empty();
    }
    AnyAction CreateFinalAction() override { return MultiOpenCoachesPackOpenSuccessfulAction{{_results}}; }
};

class RandomBoxMultiItemOpener final : public MultiOpenerBase<Ref<PackageOpenedResult>> {
    using MultiOpenerBase::MultiOpenerBase;

    Task<bool> ProgressInternal(const Server::MultiOpenRequest& request, const std::string& lpVersion) override {
        // The rewards lie directly in the record's list, one level less deep than in a package's
        // answer.
        return Collected(Send<List<Server::ItemUseResult>>(request, lpVersion),
                         [this](const auto& rewards, std::int64_t source) {
                             for (const auto& reward : rewards)
                                 _results.push_back(MakeRef<PackageOpenedResult>(reward, source));
                         });
    }
    bool CollectGains(const HeldBeforeOpening& before, std::int64_t source, std::int64_t) override {
        return CollectItemGains(_results, before, source);
    }
    AnyAction CreateFinalAction() override { return MultiOpenPackageOpenSuccessfulAction{{_results}}; }
};

class PackageMultiItemOpener final : public MultiOpenerBase<Ref<PackageOpenedResult>> {
    using MultiOpenerBase::MultiOpenerBase;

    Task<bool> ProgressInternal(const Server::MultiOpenRequest& request, const std::string& lpVersion) override {
        // Two levels are flattened here: a record lists packages and each package lists its
        // rewards. Packages with 3 and 2 rewards in one record add five results, all with that
        // record's item code.
        return Collected(Send<List<Server::ItemUseResult_Package>>(request, lpVersion),
                         [this](const auto& packages, std::int64_t source) {
                             for (const auto& package : packages)
                                 for (const auto& reward : package->Item)
                                     _results.push_back(MakeRef<PackageOpenedResult>(reward, source));
                         });
    }
    bool CollectGains(const HeldBeforeOpening& before, std::int64_t source, std::int64_t) override {
        return CollectItemGains(_results, before, source);
    }
    AnyAction CreateFinalAction() override { return MultiOpenPackageOpenSuccessfulAction{{_results}}; }
};

/// One element for each item: the BP of later answers for it is added to the first one, whose change it keeps.
class JerseyCrestLockerRoomMultiItemOpener final : public MultiOpenerBase<Ref<LockerRoomOpenedResult>> {
    using MultiOpenerBase::MultiOpenerBase;

    Task<bool> ProgressInternal(const Server::MultiOpenRequest& request, const std::string& lpVersion) override {
        // The body is a single change rather than a list, so the check asks only for a body and a
        // numeric path. CollectGains is not overridden for this kind, so the base's false stands
        // and a lost answer is never rebuilt from the gains.
        return Collected(Send<Server::ItemUseResult_LockerRoom>(request, lpVersion),
                         [this](const Server::ItemUseResult_LockerRoom& change, std::int64_t source) {
                             // The results are searched by item code to keep one element per item.
                             // Changes of 100 and then 50 for the same item leave one element with
                             // 150. The element holds a copy of the change, so adding to it leaves
                             // the answer as it came.
                             const auto earlier = std::ranges::find(
                                 _results, source, [](const auto& held) { return held->SourceItemCode; });
                             if (earlier != _results.end())
                                 (*earlier)->Result->Bpchange += change.Bpchange;
                             else
                                 _results.push_back(MakeRef<LockerRoomOpenedResult>(
                                     RefOf(Server::ItemUseResult_LockerRoom(change)), source));
                         });
    }
    AnyAction CreateFinalAction() override { return MultiOpenLockerRoomItemOpenSuccessfulAction{{_results}}; }
};

/// A currency pack: what each pack gave, by the item it came from.
template <class Pack, CurrencyItemID Currency, auto Amount>
class CurrencyMultiItemOpener final : public MultiOpenerBase<std::pair<std::int64_t, List<Pack>>> {
public:
    // The sorting type is kept because it is used twice: to work out the amounts paid per pack
    // after a lost answer, and in the final action.
    CurrencyMultiItemOpener(std::vector<Server::MultiOpenRequest> requests, std::string lpVersion,
                            ItemSortingType sortingType)
        : MultiOpenerBase<std::pair<std::int64_t, List<Pack>>>(std::move(requests), std::move(lpVersion)),
          _sortingType(sortingType) {}

private:
    // Each record stays a pair of its item code and its packs. Unlike the locker room results,
    // pairs with the same code are not merged. The explicit this and the template keyword are
    // required because the base class depends on the template parameters.
    Task<bool> ProgressInternal(const Server::MultiOpenRequest& request, const std::string& lpVersion) override {
        return Collected(
            this->template Send<List<Pack>>(request, lpVersion),
            [this](const List<Pack>& packs, std::int64_t source) { this->_results.emplace_back(source, packs); });
    }
    // Rebuilds packs in the shape of a real answer, one for each amount that the snapshot yields
    // for the opened count. Only the currency field is filled in, which is the field that the
    // final action reads.
    bool CollectGains(const HeldBeforeOpening& before, std::int64_t source, std::int64_t opened) override {
        List<Pack> packs;
        for (const BigInteger& amount : before.PaidPerPack(Currency, opened, _sortingType)) {
            Pack pack;
            SetAmount(pack.*Amount, amount);
            packs.push_back(RefOf(std::move(pack)));
        }
        if (packs.empty())
            return false;
        this->_results.emplace_back(source, std::move(packs));
        return true;
    }
    AnyAction CreateFinalAction() override {
        // The same member pointer that CollectGains writes through reads the amounts here, so
        // answered and rebuilt packs are translated alike.
        auto result = MakeRef<CurrencyPackOpenedResult>(
            Currency,
            CurrencyPackOpenedResult::TranslatePacks(this->_results, [](const Pack& pack) { return pack.*Amount; }));
        return MultiOpenCurrencyPackOpenSuccessfulAction{{std::move(result), _sortingType}};
    }

    ItemSortingType _sortingType;
};

using BpMultiItemOpener = CurrencyMultiItemOpener<Server::ItemUseResult_BpPack, CurrencyItemID::Bp,
                                                  &Server::ItemUseResult_BpPack::Currency_Money>;
using CpMultiItemOpener = CurrencyMultiItemOpener<Server::ItemUseResult_CpPack, CurrencyItemID::CoachingPoint,
                                                  &Server::ItemUseResult_CpPack::Currency_CoachingPoint>;
using ScMultiItemOpener = CurrencyMultiItemOpener<Server::ItemUseResult_SCPack, CurrencyItemID::SupportersCoin,
                                                  &Server::ItemUseResult_SCPack::Currency_SupportersCoin>;
using TcMultiItemOpener = CurrencyMultiItemOpener<Server::ItemUseResult_TCPack, CurrencyItemID::TrainingCoin,
                                                  &Server::ItemUseResult_TCPack::Currency_TrainingCoin>;

} // namespace

template <class T>
Task<Core::Store::AnyAction> MultiOpenerBase<T>::ProgressOpening(CancellationToken token) {
    if (CurrentIndex < std::ssize(_requests)) {
        // The snapshot must be taken before the request is sent; taken later, it could already
        // contain the gains that it is meant to reveal.
        HeldBeforeOpening before = HeldBeforeOpening::Now();
        // Cleared for every request so that doubt about an earlier one cannot carry over to this
        // one.
        _isDoubtful = false;
        if (!co_await ProgressInternal(_requests.at(CurrentIndex), _lpVersion)) {
            // The snapshot is kept only for a doubtful failure. After any other failure there is
            // nothing to compare, and FindOutWhatWasOpened has no new snapshot to work from.
            if (_isDoubtful)
                _beforeDoubtful = std::move(before);
            co_return MultiOpenFailedAction{};
        }
        // Moved on only after success, since FindOutWhatWasOpened uses the index to find the
        // failed request. With four requests, the first success gives a progress of 0.25.
        ++CurrentIndex;
        _progress = static_cast<float>(CurrentIndex) / static_cast<float>(_requests.size());
        // The action shares ownership of this opener, which requires that the opener was itself
        // created under shared ownership.
        co_return MultiOpenProgressAction{Ref<IMultiItemOpener>(this->shared_from_this())};
    }
    // Reached by the call after the last success, or by the very first call when there are no
    // requests, which also keeps the division above from ever seeing a size of zero.
    co_await Delay(ProcessedDelay, token);
    co_return MultiOpenProcessedAction{};
}

template <class T>
Task<bool> MultiOpenerBase<T>::FindOutWhatWasOpened(CancellationToken token) {
    // Without a kept snapshot or a request at the index there is nothing to find out.
    if (!_beforeDoubtful || CurrentIndex >= std::ssize(_requests))
        co_return false;
    // Taking the snapshot out also clears it, so a second call returns false and cannot collect
    // the same gains twice.
    const HeldBeforeOpening before = *std::exchange(_beforeDoubtful, std::nullopt);
    const Server::MultiOpenRequest request = _requests.at(CurrentIndex);
    // A stack that the snapshot does not know counts as 0, so it cannot appear to have shrunk.
    const auto stackBefore = [&](const std::string& id) {
        const auto stack = before.Stacks.find(id);
        return stack == before.Stacks.end() ? 0 : stack->second->Count();
    };
    // The stacks and what they gave come back in the same reload.
    const auto isSpent = [&] {
        // One smaller stack is enough to show that the request was carried out, for example one
        // that went from 5 to 2.
        return std::ranges::any_of(request.Items, [&](const Server::MultiOpenRequestItem& entry) {
            return HeldBeforeOpening::StackOf(entry.ItemId) < stackBefore(entry.ItemId);
        });
    };
    // The test for empty items comes first because front() below needs at least one entry.
    if (request.Items.empty() || !co_await FindOutWhetherCarriedOut(isSpent, token))
        co_return false;
    const auto first = before.Stacks.find(request.Items.front().ItemId);
    // A request may name one stack in several entries.
    std::set<std::string> stacks;
    // Collecting the ids in a set counts each stack once. If two entries name a stack that went
    // from 10 to 7, the opened count is 3, not 6.
    for (const auto& entry : request.Items)
        stacks.insert(entry.ItemId);
    std::int64_t opened = 0;
    for (const auto& id : stacks)
        opened += stackBefore(id) - HeldBeforeOpening::StackOf(id);
    // All gains are credited to the item code of the first entry's stack. That stack must be in
    // the snapshot, and the check comes before the iterator is dereferenced.
    co_return first != before.Stacks.end() && CollectGains(before, first->second->ItemCode(), opened);
}

// A path that does not parse yields no code, which makes IsUsable turn down the whole answer that
// contains it.
std::optional<std::int64_t> SourceItemCodeOf(const std::string& path) {
    return Strings::TryParseInt64(path);
}

Ref<IMultiItemOpener> MultiItemOpenerFactory::CreateOpener(const std::vector<Ref<ItemExpanded>>& items,
                                                           std::vector<Server::MultiOpenRequest> requests,
                                                           std::string lpVersion) {
    // Besides having nothing to open, an empty list would make the front() below invalid.
    if (items.empty())
        return nullptr;
    // The highest sorting type among the items wins, compared by enum value, and Other is the
    // lower bound. Only the currency openers receive it.
    ItemSortingType sorting = ItemSortingType::Other;
    for (const auto& item : items)
        sorting = std::max(sorting, item->SortingType);

    // The first item alone decides the opener; the types of the rest are not looked at, so a batch
    // is expected to hold items that one opener can handle.
    switch (items.front()->ItemType) {
    case ItemType::ItemTypePackage:
        return MakeRef<PackageMultiItemOpener>(std::move(requests), std::move(lpVersion));
    case ItemType::ItemTypePlayerpack:
        return MakeRef<PlayerPackMultiItemOpener>(std::move(requests), std::move(lpVersion));
    case ItemType::ItemTypeBpcard:
        return MakeRef<BpMultiItemOpener>(std::move(requests), std::move(lpVersion), sorting);
    // These three types are answered with the same kind of change record and share one opener.
    case ItemType::ItemTypeJerseycard:
    case ItemType::ItemTypeCrestcard:
    case ItemType::ItemTypeLockerroom:
        return MakeRef<JerseyCrestLockerRoomMultiItemOpener>(std::move(requests), std::move(lpVersion));
    case ItemType::ItemTypeRandombox:
        return MakeRef<RandomBoxMultiItemOpener>(std::move(requests), std::move(lpVersion));
    case ItemType::ItemTypeCoachingpoint:
        return MakeRef<CpMultiItemOpener>(std::move(requests), std::move(lpVersion), sorting);
    case ItemType::ItemTypeSpecialcoachpack:
        return MakeRef<SpecialCoachPackMultiItemOpener>(std::move(requests), std::move(lpVersion));
    case ItemType::ItemTypeSupportersCoinPack:
        return MakeRef<ScMultiItemOpener>(std::move(requests), std::move(lpVersion), sorting);
    case ItemType::ItemTypeTrainingCoinPack:
        return MakeRef<TcMultiItemOpener>(std::move(requests), std::move(lpVersion), sorting);
    default:
        // Callers must be ready for null, which is returned both here and for an empty list.
        return nullptr;
    }
}

} // namespace VEXO::Game
