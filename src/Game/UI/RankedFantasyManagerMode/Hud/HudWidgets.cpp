/*
 * Runs the small widgets around a match. Some subscribe to a store and redraw from its state,
 * while others wait for their owner to push a value. A choice made by the user leaves as a
 * dispatched action, and the marked button is then set from the resulting state. On the score
 * board, home and away are turned into the user's side and the opponent's before drawing, so its
 * fields named for home hold the user's side.
 */
#include "Game/UI/RankedFantasyManagerMode/Hud/HudWidgets.h"

#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/InGameClub/InGameClubState.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"
#include "Server/ClubRecords.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

/// Both sides' names, crests and goals, with the user's on the left wherever he plays.
class MatchScore final : public Core::UI::ComponentEx {
    void Start() override {
        if (const auto match = GetState<MatchupState>().CurrentMatch)
            ShowSides(*match, IsUserAtHome(match));
        // A final board is drawn once and does not subscribe, so later changes in the feed cannot
        // replace the result.
        if (*_matchEndScore)
            ShowFinalScore();
        else
            Subscribe<MatchupPlayersState>(&MatchScore::ShowLiveScore);
    }

    void ShowSides(const Server::Match& match, bool isUserAtHome) {
        const Server::MatchSide& ours = isUserAtHome ? *match.Home : *match.Away;
        const Server::MatchSide& theirs = isUserAtHome ? *match.Away : *match.Home;
        _homeTeamName->SetText(SideName(ours));
        _homeTeamIcon->SetSpriteAsync(UserLogo(ours));
        _opponentTeamName->SetText(SideName(theirs));
        _opponentTeamIcon->SetSpriteAsync(SideLogo(theirs, TeamCrestSize::Medium));
    }

    // The club's logo needs both a known club and the account's setting for it; otherwise the
    // crest recorded for the match is used. The club is tested first, so the account is not read
    // without one.
    static CdnSpriteTask UserLogo(const Server::MatchSide& side) {
        const auto club = GetState<InGameClubState>().ClubDashboardInfo;
        if (club && GetState<AccountState>().Account->UseClubSystemLogo)
            return CdnManager::GetClubSystemLogo(TeamCrestSize::Medium, TeamCrestBrightness::Dark, club->Logo);
        return CdnManager::GetTeamCrestMediumDark(side.Crestcode);
    }

    // Own goals are counted too: the scorers' goals alone would leave them off the board.
    void ShowLiveScore() {
        const auto& players = GetState<MatchupPlayersState>();
        ShowBySide(players.ScoreOf(MatchupConstants::HomeSide), players.ScoreOf(MatchupConstants::AwaySide));
    }

    void ShowFinalScore() {
        constexpr int GivenUp = MatchResultFromWdl::GiveUpWin | MatchResultFromWdl::GiveUpLose;
        const auto rank = GetState<RankState>().RankManagerInformation.Get();
        const MatchResults results = rank ? rank->CycleResults() : MatchResults();
        // Looks at the last result of the cycle and tests its flags with one mask, which catches a
        // match given up by either side. These goals are already stored as the user's and the
        // opponent's, so they go straight to `Show`: 3 and 0 read 3 to 0 even if he played away.
        if (!results.empty() && (results.back()->Wdl & GivenUp) != 0)
            return Show(results.back()->Mygoals, results.back()->Opponentgoals);

        // The server's end of the match cuts the playback short, so the feed may lack the last goals. Without a cycle
        // result the board still shows the match's goals: its resting "0" would misreport a match that had any.
        if (const auto match = GetState<MatchupState>().CurrentMatch; match && match->Result)
            return ShowBySide(match->Result->Homescore, match->Result->Awayscore);
        // The last resort, when neither a given-up result nor the match's own result is there: the
        // score as the feed has it.
        ShowLiveScore();
    }

    // Takes goals in home and away order and swaps them if the user is away: a 2 to 1 home win is
    // then shown as 1 to 2.
    void ShowBySide(int homeGoals, int awayGoals) const {
        if (IsUserAtHome(GetState<MatchupState>().CurrentMatch))
            Show(homeGoals, awayGoals);
        else
            Show(awayGoals, homeGoals);
    }

    void Show(std::int64_t ourGoals, std::int64_t theirGoals) const {
        _homeTeamScore->SetText(std::to_string(ourGoals));
        _opponentTeamScore->SetText(std::to_string(theirGoals));
    }

    Bound<CdnImage> _homeTeamIcon{this, "homeTeamIcon"};
    Bound<Text> _homeTeamName{this, "homeTeamName"};
    Bound<Text> _homeTeamScore{this, "homeTeamScore"};
    Bound<CdnImage> _opponentTeamIcon{this, "opponentTeamIcon"};
    Bound<Text> _opponentTeamName{this, "opponentTeamName"};
    Bound<Text> _opponentTeamScore{this, "opponentTeamScore"};
    Bound<bool> _matchEndScore{this, "matchEndScore"};
};
VEXO_COMPONENT(MatchScore)

/// The mentality of the squad in play, as a row of radio buttons in the order of its values.
class ManagerModeMatchTeamMentality final : public Core::UI::ComponentEx {
    void Start() override {
        for (std::size_t index = 0; index < _mentalities->size(); ++index) {
            _mentalities->at(index).OnValueChanged([index](bool isOn) {
                // Turning a toggle off is not a choice. Without this test, the button that loses
                // its mark could dispatch its own mentality as well.
                if (isOn)
                    Choose(static_cast<std::int64_t>(index));
            });
        }
        Subscribe<ModifiedTeamSquadDataState>(&ManagerModeMatchTeamMentality::OnSquadChanged);
    }

    /// Null also when its tactic has no team settings.
    static Ref<TeamSquadData> Squad() {
        const auto squad = GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
        return squad && squad->LatestTactic()->Teamtactics ? squad : nullptr;
    }

    static void Choose(std::int64_t mentality) {
        const auto squad = Squad();
        if (!squad)
            return;
        // The copy shares these settings with the saved squad, which a match must not change.
        auto& settings = squad->LatestTactic()->Teamtactics;
        // `settings` refers to the squad's own pointer, so this assignment makes the squad point
        // to a fresh copy, and the write below reaches that copy alone. Swapping the two lines
        // would change the shared settings.
        settings = RefOf(*settings);
        settings->Teammentality = mentality;
        Dispatch(ModifiedTeamTacticsUpdatedAction{squad});
    }

    void OnSquadChanged() {
        const auto squad = Squad();
        if (!squad)
            return;
        const std::int64_t mentality = squad->LatestTactic()->Teamtactics->Teammentality;
        // The squad's state can change for other reasons, and only a different mentality goes on
        // to update the buttons and announce it. The stored value starts at -1, which is no
        // button's index, so the first real mentality gets through.
        if (std::exchange(_lastKnownMentalityIndex, mentality) == mentality)
            return;
        for (std::size_t index = 0; index < _mentalities->size(); ++index)
            _mentalities->at(index).SetIsOnWithoutNotify(std::cmp_equal(index, mentality));
        Dispatch(ManagerModeMatchMentalityBarUpdatedAction{});
    }

    Bound<std::vector<Toggle>> _mentalities{this, "mentalities"};
    std::int64_t _lastKnownMentalityIndex = -1;
};
VEXO_COMPONENT(ManagerModeMatchTeamMentality)

} // namespace

VEXO_COMPONENT(ManagerModeMatchTimer)

void ManagerModeMatchTimer::SetTime(int seconds) const {
    // With no half set, the clock and the extra minutes stay as they are.
    if (_currentHalfType == MatchHalfType::None)
        return;
    // Minutes run on past the hour: 5430 seconds read "90:30".
    _matchTime->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    const auto& ends = MatchTimeConstants::HalfTimesSeconds();
    // Extra minutes show from the very second at which the half's regular time ends. The key is
    // checked first because `at` throws for a missing one, so a half without a listed end shows
    // none.
    _extraMinutes->SetActive(ends.contains(_currentHalfType) && seconds >= ends.at(_currentHalfType));
}

void ManagerModeMatchTimer::SetExtraMinutes(int value) const {
    // Sets the text only; `SetTime` decides whether it is visible.
    _extraMinutes->SetKey("$M_MANAGER_BEPLAY_INJURY_TIME", {value});
}

VEXO_COMPONENT(ManagerModeMatchPossessionBar)

void ManagerModeMatchPossessionBar::SetPossession(float ourPossession) const {
    _ourPossessionPercents->SetKey("$M_MANAGER_BE_MATCH_RATE", {static_cast<int>(ourPossession)});
    _opponentPossessionPercents->SetKey("$M_MANAGER_BE_MATCH_RATE", {static_cast<int>(100 - ourPossession)});
    // Possession arrives as a percentage, so 62 gives the bar a share of 0.62, and values out of
    // range stop at its ends.
    GetNode().Set("ourShare", std::clamp(ourPossession / 100.0, 0.0, 1.0));
}

VEXO_COMPONENT(FloatingButton)

void FloatingButton::OnClick() const {
    // A press while the animation is running starts it again from the beginning instead of
    // carrying on from the middle.
    if (_animationController->IsPlaying()) {
        _animationController->Stop();
        _animationController->Rewind();
    }
    _animationController->PlayForward();
}

void FloatingButton::OnClose() const {
    if (_animationController->IsPlaying())
        _animationController->Complete();
    // Closing plays the opening animation in reverse, so it has to begin at the end, even if the
    // button was pressed before the opening had finished.
    _animationController->SkipToEnd();
    _animationController->PlayBackward();
}

void FloatingButton::OnNewIconSelected(const Sprite& icon) {
    // The new icon is in place before the closing animation starts, so it is the one seen while
    // the button closes.
    ChangeIcon(icon);
    _animationController->SkipToEnd();
    _animationController->PlayBackward();
}

void FloatingButton::ChangeIcon(const Sprite& icon) {
    // An empty sprite leaves `Icon` unchanged, and the image is then drawn again from the one
    // already held.
    if (icon)
        Icon = icon;
    _iconImage->SetSprite(Icon);
}

VEXO_COMPONENT(PlayerGoStoneDetailViewButton)

PlayerGoStoneDetailedInformationEnum PlayerGoStoneDetailViewButton::Mode() const {
    // `value()` throws if the bound text names no mode, so every such button in the layout must
    // carry a valid one.
    return ParseEnum<PlayerGoStoneDetailedInformationEnum>(*_thisButtonViewDetailMode).value();
}

void PlayerGoStoneDetailViewButton::Start() {
    Button(GetNode()).OnClick([this] {
        // Raised on every click, even on the mode already chosen, so listeners can respond to the
        // press itself. The action below goes out only for a real change.
        WasClickedAction.Invoke();
        if (!IsChosen())
            Dispatch(PlayerGoViewDetailModeChangedAction{Mode()});
    });
    // The mark follows the shared state and not the click, so choosing one button also clears the
    // one chosen before.
    Subscribe<RankedManagerHudState>([this] { GetNode().Set("selected", IsChosen()); });
}

} // namespace VEXO::Game::UI
