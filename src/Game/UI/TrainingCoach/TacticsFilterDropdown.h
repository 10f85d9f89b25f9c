#pragma once

#include "Game/UI/FieldManagement/TacticsDropdown.h"
#include "Server/TeamRecords.h"

namespace VEXO::Game::UI {

/// The tactic under which a list places the squad's players: a choice that filters the view and is never saved. It
/// shows and changes only the tactics filter store.
class TacticsFilterDropdownController final : public DropdownController<TacticScrollItem> {
public:
    /// A tactic's own name, or else the default name of its place in the list.
    static std::string TacticName(const Server::Tactic& tactic, int index);

private:
    void Start() override;
    int NumberOfItems() const override { return 0; }
    void OnItemCreated(int index, const Handle<TacticScrollItem>& row) override;
    void OnDataUpdate(TacticList tactics, Ref<Server::Tactic> selected);
    /// Names the chosen tactic, or nothing while none is.
    void UpdateTacticsButton() const;
    void OnTacticClicked(int index);

    Ref<Server::Tactic> _selectedTactic;
    TacticList _tactics;
};

} // namespace VEXO::Game::UI
