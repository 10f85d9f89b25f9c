#pragma once

#include "Core/UI/ComponentEx.h"

namespace VEXO::Game::UI {

/// The market's filter panel. It lies over the market screen, which shows and hides it and supplies the typed name.
class TransferMarketSearchScreen final : public Core::UI::ComponentEx {
public:
    /// Shows the panel; nothing when it is open already.
    void Open();
    /// Hides it, which resets every filter; nothing when it is closed.
    void Close();
    /// Starts a search for the name, perhaps empty, and holds the confirm button until it has ended.
    void Search(const std::string& input);

    /// The confirm button was tapped: the owner answers with `Search` and its text.
    Event<> ConfirmButtonClicked;

private:
    void Start() override;
    void Draw() const;

    Bound<Button> _basicFiltersButton{this, "basicFiltersButton"};
    Bound<Button> _advancedFiltersButton{this, "advancedFiltersButton"};
    Bound<Button> _backButton{this, "backButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Node> _basicFilters{this, "basicFilters"};
    Bound<Node> _advancedFilters{this, "advancedFilters"};
};

} // namespace VEXO::Game::UI
