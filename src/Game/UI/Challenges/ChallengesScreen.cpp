/*
 * Shows the missions and the events as two tabs, and opens with the one that the state names as
 * last used. A tab change goes through one method, which requests the missions when their tab is
 * chosen and leaves one of the two panels active. The back key makes missions the last tab before
 * it leaves.
 */
#include "Core/UI/Slice.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Events/EventsActions.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Missions/MissionsActions.h"
#include "Game/UI/Challenges/MissionGaugeTooltip.h"
#include "Game/UI/CommonComponents/TabNavigation.h"

namespace VEXO::Game::UI {
namespace {

enum class ChallengesTab { Missions, Events };

class MissionsPanel final : public Core::UI::ComponentEx {
public:
    void ShowMissions() const {
        // The currency of the request depends on the region: "kr" asks for VellCash, the others
        // for Starpoint.
        const bool isKorea = Core::ServiceLocator::Get<Localization>().GetRegion() == "kr";
        Dispatch(MissionsRequestedAction{isKorea ? CurrencyItemID::VellCash : CurrencyItemID::Starpoint});
    }
};
VEXO_COMPONENT(MissionsPanel)

class ChallengesScreen final : public Core::UI::Slice {
    void Start() override {
        // Both handlers must be in place before the click below opens the first tab.
        _missionsTabButton->AddOnClickAction([this] { ChangeTab(ChallengesTab::Missions); });
        _eventsTabButton->AddOnClickAction([this] { ChangeTab(ChallengesTab::Events); });
        (GetState<EventsState>().IsEventLastTab ? _eventsTabButton : _missionsTabButton)->InvokeOnClick();
    }

    void OnShow() override { _alreadyNavigatedBack = false; }

    /// A tooltip of the gauge lies over the missions until the next touch: the back key closes it, not the screen.
    bool CloseOpenPart() override {
        bool wasOpen = false;
        // Close comes before the "or", so that a tooltip is closed even when an earlier one
        // already gave true.
        for (const auto& tooltip : _missionsPanel->GetNode().GetComponentsInChildren<MissionGaugeTooltip>())
            wasOpen = tooltip->Close() || wasOpen;
        return wasOpen;
    }

    void OnAndroidBackButton() override {
        // A second press before the next OnShow finds true here and is dropped.
        if (std::exchange(_alreadyNavigatedBack, true))
            return;
        Dispatch(SetChallengesLastTabAction{false});
        NavigateBack();
    }

    void ChangeTab(ChallengesTab tab) const {
        if (tab == ChallengesTab::Missions)
            _missionsPanel->ShowMissions();
        _missionsPanel->GetNode().SetActive(tab == ChallengesTab::Missions);
        _eventsPanel->SetActive(tab == ChallengesTab::Events);
    }

    Bound<TabButton> _missionsTabButton{this, "missionsTabButton"};
    Bound<TabButton> _eventsTabButton{this, "eventsTabButton"};
    Bound<MissionsPanel> _missionsPanel{this, "missionsPanel"};
    Bound<Node> _eventsPanel{this, "eventsPanel"};
    bool _alreadyNavigatedBack = false;
};
VEXO_SCREEN(ChallengesScreen)

} // namespace
} // namespace VEXO::Game::UI
