/*
 * Runs the screens that mark a season's change and the end of placement. They take their figures
 * from the rank and season state, and none of them navigates: each reports with an action, and
 * what follows depends on that. The announcement dispatches by itself after its animation, the
 * others when the proceed button is pressed. The two award screens keep following the stores
 * through the helpers of their common base, while the announcement and the placement result read
 * the state once at the start.
 */
#include "Core/UI/Slice.h"
#include "Core/Utils/ValidationUtils.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/RankedFantasyManagerMode/Rewards/RewardItems.h"
#include "Game/UI/Resources/DivisionIcons.h"

namespace VEXO::Game::UI {

/// Announces the end or the start of a season, and moves on by itself.
class SeasonInformationScreen final : public Core::UI::Slice {
    void Start() override { Announce(); }

    // Start does not wait for this coroutine, so the rest runs on as the animation and the delay
    // complete. The opening is tested first and wins if both checks should pass.
    Task<> Announce() {
        const auto seasons = GetState<SeasonState>().GroupRankedManagerSeasonInfoExpanded;
        const Ref<RankData> rank = GetState<RankState>().RankManagerInformation;
        constexpr auto Missing = "This value should be populated by this screen.";
        // Both checks must come before the season handler is asked, since the branches below
        // dereference these references without testing them again.
        Core::ValidationUtils::ThrowWhenNull(seasons, "currentSeasonInformation", Missing);
        Core::ValidationUtils::ThrowWhenNull(rank, "currentManagerRankData", Missing);

        // The date is read once, so both checks judge the same moment, and it is the synchronized
        // date rather than the device's clock.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        if (ManagerModeMatchSeasonHandler::ShouldShowNewSeasonOpenScreen(rank, seasons, now)) {
            // The opening names the current season from the season information, whereas the
            // closing names the season held in the player's rank data.
            ShowSeason(seasons->CurrentSeasonId, "$M_MANAGER_NEWSEASON_INFO", "$M_MANAGER_NEWSEASON_START_DESC");
            co_await _seasonStartAnimation->PlayAsync();
            co_await Delay(_postAnimationWaitTime);
            // Dispatched only after the animation and the pause, so the season counts as announced
            // once the text has stood for its full time.
            Dispatch(ManagerModeStartOfSeasonAnimationShownAction{});
        } else if (ManagerModeMatchSeasonHandler::ShouldShowOldSeasonCloseScreen(rank, seasons, now)) {
            ShowSeason(rank->SeasonId, "$M_MANAGER_SEASONEND_INFO", "$M_MANAGER_SEASONEND_DESC");
            co_await _seasonEndAnimation->PlayAsync();
            co_await Delay(_postAnimationWaitTime);
            Dispatch(ManagerModeEndOfSeasonAnimationShownAction{});
        }
    }

    // The arguments are positional: the title's text receives only the number, the description's
    // the year and then the number.
    void ShowSeason(std::int64_t seasonId, const std::string& titleKey, const std::string& descriptionKey) {
        const SeasonLabel season = RankHandler::GetSeasonYearAndNumber(seasonId);
        _seasonTitle->SetKey(titleKey, {season.Number});
        _seasonInformation->SetKey(descriptionKey, {season.Year, season.Number});
    }

    Bound<LocalizedText> _seasonTitle{this, "seasonTitle"};
    Bound<LocalizedText> _seasonInformation{this, "seasonInformation"};
    Bound<Sequence> _seasonStartAnimation{this, "seasonStartAnimation"};
    Bound<Sequence> _seasonEndAnimation{this, "seasonEndAnimation"};
    Bound<TimeSpan> _postAnimationWaitTime{this, "postAnimationWaitTime", 3_s};
};
VEXO_SCREEN(SeasonInformationScreen)

/// What the two award screens of a season's end have in common.
class AwardScreen : public Core::UI::Slice {
protected:
    void ShowSeason(const std::string& key, std::int64_t seasonId) {
        const SeasonLabel season = RankHandler::GetSeasonYearAndNumber(seasonId);
        _seasonDescription->SetKey(key, {season.Year, season.Number});
    }

    // Null records blank both figures of the score by passing empty strings as its arguments.
    void ShowRecords(const Ref<Server::GroupRankedSeasonRecords>& records) {
        if (!records) {
            _scoreLabel->SetKey("$M_MANAGER_GRADEREWARD_GOALS", {"", ""});
            return;
        }
        _winsDrawsLosesLabel->SetKey("$M_MANAGER_GRADEREWARD_RECORD", {records->Wons, records->Draws, records->Losts});
        _scoreLabel->SetKey("$M_MANAGER_GRADEREWARD_GOALS", {records->Goals, records->ConcededGoals});
    }

    /// Follows one of the two parts of the season's reward.
    template <class Part>
    void ShowRewardsOf(Ref<Part> Server::SeasonReward::* part) {
        // The member pointer is captured by value because the callback outlives this call. It lets
        // both award screens share one subscription, each reading its own part of the reward.
        Subscribe<SeasonState>([this, part] {
            const auto& reward = GetState<SeasonState>().SeasonReward;
            // The list starts empty on each update, so a missing reward or a missing part hands
            // over an empty list instead of leaving an earlier one standing.
            std::vector<ManagerModeSeasonEndRewards::Reward> rewards;
            if (reward && (*reward).*part) {
                for (const auto& item : ((*reward).*part)->Reward)
                    rewards.emplace_back(item->Itemcode, item->Count);
            }
            _rewards->SetUpRewards(rewards);
        });
    }

    // Open to the derived screens because each attaches its own action to it; the labels and the
    // rewards are reached only through the helpers above.
    Bound<Button> _proceedButton{this, "proceedButton"};

private:
    Bound<LocalizedText> _seasonDescription{this, "seasonDescription"};
    Bound<LocalizedText> _winsDrawsLosesLabel{this, "winsDrawsLosesLabel"};
    Bound<LocalizedText> _scoreLabel{this, "scoreLabel"};
    Bound<ManagerModeSeasonEndRewards> _rewards{this, "rewards"};
};

/// What the season's highest division has earned.
class AwardedTierRewardsScreen final : public AwardScreen {
    void Start() override {
        _proceedButton->OnClick([] { Dispatch(ManagerModeTierAwardsScreenProceedButtonPressed{}); });
        const auto& ranks = GetStore<RankState::Store>();
        Observe(ranks.SelectManagerSeasonRecords(), &AwardedTierRewardsScreen::ShowRecords);
        Observe(ranks.SelectManagerSeasonId(),
                [this](std::int64_t id) { ShowSeason("$M_MANAGER_GRADEREWARD_INFO", id); });
        // Distinct lets only a changed division through. Without it, a repeated value would
        // destroy the icon and build it again, and its loop would start over.
        Observe(ranks.SelectManagerModeMaxDivision().Distinct(), [this](std::int64_t division) {
            _tierLabel->SetText(ManagerDivisionName(division));
            ShowDivisionIcon(_divisionIconContainer, division)->TriggerLoop();
        });
        ShowRewardsOf(&Server::SeasonReward::Division);
    }

    Bound<Node> _divisionIconContainer{this, "emblem"};
    Bound<LocalizedText> _tierLabel{this, "headline"};
};
VEXO_SCREEN(AwardedTierRewardsScreen)

/// What the season's final rank has earned.
class AwardedRankRewardsScreen final : public AwardScreen {
    void Start() override {
        _proceedButton->OnClick([] { Dispatch(ManagerModeRankAwardsScreenProceedButtonPressed{}); });
        // One observation feeds the season, the record and the rank, so all three come from the
        // same rank data.
        Observe(GetStore<RankState::Store>().SelectManagerRankInfo(), [this](const Ref<RankData>& rank) {
            ShowSeason("$M_MANAGER_GRADEREWARD_CHAMP_INFO", rank->SeasonId);
            ShowRecords(rank->GroupRankedSeasonRecords);
            // The final rank is dereferenced as an argument, so it must be present. If it or the
            // records are missing, the headline keeps the text it had.
            if (rank->GroupRankedSeasonRecords && rank->FinalRank)
                _rankLabel->SetKey("$M_MANAGER_GRADEREWARD_CHAMP_RANK", {*rank->FinalRank});
        });
        ShowRewardsOf(&Server::SeasonReward::Rank);
    }

    Bound<LocalizedText> _rankLabel{this, "headline"};
};
VEXO_SCREEN(AwardedRankRewardsScreen)

/// The division that the placement matches have earned.
class GradePlacementScreen final : public Core::UI::Slice {
    void Start() override {
        // Attached before the data is checked: the early returns below then still leave a button
        // that closes the screen.
        _proceedButton->OnClick([] { Dispatch(ManagerModeGradePlacementScreenClosedAction{}); });

        const Ref<RankData> rank = GetState<RankState>().RankManagerInformation;
        if (!rank)
            return Loggers::DefaultLogger.LogError("RankManagerInformation data is missing from RankStore");
        // A getter instead of a fixed text, so the division's name can be worked out again
        // whenever the label asks for its translation. It captures its own copy of the reference,
        // as the local one is gone by then.
        _placementDivisionText
            ->SetCustomTranslationGetter([rank](const Locale&) { return ManagerDivisionName(rank->Division); })
            .ForceUpdate();
        // Plays the landing first, which passes into the loop by itself; the tier award screen
        // starts the loop directly.
        ShowDivisionIcon(_divisionIconContainer, rank->Division)->TriggerIntro();

        // Tested only after the division is shown, so missing records cost the record line and not
        // the whole result.
        const auto& records = rank->GroupRankedSeasonRecords;
        if (!records)
            return Loggers::DefaultLogger.LogError("GroupRankedSeasonRecords data is missing from RankStore");
        _placementRecordText->SetKey("$M_USERINFO_RANK_RECORD", {records->Wons, records->Draws, records->Losts});
    }

    Bound<Button> _proceedButton{this, "proceedButton"};
    Bound<Node> _divisionIconContainer{this, "emblem"};
    Bound<LocalizedText> _placementDivisionText{this, "headline"};
    Bound<LocalizedText> _placementRecordText{this, "placementRecordText"};
};
VEXO_SCREEN(GradePlacementScreen)

} // namespace VEXO::Game::UI
