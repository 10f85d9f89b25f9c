/*
 * Shows the search for an opponent from the first second to the jump to the loading screen. The
 * user's own card is filled at the start, and a timer counts until the store holds a match. The
 * first update with a match stops the timer and starts a single presentation of opponent and
 * stadium, followed by a delay and the navigation. The cancel button follows the store's matching
 * state, but stays disabled until the entrance animation has finished.
 */
#include "Core/UI/Slice.h"
#include "Core/Utils/ValidationUtils.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"
#include "Game/UI/RankedFantasyManagerMode/Progress/ProgressBar.h"
#include "Game/UI/RankedFantasyManagerMode/StadiumComponent.h"
#include "Game/UI/Resources/DivisionIcons.h"

#include <cmath>

namespace VEXO::Game::UI {
namespace {

constexpr std::int64_t Unrated = ValueOf(RankDivisions::DivisionUnrated);
// Stands in for an opponent's division when the server gives none.
constexpr std::int64_t LowestDivision = ValueOf(RankDivisions::DivisionAmateurThree);

/// A slot for each match of the placement, or of a cycle.
std::vector<MatchResultEnum> ResultSlots(const MatchResults& played, bool isInPlacement) {
    using namespace RankModeConstants;
    // The mode decides how many slots there are, so matches still to be played have their place
    // too.
    return ManagerModeProgressBar::ResultsOf(played, isInPlacement ? MaxPlacementMatchRound : MaxDivisionsMatchRound);
}

/// One manager's card.
class MatchMakingSideData final : public Component {
public:
    // Fills everything on the card but the crest, which SetCrest handles separately. A tier of
    // Unrated stands for a manager in placement and swaps the division's name for a text that says
    // so.
    void SetData(std::int64_t ownerLevel, const std::string& ownerName, std::int64_t tier,
                 const std::vector<MatchResultEnum>& gameResults) const {
        _recentResults->SetData(gameResults);
        _recentResults->SetLabelsVisible(false);
        ShowDivisionIcon(*_divisionIconContainer, tier)->TriggerLoop();

        const std::string name =
            tier == Unrated ? LocalizeKey("M_RANKEDMATCH_PLACEMENT_INPROGRESS") : ManagerDivisionName(tier);
        _tierName->SetKey("$M_MANAGER_MATCHMAKING_GRADE", {name});
        _ownerLevel->SetKey("$M_MANAGER_MATCHMAKING_ACCOUNT_LEVEL", {ownerLevel});
        _ownerName->SetKey("$M_MANAGER_MATCHMAKING_ACCOUNT_NAME", {ownerName});
    }

    void SetCrest(std::int64_t crestCode) const {
        _crest->SetSpriteAsync(CdnManager::GetTeamCrestLargeDark(crestCode));
    }

private:
    Bound<CdnImage> _crest{this, "crest"};
    Bound<ManagerModeProgressBar> _recentResults{this, "recentResults"};
    Bound<Node> _divisionIconContainer{this, "divisionIconContainer"};
    Bound<LocalizedText> _tierName{this, "tierName"};
    Bound<LocalizedText> _ownerLevel{this, "ownerLevel"};
    Bound<LocalizedText> _ownerName{this, "ownerName"};
};
VEXO_COMPONENT(MatchMakingSideData)

/// Counts the wait for an opponent, which the user may cancel; then presents him and the stadium, and moves on.
/// The cancel button lies where the pre-match screen's button to find an opponent was, so it waits for the screen's
/// entrance to end: the second tap of a double tap would otherwise call off the search that the first one began.
class MatchmakingScreen final : public Core::UI::Slice {
    void Start() override {
        // Real time since startup, so the displayed wait does not depend on the game's time scale.
        _timerStartTime = Time::RealtimeSinceStartup();
        _cancelButton->OnClick([this] { Cancel(); });
        ShowOurSide();
        Subscribe<MatchupState>(&MatchmakingScreen::OnMatchupChanged);
    }

    /// The back key cancels the search as the button does, and only while the button may.
    void OnAndroidBackButton() override {
        // Checks the same conditions that a tap would meet, so the key cannot send a cancellation
        // while the button is hidden or disabled.
        if (_cancelButton->IsActive() && _cancelButton->IsInteractable())
            Cancel();
    }

    void Cancel() const {
        // Disabled before the request goes out, so a second tap cannot send another.
        // OnMatchupChanged enables it again once the state allows it.
        _cancelButton->SetInteractable(false);
        Dispatch(TryToCancelMatchupAction{});
    }

    void Update() override {
        // The count freezes at its last value once a match is found. Seconds are rounded to the
        // nearest, so 59.6 reads 60.
        if (!_isMatchProcessing)
            _timerText->SetText(
                std::to_string(std::lround((Time::RealtimeSinceStartup() - _timerStartTime).TotalSeconds())));
    }

    void OnOpen() override {
        // Reset before the base class opens the screen, so each opening keeps the button disabled
        // until its own entrance has ended.
        _hasEntered = false;
        Slice::OnOpen();
    }

    void OnOpenAnimationFinished() override {
        _hasEntered = true;
        // The end of the animation changes nothing in the store, so the button has to be updated
        // by hand here.
        OnMatchupChanged();
    }

    /// The search may be called off only while no request about it is under way.
    void OnServerQueryStatusChanged(bool isCurrentlyWaiting) { _cancelButton->SetInteractable(!isCurrentlyWaiting); }

    void OnMatchupChanged() {
        const auto& matchup = GetState<MatchupState>();
        // The button works only when both hold: the entrance is over and the state is
        // InMatchNotWaiting.
        OnServerQueryStatusChanged(!_hasEntered || matchup.MatchingState != MatchupStates::InMatchNotWaiting);
        // The exchange runs only if there is a match, so updates before that leave the flag alone.
        // Later updates with a match find it set and do not present the opponent again.
        if (matchup.CurrentMatch && !std::exchange(_isMatchProcessing, true))
            OnMatched(matchup.CurrentMatch);
    }

    // Throws when nobody is signed in, so callers may use the result without a check of their own.
    static Ref<Server::Account> Account() {
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        Core::ValidationUtils::ThrowWhenNull(
            account, "Account", "No account information (logout? E2E tests?) when trying to show matchmaking screen");
        return account;
    }

    void ShowOurSide() const {
        const Ref<Server::Account> account = Account();
        const auto rank = GetState<RankState>().RankManagerInformation.Get();
        // Without rank information the card shows the manager as unrated, with the empty slots of
        // a normal cycle.
        if (!rank || !rank->Divisions)
            return _ourSide->SetData(account->Levelinfo->Level, account->Name, Unrated, ResultSlots({}, false));

        // During placement both the tier and the number of slots differ: the card reads unrated
        // and shows the placement's rounds instead of a cycle's.
        const bool isInPlacement =
            !RankHandler::AllPlacementMatchesCompleted(rank->Type, rank->PlacementResultDivision);
        _ourSide->SetData(account->Levelinfo->Level, account->Name, isInPlacement ? Unrated : rank->Division,
                          ResultSlots(rank->CycleResults(), isInPlacement));
        const auto team = GetState<TeamState>().ServerTeams->at(static_cast<std::size_t>(TeamType::Group));
        // A team without a crest code falls back to code 0.
        _ourSide->SetCrest(TeamExpanded{team}.CrestCode().value_or(0));
    }

    // The match is taken by value, so the coroutine holds its own reference across the delay.
    Task<> OnMatched(Ref<Server::Match> match) {
        // Called only for its check. Without an account IsUserAtHome would return false, and the
        // home side would be taken for the opponent.
        Account();
        const bool isAtHome = IsUserAtHome(match);
        GetNode().Set("isMatched", true);
        ShowOpponent(isAtHome ? *match->Away : *match->Home);
        // The match is played in the home side's stadium, so being at home picks our panel and
        // playing away picks the opponent's. Only the chosen panel is activated.
        ShowStadium(isAtHome ? **_ourStadium : **_opponentStadium, *match->Opts->Gamesetting->Stadium);
        _statusText->SetKey("$M_MANAGER_MATCHMAKING_MATCH_DESCRIPTION");
        _onMatched->Play();

        // Leaves time to see the opponent before the loading screen takes over.
        co_await Delay(*_transitionDelayToMatchLoading);
        Screens().Navigate(ScreenNames::MatchLoadingScreen, true, PopupStrategy::Keep, true);
    }

    void ShowOpponent(const Server::MatchSide& side) const {
        const Server::MatchJoinedAccount& owner = *side.Accounts.at(0);
        const auto cycle = owner.Divisions;
        const bool isInPlacement = cycle && owner.PlacementResultDivision.value_or(Unrated) == Unrated;
        // Both an account without divisions and a division left unset end up at the lowest one.
        const std::int64_t division = cycle ? cycle->Division.value_or(LowestDivision) : LowestDivision;

        _opponentSide->SetCrest(side.Crestcode);
        _opponentSide->SetData(owner.Level, owner.Name, owner.PlacementResultDivision == Unrated ? Unrated : division,
                               ResultSlots(cycle ? cycle->CycleResults : MatchResults(), isInPlacement));
    }

    static void ShowStadium(StadiumComponent& panel, const Server::MatchOption_Stadium& stadium) {
        const auto& stadiums = *GetState<StaticDataState>().StadiumBasic;
        // The static data is keyed by text, so the numeric id is converted before the lookup.
        const std::string id = std::to_string(stadium.Id);
        panel.SetActive(true);
        // An unset level counts as 0, and a stadium missing from the static data is shown with 0
        // levels instead of failing the lookup.
        panel.SetData(stadium.Id, stadium.Level.value_or(0),
                      stadiums.contains(id) ? std::ssize(stadiums.at(id)->InfoOnLevels) : 0);
    }

    Bound<MatchMakingSideData> _ourSide{this, "ourSide"};
    Bound<MatchMakingSideData> _opponentSide{this, "opponentSide"};
    Bound<StadiumComponent> _ourStadium{this, "ourStadium"};
    Bound<StadiumComponent> _opponentStadium{this, "opponentStadium"};
    Bound<Text> _timerText{this, "timerText"};
    Bound<LocalizedText> _statusText{this, "statusText"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Sequence> _onMatched{this, "matchFound"};
    // Five seconds by default, counted from the start of the match-found animation.
    Bound<TimeSpan> _transitionDelayToMatchLoading{this, "transitionDelay", 5_s};

    TimeSpan _timerStartTime;
    // Stops the timer and keeps OnMatched to a single run; nothing here sets it back.
    bool _isMatchProcessing = false;
    bool _hasEntered = false;
};
VEXO_SCREEN(MatchmakingScreen)

} // namespace
} // namespace VEXO::Game::UI
