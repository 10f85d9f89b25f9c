/*
 * Fills a dropdown with the squad's tactic slots and passes on the user's choice. Each store
 * update rewrites the button and, while the list is open, rebuilds the rows. A click raises
 * TacticPressed and then dispatches an action; the button changes only when the stores report the
 * new slot. If that slot has another formation, the click leaves a note that the later update
 * turns into a notification.
 */
#include "Game/UI/FieldManagement/TacticsDropdown.h"

#include "Game/ConstantData/TacticConstants.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/UI/FieldManagement/ShownSquad.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(TacticScrollItem)
VEXO_COMPONENT(TacticsDropdownController)

std::string GetTacticText(const TeamSquadData& squad, int index) {
    // The index must exist both in the squad and among the default names, as at() throws
    // otherwise. A missing name and an empty one are treated alike.
    const std::string name = squad.Tactics.at(index)->Name.value_or("");
    return name.empty() ? LocalizeKey(TacticConstants::DefaultNames.at(index)) : name;
}

void TacticScrollItem::SetData(const std::string& tacticName, const std::string& formationName,
                               std::function<void()> onClicked) const {
    _text->SetText(tacticName);
    _formationText->SetText(formationName);
    GetNode().SetName((tacticName.empty() ? "Unnamed" : tacticName) + " TacticButton");
    Button(GetNode()).SetOnClick(std::move(onClicked));
}

void TacticsDropdownController::Start() {
    Initialize();
    Subscribe<CurrentTeamDerivativeState, ModifiedTeamSquadDataState>(&TacticsDropdownController::OnTeamUpdate);
}

Ref<TeamSquadData> TacticsDropdownController::SquadData() const {
    return *_allowSavingOnServer ? ShownSquad::Own().Squad
                                 : GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
}

Ref<TeamSquadData> TacticsDropdownController::NonModifiedSquadData() const {
    return *_allowSavingOnServer ? GetState<CurrentTeamDerivativeState>().Squad : SquadData();
}

std::string TacticsDropdownController::FormationNameOf(int index) const {
    // Needs a squad and a listed index when the flag is on; when it is off, neither is looked at.
    return *_showsFormationName ? FormationsHandler::GetFormationNameFromTactic(*SquadData()->Tactics.at(index)) : "";
}

void TacticsDropdownController::OnTeamUpdate() {
    const auto squad = SquadData();
    _dropdown->CleanUp();
    SetInteractable(static_cast<bool>(squad));
    if (!squad)
        return;

    const std::string name = GetTacticText(*NonModifiedSquadData(), squad->LatestTacticId());
    const std::string formation = *_buttonShowsFormationName ? FormationNameOf(squad->LatestTacticId()) : "";
    // A name "Attack" with the formation "4-3-3" gives "Attack · 4-3-3"; without a formation the
    // name stands alone.
    _dropdownButton->SetText(formation.empty() ? name : name + " · " + formation);
    if (IsOpen())
        _dropdown->CreateItems(static_cast<int>(squad->Tactics.size()));
    // An empty optional equals no pair, so this passes only after a click here. The squad's index
    // is compared too, so the same slot number in another squad does not match. The note is
    // cleared first, which keeps later updates from repeating the message.
    if (_announcedTactic == std::pair{squad->Index, squad->LatestTacticId()}) {
        _announcedTactic.reset();
        _notifications->ShowNotification(
            Localize("$M_TACTICS_FORMATION_CHANGE_NOTICE", {name, FormationsHandler::GetFormationNameFromTactic(
                                                                      *squad->Tactics.at(squad->LatestTacticId()))}),
            true);
    }
}

void TacticsDropdownController::OnOpen() {
    OnTeamUpdate();
    Toggled.Invoke(true);
}

void TacticsDropdownController::OnItemCreated(int index, const Handle<TacticScrollItem>& row) {
    row->SetData(GetTacticText(*NonModifiedSquadData(), index), FormationNameOf(index),
                 [this, index] { OnTacticClicked(index); });
    row->SetHighlight(index == SquadData()->LatestTacticId());
}

// A slot beyond the list asks for nothing, but still counts as another slot for whoever listens.
void TacticsDropdownController::OnTacticClicked(int index) {
    if (const auto squad = SquadData(); squad && index != squad->LatestTacticId()) {
        const bool isListed = index >= 0 && index < std::ssize(squad->Tactics);
        // Each slot keeps its own formation, so a new slot may move the players: say so once it applies.
        const auto formationOf = [&](int slot) {
            return FormationsHandler::GetFormationNameFromTactic(*squad->Tactics.at(slot));
        };
        // Drops a note still waiting from an earlier click. If slot 0 plays 4-4-2, choosing slot 3
        // with 4-3-3 notes slot 3, while choosing slot 5 with 4-4-2 notes nothing. The note is set
        // before the dispatch, so it is ready however soon the stores answer.
        _announcedTactic.reset();
        if (isListed && formationOf(index) != formationOf(squad->LatestTacticId()))
            _announcedTactic = std::pair{squad->Index, index};
        TacticPressed.Invoke();
        if (isListed)
            SendAppropriateAction(index);
    }
    Close();
}

void TacticsDropdownController::SendAppropriateAction(int index) const {
    // Read again here, since listeners to TacticPressed have run since the click was checked.
    const auto squad = SquadData();
    if (!*_allowSavingOnServer) {
        // The editing copy is changed in place and by list index; the action then tells the store
        // about it.
        squad->TeamSquadList->LatestTacticIdx = index;
        Dispatch(ModifiedTeamSquadDataUpdatedAction{squad});
        return;
    }
    const std::string tid = GetState<CurrentTeamDerivativeState>().Team->Tid();
    // The server actions name the slot by its key and not by its place in the list; a slot without
    // a key sends 0.
    const std::int64_t key = squad->Tactics.at(index)->Key.value_or(0);
    if (GetState<ModifiedTeamSquadDataState>().HasEditsOf(squad))
        Dispatch(SaveFormationAndChangeTacticRequestedAction{tid, squad, key});
    else
        Dispatch(LatestTacticIdUpdatedAction{tid, squad, key});
}

} // namespace VEXO::Game::UI
