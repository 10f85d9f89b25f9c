/*
 * Two buttons show the user's standing from RankState and lead on to ranked play. The manager
 * mode's button works in two steps: the tap merely dispatches an action, and a later record from
 * the season store opens the mode or brings up a notice. Its opening hours are requested at the
 * start, and the answer can turn the button off but not on. The ranking button compares two
 * standings, shows the better one with its record, and navigates directly.
 */
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/MainMenu/ManagerModeTimeLimit.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Season/SeasonActions.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/Resources/DivisionIcons.h"

namespace VEXO::Game::UI {
namespace {

using Core::ServiceLocator;

/// Without a rank it shows the 1 vs 1 mode's unrated emblem.
void ShowRankIcon(const Node& container, const Ref<RankData>& rank) {
    ShowDivisionIcon(container, ValueOf(RankHandler::GetRankToDisplay(rank)),
                     rank ? rank->Type : RankDivisionsTypes::RankTypeGroup)
        ->TriggerLoop();
}

/// The way into ranked matches. A tap refreshes the season, and any new season record then opens the mode or says why
/// it cannot be played.
class OfficialMatchManagerModeButton final : public Core::UI::ComponentEx {
    void Start() override {
        // The getter reads the rank from the store each time it runs instead of capturing one, so
        // ShowRank needs nothing more than ForceUpdate to bring the text up to date. It is set
        // before the subscription whose handler makes that call.
        _description->SetCustomTranslationGetter([](const Locale&) {
            const Ref<RankData> rank = GetState<RankState>().RankManagerInformation;
            return rank ? GetRankOrLackOfRankLocalizedString(rank) : "";
        });
        Subscribe<RankState>(&OfficialMatchManagerModeButton::ShowRank);
        Observe(GetStore<SeasonState::Store>().SelectGroupRankedManagerSeasonInfoExpanded(),
                &OfficialMatchManagerModeButton::OnSeasonUpdated);
        // Must stay after the Observe call above. The record handed over while observing starts
        // meets a false flag and is dropped; with the flag set earlier, merely showing the button
        // could open the mode or a notice.
        _awaitsSeasons = true;

        const bool isEnabled = IsFeatureOn(FeatureSetConstants::FeatureSetIdGroupRankMobileManager) &&
                               !GetState<PublisherState>().IsGuestMode;
        _button->SetInteractable(isEnabled);
        // The time limit can do no more than turn the button off, so the request is spared where
        // it is off already.
        if (isEnabled)
            ApplyTimeLimit().Forget();
        HubView::OnGuardedClick(_button, [] { Dispatch(OfficialMatchManagerModeButtonClickedAction{}); });
    }

    void ShowRank() const {
        const Ref<RankData> rank = GetState<RankState>().RankManagerInformation;
        _description->ForceUpdate();
        // A newcomer's first matches are the placement's.
        const bool isPlaced =
            rank && RankHandler::AllPlacementMatchesCompleted(rank->Type, rank->PlacementResultDivision);
        // Without a rank, isPlaced is false, so the node gets the placement's match count and 0
        // played matches. Once the placement is complete, the count becomes that of a division's
        // round.
        GetNode().Set("matchCount",
                      isPlaced ? RankModeConstants::MaxDivisionsMatchRound : RankHandler::MaxPlacementMatchRound);
        GetNode().Set("playedMatches", rank ? static_cast<int>(rank->CycleResults().size()) : 0);
        // The manager mode's own emblems, its unrated one too before the first manager match.
        ShowDivisionIcon(_divisionIconContainer, ValueOf(RankHandler::GetRankToDisplay(rank)))->TriggerLoop();
    }

    // The token ends the request together with the component, so that an answer arriving late does
    // not reach labels that are gone.
    Task<> ApplyTimeLimit() {
        const auto limit = co_await ServiceLocator::Get<MatchupApi>()
                               .GetManagerModeTimeLimit()
                               .WithCancellation(DestroyCancellationToken())
                               .Send();
        // A failed request leaves the button as Start set it, which is enabled.
        if (limit.Error)
            co_return;
        // The hour comes from the synchronized time turned into local time, not from the device's
        // clock, which the user can change.
        const int hour = GetStore<SyncTimeState::Store>().SynchronizedDate().ToLocalTime().Hour();
        // A value means that the mode is closed at this hour and carries the opening to show.
        // Without one, the button and the hidden text are left alone.
        if (const auto opening = ManagerModeTimeLimit::ClosedUntil(limit.Data->Data, hour)) {
            _button->SetInteractable(false);
            _timeLimitText->SetMarkup(ManagerModeTimeLimit::OpeningTimeText(*opening));
            _timeLimitText->SetActive(true);
        }
    }

    // Runs for each new season record, whatever caused it. The two refusals are tested in order
    // and each returns, so one record brings at most one popup. The validity of the current season
    // comes first, since the champion test asks about that same season.
    void OnSeasonUpdated(const Ref<GroupRankedManagerSeasonInfoExpanded>& seasons) const {
        if (!_awaitsSeasons)
            return;
        if (!seasons->ContainsValidCurrentSeasonInformation())
            return Explain("$RANKEDMATCH_NO_CURRENTSEASON_INFO");
        const Ref<RankData> rank = GetState<RankState>().RankManagerInformation;
        if (ManagerModeMatchSeasonHandler::IsOwnerChampionInCurrentSeason(rank, seasons))
            return Explain("$M_MANAGER_COMMON_NOTICE_DESC");
        if (rank)
            Dispatch(ManagerModeRankedMatchMainScreenRequestedAction{});
    }

    static void Explain(const char* message) {
        // The popup is opened without waiting for it to close, so the observer that led here
        // returns at once.
        auto popup = GenericInfoPopupConfig::Message(message);
        popup.PopupTitle = "$M_MANAGER_COMMON_NOTICE_TITLE";
        OpenPopup(std::move(popup)).Forget();
    }

    Bound<Button> _button{this, "playButton"};
    Bound<LocalizedText> _description{this, "divisionName"};
    Bound<Text> _timeLimitText{this, "timeLimitText"};
    Bound<Node> _divisionIconContainer{this, "divisionIconContainer"};
    /// The season that is known when the button appears opens nothing.
    bool _awaitsSeasons = false;
};
VEXO_COMPONENT(OfficialMatchManagerModeButton)

/// The better of the 1 vs 1 and 2 vs 2 standings; it leads to their leaderboards.
class OfficialMatchRankingButton final : public Core::UI::ComponentEx {
    void Start() override {
        Subscribe<RankState>(&OfficialMatchRankingButton::Refresh);
        // The node itself is the button, and it opens the same screen whichever of the two
        // standings is shown.
        HubView::OnGuardedClick(Button(GetNode()), [] { Navigate(ScreenNames::OfficialMatchRankingOneVsOneScreen); });
    }

    void Refresh() const {
        const auto& ranks = GetState<RankState>();
        // A lower division value is the better one, and the comparison is strict, so a tie goes to
        // 2 vs 2. With values 3 and 5, 3 < 5 picks 1 vs 1; with 4 and 4 the test fails and 2 vs 2
        // is shown.
        const bool isSoloBetter = RankHandler::GetCurrentDivision(ranks.RankInformation) <
                                  RankHandler::GetCurrentDivision(ranks.RankInformation2VS2);
        const auto rank = isSoloBetter ? ranks.RankInformation : ranks.RankInformation2VS2;

        _description->SetMarkup(rank ? GetRankOrLackOfRankLocalizedString(rank) : "");
        ShowRankIcon(_divisionIconContainer, rank);
        // The text and emblem are set before this return, so a standing without divisions still
        // shows them and merely has its record cleared. Wins, draws and losses are counted from
        // the cycle's results only past this point.
        if (!rank || !rank->Divisions)
            return _record->SetText("");
        const auto cycle = RankHandler::GetMatchesStatistic(rank->CycleResults());
        _record->SetKey("$RANK_RECORD", {cycle.Wins, cycle.Draws, cycle.Loses});
    }

    Bound<LocalizedText> _description{this, "bestDivision"};
    Bound<LocalizedText> _record{this, "record"};
    Bound<Node> _divisionIconContainer{this, "bestDivisionIcon"};
};
VEXO_COMPONENT(OfficialMatchRankingButton)

} // namespace

} // namespace VEXO::Game::UI
