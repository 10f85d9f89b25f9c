/*
 * Builds the season's reward tables and the display of what each ending of the current cycle pays.
 * The tables share one template: a subclass picks the stream of rows and fills a single row, while
 * the base observes the stream, takes rows from a pool and reveals them in order. The division
 * table adds a further step, FillRewards, which the table of cycle rewards replaces. The
 * compensation display stands apart: it requests the BP item itself and follows the manager's
 * division.
 */
#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Season/SeasonStateSelectors.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/RankedFantasyManagerMode/Rewards/RewardItems.h"
#include "Game/UI/Resources/ResourcesUtils.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

std::string GetRewardItemTitle(RankedCycleResult outcome) {
    return LocalizeKey(outcome == RankedCycleResult::Promotion ? "M_MANAGER_DASHBOARD_RANK_REWARDS_PROMOTION"
                       : outcome == RankedCycleResult::Stay    ? "M_MANAGER_DASHBOARD_RANK_REWARDS_STAY"
                                                               : "M_MANAGER_DASHBOARD_RANK_REWARDS_RELEGATION");
}

/// Who is in the division: a range of ranks, or the best so many percent.
std::string GetRewardSubtitle(const DivisionRewardInfo& info) {
    // Champions are described by ranks: LoRange must be set for them, and HiRange too when the
    // range is closed. A HiRange at or above RankingMaxLimit counts as open, and only the lower
    // end goes into the text.
    if (RankHandler::IsOwnerAChampion(info.DivisionId)) {
        if (info.HiRange >= RankModeConstants::RankingMaxLimit)
            return LocalizeKey("RANK_REWARDS_SCALE_3", {info.LoRange.value()});
        return LocalizeKey("RANK_REWARDS_SCALE_2", {info.LoRange.value(), info.HiRange.value()});
    }
    if (info.DivisionId == RankDivisions::DivisionAmateurThree)
        return "-";
    // The share is written with two decimals: 12.5 becomes 12.50, and a missing one 0.00.
    return LocalizeKey("M_RANK_REWARDS_SUM", {fmt::format("{:.2f}", info.Ratio.value_or(0))});
}

/// A cycle's reward is titled by its outcome, any other by `title`. The outcome comes with the reward rather than from
/// its place in the list: an ending that pays nothing is left out of the list, and would move the others' titles up.
std::vector<RewardData> RewardsOf(const SeasonEndRewardItems& items, const std::string& title = {}) {
    std::vector<RewardData> rewards;
    for (const auto& item : items)
        rewards.push_back({item.Outcome ? GetRewardItemTitle(*item.Outcome) : title, item.ItemId, item.Count});
    return rewards;
}

} // namespace

/// A table of what the season pays, whose rows come in one after another.
template <class Info>
class SeasonRewardTable : public Core::UI::ComponentEx {
    virtual Observable<std::vector<Info>> SelectRows() const = 0;
    // Runs after the current-rating label is set. The icon, texts, highest-rating label and
    // rewards are left to the implementation, which has to set them each time because a pooled row
    // may have shown another entry.
    virtual void Fill(ManagerModeRewardListItem& row, const Info& info) const = 0;

    // SelectRows is virtual, so it is called here rather than in a constructor, where a subclass's
    // override would not be reached yet.
    void Start() override { Observe(SelectRows(), &SeasonRewardTable::SetupRewards); }

    void SetupRewards(const std::vector<Info>& infos) {
        // Each new list rebuilds the whole table; releasing the old rows first lets the pool hand
        // them out again.
        for (const auto& row : std::exchange(_rewardInfos, {}))
            _rewardInfosPool.Release(row);

        const Ref<RankData> rank = GetState<RankState>().RankManagerInformation;
        // Without rank data, or with a placement division of 0, no row is marked as current,
        // whatever its IsCurrent says.
        const bool isPlaced = rank && rank->PlacementResultDivision != 0;
        std::vector<Node> nodes;
        for (const Info& info : infos) {
            const auto row = _rewardInfos.emplace_back(_rewardInfosPool.Get());
            row->SetCurrentRatingLabelVisible(isPlaced && info.IsCurrent);
            Fill(*row, info);
            nodes.push_back(row->GetNode());
        }
        _emptyState->SetActive(infos.empty());
        _itemsActivateWithDelay->HideItemsAndShowSequentially(std::move(nodes));
    }

    Bound<Node> _emptyState{this, "emptyState"};
    Bound<ItemsActivateWithDelay> _itemsActivateWithDelay{this, "itemsParent"};
    ComponentPool<ManagerModeRewardListItem> _rewardInfosPool{this};
    std::vector<Handle<ManagerModeRewardListItem>> _rewardInfos;
};

/// By the highest division of the season.
class ManagerModeSeasonEndDivisionsRewards : public SeasonRewardTable<DivisionRewardInfo> {
    Observable<std::vector<DivisionRewardInfo>> SelectRows() const override {
        return SeasonStateSelectors::SelectManagerModeSeasonEndDivisionRewards(Registry());
    }

    // Final, so that a subclass varies a row through FillRewards alone. The division needs an
    // entry in DivisionNames, as the lookup has no fallback.
    void Fill(ManagerModeRewardListItem& row, const DivisionRewardInfo& info) const final {
        row.SetTierIcon(ResourcesUtils::GetManagerDivisionIconSprite(RankHandler::DivisionNames().at(info.DivisionId)));
        row.SetHighestRatingLabelVisible(info.IsMax);
        row.SetDescription(ManagerDivisionName(ValueOf(info.DivisionId)), GetRewardSubtitle(info), "");
        FillRewards(row, info);
    }

    // Missing reward items become an empty list, which also clears rewards that the row showed
    // before.
    virtual void FillRewards(ManagerModeRewardListItem& row, const DivisionRewardInfo& info) const {
        row.SetRewards(RewardsOf(info.RewardItems.value_or(SeasonEndRewardItems())));
    }
};
VEXO_COMPONENT(ManagerModeSeasonEndDivisionsRewards)

/// By division too, for each cycle; among the champions, for each win.
class ManagerModeSeasonEndConclusionRewards final : public ManagerModeSeasonEndDivisionsRewards {
    Observable<std::vector<DivisionRewardInfo>> SelectRows() const override {
        return SeasonStateSelectors::SelectManagerModeSeasonEndConclusionRewards(Registry());
    }

    void FillRewards(ManagerModeRewardListItem& row, const DivisionRewardInfo& info) const override {
        const bool isChampion = RankHandler::IsOwnerAChampion(info.DivisionId);
        row.SetRewardsTitle(LocalizeKey(isChampion ? "RANK_REWARDS_TITLE_WIN" : "RANK_REWARDS_TITLE_LEAGUERESULT"));
        // The range or share becomes the title of rewards that carry no outcome; the others are
        // titled by their outcome.
        row.SetRewards(RewardsOf(info.RewardItems.value_or(SeasonEndRewardItems()), GetRewardSubtitle(info)));
    }
};
VEXO_COMPONENT(ManagerModeSeasonEndConclusionRewards)

/// By the final rank.
class ManagerModeSeasonEndRankRewards final : public SeasonRewardTable<RankRewardInfo> {
    Observable<std::vector<RankRewardInfo>> SelectRows() const override {
        return SeasonStateSelectors::SelectManagerModeSeasonEndRankRewards(Registry());
    }

    void Fill(ManagerModeRewardListItem& row, const RankRewardInfo& info) const override {
        row.SetRankIcon(ResourcesUtils::GetManagerRankGroupIcon(info.Group), info.Low);
        row.SetHighestRatingLabelVisible(info.IsHighest);
        // A bracket from 1 to 1 reads as a single rank, one from 2 to 10 as a range. Both texts
        // are given the two numbers.
        const char* scale = info.Low == info.High ? "M_RANK_REWARDS_RANK_SINGLE" : "M_RANK_REWARDS_RANK_SCALE";
        row.SetDescription(LocalizeKey("RANK_REWARDS_RANK_TOP_LABEL"), "", LocalizeKey(scale, {info.Low, info.High}));
        row.SetRewards(RewardsOf(info.Items));
    }
};
VEXO_COMPONENT(ManagerModeSeasonEndRankRewards)

/// The BP that each ending of the current cycle pays.
class ManagerModeCompensationRewards final : public Core::UI::ComponentEx {
    static constexpr auto Bp = static_cast<std::int64_t>(CurrencyItemID::Bp);

    void Start() override {
        // The reward displays wait for the BP row but do not request it, so it is requested here
        // without waiting for the answer. Amounts set earlier are drawn once the row is there.
        Core::ServiceLocator::Get<StaticDataApiWrapper>()
            .FetchStaticItems(GetState<StaticDataState>().Items, {std::to_string(Bp)}, false,
                              DestroyCancellationToken())
            .Forget();
        Observe(GetStore<RankState::Store>().SelectManagerRankDivision().Distinct(),
                &ManagerModeCompensationRewards::ShowDivision);
    }

    void ShowDivision(std::int64_t division) {
        const auto row = GetState<StaticDataState>().GroupRankTableManageModeDivisionConclusionReward->ValueOr(
            std::to_string(division));
        // All three endings must be in the row, or the displays stay as they are. An ending
        // without a count still passes, and only its own display is hidden.
        if (row && row->Stay && row->Promotion && row->Relegation)
            SetUp(row->Stay->Count1, row->Promotion->Count1, row->Relegation->Count1);
    }

    // The three amounts share one type and stay comes first, so a call with swapped arguments
    // would still compile.
    void SetUp(std::optional<std::int64_t> stay, std::optional<std::int64_t> promote,
               std::optional<std::int64_t> demote) {
        Show(**_promote, RankedCycleResult::Promotion, promote);
        Show(**_stay, RankedCycleResult::Stay, stay);
        Show(**_demote, RankedCycleResult::Relegation, demote);
    }

    // A missing amount hides the whole display, while 0 keeps it with its title and picture but no
    // number.
    static void Show(ManagerModeRewardItem& display, RankedCycleResult outcome, std::optional<std::int64_t> amount) {
        display.SetActive(amount.has_value());
        display.SetTitle(GetRewardItemTitle(outcome));
        if (amount)
            display.SetData(Bp, *amount);
    }

    Bound<ManagerModeRewardItem> _promote{this, "promote"};
    Bound<ManagerModeRewardItem> _stay{this, "stay"};
    Bound<ManagerModeRewardItem> _demote{this, "demote"};
};
VEXO_COMPONENT(ManagerModeCompensationRewards)

} // namespace VEXO::Game::UI
