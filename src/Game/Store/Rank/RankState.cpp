/*
 * Stores what the ranked modes' actions bring in `RankState` and turns that state into streams for
 * its readers. The reducers copy an action's payload into the matching field, and the selectors
 * observe those fields. The manager mode's single values all start from `SelectManagerRankInfo`
 * and are narrowed by `MemberOf`, with a further filter where the value itself may be absent.
 * `SelectHighestRank` joins the three modes' rank streams and folds them through `Higher`.
 */
#include "Game/Store/Rank/RankState.h"

#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/Rank/RankActions.h"

namespace VEXO::Game {
namespace {

// Null records are dropped before the member is read, so the dereference needs no check. The
// member itself is passed on as it is, even when null or empty, so a caller with an optional or
// `Ref` member has to filter once more.
template <class Record, class Member>
Observable<Member> MemberOf(const Observable<Ref<Record>>& records, Member Record::* member) {
    return records.WhereNotNull().Select([member](const Ref<Record>& record) { return (*record).*member; });
}

// An empty optional emits nothing rather than a zero, so a subscriber keeps the last number it
// got.
Observable<std::int64_t> Present(const Observable<std::optional<std::int64_t>>& numbers) {
    return numbers.WhereNotNull().Select([](std::optional<std::int64_t> number) { return *number; });
}

// The smaller division value is the higher division, and on a tie the earlier mode is kept. A mode without a division
// (value 0) would otherwise beat every real division and show the account as unrated, so it ranks below them all.
Ref<RankData> Higher(const Ref<RankData>& first, const Ref<RankData>& second) {
    // Pairs compare by their first part, and false sorts before true, so the division counts only
    // between modes of the same kind. Division 3 gives (false, 3) and an unrated mode (true, 0): 3
    // wins although 0 is the smaller number.
    const auto standing = [](const RankData& rank) {
        return std::pair(rank.Division == ValueOf(RankDivisions::DivisionUnrated), rank.Division);
    };
    // Both refs are dereferenced unchecked, so neither may be null; `SelectHighestRank` feeds this
    // from selectors that filter nulls out.
    return standing(*second) < standing(*first) ? second : first;
}

} // namespace

// The games played are counted from the cycle's results: seven results give 7, an empty list 0.
// `std::ssize` is signed, as the field is; the unsigned `size()` would be a narrowing conversion
// inside these braces.
RankProgress RankProgress::Of(const Server::GroupRankedDivisions& cycle, std::int64_t division) {
    return {.Score = cycle.Score,
            .StayScore = cycle.RelegationScore,
            .PromoteScore = cycle.PromotionScore,
            .PlayedGames = std::ssize(cycle.CycleResults),
            .CurrentDivision = division};
}

void RankState::Store::OnActivated() {
    // The prepared and the raw form are replaced in one step, so that readers never see them from
    // different answers. Nothing is checked here: an action with null data clears both.
    Register([](const RankUpdatedAction& action, RankState& state) {
        state.RankInformation = action.RankData;
        state.RankInformationRaw = action.RankDataRaw;
    });
    Register([](const ManagerRankUpdatedAction& action, RankState& state) {
        state.RankManagerInformation = action.RankData;
        state.RankManagerInformationRaw = action.RankDataRaw;
    });
    Register([](const Rank2VS2UpdatedAction& action, RankState& state) {
        state.RankInformation2VS2 = action.RankData;
        state.RankInformation2VS2Raw = action.RankDataRaw;
    });
    Register([](const ManagerModeRankingInformationReceivedDataAction& action, RankState& state) {
        state.ManagerModeRankingInformation = action.ManagerModeRankingInformation;
    });
    Register([](const OneVsOneRankingInformationReceivedDataAction& action, RankState& state) {
        state.OneVsOneRankingInformation = action.RankingInformation;
    });
    Register([](const TwoVsTwoRankingInformationReceivedDataAction& action, RankState& state) {
        state.TwoVsTwoRankingInformation = action.RankingInformation;
    });
    Register([](const ManagerModeDistributionInformationReceivedDataAction& action, RankState& state) {
        state.ManagerModeRankingDistribution = action.ManagerModeDistributionInformation;
    });
    Register([](const ManagerModeChampionsStatusReceivedDataAction& action, RankState& state) {
        state.ManagerModeChampionsStatus = action.ManagerModeChampionsStatus;
    });
    // A read that failed brings no data; the limit known before still holds, and the match buttons go by it.
    Register([](const ReceivedResetTimeOnManagerModeMainScreenAction& action, RankState& state) {
        if (action.ResetTimeData)
            state.ManagerModeResetTime = action.ResetTimeData;
    });
    // Writes the same field as the main screen's action, so whichever answer with data comes last
    // holds for both screens.
    Register([](const ReceivedResetTimeOnManagerModePlacementsScreenAction& action, RankState& state) {
        if (action.ResetTimeData)
            state.ManagerModeResetTime = action.ResetTimeData;
    });
}

Observable<Ref<RankData>> RankState::Store::SelectRankInfo(CancellationToken token) const {
    return SelectReactiveNotNull(&RankState::RankInformation, token);
}

Observable<Ref<RankData>> RankState::Store::SelectManagerRankInfo(CancellationToken token) const {
    // The field is a `DataGroup` around the ref, so a lambda unwraps it with `Get()`, where the
    // plain refs can be named by a member pointer.
    return SelectReactiveNotNull([](const RankState& state) { return state.RankManagerInformation.Get(); }, token);
}

Observable<Ref<RankData>> RankState::Store::SelectRank2VS2(CancellationToken token) const {
    return SelectReactiveNotNull(&RankState::RankInformation2VS2, token);
}

Observable<std::int64_t> RankState::Store::SelectManagerSeasonId(CancellationToken token) const {
    return MemberOf(SelectManagerRankInfo(token), &RankData::SeasonId);
}

Observable<std::int64_t> RankState::Store::SelectManagerRankDivision(CancellationToken token) const {
    return MemberOf(SelectManagerRankInfo(token), &RankData::Division);
}

Observable<std::int64_t> RankState::Store::SelectManagerModeMaxDivision(CancellationToken token) const {
    return MemberOf(SelectManagerRankInfo(token), &RankData::MaxDivision);
}

Observable<std::int64_t> RankState::Store::SelectManagerModeMaxRanking(CancellationToken token) const {
    return MemberOf(SelectManagerRankInfo(token), &RankData::MaxRanking);
}

Observable<std::int64_t> RankState::Store::SelectManagerModeFinalRank(CancellationToken token) const {
    // Two filters are at work: `MemberOf` skips a missing rank, `Present` a rank that has no final
    // rank yet.
    return Present(MemberOf(SelectManagerRankInfo(token), &RankData::FinalRank));
}

Observable<double> RankState::Store::SelectManagerModeElo(CancellationToken token) const {
    return MemberOf(SelectManagerRankInfo(token), &RankData::EloRating);
}

Observable<Ref<Server::GroupRankedSeasonRecords>>
RankState::Store::SelectManagerSeasonRecords(CancellationToken token) const {
    // A rank can be there without season records, hence the second null filter after the one in
    // `MemberOf`.
    return MemberOf(SelectManagerRankInfo(token), &RankData::GroupRankedSeasonRecords).WhereNotNull();
}

Observable<DivisionChanges> RankState::Store::SelectManagerDivisionChange(CancellationToken token) const {
    return MemberOf(SelectManagerRankInfo(token), &RankData::GroupRankedDivisionChange);
}

Observable<MatchResults> RankState::Store::SelectManagerCycleResults(CancellationToken token) const {
    // The cycle may be null within a rank that is present; the second `MemberOf` drops it before
    // reading the results.
    const auto cycle = MemberOf(SelectManagerRankInfo(token), &RankData::Divisions);
    return MemberOf(cycle, &Server::GroupRankedDivisions::CycleResults);
}

Observable<std::int64_t> RankState::Store::SelectManagerDivisionsScore(CancellationToken token) const {
    const auto cycle = MemberOf(SelectManagerRankInfo(token), &RankData::Divisions);
    return MemberOf(cycle, &Server::GroupRankedDivisions::Score);
}

Observable<Ref<Server::GroupRankedManagerChampionsTop100>>
RankState::Store::SelectManagerModeRankingInformation(CancellationToken token) const {
    return SelectReactiveNotNull([](const RankState& state) { return state.ManagerModeRankingInformation.Get(); },
                                 token);
}

Observable<DivisionShares> RankState::Store::SelectManagerModeRankingDistribution(CancellationToken token) const {
    // Plain `SelectReactive` is enough, since `MemberOf` drops the null that stands until the
    // distribution arrives.
    return MemberOf(SelectReactive(&RankState::ManagerModeRankingDistribution, token),
                    &Server::GroupRankedManagerDivisionDistribution::Distribution);
}

Observable<std::int64_t> RankState::Store::SelectChampionsRank(CancellationToken token) const {
    // A status without a ranking emits nothing, just like a status that has not arrived.
    return Present(MemberOf(SelectReactive(&RankState::ManagerModeChampionsStatus, token),
                            &Server::GroupRankedManagerChampionsStatus::Ranking));
}

Observable<Ref<RankData>> RankSelectors::SelectHighestRank(Core::Store::StoreRegistry& storeRegistry,
                                                           CancellationToken token) {
    // `CombineLatest` waits for a value from both sides and then emits again on each change of
    // either. With 1 vs 1 in division 5 and the other two modes in 3, the first step picks the
    // manager mode and the second keeps it on the tie. The order of the chain therefore decides
    // between equals.
    const auto& store = storeRegistry.GetStore<RankState::Store>();
    return store.SelectRankInfo(token)
        .CombineLatest(store.SelectManagerRankInfo(token), &Higher)
        .CombineLatest(store.SelectRank2VS2(token), &Higher);
}

} // namespace VEXO::Game
