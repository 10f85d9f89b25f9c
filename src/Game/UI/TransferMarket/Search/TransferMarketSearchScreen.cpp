/*
 * Runs the filter panel of the market search and the button that shows the chosen positions. Taps
 * become store actions, and the Draw methods then set the controls from TransferMarketState, so
 * the store decides which filters show and whether confirm can be tapped. The panel does not know
 * the typed name: confirm raises ConfirmButtonClicked, and its listener calls Search with the
 * text.
 */
#include "Game/UI/TransferMarket/Search/TransferMarketSearchScreen.h"

#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"

namespace VEXO::Game::UI {

void TransferMarketSearchScreen::Open() {
    // The store's flag decides, so repeated calls, such as selecting the field while the panel is
    // up, dispatch no second opening.
    if (GetState<TransferMarketState>().IsSearchScreenOpen)
        return;
    GetNode().SetActive(true);
    Dispatch(TransferMarketSearchScreenOpenedAction{});
}

void TransferMarketSearchScreen::Close() {
    if (!GetState<TransferMarketState>().IsSearchScreenOpen)
        return;
    GetNode().SetActive(false);
    Dispatch(TransferMarketSearchScreenClosedAction{});
}

void TransferMarketSearchScreen::Search(const std::string& input) {
    // Held at once, so that a second tap before the store has changed starts nothing.
    _confirmButton->SetInteractable(false);
    // An empty name is sent on like any other.
    Dispatch(TransferMarketSearchScreenSearchStartedAction{input});
}

void TransferMarketSearchScreen::Start() {
    _backButton->SetOnClick([this] { Close(); });
    // Both filter buttons read the store at the time of the tap, so tapping the one already active
    // dispatches nothing.
    _basicFiltersButton->SetOnClick([] {
        if (GetState<TransferMarketState>().AdvancedSearchFiltersActive)
            Dispatch(TransferMarketSearchScreenBasicFiltersButtonClickedAction{});
    });
    _advancedFiltersButton->SetOnClick([] {
        if (!GetState<TransferMarketState>().AdvancedSearchFiltersActive)
            Dispatch(TransferMarketSearchScreenAdvancedFiltersButtonClickedAction{});
    });
    _confirmButton->SetOnClick([this] { ConfirmButtonClicked.Invoke(); });
    Subscribe<TransferMarketState>(&TransferMarketSearchScreen::Draw);
}

void TransferMarketSearchScreen::Draw() const {
    const auto& state = GetState<TransferMarketState>();
    // This also lifts the hold that Search puts on the button, once the store reports no search in
    // progress.
    _confirmButton->SetInteractable(!state.IsPlayerSearchInProgress);
    // Both groups and both buttons hang on this one value, so exactly one filter set is shown and
    // marked.
    const bool basic = !state.AdvancedSearchFiltersActive;
    _basicFilters->SetActive(basic);
    _advancedFilters->SetActive(!basic);
    _basicFiltersButton->Set("active", basic);
    _advancedFiltersButton->Set("active", !basic);
}

VEXO_COMPONENT(TransferMarketSearchScreen)

/// Opens the position popup, and names the chosen positions, or "All" for none or every one of them.
class TransferMarketSearchPositionFilterButton final : public Core::UI::ComponentEx {
    void Start() override {
        _button->SetOnClick([] { OpenPopup(SearchPositionFilterPopupConfig{}, PopupStrategy::Keep).Forget(); });
        Subscribe<TransferMarketState>(&TransferMarketSearchPositionFilterButton::Draw);
    }

    void Draw() const {
        const auto& positions = GetState<TransferMarketState>().SelectedSearchPositions;
        const auto& localization = Core::ServiceLocator::Get<Localization>();
        // Handled first, so that the loop below runs just for a real restriction and the joined
        // text is not left blank for an empty selection.
        if (!TransferMarketHandler::IsPositionFilterActive(positions)) {
            _text->SetText(localization.GetString("M_TM_SEARCH_TC_ALL", ""));
            _button->Set("chosen", false);
            return;
        }
        std::string names;
        for (const PlayerPosition position : positions) {
            if (!names.empty())
                names += ",";
            // The key is built from the enum's number: positions with the values 3 and 7 look up
            // COMMON_POSITION_3 and COMMON_POSITION_7, joined by a comma without a space.
            names += localization.GetString("COMMON_POSITION_" + std::to_string(static_cast<int>(position)), "");
        }
        _text->SetText(names);
        _button->Set("chosen", true);
    }

    Bound<Button> _button{this, "button"};
    Bound<Text> _text{this, "text"};
};
VEXO_COMPONENT(TransferMarketSearchPositionFilterButton)

} // namespace VEXO::Game::UI
