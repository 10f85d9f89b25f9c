#include "Engine/Scene/Node.h"
#include "Engine/Scene/ReadAhead.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/InGameClub/InGameClubState.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Players/PlayersSelectors.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationActions.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/Resources/ResourcesUtils.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

using namespace FeatureSetConstants;
using Core::ServiceLocator;

/// Where the boot ends: both teams summed up, to choose one. Reached from a mode, going back returns there; where
/// the boot left the user, it logs out.
class GameModeSelectionScreen final : public Core::UI::Slice {
    void Start() override {
        _clubTeamButton->OnClick([] { HubView::RequestGameMode(GameMode::ClubTeam); });
        _fantasyTeamButton->OnClick([] { HubView::RequestGameMode(GameMode::FantasyTeam); });
        // Each part follows only what it shows: the value is summed again for a new list of cards or a change of
        // their prices, and the club's crest is set again only when the teams change, not at every other change of
        // the cards, such as their week's form, that comes in while the screen is up.
        Observe(PlayersSelectors::SelectGroupTotalBp(Registry()),
                [this](const BigInteger& value) { _teamValue->SetValue(value); });
        Subscribe<TeamState>(&GameModeSelectionScreen::UpdateClubTeam);
        Subscribe<TeamState, PlayersState>(&GameModeSelectionScreen::UpdateSalary);
        Subscribe<RankState>(&GameModeSelectionScreen::UpdateRank);
        // The crests of the mode chosen last are on their way while the user chooses. Not once a choice has made
        // another screen the top one: what that screen took would be fetched again.
        Subscribe<TeamState, AccountState, UserInfoState, InGameClubState>([] {
            if (Screens().GetTopScreenName() == ScreenNames::GameModeSelectionScreen)
                HubView::FetchCrestsAhead();
        });

        const bool hasPin = GetState<SecondaryCertificationState>().Status != Server::SecondPassStatus::Disabled;
        _secondPasswordButton->SetActive(hasPin && !GetState<PublisherState>().IsGuestMode);
        _secondPasswordButton->OnClick([] { Dispatch(SecondaryPopupOpenSettingAction{}); });
        GetNode().Set("hasBack", Screens().CanNavigateBack());
        Dispatch(GameModeSelectionScreenOpenedAction{});
    }

    void OnShow() override {
        // Whatever of the main screens the loading left unbuilt is built while the screen comes in and the user
        // chooses, so that a tap on the likelier mode has nothing left to build. The building takes a few
        // milliseconds of a frame, which the entrance's frames have to spare: left until the entrance's end, it held
        // back a tap that came as soon as the buttons had come to rest.
        HubView::BuildMainScreenAhead();
    }

    void OnAndroidBackButton() override {
        // Opened from a mode by the crest, the header's back arrow returns there rather than ending the session.
        if (Screens().CanNavigateBack())
            Screens().NavigateBack();
        else
            Dispatch(LogoutRequestedAction{});
    }

    void UpdateClubTeam() const {
        const auto club = GetState<TeamState>().FindTeam(TeamType::Club);
        if (!club)
            return;
        _clubTeamName->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(club->TeamId()));
        _clubTeamLogo->SetSpriteAsync(CdnManager::GetTeamCrestMediumDark(club->TeamId())).Forget();
        if (const auto leagueId = club->LeagueId())
            _clubTeamLeague->SetTable(LocalizationTables::LeagueNames).SetKey(std::to_string(*leagueId));
    }

    void UpdateSalary() const {
        const auto team = GetState<TeamState>().FindTeam(TeamType::Group);
        if (!team)
            return;
        const auto salary =
            CardIndex::Of(GetState<PlayersState>().ExpandedPlayers.Get())->TeamSalary(team->SelectedTeamSquadData());
        std::string text = std::to_string(salary);
        if (salary > GetStore<StaticDataState::Store>().GetSalaryCap())
            text =
                "<color=#" + ServiceLocator::Get<ColorTheme>().SalaryOverFontColor().ToHex() + ">" + text + "</color>";
        _fantasyTeamSalary->SetMarkup(text);
    }

    /// Of equal divisions, 1 vs 1 comes before 2 vs 2, and that before the manager mode.
    static Ref<RankData> GetHighestRankData() {
        const auto& ranks = GetState<RankState>();
        return std::ranges::min({ranks.RankInformation, ranks.RankInformation2VS2, ranks.RankManagerInformation.Get()},
                                {}, RankHandler::GetCurrentDivision);
    }

    void UpdateRank() const {
        const auto& ranks = GetState<RankState>();
        const auto best = GetHighestRankData();
        _divisionTitle
            ->SetCustomTranslationGetter([best](const Locale&) { return GetRankOrLackOfRankLocalizedString(best); })
            .ForceUpdate();
        const std::string& division = RankHandler::DivisionNames().at(RankHandler::GetRankToDisplay(best));
        const auto icon = ResourcesUtils::GetRankIconTemplate(
            best, division, ServiceLocator::Get<Localization>().GetRegion(), ranks.RankInformation,
            ranks.RankManagerInformation, ranks.RankInformation2VS2);
        _divisionIconContainer->DestroyChildren();
        icon.Instantiate(_divisionIconContainer)->TriggerLoop();
    }

    Bound<CurrencyDisplay> _teamValue{this, "teamValue"};
    Bound<LocalizedText> _clubTeamName{this, "clubTeamName"};
    Bound<LocalizedText> _clubTeamLeague{this, "clubTeamLeague"};
    Bound<CdnImage> _clubTeamLogo{this, "clubTeamLogo"};
    Bound<Button> _clubTeamButton{this, "clubTeamButton"};
    Bound<Button> _fantasyTeamButton{this, "fantasyTeamButton"};
    Bound<Text> _fantasyTeamSalary{this, "fantasyTeamSalary"};
    Bound<Node> _divisionIconContainer{this, "divisionIconContainer"};
    Bound<LocalizedText> _divisionTitle{this, "divisionTitle"};
    Bound<Button> _secondPasswordButton{this, "secondPasswordButton"};
};
VEXO_SCREEN(GameModeSelectionScreen)

/// A mode's home. The actions announce its start, its first update and the end of its entrance.
template <class Opened, class UpdateFinished, class AnimationFinished>
class ModeMainScreen final : public Core::UI::Slice {
    void Start() override {
        Dispatch(Opened{});
        HubView::HideIfBlocked(_transferMarketButton, FeatureSetIdBlockTransferMarket);
        HubView::HideIfBlocked(_itemButton, FeatureSetIdBlockItem);
    }

    void OnScreenUpdateFinishedOneShot() override { Dispatch(UpdateFinished{}); }
    void OnOpenAnimationFinished() override {
        // The screens that the hub leads to are read from the disk while it waits for a tap, and the layouts of its
        // busiest screens are compiled on Qt's loader thread, which their first opening would otherwise wait for.
        ReadLayoutsAhead();
        for (const char* screen : {ScreenNames::SquadManagementScreen, ScreenNames::TransferMarketScreen})
            Template::LoadAhead(screen);
        HubView::ForgetCrestsFetchedAhead();
        Dispatch(AnimationFinished{});
    }

    Bound<Node> _transferMarketButton{this, "transferMarketButton"};
    Bound<Node> _itemButton{this, "inboxButton"};
};

/// A mode's management screen. It opens scrolled as far as it was when it was left.
template <GameMode Mode, class AnimationFinished>
class ModeManagementScreen final : public Core::UI::Slice {
    void Start() override {
        HubView::HideIfBlocked(_craftButton, FeatureSetIdBlockCraft);
        HubView::HideIfBlocked(_agentButton, FeatureSetIdBlockAgent);
        HubView::HideIfBlocked(_tradeButton, FeatureSetIdBlockTrade);
        _scroll->Rect().RebuildLayout();
        const auto& offsets = GetState<MenuState>().ManagementScrollOffsets;
        if (const auto offset = offsets.find(Mode); offset != offsets.end())
            _scroll->SetOffset(std::clamp(offset->second, 0.0f, MaximumOffset()));
    }

    void OnBeforeClose() override { Dispatch(ManagementScreenLeftAction{Mode, _scroll->Offset()}); }
    void OnOpenAnimationFinished() override { Dispatch(AnimationFinished{}); }

    float MaximumOffset() const { return std::max(_scroll->ContentSize().Y - _scroll->Rect().Height(), 0.0f); }

    Bound<ScrollRect> _scroll{this, "scroll"};
    Bound<Node> _craftButton{this, "craftButton"};
    Bound<Node> _agentButton{this, "agentButton"};
    Bound<Node> _tradeButton{this, "tradeButton"};
};

using FantasyTeamMainScreen = ModeMainScreen<FantasyTeamMainScreenOpenedAction, FantasyTeamMainMenuScreenUpdateFinished,
                                             FantasyTeamMainMenuOpenAnimationFinished>;
using ClubTeamMainScreen = ModeMainScreen<ClubTeamMainScreenOpenedAction, ClubTeamMainMenuScreenUpdateFinished,
                                          ClubTeamMainMenuOpenAnimationFinished>;
using FantasyManagementScreen = ModeManagementScreen<GameMode::FantasyTeam, FantasyTeamManagementOpenAnimationFinished>;
using ClubManagementScreen = ModeManagementScreen<GameMode::ClubTeam, ClubManagementOpenAnimationFinished>;

VEXO_HUB_SCREEN(FantasyTeamMainScreen)
VEXO_HUB_SCREEN(ClubTeamMainScreen)
VEXO_HUB_SCREEN(FantasyManagementScreen)
VEXO_HUB_SCREEN(ClubManagementScreen)

} // namespace

} // namespace VEXO::Game::UI
