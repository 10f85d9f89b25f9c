#include "Core/UI/ComponentEx.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Handlers/CrestsJerseys/Ownership.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Navigation/ManagerPopups.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/FieldManagement/ShownSquad.h"

namespace VEXO::Game::UI {

namespace {

/// Switches the pitch to the mode that its layout names, and off again.
class FieldSelectionModeButton final : public Core::UI::ComponentEx {
    void Start() override {
        const FieldSelectionMode mode = ParseEnum<FieldSelectionMode>(*_mode).value();
        const auto isOn = [mode] { return GetState<SquadManagementState>().FieldSelectionMode.Get() == mode; };
        const auto button = GetNode().GetComponent<ColoredButton>();
        button->GetButton().OnClick(
            [mode, isOn] { Dispatch(FieldSelectionModeUpdatedAction{isOn() ? FieldSelectionMode::None : mode}); });
        Subscribe<SquadManagementState>([button, isOn] { button->SetSelectedColor(isOn()); });
    }

    Bound<std::string> _mode{this, "mode"};
};

/// A button that opens a popup about the team on screen, which is another user's if its layout says `viewed`.
class FieldPopupButton : public Core::UI::ComponentEx {
public:
    /// Ends when the popup has been closed; at once when there is nothing to show yet.
    virtual Task<> OnButtonPressed() = 0;

protected:
    TeamSource Source() const { return *_isViewed ? TeamSource::Viewed : TeamSource::Own; }

private:
    void OnCreate() override {
        Button(GetNode()).OnClick([this] { OnButtonPressed().Forget(); });
    }

    Bound<bool> _isViewed{this, "viewed"};
};

class ManagerInfoButton final : public FieldPopupButton {
    Task<> OnButtonPressed() override {
        ManagerInformationPopupConfig config{.ShowAppointedDate = true};
        std::optional<std::int64_t> managerId;
        if (Source() == TeamSource::Own) {
            managerId = ManagerSelectionSelectors::SelectCurrentOrAppointedManager(Registry()).Current();
        } else if (const auto& profile = GetState<CurrentTeamInfoDerivativeState>().CurrentTeamProfile) {
            // Another user's team without a manager shows the vacant post.
            config.TeamOverride = profile->Team;
            managerId = profile->Team ? profile->Team->Managerid.value_or(NothingChosen) : NothingChosen;
        }
        if (!managerId)
            co_return;
        config.ManagerId = *managerId;
        if (!GetState<ManagersState>().FindManager(*managerId)) {
            if (Source() == TeamSource::Viewed)
                co_await OpenPopup(std::move(config));
            co_return;
        }
        config.Formations =
            co_await ManagersHandler::GetManagerFormations(*managerId, GetState<ManagersState>().AllManagers);
        co_await OpenPopup(std::move(config));
    }
};

class TeamColorButton final : public FieldPopupButton {
    Task<> OnButtonPressed() override {
        if (const auto config = Simulate(ShownSquad::Of(Source())))
            co_await OpenPopup(*config);
    }

    static std::optional<TeamColorPopupConfig> Simulate(const ShownSquad& shown) {
        if (!shown.IsLoaded() || !shown.AreColorsKnown())
            return {};
        const PlayerPositions positions =
            PlayerPositionHandler::GetPlayersPositionsInSquad(shown.Players, shown.Squad, shown.Tactic);
        PlayerList starters = shown.Players;
        std::erase_if(starters, [&](const auto& player) {
            return !PlayerPositionHandler::IsFieldPlayerPosition(positions.at(player->ServerPlayerId()));
        });

        const CatchAllAssignment& catchAll = shown.Colors.CatchAllConditionsIdsToTeamColorIds;
        const auto colors = TeamColorBoostHandler::TrySimulate([&] {
            return TeamColorBoostHandler::SimulateTeamColorBoost(
                starters, shown.Squad, positions, shown.Unlockable.PlayerIdsToUnlockableTeamColors,
                *GetState<StaticDataState>().TeamColorBoosts, Core::ServiceLocator::Get<PlayerOvrCalculator>(),
                catchAll);
        });
        if (!colors)
            return {};
        return TeamColorPopupConfig{std::move(starters), colors, catchAll};
    }
};

/// Lets only one of the popup buttons inside it work at a time.
class FieldButtonsBar final : public Core::UI::ComponentEx {
    void Start() override {
        for (const auto& button : GetNode().GetComponentsInChildren<FieldPopupButton>())
            Button(button->GetNode()).SetOnClick([this, button] { Press(button).Forget(); });
    }

    Task<> Press(Handle<FieldPopupButton> button) {
        if (_isButtonPressed || Screens().IsAnyPopupOpened())
            co_return;
        _isButtonPressed = true;
        // Freed once the press is done, not at the next showing: a press that opens nothing, with no manager or no
        // colours yet, would leave the bar dead until the screen changed.
        const ScopeExit release([this] { _isButtonPressed = false; });
        co_await button->OnButtonPressed();
    }

    bool _isButtonPressed = false;
};

} // namespace

VEXO_COMPONENT(FieldSelectionModeButton)
VEXO_COMPONENT(ManagerInfoButton)
VEXO_COMPONENT(TeamColorButton)
VEXO_COMPONENT(FieldButtonsBar)

} // namespace VEXO::Game::UI
