/*
 * Shows the outcome of the roster update on two screens, first the new club, then both teams with
 * their rewards. Both read the stores through subscriptions, so values that arrive late fill in by
 * themselves. The final screen combines two sources: the league amount from the static data, and
 * the weekly reward that GetCurrencyInfo picks from RosterUpdateState. Moving on dispatches an
 * action and leaves the navigation to whatever handles it.
 */
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Store/RosterUpdate/RosterUpdateState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Teams/Manager.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/ManagerSelection/ManagerSummary.h"
#include "Game/UI/RosterUpdate/RosterUpdateStepScreen.h"

namespace VEXO::Game::UI {

namespace {

using CurrencyFormatHandler::FormatCurrency;

// The key is a string literal's address, so the struct can be copied and returned freely.
struct WeeklyReward {
    const char* CurrencyKey;
    std::int64_t Amount;
};

/// The first currency that the server granted for the weekly ranking.
std::optional<WeeklyReward> GetCurrencyInfo(const Ref<Server::RosterUpdateReward>& reward) {
    if (!reward)
        return {};
    // Both the currency and its weekly part can be absent. The order decides when several are
    // granted: with 500 of Bp and 20 of Starpoint, only the 500 of Bp is reported. Presence is
    // what is tested, so a granted amount of 0 counts too.
    if (reward->Bp && reward->Bp->WeeklyRankLeague)
        return WeeklyReward{"M_COMMON_BP", *reward->Bp->WeeklyRankLeague};
    if (reward->Vellcash && reward->Vellcash->WeeklyRankLeague)
        return WeeklyReward{"M_COMMON_VC", *reward->Vellcash->WeeklyRankLeague};
    if (reward->Starpoint && reward->Starpoint->WeeklyRankLeague)
        return WeeklyReward{"M_COMMON_SP", *reward->Starpoint->WeeklyRankLeague};
    return {};
}

} // namespace

/// Shows the new club and its manager. The teams arrive a little after the call that changed them, so it follows them.
class RosterUpdateClubTeamCompletedScreen final : public RosterUpdateStepScreen {
    void Start() override { Subscribe<TeamState>(&RosterUpdateClubTeamCompletedScreen::ShowClub); }
    void OnNextStep() override { Dispatch(RosterUpdateFinalRequestedAction{}); }

    void ShowClub() {
        const auto club = GetState<TeamState>().FindTeam(TeamType::Club);
        // Until the club is in the store the screen stays as it is, and the next change of
        // TeamState tries again.
        if (!club)
            return;
        _clubImage->SetSpriteAsync(CdnManager::GetTeamCrestLargeDark(club->TeamId()));
        _clubName->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(club->TeamId()));
        // A club without a manager is passed on as NoManager, so the summary is set in that case
        // too.
        _manager->SetManager(club->ManagerId().value_or(NoManager));
    }

    Bound<CdnImage> _clubImage{this, "clubImage"};
    Bound<LocalizedText> _clubName{this, "clubName"};
    Bound<ManagerSummary> _manager{this, "manager"};
};

/// Sums up both teams and the rewards.
class RosterUpdateFinalScreen final : public RosterUpdateStepScreen {
    void Start() override {
        Subscribe<TeamState>(&RosterUpdateFinalScreen::ShowCrests);
        Subscribe<RosterUpdateState>(&RosterUpdateFinalScreen::ShowRewards);
        // The hint's texts are set once here; ShowRewards only shows or hides the button.
        _tooltipButton->SetUp(BaseHintData{LocalizeKey("M_ROSTERUPDATE_WEEKLY_TOOLTIP_TITLE"),
                                           LocalizeKey("M_ROSTERUPDATE_WEEKLY_TOOLTIP_DESC")});
    }

    void OnNextStep() override { Dispatch(RosterUpdateFinalCompletedAction{}); }

    void ShowCrests() {
        // The two teams are looked up independently, so one that is still missing does not hold
        // back the other's crest.
        if (const auto club = GetState<TeamState>().FindTeam(TeamType::Club))
            _clubTeamImage->SetSpriteAsync(CdnManager::GetTeamCrestMediumDark(club->TeamId()));
        // The national team wears the crest chosen a step ago; its own id is only the fallback.
        if (const auto team = GetState<TeamState>().FindTeam(TeamType::Group))
            _nationalTeamImage->SetSpriteAsync(
                CdnManager::GetTeamCrestMediumDark(team->CrestCode().value_or(team->TeamId())));
    }

    void ShowRewards() {
        // This amount is a fixed setting from the static data, and so it is known even when the
        // server's reward is not.
        const std::string leagueAmount =
            FormatCurrency(GetStore<StaticDataState::Store>().GetRosterUpdateLeagueResetBpReward());
        _rewardInfoText->SetKey("$M_ROSTERUPDATE_SCREEN_DONE_LEAGUE", {leagueAmount});
        _clubText->SetKey("$M_ROSTERUPDATE_SCREEN_DONE_CLUB_DESC", {leagueAmount});

        // In this method LocalizeKey takes its keys without the leading "$" that SetKey is given.
        std::string nationalText = LocalizeKey("M_ROSTERUPDATE_SCREEN_DONE_FANTASY_DESC");
        const auto weekly = GetCurrencyInfo(GetState<RosterUpdateState>().RosterUpdateReward);
        if (weekly) {
            // Appended directly, with no separator, so any space or line break between the two
            // sentences has to come from the translations.
            nationalText += LocalizeKey("M_ROST_UPDATE_REWARD_WEEKLY_LEAGUE",
                                        {FormatCurrency(weekly->Amount, true), LocalizeKey(weekly->CurrencyKey)});
        }
        _nationalText->SetMarkup(nationalText);
        // The tooltip explains the weekly reward, so it goes when there is none. It returns if a
        // later change of the state brings one.
        _tooltipButton->SetActive(weekly.has_value());
    }

    Bound<CdnImage> _nationalTeamImage{this, "nationalTeamImage"};
    Bound<CdnImage> _clubTeamImage{this, "clubTeamImage"};
    Bound<LocalizedText> _clubText{this, "clubText"};
    Bound<LocalizedText> _nationalText{this, "nationalText"};
    Bound<LocalizedText> _rewardInfoText{this, "rewardInfoText"};
    Bound<HintOnButtonClick> _tooltipButton{this, "tooltipButton"};
};

VEXO_SCREEN(RosterUpdateClubTeamCompletedScreen)
VEXO_SCREEN(RosterUpdateFinalScreen)

} // namespace VEXO::Game::UI
