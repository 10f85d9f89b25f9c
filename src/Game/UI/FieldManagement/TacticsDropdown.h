#pragma once

#include "Game/Notifications/INotificationManager.h"
#include "Game/Teams/TeamModel.h"
#include "Game/UI/CommonComponents/Dropdowns.h"

namespace VEXO::Game::UI {

/// The name that the user gave to a tactic slot, or else the slot's default one.
std::string GetTacticText(const TeamSquadData& squad, int index);

class TacticScrollItem final : public Component {
public:
    void SetData(const std::string& tacticName, const std::string& formationName,
                 std::function<void()> onClicked) const;
    void SetHighlight(bool isOn) const { GetNode().Set("selected", isOn); }

private:
    Bound<Text> _text{this, "label"};
    Bound<Text> _formationText{this, "formation"};
};

/// A button that names the squad's tactic, with the list of its ten slots. It needs no setting up.
///
/// A choice is saved on the server, together with any unsaved formation. With `allowSavingOnServer: false` it follows
/// the editing copy instead, and changes only that.
class TacticsDropdownController final : public DropdownController<TacticScrollItem> {
public:
    /// Another slot is about to be asked for: the last moment to save what belongs to the one on show.
    Event<> TacticPressed;
    /// The list has opened or closed, the latter also after a choice.
    Event<bool> Toggled;

private:
    void Start() override;
    int NumberOfItems() const override { return 0; }
    void OnOpen() override;
    void OnClose() override { Toggled.Invoke(false); }
    void OnItemCreated(int index, const Handle<TacticScrollItem>& row) override;

    /// Null while there is none.
    Ref<TeamSquadData> SquadData() const;
    /// The squad that has the latest names, which an editing copy may lack.
    Ref<TeamSquadData> NonModifiedSquadData() const;
    std::string FormationNameOf(int index) const;
    void OnTeamUpdate();
    void OnTacticClicked(int index);
    void SendAppropriateAction(int index) const;

    Bound<bool> _allowSavingOnServer{this, "allowSavingOnServer"};
    Bound<bool> _showsFormationName{this, "showsFormationName"};
    Bound<bool> _buttonShowsFormationName{this, "buttonShowsFormationName"};
    Core::Inject<INotificationManager> _notifications;
    /// The squad and slot chosen here that bring another formation, until the squad on show plays them.
    std::optional<std::pair<int, int>> _announcedTactic;
};

} // namespace VEXO::Game::UI
