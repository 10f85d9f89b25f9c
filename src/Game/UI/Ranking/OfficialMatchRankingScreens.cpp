/*
 * Shows the top 100 of the two official match modes, one screen for each, beneath a common header.
 * A single template serves both, differing only in the request it sends and the state member it
 * reads. The header's tabs navigate between the two screens and mark the one that is open.
 */
#include "Core/UI/Slice.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Ugc/UgcState.h"
#include "Game/Store/UserInfo/UserInfoActions.h"
#include "Game/UI/Ranking/LeaderboardDisplay.h"

namespace VEXO::Game::UI {
namespace {

/// One mode's top 100: `Request` fetches it into the member `Ranking` of the rank state.
template <class Request, auto Ranking>
class OfficialMatchRankingScreen final : public Core::UI::Slice {
    void Start() override {
        // Set before any ranking is shown, because the display hands its current handler to the
        // rows as it builds them.
        _leaderboard->SetClickHandler(
            [](const std::string& accountId) { Dispatch(UserInfoOpenWithAccountIdRequestedAction{accountId}); });
        Dispatch(Request{});
        // The UGC state is followed as well, since a changed restriction must rebuild the list
        // even when the ranking stays the same.
        Subscribe<RankState, UgcState>([this] {
            const auto ranking = GetState<RankState>().*Ranking;
            _leaderboard->SetRankingInfo(ranking ? ranking->Top100 : std::vector<Ref<Server::Top100>>());
        });
    }

    Bound<LeaderboardDisplay> _leaderboard{this, "leaderboard"};
};

using OfficialMatchRankingOneVsOneScreen =
    OfficialMatchRankingScreen<RequestOneVsOneRankingInformationAction, &RankState::OneVsOneRankingInformation>;
using OfficialMatchRankingTwoVsTwoScreen =
    OfficialMatchRankingScreen<RequestTwoVsTwoRankingInformationAction, &RankState::TwoVsTwoRankingInformation>;
VEXO_COMPONENT(OfficialMatchRankingOneVsOneScreen)
VEXO_COMPONENT(OfficialMatchRankingTwoVsTwoScreen)

/// The header that both rankings share.
class OfficialMatchRankingTopBar final : public Core::UI::Slice {
    void Start() override {
        _oneVsOneTab->OnClick([] { Navigate(ScreenNames::OfficialMatchRankingOneVsOneScreen, true); });
        _twoVsTwoTab->OnClick([] { Navigate(ScreenNames::OfficialMatchRankingTwoVsTwoScreen, true); });
    }

    void OnShow() override {
        // The screens are registered with the top bar first and the list second, so index 1 is the
        // list. Changing that order would break the marking, and at() throws if there is no second
        // slice.
        const std::string list = Screens().CurrentSlices().at(1);
        // Both tabs are written each time the bar is shown, so the one left behind loses its mark.
        _oneVsOneTab->Set("selected", list == ScreenNames::OfficialMatchRankingOneVsOneScreen);
        _twoVsTwoTab->Set("selected", list == ScreenNames::OfficialMatchRankingTwoVsTwoScreen);
    }

    /// Back leads home to the main screen of the mode in play, the club's as well as the fantasy team's, rather than
    /// always to the fantasy team's.
    void OnAndroidBackButton() override { Dispatch(MenuShowTabAction{MenuTab::Main}); }

    Bound<Button> _oneVsOneTab{this, "oneVsOneTab"};
    Bound<Button> _twoVsTwoTab{this, "twoVsTwoTab"};
};
VEXO_COMPONENT(OfficialMatchRankingTopBar)

VEXO_SCREEN_OF(OfficialMatchRankingOneVsOneScreen, false, "OfficialMatchRankingTopBar",
               "OfficialMatchRankingOneVsOneScreen")
VEXO_SCREEN_OF(OfficialMatchRankingTwoVsTwoScreen, false, "OfficialMatchRankingTopBar",
               "OfficialMatchRankingTwoVsTwoScreen")

} // namespace

} // namespace VEXO::Game::UI
