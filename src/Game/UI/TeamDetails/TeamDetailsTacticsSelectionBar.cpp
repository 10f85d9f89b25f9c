/*
 * Lets the user move between the squads and tactics of a viewed team. A toggle or a dropdown row
 * only dispatches a request; the dropdown redraws once the derived team state changes. When the
 * bar is enabled, it requests the squad and tactic held in the menu state, and its copy button
 * passes the shown tactic on to a popup request.
 */
#include "Game/UI/TeamDetails/TeamDetailsTacticsSelectionBar.h"

#include "Game/Handlers/UserInfo/UserInfoRules.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(TeamInfoRadioButtons)
VEXO_COMPONENT(TeamInfoTacticsDropdown)
VEXO_COMPONENT(TeamDetailsTacticsSelectionBar)

namespace {

/// A tactic's own name as it is, else its slot's default name.
std::string ShownTacticName(const Ref<Server::Tactic>& tactic, int slot) {
    // The flag tells a localization key from a name that somebody typed; only the key may go
    // through the lookup.
    const auto name = UserInfoRules::TacticNameOf(tactic, slot);
    return name.IsKey ? LocalizeKey(name.Text) : name.Text;
}

} // namespace

void TeamInfoRadioButtons::OnCreate() {
    for (int index = 0; index < std::ssize(*_radioButtons); ++index)
        Item(index).GetToggle().SetGroup(GetNode());
}

void TeamInfoRadioButtons::SetSquad(int currentSquadIndex) {
    // The old subscriptions go first. If they piled up, one click after several calls would send
    // the same request several times.
    _listeners.clear();
    for (int index = 0; index < std::ssize(*_radioButtons); ++index) {
        const Toggle toggle = Item(index).GetToggle();
        _listeners.push_back(
            toggle.ValueChanged().Subscribe([this, index](bool isOn) { OnToggleChanged(isOn, index); }));
        // The listener is already attached here, so a notifying change would send a request in
        // addition to the one below.
        toggle.SetIsOnWithoutNotify(index == currentSquadIndex);
    }
    const auto& profile = GetState<UserInfoState>().UserProfile;
    // As the toggles were set silently, the request is sent by hand. An index beyond the toggles
    // sends none: with three toggles, 3 turns none on and loads nothing.
    if (currentSquadIndex < std::ssize(*_radioButtons) && profile)
        Dispatch(TeamInfoSwitchSquadRequestedAction{profile->Aid, GetState<TeamDetailsMenuState>().TeamIndex,
                                                    currentSquadIndex});
}

void TeamInfoRadioButtons::OnToggleChanged(bool isOn, int index) const {
    const auto& profile = GetState<UserInfoState>().UserProfile;
    // Switching squads can report both the toggle that goes off and the one that comes on; only
    // the latter may send a request.
    if (isOn && profile)
        Dispatch(TeamInfoSwitchSquadRequestedAction{profile->Aid, GetState<TeamDetailsMenuState>().TeamIndex, index});
}

void TeamInfoTacticsDropdown::Start() {
    Initialize();
    Subscribe<CurrentTeamInfoDerivativeState>(&TeamInfoTacticsDropdown::OnDataUpdate);
}

void TeamInfoTacticsDropdown::OnDataUpdate() {
    const auto& current = GetState<CurrentTeamInfoDerivativeState>();
    const int slot = GetState<TeamDetailsMenuState>().TacticIndex;
    _dropdownButton->SetText(ShownTacticName(current.CurrentTeamTactic, slot));
    // The old rows go before the squad is replaced, as OnItemCreated reads the new rows' tactics
    // from _squadData.
    _dropdown->CleanUp();
    _squadData = current.CurrentTeamSquad;
    SetInteractable(static_cast<bool>(_squadData));
    if (_squadData)
        _dropdown->CreateItems(static_cast<int>(_squadData->Tactics.size()));
}

void TeamInfoTacticsDropdown::OnItemCreated(int index, const Handle<TacticScrollItem>& row) {
    const auto tactic = _squadData ? _squadData->Tactics.at(index) : nullptr;
    row->SetData(ShownTacticName(tactic, index), "", [this, index] { OnTacticClicked(index); });
    row->SetHighlight(GetState<TeamDetailsMenuState>().TacticIndex == index);
}

// Leaves the button's text alone; that follows in OnDataUpdate when the state changes.
void TeamInfoTacticsDropdown::SelectTactic(int index) const {
    Dispatch(TeamInfoSwitchTacticRequestedAction{index});
}

void TeamInfoTacticsDropdown::OnTacticClicked(int index) {
    SelectTactic(index);
    Close();
}

void TeamDetailsTacticsSelectionBar::OnEnable() {
    _tacticsCopyButton->SetOnClick([this] { OnOpenTacticsCopyPopup(); });
    const auto& menu = GetState<TeamDetailsMenuState>();
    _presetRadioButtons->SetSquad(menu.SquadIndex);
    _tacticsDropdown->SelectTactic(menu.TacticIndex);
    // The bar may be enabled before the dropdown's Start has run Initialize, and then there is
    // nothing to close.
    if (_tacticsDropdown->IsInitialized())
        _tacticsDropdown->Close();
}

void TeamDetailsTacticsSelectionBar::OnOpenTacticsCopyPopup() const {
    const auto& profile = GetState<UserInfoState>().UserProfile;
    const auto& current = GetState<CurrentTeamInfoDerivativeState>();
    if (!profile || profile->Aid.empty() || !current.CurrentTeamTactic || !current.CurrentTeamSquad)
        return;
    Dispatch(TeamInfoTacticsCopyPopupOpenRequestedAction{.AccountId = profile->Aid,
                                                         .TeamSquadData = current.CurrentTeamSquad,
                                                         .TacticIndex = GetState<TeamDetailsMenuState>().TacticIndex,
                                                         .TacticToCopy = current.CurrentTeamTactic,
                                                         .Mode = static_cast<TacticCopyMode>(*_tacticCopyMode)});
}

} // namespace VEXO::Game::UI
