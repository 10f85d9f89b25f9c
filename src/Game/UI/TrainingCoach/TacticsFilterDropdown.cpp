/*
 * Keeps a dropdown of tactics and its button text in step with the tactics filter store. One
 * observer receives the list and the selection together and rebuilds the rows from them. A click
 * writes no local state: it dispatches the row's index and closes the list, and the fields change
 * only in OnDataUpdate.
 */
#include "Game/UI/TrainingCoach/TacticsFilterDropdown.h"

#include "Game/ConstantData/TacticConstants.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/TacticsFilter/TacticsFilterState.h"

namespace VEXO::Game::UI {

std::string TacticsFilterDropdownController::TacticName(const Server::Tactic& tactic, int index) {
    const std::string name = tactic.Name.value_or("");
    if (!name.empty())
        return name;
    // An unnamed tactic at index 2 takes the third default name, if there are that many; an index
    // outside the table gives an empty text.
    return index >= 0 && index < std::ssize(TacticConstants::DefaultNames)
               ? LocalizeKey(TacticConstants::DefaultNames.at(index))
               : std::string();
}

void TacticsFilterDropdownController::Start() {
    Initialize();
    const auto& store = GetStore<TacticsFilterState::Store>();
    Observe(store.SelectTactics(DestroyCancellationToken())
                .CombineLatest(store.SelectSelectedTactic(DestroyCancellationToken()),
                               [](const TacticList& tactics, const Ref<Server::Tactic>& selected) {
                                   return std::pair(tactics, selected);
                               }),
            [this](const auto& data) { OnDataUpdate(data.first, data.second); });
}

// The button names the chosen tactic; the list highlights the very record that is chosen.
void TacticsFilterDropdownController::OnDataUpdate(TacticList tactics, Ref<Server::Tactic> selected) {
    // Old rows are cleaned up before the list they index is replaced, and Initialize comes last
    // because OnItemCreated reads both new fields.
    _dropdown->CleanUp();
    _tactics = std::move(tactics);
    _selectedTactic = std::move(selected);
    UpdateTacticsButton();
    _dropdown->Initialize(static_cast<int>(_tactics.size()),
                          [this](int index, const Handle<TacticScrollItem>& row) { OnItemCreated(index, row); });
}

void TacticsFilterDropdownController::UpdateTacticsButton() const {
    // The position found doubles as the index for the default name. The separate null check
    // matters because a null selection must not be dereferenced, even if the search matched.
    const auto found = std::ranges::find(_tactics, _selectedTactic);
    _dropdownButton->SetText(found == _tactics.end() || !_selectedTactic
                                 ? std::string()
                                 : TacticName(*_selectedTactic, static_cast<int>(found - _tactics.begin())));
}

void TacticsFilterDropdownController::OnItemCreated(int index, const Handle<TacticScrollItem>& row) {
    const auto& tactic = _tactics.at(index);
    row->SetData(TacticName(*tactic, index), "", [this, index] { OnTacticClicked(index); });
    row->SetHighlight(tactic == _selectedTactic);
}

void TacticsFilterDropdownController::OnTacticClicked(int index) {
    Dispatch(SetSelectedTacticAction{index});
    Close();
}

VEXO_COMPONENT(TacticsFilterDropdownController)

} // namespace VEXO::Game::UI
