/*
 * Draws the panels that head a mode's main and management screens, each redrawn from the stores it
 * observes. Two base classes hold the shared wiring and call virtual methods for what differs
 * between the club and the fantasy team. The wiring does not start by itself in a derived class:
 * an info bar's Start has to call Begin, and an override of ClubTeamInformation's Start has to
 * call the base. While a panel's team data is missing, it keeps what it already shows. A separate
 * button turns the fans' satisfaction level into a mood.
 */
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Account/AccountHandlers.h"
#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/MainMenuPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Players/PlayersSelectors.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamSelectors.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoActions.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Server/TeamRecords.h"

namespace VEXO::Game::UI {
namespace {

using Core::UI::ComponentEx;
using CurrencyFormatHandler::FormatCurrency;

/// Shows the name of a team or league; nothing without an id.
void ShowName(const Handle<LocalizedText>& label, LocalizationTables table, std::optional<std::int64_t> id) {
    label->SetTable(table).SetKey(id ? std::to_string(*id) : "");
}

/// The card that leads a mode's main screen.
class TeamInfoBar : public ComponentEx {
protected:
    // A derived Start has to call this, or the card neither refreshes nor switches. The other mode
    // serves twice: as the target of the switch button and as the sign that this card is leaving.
    // The club's bar passes FantasyTeam, so once the menu's mode becomes FantasyTeam it stops
    // refreshing and does not show the fantasy team's data on its way out.
    void Begin(GameMode otherMode) {
        _switchButton->OnClick([otherMode] { HubView::RequestGameMode(otherMode); });
        Subscribe<PlayersState, CurrentTeamDerivativeState, TeamState, AccountState>([this, otherMode] {
            // The card that is on its way out keeps its own team.
            if (GetState<MenuState>().GameMode != otherMode)
                Refresh();
        });
    }

    // Called last in Refresh, and only when the squad is present, so an override may use
    // current.Squad without testing it.
    virtual void ShowDetails(const CurrentTeamDerivativeState& current) const = 0;

private:
    void Refresh() const {
        const auto& current = GetState<CurrentTeamDerivativeState>();
        // Returns before anything is touched, so the card is not left half updated; a later change
        // of the stores brings the squad.
        if (!current.Squad)
            return;
        const BigInteger value = PlayersHandler::GetGroupPlayersBasePrice(GetState<PlayersState>().ServerPlayers);
        // The tile draws the BP coin beside the value, in place of the unit's name after it.
        _bp->SetMarkup(FormatCurrency(value));
        _formation->SetText(FormationsHandler::GetFormationNameFromTactic(*current.Squad->LatestTactic()));
        // The pair holds the crest's size and brightness, the two arguments that UpdateLogo below
        // names separately.
        HubView::ShowTeamLogo(**_logo, current.Team->ServerTeam, HubView::HeroCrest.first, HubView::HeroCrest.second);
        ShowDetails(current);
    }

    Bound<Text> _bp{this, "bp"};
    Bound<Text> _formation{this, "formation"};
    Bound<CdnImage> _logo{this, "logo"};
    Bound<Button> _switchButton{this, "switchButton"};
};

class ClubTeamInfoBar final : public TeamInfoBar {
    void Start() override {
        Begin(GameMode::FantasyTeam);
        // Comes after Begin, so that the card is already subscribed when the action's effects
        // reach the stores.
        Dispatch(ClubTeamInfoOpenedAction{});
    }

    void ShowDetails(const CurrentTeamDerivativeState& current) const override {
        ShowName(*_teamName, LocalizationTables::TeamNames, current.Team->TeamId());
        ShowName(*_leagueName, LocalizationTables::LeagueNames, current.Team->LeagueId());
        // The theme lives in TeamState, which Begin subscribes to, so a changed theme recolours
        // the card without a subscription of its own.
        const TeamTheme& theme = GetState<TeamState>().CurrentClubTeamTheme;
        GetNode().Set("tone", theme.BackgroundColor);
        GetNode().Set("fontColor", theme.FontColor);
    }

    Bound<LocalizedText> _teamName{this, "teamName"};
    Bound<LocalizedText> _leagueName{this, "subtitle"};
};
VEXO_COMPONENT(ClubTeamInfoBar)

class FantasyTeamInfoBar final : public TeamInfoBar {
    void Start() override {
        Begin(GameMode::ClubTeam);
        Dispatch(PubNoticeBanner{PubNoticeBanner::FirstBanner});
    }

    void ShowDetails(const CurrentTeamDerivativeState& current) const override {
        // The salary is summed from the expanded cards for the current squad, so it depends on
        // both the players and the squad. Both are among the states that Begin subscribes to, and
        // either one changing redraws it.
        const auto salary = CardIndex::Of(GetState<PlayersState>().ExpandedPlayers.Get())->TeamSalary(current.Squad);
        _salary->SetKey("$M_HUB_SALARY_OF_CAP",
                        {FormatCurrency(salary, true), GetStore<StaticDataState::Store>().GetSalaryCap()});
    }

    Bound<LocalizedText> _salary{this, "subtitle"};
};
VEXO_COMPONENT(FantasyTeamInfoBar)

/// The panel that leads a mode's management screen.
class ClubTeamInformation : public ComponentEx {
protected:
    // Serves both management panels. What differs goes through the virtual methods: GetTeamType
    // picks the team out of the list, and the others decide where the switch leads and what the
    // name labels show. An override has to call this one to get the team, counts, value and
    // buttons.
    void Start() override {
        Observe(GetStore<TeamState::Store>().SelectTeam(), &ClubTeamInformation::OnTeamsUpdated);
        Observe(RankSelectors::SelectHighestRank(Registry()),
                [this](const Ref<RankData>& rank) { OnHighestRank(rank); });
        Observe(PlayersSelectors::SelectRegisteredPlayers(Registry()), [this](const ServerPlayerList& players) {
            // The limit is read again at each change of the players, together with their number.
            _registeredPlayers->UpdateText(players.size(),
                                           GetStore<StaticDataState::Store>().GetRegisteredMaxPlayers());
        });
        Observe(PlayersSelectors::SelectReservePlayers(Registry()), [this](const ServerPlayerList& players) {
            _unregisteredPlayers->UpdateText(players.size(),
                                             GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers());
        });
        Observe(PlayersSelectors::SelectGroupTotalBp(Registry()), [this](const BigInteger& value) {
            // Kept for the button below, which needs the last value when no new one is coming in.
            _value = value;
            _clubValue->SetValue(value);
        });

        _clubValueButton->OnClick([this] {
            // ConvertShowAll takes no value, so the last one observed is handed to the display
            // again after it.
            _clubValue->ConvertShowAll();
            _clubValue->SetValue(_value);
        });
        HubView::OnGuardedClick(_manageButton, [] { Navigate(ScreenNames::ManagerSelectionMainScreen); });
        HubView::OnGuardedClick(_switchButton, [this] { OnSwitchButtonClicked(); });
    }

    virtual TeamType GetTeamType() const { return TeamType::Club; }
    virtual void OnSwitchButtonClicked() const { HubView::RequestGameMode(GameMode::FantasyTeam); }
    // Empty here because the club's DivisionName shows the league, set by SetTeamName. Writing the
    // rank as well would let the two observers overwrite each other's text.
    virtual void OnHighestRank(const Ref<RankData>&) const {}
    virtual void SetTeamName(const Server::Team& team) const {
        ShowName(*_name, LocalizationTables::TeamNames, team.Teamid);
        ShowName(*DivisionName, LocalizationTables::LeagueNames, team.Leagueid);
    }

    // Kept apart from OnTeamsUpdated so that a derived panel can redraw the crest of the
    // remembered team when something other than the list of teams has changed.
    void UpdateLogo() const {
        HubView::ShowTeamLogo(**_logo, _teamData, TeamCrestSize::Medium, TeamCrestBrightness::Dark);
    }

    Bound<LocalizedText> DivisionName{this, "divisionName"};

private:
    void OnTeamsUpdated(const Ref<ServerTeamList>& teams) {
        if (!teams)
            return;
        // The record's team type is cast to the enum before it is compared, and the first team of
        // the wanted type is taken.
        const auto found = std::ranges::find(*teams, GetTeamType(),
                                             [](const auto& team) { return static_cast<TeamType>(team->Teamtype); });
        // A list without this type of team leaves the name, the crest and the remembered team as
        // they were.
        if (found == teams->end())
            return;
        // Has to be stored before UpdateLogo, which takes the team from this field and not as an
        // argument.
        _teamData = *found;
        SetTeamName(*_teamData);
        UpdateLogo();
    }

    Bound<LocalizedText> _name{this, "teamName"};
    Bound<CurrencyValueDisplay> _clubValue{this, "clubValue"};
    Bound<ColoredLimitText> _registeredPlayers{this, "registeredPlayers"};
    Bound<ColoredLimitText> _unregisteredPlayers{this, "unregisteredPlayers"};
    Bound<CdnImage> _logo{this, "logo"};
    Bound<Button> _manageButton{this, "manageButton"};
    Bound<Button> _switchButton{this, "switchButton"};
    Bound<Button> _clubValueButton{this, "clubValueButton"};
    Ref<Server::Team> _teamData;
    BigInteger _value;
};
VEXO_COMPONENT(ClubTeamInformation)

class FantasyTeamInformation final : public ClubTeamInformation {
    void Start() override {
        Observe(TeamSelectors::SelectCurrentTeamSalary(Registry()), [this](std::int64_t salary) {
            // The selector gives the salary of whichever team is current. While the club's mode is
            // on, that is not this panel's team, so the value is left out.
            if (GetState<MenuState>().GameMode == GameMode::FantasyTeam)
                _salaryValue->SetText(std::to_string(salary));
        });
        // The crest is redrawn at account changes too, as these need not come with a new list of
        // teams.
        Subscribe<AccountState>([this] { UpdateLogo(); });
        HubView::OnGuardedClick(_uniformButton, [] {
            Dispatch(CrestsJerseysScreenOpenRequestAction{.ScreenOrigin = ScreenOrigin::MainMenu});
        });
        ClubTeamInformation::Start();
    }

    TeamType GetTeamType() const override { return TeamType::Group; }
    void OnSwitchButtonClicked() const override { HubView::RequestGameMode(GameMode::ClubTeam); }
    // Deliberately does nothing: the base would write the league's name into DivisionName, where
    // this panel shows the rank.
    void SetTeamName(const Server::Team&) const override {}

    /// A team without any ranked record reads "Unranked" here, as on the choice of modes, rather than nothing.
    void OnHighestRank(const Ref<RankData>& rank) const override {
        // The getter holds the rank it was given, so each new rank sets a new getter, and
        // ForceUpdate writes its text at once.
        DivisionName
            ->SetCustomTranslationGetter([rank](const Locale&) { return GetRankOrLackOfRankLocalizedString(rank); })
            .ForceUpdate();
    }

    Bound<Text> _salaryValue{this, "salaryValue"};
    Bound<Button> _uniformButton{this, "uniformButton"};
};
VEXO_COMPONENT(FantasyTeamInformation)

/// The fans' mood as a face; it opens their popup.
class FantasyTeamFanRatingButton final : public ComponentEx {
    void Start() override {
        Subscribe<AccountState>(&FantasyTeamFanRatingButton::Refresh, AccountState::DataGroupAccount);
        // The field is read at the tap, so the popup gets the fan data of the latest refresh,
        // which is null while there is no account.
        Button(GetNode()).OnClick([this] { OpenPopup(FantasyTeamFansPopupConfig{_fanData}).Forget(); });
    }

    void Refresh() {
        constexpr int LevelsPerMood = 2;
        constexpr int BestMood = 3;
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        _fanData = account ? account->Fan : nullptr;
        const int level =
            _fanData ? FanHandler::GetSatisfactionLevel(_fanData, *GetState<StaticDataState>().FanSatisfactionLv) : 0;
        // Two levels share a mood, and the best mood is the ceiling: levels 0 and 1 give 0, 2 and
        // 3 give 1, 4 and 5 give 2, and from 6 on it is 3. Level 9 would give 9 / 2 = 4 and is cut
        // to 3. Without fan data the level is 0, and so is the mood.
        GetNode().Set("mood", std::min(level / LevelsPerMood, BestMood));
    }

    Ref<Server::RawAccount_Fan> _fanData;
};
VEXO_COMPONENT(FantasyTeamFanRatingButton)

} // namespace

} // namespace VEXO::Game::UI
