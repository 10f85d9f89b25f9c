#include "Core/UI/PopupManager.h"
#include "Core/UI/Slice.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/CommonComponents/ItemCounter.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/TrainingCoach/TrainingCoachAssignmentTab.h"
#include "Game/UI/TrainingCoach/TrainingCoachManagementTab.h"

namespace VEXO::Game::UI {

namespace {

constexpr std::int64_t MaterialA = 101800004;
constexpr std::int64_t MaterialB = 101800005;
constexpr std::int64_t MaterialC = 101800006;

} // namespace

/// The coach feature's screen: recruitment, assignment and management under one tab bar, with the coaching materials
/// in the header. The coach store says which tab shows.
class TrainingCoachScreen final : public Core::UI::Slice {
    void Start() override {
        const bool isIntegrated = IsFeatureOn(FeatureSetConstants::FeatureSetIdTrainingCoachBookIntegrated);
        _trainingMaterialCounter->SetItemCode(MaterialA);
        _trainingMaterialBCounter->SetActive(!isIntegrated);
        _trainingMaterialCCounter->SetActive(!isIntegrated);
        if (!isIntegrated) {
            _trainingMaterialBCounter->SetItemCode(MaterialB);
            _trainingMaterialCCounter->SetItemCode(MaterialC);
        }
        // The odds of a slate's grades, beside the recruitment tab, where the server gives a page for them.
        const auto& links = GetState<StaticDataState>().ContentsProbLink.Get();
        const std::string oddsLink = links ? links->ValueOr("TRAININGCOACH") : "";
        GetNode().Set("hasOddsLink", !oddsLink.empty());
        _recruitOddsLink->SetLink(oddsLink);
        _recruitButton->AddOnClickAction(
            [] { Dispatch(TrainingCoachTabOpenedAction{TrainingCoachScreenTab::Recruitment}); });
        _assignButton->AddOnClickAction(
            [] { Dispatch(TrainingCoachTabOpenedAction{TrainingCoachScreenTab::Assignment}); });
        _manageButton->AddOnClickAction(
            [] { Dispatch(TrainingCoachTabOpenedAction{TrainingCoachScreenTab::Management}); });
        Observe(GetStore<TrainingCoachState::Store>().SelectOpenedTab(DestroyCancellationToken()),
                &TrainingCoachScreen::SwitchTab);
        const auto tab = InitialTab();
        Dispatch(TrainingCoachTabOpenedAction{tab});
        _tabNavigation->Initialize(static_cast<int>(tab));
        ClearManagementTabFilters();
    }

    static void ClearManagementTabFilters() {
        Dispatch(TrainingCoachFiltersClearedAction{CoachFilterSource::CoachManagementTab});
    }

    void OnShow() override { _assignPanel->OnShow(); }

    /// Assignment for a user with coaches, else Recruitment, whatever tab an earlier visit left in the state. A feature
    /// that wants another tab asks for it once the screen has started.
    static TrainingCoachScreenTab InitialTab() {
        const auto& state = GetState<TrainingCoachState>();
        return state.TrainingCoaches && !state.TrainingCoaches->empty() ? TrainingCoachScreenTab::Assignment
                                                                        : TrainingCoachScreenTab::Recruitment;
    }

    // The header's arrow is the back key, as on every screen: with the tactics list open it closes the list first.
    bool ProcessAndroidBackButton() override {
        if (!_assignPanel->ProcessAndroidBackButton())
            NavigateBack();
        return Slice::ProcessAndroidBackButton();
    }

    void SwitchTab(TrainingCoachScreenTab tab) {
        const auto& button = tab == TrainingCoachScreenTab::Management   ? _manageButton
                             : tab == TrainingCoachScreenTab::Assignment ? _assignButton
                                                                         : _recruitButton;
        _tabNavigation->SetSelectedButton(*button);
        _recruitPanel->SetActive(tab == TrainingCoachScreenTab::Recruitment);
        // A hidden tab gives up its share of the screen's height to the one shown.
        _assignPanel->GetNode().SetActive(tab == TrainingCoachScreenTab::Assignment);
        _assignPanel->SetOpened(tab == TrainingCoachScreenTab::Assignment);
        _managePanel->SetOpened(tab == TrainingCoachScreenTab::Management);
    }

    Bound<ItemCounter> _trainingMaterialCounter{this, "trainingMaterialCounter"};
    Bound<ItemCounter> _trainingMaterialBCounter{this, "trainingMaterialBCounter"};
    Bound<ItemCounter> _trainingMaterialCCounter{this, "trainingMaterialCCounter"};
    Bound<TabNavigation> _tabNavigation{this, "tabNavigation"};
    Bound<TabButton> _recruitButton{this, "recruitButton"};
    Bound<TabButton> _assignButton{this, "assignButton"};
    Bound<TabButton> _manageButton{this, "manageButton"};
    Bound<Node> _recruitPanel{this, "recruitPanel"};
    Bound<LinkButton> _recruitOddsLink{this, "recruitOddsLink"};
    Bound<TrainingCoachAssignmentTab> _assignPanel{this, "assignPanel"};
    Bound<TrainingCoachManagementTab> _managePanel{this, "managePanel"};
};

/// What coaching points are for, with the coach books as they stand: merged into one or three of them.
class CoachingPointTooltip final : public Core::UI::ComponentEx {
public:
    void SetActive(bool isActive) const { GetNode().SetActive(isActive); }

private:
    void Start() override {
        _closeButton->SetOnClick([this] { OnCloseButtonClicked(); });
        const bool isIntegrated = IsFeatureOn(FeatureSetConstants::FeatureSetIdTrainingCoachBookIntegrated);
        _integratedMaterialIcon->SetActive(isIntegrated);
        _nonIntegratedMaterialIcon->SetActive(!isIntegrated);
    }
    void OnCloseButtonClicked() const { SetActive(false); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Node> _integratedMaterialIcon{this, "integratedMaterialIcon"};
    Bound<Node> _nonIntegratedMaterialIcon{this, "nonIntegratedMaterialIcon"};
};

class CoachPointTooltipButton final : public Core::UI::ComponentEx {
    void Start() override {
        _button->SetOnClick([this] { OpenCoachPointTooltip(); });
    }
    void OpenCoachPointTooltip() const { _coachingPointTooltip->SetActive(true); }

    Bound<Button> _button{this, "button"};
    Bound<CoachingPointTooltip> _coachingPointTooltip{this, "coachingPointTooltip"};
};

/// Opens the coach screen, unless a screen is on its way in or a popup is open.
class TrainingCoachButton final : public Core::UI::ComponentEx {
    void Start() override {
        Button(GetNode()).OnClick([] {
            if (!Screens().IsNavigating() && !Core::ServiceLocator::Get<Core::UI::PopupManager>().IsAnyPopupOpened())
                Navigate(ScreenNames::TrainingCoachScreen);
        });
    }
};

VEXO_SCREEN(TrainingCoachScreen)
VEXO_COMPONENT(TrainingCoachButton)
VEXO_COMPONENT(CoachingPointTooltip)
VEXO_COMPONENT(CoachPointTooltipButton)

} // namespace VEXO::Game::UI
