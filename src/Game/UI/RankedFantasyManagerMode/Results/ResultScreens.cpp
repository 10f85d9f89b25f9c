#include "Core/UI/Slice.h"
#include "Engine/Base/Time.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/RankedFantasyManagerMode/Facts/MatchPlayersFactsInfoDisplay.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"
#include "Game/UI/RankedFantasyManagerMode/Progress/PointsBar.h"
#include "Game/UI/RankedFantasyManagerMode/Rewards/RewardItems.h"
#include "Game/UI/Resources/DivisionIcons.h"

#include <cmath>

namespace VEXO::Game::UI {
namespace {

/// A result screen that comes before the facts. It asks for the next one once.
class InterimResultScreen : public Core::UI::Slice {
protected:
    void OnCreate() override {
        _proceedButton->OnClick([this] {
            _proceedButton->SetInteractable(false);
            Dispatch(ManagerModeMatchFactsAndRewardsScreenRequestedAction{});
        });
    }

    Bound<Button> _proceedButton{this, "proceedButton"};
};

/// Fills the old level's gauge and starts on the new one's, above the items that the new level brings.
class OwnerLevelUpScreen final : public InterimResultScreen {
    static constexpr std::size_t MaxNumberOfAwardedItemCards = 5;
    static constexpr std::int64_t CoachingPointsGroup = 23;

    void Start() override {
        const auto reward = GetState<MatchupState>().CurrentMatch->Reward;
        if (!reward)
            return;
        if (const auto experience = reward->Account ? reward->Account->Exp : nullptr;
            experience && experience->Levelinfo)
            AnimateGauge(*experience->Levelinfo, experience->Addend);

        for (const auto& item : reward->Levelupitems)
            _awardedItemCodes.push_back(std::to_string(item->Itemcode));
        Subscribe<StaticDataState>(&OwnerLevelUpScreen::ShowAwardedItems);
    }

    static std::int64_t RequiredExperience(std::int64_t level) {
        return GetState<StaticDataState>().AccountExpForClient->at(std::to_string(level))->Requiredexp;
    }

    static float ShareOf(std::int64_t experience, std::int64_t required) {
        return std::clamp(static_cast<float>(experience) / std::max(static_cast<float>(required), 1.0f), 0.0f, 1.0f);
    }

    void AnimateGauge(Server::LevelInfo reached, std::int64_t gained) {
        const std::int64_t previousRequired = RequiredExperience(reached.Level - 1);
        const std::int64_t required = reached.Requiredexp ? *reached.Requiredexp : RequiredExperience(reached.Level);

        _proceedButton->SetInteractable(false);
        _ownerLevelLocalizedText->SetKey("$M_MANAGER_MATCHREWARD_COACHEXP_DESC", {reached.Level});
        _gauge = Gauge{.PreviousLevel = reached.Level - 1,
                       .Level = reached.Level,
                       .From = ShareOf(reached.Exp + previousRequired - gained, previousRequired),
                       .To = ShareOf(reached.Exp, required)};
        if (_isInView)
            _gauge->Since = Time::RealtimeSinceStartup();
        ShowGauge();
    }

    /// The gauge starts once the screen is in view: the frames that build it, and those that bring it in, may take
    /// longer than the first stage.
    void OnOpenAnimationFinished() override {
        _isInView = true;
        if (_gauge && !_gauge->Since)
            _gauge->Since = Time::RealtimeSinceStartup();
    }

    void Update() override {
        if (_gauge)
            ShowGauge();
    }

    /// The gauge follows the clock rather than the frames, so that a frame that came late, or a main thread that was
    /// held up, delays neither its end nor the button.
    void ShowGauge() {
        const TimeSpan firstStage = *_firstStageOfGaugeAnimationTimespan;
        const TimeSpan pause = *_inBetweenGaugeAnimationTimespan;
        const TimeSpan secondStage = *_secondStageOfGaugeAnimationTimespan;
        const TimeSpan elapsed = _gauge->Since ? Time::RealtimeSinceStartup() - *_gauge->Since : TimeSpan();
        const auto eased = [](TimeSpan part, TimeSpan whole) {
            const double done = whole > TimeSpan() ? std::clamp(part / whole, 0.0, 1.0) : 1.0;
            return static_cast<float>(1 - (1 - done) * (1 - done));
        };

        if (elapsed < firstStage) {
            _ownerLevelGaugeText->SetText(std::to_string(_gauge->PreviousLevel));
            _ownerLevelGauge->SetFillAmount(std::lerp(_gauge->From, 1.0f, eased(elapsed, firstStage)));
            return;
        }
        _ownerLevelGaugeText->SetText(std::to_string(_gauge->Level));
        _ownerLevelGauge->SetFillAmount(_gauge->To * eased(elapsed - firstStage - pause, secondStage));
        if (elapsed >= firstStage + pause + secondStage) {
            _gauge.reset();
            _proceedButton->SetInteractable(true);
        }
    }

    /// Item rows are fetched on demand, and the cards wait for all of them.
    void ShowAwardedItems() {
        const auto items = GetState<StaticDataState>().Items.Get();
        if (!items || !std::ranges::all_of(_awardedItemCodes, [&](const auto& code) { return items->contains(code); }))
            return;

        const auto codes = std::exchange(_awardedItemCodes, {});
        for (std::size_t card = 0; card < std::min(codes.size(), MaxNumberOfAwardedItemCards); ++card) {
            const Server::StaticITEM& item = *items->at(codes[card]);
            // The card names the item, as the inbox that receives it does: a group's title would say only "BP card".
            // It shows the large picture and no amount.
            const auto reward = _rewardItemTemplate->Instantiate<ManagerModeRewardItem>(*_rewardItemContainer);
            reward->UseLargePicture();
            reward->SetData(item.ItemId, 0);
            if (item.Group == CoachingPointsGroup)
                _cpLabel->SetActive(true);
        }
    }

    Bound<Image> _ownerLevelGauge{this, "ownerLevelGauge"};
    Bound<Text> _ownerLevelGaugeText{this, "ownerLevelGaugeText"};
    Bound<LocalizedText> _ownerLevelLocalizedText{this, "ownerLevelText"};
    Bound<Template> _rewardItemTemplate{this, "rewardItemTemplate"};
    Bound<Node> _rewardItemContainer{this, "rewardItemContainer"};
    Bound<Node> _cpLabel{this, "cpLabel"};
    Bound<TimeSpan> _firstStageOfGaugeAnimationTimespan{this, "firstStageOfGaugeAnimationTime", 1_s};
    Bound<TimeSpan> _inBetweenGaugeAnimationTimespan{this, "inBetweenGaugeAnimationTime", 500_ms};
    Bound<TimeSpan> _secondStageOfGaugeAnimationTimespan{this, "secondStageOfGaugeAnimationTime", 1_s};

    struct Gauge {
        std::int64_t PreviousLevel;
        std::int64_t Level;
        float From;
        float To;
        /// From when the screen came into view.
        std::optional<TimeSpan> Since;
    };
    /// While it moves.
    std::optional<Gauge> _gauge;
    /// Whether the screen has come into view, which may be before or after its rewards are known.
    bool _isInView = false;

    /// Those that have no card yet.
    std::vector<std::string> _awardedItemCodes;
};
VEXO_SCREEN(OwnerLevelUpScreen)

/// The verdict on a finished cycle: up, down or staying, and the points that the last match added.
class LeagueRelegationScreen final : public InterimResultScreen {
    void Start() override {
        const RankData rank = *GetState<RankState>().RankManagerInformation.Get();
        ShowVerdict(rank);

        const RankMatchesStatistic record = RankHandler::GetMatchesStatistic(rank.CycleResults());
        _winsDrawsLosesLabel->SetKey("$M_MANAGER_MATCH_HISTORY", {record.Wins, record.Draws, record.Loses});

        const MatchResultEnum result = LastResult();
        _progressBar->SetDataForAnimation(RankProgress::Of(*rank.Divisions, rank.Division),
                                          rank.Divisions->Score - PointsFor(result));
        _scoredProgressLabel->SetKey("$RANK_MATCH_RESULT_DES_" +
                                     std::to_string(static_cast<int>(Describe(result, rank))));
    }

    void OnOpenAnimationFinished() override { _progressBar->StartAnimation(); }

    void ShowVerdict(const RankData& rank) const {
        using enum RankedCycleResult;
        // A smaller division is a higher one.
        RankedCycleResult verdict = Stay;
        if (rank.Division != rank.PrevDivision)
            verdict = rank.Division < rank.PrevDivision ? Promotion : Relegation;
        const bool isSuperChampion = rank.Division == ValueOf(RankDivisions::DivisionSuperChampions);
        const std::int64_t division = isSuperChampion ? ValueOf(RankDivisions::DivisionChampions) : rank.Division;

        const auto icon = ShowDivisionIcon(*_divisionIconContainer, division);
        icon->TriggerLoop();
        if (verdict == Relegation)
            icon->SetDivisionLogoRelegation(*_relegationColor);
        _tierLogoBackground->SetActive(verdict == Promotion);
        _tierTitle->SetKey("$M_RANK_MATCH_RESULT_" + std::to_string(static_cast<int>(verdict)),
                           {ManagerDivisionName(division)});
    }

    static MatchResultEnum LastResult() {
        const Server::Match_Result score = *GetState<MatchupState>().CurrentMatch->Result;
        if (GetState<MatchupPlayersState>().IsPlayerHomeTeam)
            return RankHandler::ScoreToResult(score.Homescore, score.Awayscore);
        return RankHandler::ScoreToResult(score.Awayscore, score.Homescore);
    }

    static int PointsFor(MatchResultEnum result) {
        using namespace RankModeConstants;
        if (result == MatchResultEnum::Win)
            return MathResultWinPoint;
        return result == MatchResultEnum::Draw ? MathResultDrawPoint : MathResultLosePoint;
    }

    static MatchResultDescription Describe(MatchResultEnum result, const RankData& rank) {
        using enum MatchResultDescription;
        if (GetState<MatchupState>().MatchEndedByForfeit)
            return Win;
        if (rank.IsExceedGiveUpLimit && rank.Concluded)
            return NoReward;
        if (result == MatchResultEnum::Win)
            return Win;
        return result == MatchResultEnum::Draw ? Draw : Lose;
    }

    Bound<Node> _tierLogoBackground{this, "tierLogoBackground"};
    Bound<Node> _divisionIconContainer{this, "divisionIconContainer"};
    Bound<Color> _relegationColor{this, "relegationColor"};
    Bound<LocalizedText> _tierTitle{this, "tierTitle"};
    Bound<LocalizedText> _winsDrawsLosesLabel{this, "winsDrawsLosesLabel"};
    Bound<AnimatedManagerModePointsBar> _progressBar{this, "progressBar"};
    Bound<LocalizedText> _scoredProgressLabel{this, "scoredProgressLabel"};
};
VEXO_SCREEN(LeagueRelegationScreen)

/// The last of a match's screens. The score, the rewards and the teams' facts fill themselves.
class MatchFactsAndRewardsScreen final : public Core::UI::Slice {
    void Start() override {
        _proceedButton->OnClick([] { Dispatch(ManagerModeMatchFactsAndRewardsScreenClosedAction{}); });

        const auto& matchup = GetState<MatchupState>();
        // A match given up, by either side, ends before its whistle, with the score of a forfeit.
        _endLabel->SetKey(matchup.MatchAbandoned        ? "$M_UESRINFO_MATCHRESULT_MATCH_FORFEITLOSE"
                          : matchup.MatchEndedByForfeit ? "$M_UESRINFO_MATCHRESULT_MATCH_FORFEITWIN"
                                                        : "$M_MANAGER_BE_MSG_MATCHEND_NOTI");
        // A match that was given up or forfeited has no facts: a full squad's rows stand empty.
        if (matchup.MatchEndedByForfeit || matchup.MatchAbandoned) {
            _playersFacts->InitializeWithoutData(MatchupConstants::MaxPlayersCount);
        } else if (const auto facts = GetState<ManagerModeMatchFactState>().MatchFact) {
            _playersFacts->InitializeWithData(WithCards(*facts->Home), WithCards(*facts->Away),
                                              IsUserAtHome(matchup.CurrentMatch));
        }
    }

    static MatchPlayersFactsInfoDisplay::PlayersData WithCards(const Server::MobileManagerMatchFactSide& side) {
        const auto& sides = GetState<MatchupPlayersState>();
        MatchPlayersFactsInfoDisplay::PlayersData data;
        for (const auto& facts : side.Players) {
            const auto ours = FindPlayer(sides.OurPlayers, facts->Id);
            if (const auto card = ours ? ours : FindPlayer(sides.OpponentPlayers, facts->Id))
                data.emplace_back(card, facts);
            else
                Loggers::DefaultLogger.LogError("Player with id " + facts->Id +
                                                " is missing from MatchupDerivativeStore");
        }
        return data;
    }

    Bound<Button> _proceedButton{this, "proceedButton"};
    Bound<LocalizedText> _endLabel{this, "endLabel"};
    Bound<MatchPlayersFactsInfoDisplay> _playersFacts{this, "playersFacts"};
};
VEXO_SCREEN(MatchFactsAndRewardsScreen)

} // namespace
} // namespace VEXO::Game::UI
