/*
 * Provides the four main screens that sit beneath the manager mode's shared top bar: two homes,
 * the leaderboard and the reward tables. Each announces itself or requests its data with an action
 * in Start and is filled from the stores. The homes read the state once when they open, while the
 * leaderboard refreshes with each relevant store change. Both homes lead on to the pre-match
 * screen through the same kind of button. The names under which the screens are registered matter
 * to the top bar, which waits for them before it unlocks its tabs.
 */
#include "Core/UI/Slice.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Season/SeasonActions.h"
#include "Game/Store/Season/SeasonStateSelectors.h"
#include "Game/Store/Ugc/UgcState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/RankedFantasyManagerMode/ManagerModeLimitedPlaysProceedButton.h"
#include "Game/UI/Ranking/LeaderboardDisplay.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game::UI {

/// The mode's home once the account is placed; between two seasons, only a notice.
class ManagerModeOwnerRankingScreen final : public Core::UI::Slice {
    void Start() override {
        Observe(_proceedButton->OnClick, [] { Navigate(ScreenNames::PreMatchScreen); });

        // Read once, so the choice holds for as long as the screen is open. The notice is active
        // exactly when the dashboard and the proceed button are not.
        const bool isSettling = SeasonStateSelectors::IsSeasonBeingSettled(Registry());
        _seasonSettlementContainer->SetActive(isSettling);
        _dashboard->SetActive(!isSettling);
        _proceedButton->SetActive(!isSettling);
        _contentScroll->OnScrolled([this] { UpdateHeader(); });
        Dispatch(ManagerModeMainScreenOpenedAction{});
    }

    // The opening animation is left out once the state records that the division icon has been
    // shown.
    bool ShouldSkipOpeningAnimation() const override {
        return GetState<ManagerModeRankScreensState>().WasDivisionIconShowed;
    }

    /// The header slides in as the season's progress scrolls away.
    void UpdateHeader() const {
        // The share of the content's height that the season's progress takes up. With a height of
        // 300 in a content of 1500 it is 0.2. A normalized position of 1 is the top, so at 0.9 a
        // tenth is scrolled and the header stands at 0.1 / 0.2 = 0.5; from 0.8 downwards it is
        // fully in.
        const float mainToScroll = _seasonProgressContainer->Height() / _contentScroll->ContentSize().Y;
        const float progress = (1 - _contentScroll->NormalizedPosition()) / mainToScroll;
        // Scrolling on past the progress section gives values above 1, as position 0.5 gives 2.5
        // in the example, and a position above 1 gives negative ones. The clamp keeps the header
        // within its range.
        _headerContainer->Set("progress", std::clamp(progress, 0.0f, 1.0f));
    }

    Bound<ManagerModeLimitedPlaysProceedButton> _proceedButton{this, "proceedButton"};
    Bound<Node> _dashboard{this, "dashboard"};
    Bound<Node> _headerContainer{this, "headerContainer"};
    Bound<ScrollRect> _contentScroll{this, "contentScroll"};
    Bound<RectTransform> _seasonProgressContainer{this, "seasonProgressContainer"};
    Bound<Node> _seasonSettlementContainer{this, "seasonSettlementContainer"};
};
VEXO_COMPONENT(ManagerModeOwnerRankingScreen)
VEXO_SCREEN_OF(ManagerModeOwnerRankingScreen, false, "ManagerModeMainScreenTopBar", "ManagerModeOwnerRankingScreen")

/// One placement match, played or still to come.
class ManagerModeMatchListItem final : public Component {
public:
    /// What comes in; the row keeps its place meanwhile.
    Node Face() const { return *_face; }

    // The outcome is not read from the match but worked out from the two scores, with the player's
    // own goals first.
    void SetMatchResult(int matchNumber, const Server::MatchResult& match) {
        ShowState(matchNumber, RankHandler::ScoreToResult(match.Mygoals, match.Opponentgoals));
        _opponentBigIcon->SetSpriteAsync(CdnManager::GetTeamCrestLargeDark(match.Opponentcrestid));
        _opponentSmallIcon->SetSpriteAsync(CdnManager::GetTeamCrestSmallDark(match.Opponentcrestid));
        _mySmallIcon->SetSpriteAsync(CdnManager::GetTeamCrestSmallDark(match.Mycrestid));
        // An empty name gets a visible placeholder, so the row does not show a score against
        // nobody.
        _opponentName->SetText(match.Opponentname.empty() ? "Name retrieval error" : match.Opponentname);
        _matchScore->SetText(fmt::format("{} - {}", match.Mygoals, match.Opponentgoals));
    }

    void SetMatchUnplayed(bool isNextMatch, int matchNumber) {
        ShowState(matchNumber, MatchResultEnum::Unplayed);
        // Set after the shared state, and only for unplayed rows: it tells the match that comes
        // next from the later ones.
        GetNode().Set("isNext", isNextMatch);
    }

private:
    void ShowState(int matchNumber, MatchResultEnum result) {
        // The number is part of the key and not an argument, so match 3 looks up
        // "$M_MANAGER_PLACEMENT_GAME3". Each round therefore needs a localized text of its own.
        _matchNumber->SetKey("$M_MANAGER_PLACEMENT_GAME" + std::to_string(matchNumber));
        GetNode().Set("isPlayed", result != MatchResultEnum::Unplayed);
        // At most one label is on; an unplayed match matches none of the three and switches them
        // all off.
        _winLabel->SetActive(result == MatchResultEnum::Win);
        _drawLabel->SetActive(result == MatchResultEnum::Draw);
        _loseLabel->SetActive(result == MatchResultEnum::Lose);
    }

    Bound<Node> _face{this, "face"};
    Bound<LocalizedText> _matchNumber{this, "matchNumber"};
    Bound<LocalizedText> _opponentName{this, "opponentName"};
    Bound<LocalizedText> _matchScore{this, "matchScore"};
    Bound<CdnImage> _opponentBigIcon{this, "opponentBigIcon"};
    Bound<CdnImage> _opponentSmallIcon{this, "opponentSmallIcon"};
    Bound<CdnImage> _mySmallIcon{this, "mySmallIcon"};
    Bound<Node> _winLabel{this, "winLabel"};
    Bound<Node> _drawLabel{this, "drawLabel"};
    Bound<Node> _loseLabel{this, "loseLabel"};
};
VEXO_COMPONENT(ManagerModeMatchListItem)

/// The mode's home until the placement matches are played.
class PlacementMatchDashboardScreen final : public Core::UI::Slice {
    void Start() override {
        Dispatch(ManagerModePlacementsScreenOpenedAction{});
        Observe(_proceedButton->OnClick, [] { Navigate(ScreenNames::PreMatchScreen); });

        const Ref<RankData> rank = GetState<RankState>().RankManagerInformation;
        // Without rank data the list is empty, so each row appears unplayed and the first is
        // marked as next. The season label is then derived from id 0.
        ShowMatches(rank ? rank->CycleResults() : MatchResults());
        const SeasonLabel season = RankHandler::GetSeasonYearAndNumber(rank ? rank->SeasonId : 0);
        _seasonLabel->SetKey("$RANKEDMATCH_SEASON_INFO", {season.Year, season.Number});
    }

    // Builds one row per placement round, whether or not it has been played. With two results,
    // rows 1 and 2 show them, row 3 is marked as next and the remaining ones are plain. Only the
    // played rows come in one after another; the others stand there from the start.
    void ShowMatches(const MatchResults& results) {
        std::vector<Node> played;
        for (int index = 0; index < RankHandler::MaxPlacementMatchRound; ++index) {
            const auto row =
                _placementListItemTemplate->Instantiate<ManagerModeMatchListItem>(*_placementMatchItemsRegion);
            // The signed size lets the int index be compared without a conversion to unsigned.
            if (index < std::ssize(results)) {
                row->SetMatchResult(index + 1, *results[index]);
                // The face is collected rather than the row, so hiding it for the reveal does not
                // make the rows below move up.
                played.push_back(row->Face());
            } else {
                // Only the first index without a result equals the size, so one row at most is
                // next, and none is when all rounds have results.
                row->SetMatchUnplayed(index == std::ssize(results), index + 1);
            }
        }
        _itemsActivateWithDelay->HideItemsAndShowSequentially(std::move(played));
    }

    Bound<ManagerModeLimitedPlaysProceedButton> _proceedButton{this, "proceedButton"};
    Bound<Template> _placementListItemTemplate{this, "placementListItemTemplate"};
    Bound<Node> _placementMatchItemsRegion{this, "matches"};
    // Bound to the same name as the region above: the node that holds the rows also carries the
    // component that reveals them.
    Bound<ItemsActivateWithDelay> _itemsActivateWithDelay{this, "matches"};
    Bound<LocalizedText> _seasonLabel{this, "seasonLabel"};
};
VEXO_COMPONENT(PlacementMatchDashboardScreen)
VEXO_SCREEN_OF(PlacementMatchDashboardScreen, false, "ManagerModeMainScreenTopBar", "PlacementMatchDashboardScreen")

/// The manager mode's leaderboard.
class ManagerModeChampionRankingsScreen final : public Core::UI::Slice {
    void Start() override {
        Dispatch(RequestManagerRankingInformationAction{});
        // Narrowed to the group of the manager ranking, so other rank changes do not rebuild the
        // list. The UGC state is needed too, because the display reads the leaderboard restriction
        // only when it is given a ranking.
        Subscribe(&ManagerModeChampionRankingsScreen::Refresh,
                  {StoreSubscription::To<RankState>(RankState::ManagerModeRankingDataGroup),
                   StoreSubscription::To<UgcState>()});
    }

    void Refresh() {
        const auto ranking = GetState<RankState>().ManagerModeRankingInformation.Get();
        // A ranking that has not arrived becomes an empty list, for which the display shows its
        // text for having no rows.
        _leaderboardDisplay->SetRankingInfo(ranking ? ranking->Top100 : std::vector<Ref<Server::Top100>>());
    }

    void OnClose() override {
        _leaderboardDisplay->Hide();
        Slice::OnClose();
    }

    Bound<LeaderboardDisplay> _leaderboardDisplay{this, "leaderboardDisplay"};
};
VEXO_COMPONENT(ManagerModeChampionRankingsScreen)
VEXO_SCREEN_OF(ManagerModeChampionRankingsScreen, false, "ManagerModeMainScreenTopBar",
               "ManagerModeChampionRankingsScreen")

/// The season's three reward tables, one at a time.
class SeasonRewardsScreen final : public Core::UI::Slice {
    void Start() override {
        // The pairs live only as long as the loop, so each callback captures its panel by value. A
        // toggle drives nothing but its own panel: the one that turns off hides its table and the
        // one that turns on shows its own.
        for (const auto& [button, panel] :
             {std::pair(*_settlementRewardsButton, *_settlementRewardsPanel),
              std::pair(*_tierRewardsButton, *_tierRewardsPanel), std::pair(*_rankRewardsButton, *_rankRewardsPanel)})
            button.OnValueChanged([panel](bool isOn) { panel.SetActive(isOn); });
        // Comes after the callbacks are attached, so a toggle changed in response already reaches
        // its panel.
        Dispatch(SeasonRewardsScreenOpenedAction{});
    }

    Bound<Toggle> _settlementRewardsButton{this, "settlementRewardsButton"};
    Bound<Toggle> _tierRewardsButton{this, "tierRewardsButton"};
    Bound<Toggle> _rankRewardsButton{this, "rankRewardsButton"};
    Bound<Node> _settlementRewardsPanel{this, "settlementRewardsPanel"};
    Bound<Node> _tierRewardsPanel{this, "tierRewardsPanel"};
    Bound<Node> _rankRewardsPanel{this, "rankRewardsPanel"};
};
VEXO_COMPONENT(SeasonRewardsScreen)
VEXO_SCREEN_OF(SeasonRewardsScreen, false, "ManagerModeMainScreenTopBar", "SeasonRewardsScreen")

} // namespace VEXO::Game::UI
