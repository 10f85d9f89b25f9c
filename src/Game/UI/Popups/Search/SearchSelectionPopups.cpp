/*
 * Two search popups that collect a choice locally and hand it back through Close. The class popup
 * redraws its list from the search text, while a tap changes just the selected set and the tapped
 * button. The attribute popup holds a single value and redraws all its buttons after each tap.
 * Both need a configuration: without one, Start logs an error and returns before any button is
 * wired.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/Strings.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/FilterButtons.h"
#include "Server/Static/PresentationRows.h"

#include <algorithm>

namespace VEXO::Game::UI {

using Core::ServiceLocator;

/// Picks classes among those that the market filters by, searched by name. It edits its own copy, and closing it
/// without confirming answers with what it was given.
class SearchClassInputPopup final : public Core::UI::PopupOf<SearchClassInputPopupConfig> {
    void Start() override {
        const auto config = GetConfig();
        if (!config) {
            Loggers::DefaultLogger.LogError("SearchClassInputPopup opened without config! Use PopupManager service "
                                            "instead of navigating to this popup directly");
            return;
        }
        _selected = config->SelectedClasses;
        // Kept apart from _selected, which the taps change, so that leaving without confirming can
        // return it.
        _atOpening = config->SelectedClasses;
        // No candidates at all means no restriction, and every listed class is enabled. An empty
        // candidate list is different: it disables them all.
        if (config->CandidateClasses)
            _candidates = std::set<std::int64_t>(config->CandidateClasses->begin(), config->CandidateClasses->end());
        _searchField->SetTextWithoutNotify("");
        _resetButton->SetOnClick([this] {
            // Resetting selects every candidate, or nothing when there is no restriction. The
            // search text is emptied silently, so the list has to be refreshed explicitly.
            _selected = _candidates.value_or(std::set<std::int64_t>{});
            _searchField->SetTextWithoutNotify("");
            Refresh();
        });
        _confirmButton->SetOnClick([this] { Close({.SelectedClasses = _selected}); });
        _closeButton->SetOnClick([this] { Close({.SelectedClasses = _atOpening}); });
        _searchButton->SetOnClick([this] { Refresh(); });
        _searchField->OnSubmit([this](const std::string&) { Refresh(); });
        Refresh();
    }

    void OnAndroidBackButton() override { Close({.SelectedClasses = _atOpening}); }

    /// The table's classes that the market filters by, candidates first.
    std::vector<std::int64_t> ListedClasses() const {
        std::vector<std::int64_t> listed;
        for (const auto& row : GetState<StaticDataState>().ConfigClassConfig->Values()) {
            if (row->TransferfilterUse)
                listed.push_back(row->Classid);
        }
        // The partition is stable, so both halves keep the table's order: 1, 2, 3, 4 with
        // candidates 2 and 4 becomes 2, 4, 1, 3.
        if (_candidates)
            std::ranges::stable_partition(listed, [this](std::int64_t id) { return _candidates->contains(id); });
        return listed;
    }

    // Runs on opening, on reset and when a search is submitted, not on every typed character. The
    // selection is untouched, so classes that the search hides stay selected.
    void Refresh() {
        const std::string query = Strings::Trim(_searchField->GetText());
        const auto& localization = ServiceLocator::Get<Localization>();
        std::vector<std::int64_t> shown;
        for (const std::int64_t id : ListedClasses()) {
            if (TransferMarketHandler::MatchesClassQuery(localization.GetPlayerClassName(id), query))
                shown.push_back(id);
        }
        // Buttons are added but never removed. After a search showing five classes, one showing
        // three reuses the first three buttons and hides the other two.
        while (_buttons.size() < shown.size())
            _buttons.push_back(_buttonTemplate->Instantiate<PlayerClassToggleButton>(*_buttonsParent));
        for (std::size_t index = 0; index < _buttons.size(); ++index) {
            const auto& button = _buttons.at(index);
            button->GetNode().SetActive(index < shown.size());
            if (index >= shown.size())
                continue;
            const std::int64_t id = shown.at(index);
            // Classes outside the candidates are still listed, but set up as not enabled.
            const bool enabled = !_candidates || _candidates->contains(id);
            button->Setup(
                id, [this](PlayerClassToggleButton& clicked) { Toggle(clicked); }, _selected.contains(id), enabled);
        }
    }

    // The button must have been given a class by Setup; one without is logged and ignored.
    void Toggle(PlayerClassToggleButton& button) {
        if (!button.ClassId) {
            Loggers::DefaultLogger.LogError("Empty Class Toggle Button Clicked");
            return;
        }
        // erase returns how many elements it removed, so 0 means that the class was not selected
        // and has to be added.
        if (!_selected.erase(*button.ClassId))
            _selected.insert(*button.ClassId);
        button.SetSelected(_selected.contains(*button.ClassId));
    }

    Bound<InputField> _searchField{this, "classSearchField"};
    Bound<Template> _buttonTemplate{this, "classButtonTemplate"};
    Bound<Node> _buttonsParent{this, "classButtonsParent"};
    Bound<Button> _resetButton{this, "resetButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _searchButton{this, "searchButton"};
    std::set<std::int64_t> _selected;
    std::set<std::int64_t> _atOpening;
    // Has no value when the opener set no restriction, which is not the same as an empty set.
    std::optional<std::set<std::int64_t>> _candidates;
    // Grows to the longest list shown so far; the buttons past the current list are inactive.
    std::vector<Handle<PlayerClassToggleButton>> _buttons;
};
VEXO_SCREEN(SearchClassInputPopup)

/// Picks the attribute of one attribute slot; a tap on the chosen one takes it back.
class SearchStatInputPopup final : public Core::UI::PopupOf<SearchStatInputPopupConfig> {
    void Start() override {
        const auto config = GetConfig();
        if (!config) {
            Loggers::DefaultLogger.LogError("SearchStatInputPopup opened without config! Use PopupManager service "
                                            "instead of navigating to this popup directly");
            return;
        }
        _chosen = config->Attribute;
        const int slot = config->FilterButtonIndex;
        // Slots count from 0 and the title keys from 1, so slot 0 reads M_TM_SEARCH_STAT_TITLE_1.
        // A slot outside 0 to 2 gets an empty title.
        _title = slot >= 0 && slot <= 2 ? ServiceLocator::Get<Localization>().GetString(
                                              "M_TM_SEARCH_STAT_TITLE_" + std::to_string(slot + 1), "")
                                        : "";
        _popupTitleText->SetText(_title);
        _confirmButton->SetOnClick([this] { Close({.Attribute = _chosen}); });
        // Closes without a result, unlike confirming, which always returns an attribute, None
        // included.
        _closeButton->SetOnClick([] { Close(); });
        // The buttons are created once, before the first Draw, which only sets up those already in
        // the list.
        for (const PlayerAttributeId attribute : EnumValues<PlayerAttributeId>())
            _buttons.push_back({attribute, _buttonTemplate->Instantiate<PlayerAttributeToggleButton>(*_buttonsParent)});
        Draw();
    }

    void OnAndroidBackButton() override { Close(); }

    void Draw() {
        for (const auto& [attribute, button] : _buttons) {
            button->Setup(
                attribute,
                [this](PlayerAttributeToggleButton& clicked) {
                    // Tapping the chosen attribute sets None, and tapping another replaces it, so
                    // at most one is chosen.
                    _chosen = clicked.Attribute == _chosen ? PlayerAttributeId::None : clicked.Attribute;
                    // The attribute chosen before has to lose its mark too, so all buttons are set
                    // up again and not just the tapped one.
                    Draw();
                },
                attribute == _chosen, _title);
        }
    }

    Bound<Text> _popupTitleText{this, "popupTitleText"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Template> _buttonTemplate{this, "statButtonTemplate"};
    Bound<Node> _buttonsParent{this, "statButtonsParent"};
    PlayerAttributeId _chosen = PlayerAttributeId::None;
    // Kept as a member because each Draw passes it to the buttons again.
    std::string _title;
    std::vector<std::pair<PlayerAttributeId, Handle<PlayerAttributeToggleButton>>> _buttons;
};
VEXO_SCREEN(SearchStatInputPopup)

} // namespace VEXO::Game::UI
