/*
 * Fills three views of the manager's season from the rank state: the dashboard's head, the
 * season's totals and a one-line header. The head redraws as a whole in `Refresh` whenever its
 * group of the state changes, going from the division to the bars and then to the target line. The
 * totals and the header observe selectors instead, and in the header each selector updates its own
 * labels. None of them keeps a copy of the data; they pass what they receive straight on to their
 * labels and bars.
 */
#include "Core/UI/ComponentEx.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"
#include "Game/UI/RankedFantasyManagerMode/Progress/PointsBar.h"
#include "Game/UI/RankedFantasyManagerMode/Progress/ProgressBar.h"
#include "Game/UI/Resources/DivisionIcons.h"

#include <cmath>
#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

/// With at most two decimals.
std::string PerGame(std::int64_t goals, std::int64_t games) {
    // No games give 0 instead of a division by zero. 7 goals in 3 games are 2.333..., which times
    // 100 rounds to 233 and reads 2.33; 5 in 2 read 2.5, as `g` drops trailing zeros.
    const double average = games > 0 ? static_cast<double>(goals) / static_cast<double>(games) : 0;
    return fmt::format("{:g}", std::round(average * 100) / 100);
}

} // namespace

/// The head of the dashboard: the division, and how its cycle is going.
class ManagerModeSeasonProgressSegment final : public Core::UI::ComponentEx {
    void Start() override {
        Subscribe<RankState>(&ManagerModeSeasonProgressSegment::Refresh, RankState::RankManagerDataGroup);
    }

    void Refresh() {
        const Ref<RankData> rank = GetState<RankState>().RankManagerInformation;
        if (!rank)
            return;
        ShowDivision(rank->Division);
        // The division can be known before its scores are. The name and icon are then shown
        // already, while the bars and the target line stay as they were.
        if (!rank->Divisions)
            return;
        const auto progress = RankProgress::Of(*rank->Divisions, rank->Division);
        _progressBar->SetData(
            ManagerModeProgressBar::ResultsOf(rank->CycleResults(), RankModeConstants::MaxDivisionsMatchRound));
        _pointsBar->SetData(progress);
        ShowTarget(progress);
    }

    void ShowDivision(std::int64_t division) {
        _tierName->SetText(ManagerDivisionName(division));
        const auto icon = ShowDivisionIcon(_divisionIconContainer, division);
        // The intro plays only while the state has no record of the icon having been shown; later
        // refreshes go straight to the loop.
        if (GetState<ManagerModeRankScreensState>().WasDivisionIconShowed)
            icon->TriggerLoop();
        else
            icon->TriggerIntro();
        // Dispatched after the flag has been read, so that this showing can't influence its own
        // choice of animation.
        Dispatch(ManagerModeDivisionIconShowedAction{});
    }

    /// Promotion for as long as it is within reach, and staying after that.
    void ShowTarget(const RankProgress& progress) {
        const auto next = RankHandler::GetNextDivision(RankDivisions{progress.CurrentDivision});
        // Compares the best score still possible with the cutoff. At a score of 12 with 21 still
        // possible, a promotion cutoff of 20 is within reach and 8 points are missing. With a
        // cutoff of 22 the line turns to staying, and a stay cutoff of 14 leaves 2 missing.
        // Without a next division the target is staying from the start.
        const bool canGoUp =
            next && RankHandler::CalculateMaxScores(progress.Score, progress.PlayedGames) >= progress.PromoteScore;
        const std::int64_t missing = (canGoUp ? progress.PromoteScore : progress.StayScore) - progress.Score;
        // Once the cutoff is reached the line says so, rather than asking for 0 or fewer more points.
        _progressBarPointsLabel->SetKey(missing > 0 ? "$RANK_OPPORTUNITY_POINT" : "$RANK_OPPORTUNITY_SECURED",
                                        {ManagerDivisionName(canGoUp ? ValueOf(*next) : progress.CurrentDivision),
                                         LocalizeKey(canGoUp ? "RANK_REWARDS_PROMOTION" : "RANK_REWARDS_STAY"),
                                         missing});
    }

    Bound<Node> _divisionIconContainer{this, "divisionIconContainer"};
    Bound<LocalizedText> _tierName{this, "tierName"};
    Bound<ManagerModeProgressBar> _progressBar{this, "progressBar"};
    Bound<ManagerModePointsBar> _pointsBar{this, "pointsBar"};
    Bound<LocalizedText> _progressBarPointsLabel{this, "targetLabel"};
};
VEXO_COMPONENT(ManagerModeSeasonProgressSegment)

/// The season's totals.
class ManagerModeSeasonStats final : public Core::UI::ComponentEx {
    void Start() override {
        Observe(GetStore<RankState::Store>().SelectManagerSeasonRecords(), &ManagerModeSeasonStats::Show);
    }

    void Show(const Ref<Server::GroupRankedSeasonRecords>& records) {
        // Both rates share this divisor, so draws and losses weigh as much as wins.
        const std::int64_t games = records->Wons + records->Draws + records->Losts;
        _winsDrawsLostLabel->SetKey("$M_MANAGER_DASHBOARD_SEASON_RECORD1",
                                    {records->Wons, records->Draws, records->Losts});
        _scoredConcededLabel->SetKey("$M_MANAGER_DASHBOARD_SEASON_RECORD2", {records->Goals, records->ConcededGoals});
        _goalsRate->SetKey("$M_MANAGER_DASHBOARD_SEASON_RECORD3",
                           {PerGame(records->Goals, games), PerGame(records->ConcededGoals, games)});
    }

    Bound<LocalizedText> _winsDrawsLostLabel{this, "winsDrawsLostLabel"};
    Bound<LocalizedText> _scoredConcededLabel{this, "scoredConcededLabel"};
    Bound<LocalizedText> _goalsRate{this, "goalsRate"};
};
VEXO_COMPONENT(ManagerModeSeasonStats)

/// The division and its cycle in one line, for when the dashboard's head has scrolled away.
class ManagerModeSeasonStatsHeader final : public Core::UI::ComponentEx {
    void Start() override {
        const auto& ranks = GetStore<RankState::Store>();
        // `Distinct` holds back repeats of the same division, which would otherwise trigger the
        // icon's loop again.
        Observe(ranks.SelectManagerRankDivision().Distinct(), [this](std::int64_t division) {
            _tierName->SetText(ManagerDivisionName(division));
            ShowDivisionIcon(_divisionIconContainer, division)->TriggerLoop();
        });
        Observe(ranks.SelectManagerCycleResults(), [this](const MatchResults& results) {
            const auto tally = RankHandler::GetMatchesStatistic(results);
            _winDrawsLoses->SetKey("$M_MANAGER_DASHBOARD_RANK_RECORD", {tally.Wins, tally.Draws, tally.Loses});
        });
        Observe(ranks.SelectManagerDivisionsScore(),
                [this](std::int64_t score) { _points->SetText(std::to_string(score)); });
    }

    Bound<Node> _divisionIconContainer{this, "divisionIconContainer"};
    Bound<LocalizedText> _tierName{this, "tierName"};
    Bound<LocalizedText> _winDrawsLoses{this, "winDrawsLoses"};
    Bound<LocalizedText> _points{this, "points"};
};
VEXO_COMPONENT(ManagerModeSeasonStatsHeader)

} // namespace VEXO::Game::UI
