/*
 * Lets the user search coach traits by localized name, tick some in a scrolling grid and save the
 * choice for one filter source. Rows come from the static data store, pass through FilterTraits
 * into _traits, and RefreshScroll shows them with pooled list items. Taps change the local list
 * _selectedTraits, which both the grid ticks and the selected traits display are drawn from.
 * Confirm dispatches that list as an action, and OnFiltersUpdated copies the stored list back into
 * it. A dropdown of matching names follows the typed text, and picking one runs the search.
 */
#include "Core/UI/IInputProvider.h"
#include "Core/UI/Popup.h"
#include "Engine/Base/ObjectPool.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachChoices.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/TraitsDisplay.h"
#include "Game/UI/Search/SearchBar.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// A usable coach trait and its name in the user's language.
struct TrainingCoachTraitsFilterItemContent {
    Ref<Server::StaticTRAININGCOACH_TRAITS> Trait;
    std::string Name;
};

/// One trait of the grid: its icon and name, ticked while it is chosen.
class TrainingCoachTraitsFilterListItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    using OnClicked = std::function<void(TrainingCoachTraitsFilterListItem&)>;

    void Setup(int index, const TrainingCoachTraitsFilterItemContent& content, bool selected, OnClicked onClick) {
        Index = index;
        _content = content;
        _onClick = std::move(onClick);
        _name->SetText(content.Name);
        SetSelected(selected);
        // The load is not awaited, so the name and tick are set without waiting for the icon.
        _icon->SetSpriteAsync(CdnManager::GetTrainingCoachTraitIcon(content.Trait->IconId)).Forget();
        GetNode().SetName("Trait: " + std::to_string(content.Trait->TraitId));
    }

    void SetSelected(bool selected) const { GetNode().Set("selected", selected); }
    // Gives 0 until Setup has supplied a trait.
    int TraitId() const { return _content ? static_cast<int>(_content->Trait->TraitId) : 0; }
    // Dropping the callback on return to the pool lets go of what it captured; the next Setup
    // supplies a new one.
    void OnRelease() override { _onClick = nullptr; }

private:
    void OnCreate() override {
        // The button is wired once for the life of the item, while _onClick changes with each
        // Setup. The check makes a click do nothing while the item has no callback, as after
        // OnRelease.
        _button->SetOnClick([this] {
            if (_onClick)
                _onClick(*this);
        });
    }

    Bound<Button> _button{this, "traitButton"};
    Bound<CdnImage> _icon{this, "icon"};
    Bound<Text> _name{this, "name"};
    std::optional<TrainingCoachTraitsFilterItemContent> _content;
    OnClicked _onClick;
};

/// Up to three coach traits, chosen from a searchable grid of every usable one, for one coach list. Nothing is stored
/// until confirm.
class TrainingCoachTraitsFilterPopup final : public Core::UI::PopupOf<TrainingCoachTraitsFilterPopupConfig> {
public:
    /// Usable traits whose name holds the search text, whatever its case, in ordinal order of name.
    static std::vector<TrainingCoachTraitsFilterItemContent>
    FilterTraits(const std::vector<Ref<Server::StaticTRAININGCOACH_TRAITS>>& rows,
                 const std::function<std::string(const Server::StaticTRAININGCOACH_TRAITS&)>& nameOf,
                 const std::string& search) {
        std::vector<TrainingCoachTraitsFilterItemContent> traits;
        for (const auto& row : rows) {
            // Null rows and rows not marked for use are dropped before a name is looked up for
            // them.
            if (!row || !row->Use)
                continue;
            auto name = nameOf(*row);
            // An empty search skips the name test, so every usable row passes.
            if (!search.empty() && !Unicode::IndexOfIgnoreCase(name, search))
                continue;
            traits.push_back({row, std::move(name)});
        }
        // Names compare byte by byte, so "Zeal" comes before "agile" because capital Z has the
        // lower code. The stable sort keeps rows with equal names in their incoming order.
        std::ranges::stable_sort(traits, {}, &TrainingCoachTraitsFilterItemContent::Name);
        return traits;
    }

private:
    void Start() override {
        _config = GetConfig();
        _closeButton->SetOnClick([] { Close({}); });
        _searchButton->SetOnClick([this] { OnSearchButtonPressed(); });
        _searchResetButton->SetOnClick([this] { OnSearchResetButtonPressed(); });
        _cancelButton->SetOnClick([this] { OnCancelButtonPressed(); });
        _confirmButton->SetOnClick([this] { OnConfirmButtonPressed(); });
        _searchInput->OnSubmit([this](const std::string&) { OnSearchButtonPressed(); });
        _searchInput->OnValueChanged([this](const std::string&) { OnInputSelectOrChanged(); });
        _searchInput->OnFocus([this] { OnInputSelectOrChanged(); });
        HideAutoCompleteEntries();
        // Filled before subscribing, because OnFiltersUpdated rebuilds the grid from _traits.
        _traits = GetFilteredTraits();
        Subscribe<TrainingCoachFiltersState>(&TrainingCoachTraitsFilterPopup::OnFiltersUpdated);
    }

    void OnAndroidBackButton() override { Close({}); }

    void OnDestroy() override {
        // The grid is cleaned up before the pool is cleared, since the release callback given to
        // the grid hands items back to that pool.
        if (_grid->IsInitialized())
            _grid->CleanUp();
        if (_pool)
            _pool->Clear();
        PopupOf::OnDestroy();
    }

    void Update() override {
        // Further checks are needed only in a frame where a press begins while the dropdown is
        // open.
        if (!_inputProvider->HasPointerPressBegan() || !_autocompletePanel->IsActiveSelf())
            return;
        // A press on the input or on the dropdown itself keeps the panel open, so that an entry
        // can still take the click; a press anywhere else closes it.
        if (!_inputProvider->IsPointerOverRect(*_searchInput) &&
            !_inputProvider->IsPointerOverRect(*_autocompletePanel))
            HideAutoCompleteEntries();
    }

    std::vector<TrainingCoachTraitsFilterItemContent> GetFilteredTraits() const {
        const auto& localization = Core::ServiceLocator::Get<Localization>();
        return FilterTraits(
            GetStore<StaticDataState::Store>().TrainingCoachTraits()->Values(),
            [&](const Server::StaticTRAININGCOACH_TRAITS& row) {
                // The key is built from the id, so trait 7 is looked up as TRAINING_TRAIT_NAME_7.
                // Matching and sorting therefore work on the translated name.
                return localization.GetString("TRAINING_TRAIT_NAME_" + std::to_string(row.TraitId));
            },
            _searchInput->GetText());
    }

    void OnTraitClicked(TrainingCoachTraitsFilterListItem& item) {
        TrainingCoachChoices::ToggleFilterTrait(_selectedTraits, item.TraitId());
        // The tick is read back from the list instead of being flipped, so the item shows whatever
        // the toggle left there, even if it refused to add the trait.
        item.SetSelected(std::ranges::find(_selectedTraits, item.TraitId()) != _selectedTraits.end());
        UpdateTraitsDisplay();
    }

    void UpdateTraitsDisplay() const { _selectedTraitsDisplay->SetTraitIds(_selectedTraits); }

    // Rebuilds the grid from _traits and _selectedTraits. Call it after replacing _traits: the
    // grid is given a fixed item count here, while its callback reads the vector later.
    void RefreshScroll() {
        if (_grid->IsInitialized())
            _grid->CleanUp();
        // The pool is made on the first refresh and kept for later ones, so list items are reused
        // across searches.
        if (!_pool)
            _pool.emplace(ObjectPool<Handle<TrainingCoachTraitsFilterListItem>>::Hooks{
                .Create =
                    [this] { return _itemTemplate->Instantiate<TrainingCoachTraitsFilterListItem>(*_itemsParent); },
                .OnGet = [](const auto& item) { item->GetNode().SetActive(true); },
                .OnRelease =
                    [](const auto& item) {
                        item->OnRelease();
                        item->GetNode().SetActive(false);
                    }});
        _grid->Initialize(
            [this](int index) -> BaseAdaptiveScroll::Item {
                // An index outside the current list yields an empty item instead of reading past
                // the vector.
                if (index < 0 || index >= std::ssize(_traits))
                    return {};
                const auto& content = _traits[index];
                const auto item = _pool->Get();
                // A pooled item may have shown another trait before, so its tick is worked out
                // anew from the selection each time.
                const bool selected = std::ranges::find(_selectedTraits, static_cast<int>(content.Trait->TraitId)) !=
                                      _selectedTraits.end();
                item->Setup(index, content, selected, [this](auto& tapped) { OnTraitClicked(tapped); });
                return item;
            },
            [this](const BaseAdaptiveScroll::Item& item) {
                if (const auto row = item.As<TrainingCoachTraitsFilterListItem>())
                    _pool->Release(row);
            },
            static_cast<int>(_traits.size()));
    }

    void OnSearchButtonPressed() {
        HideAutoCompleteEntries();
        _traits = GetFilteredTraits();
        RefreshScroll();
    }

    void OnSearchResetButtonPressed() {
        _searchInput->SetText("");
        _traits = GetFilteredTraits();
        RefreshScroll();
    }

    // Empties the local selection and leaves the popup open. Nothing is dispatched, so the stored
    // filter stays as it is until confirm sends the empty list.
    void OnCancelButtonPressed() {
        _selectedTraits.clear();
        UpdateTraitsDisplay();
        // Rebuilding the grid sets up its items again, now without ticks.
        RefreshScroll();
    }

    static void LogMissingConfig() {
        Loggers::DefaultLogger.LogError("Config for the TrainingCoachTraitsFilterPopup should not be null");
    }

    // Sends the selection together with the source it belongs to, then closes. Without a config
    // there is no source to store it under, so the error is logged and the popup still closes.
    void OnConfirmButtonPressed() const {
        if (_config)
            Dispatch(TrainingCoachFiltersTraitsSelectedAction{_config->FilterSource, _selectedTraits});
        else
            LogMissingConfig();
        Close({});
    }

    // Replaces the whole local selection with the stored one for this source, including taps not
    // yet confirmed, then redraws both places that show it.
    void OnFiltersUpdated() {
        if (_config)
            _selectedTraits = GetState<TrainingCoachFiltersState>().GetSelectedTraitIds(_config->FilterSource);
        else
            LogMissingConfig();
        UpdateTraitsDisplay();
        RefreshScroll();
    }

    void OnInputSelectOrChanged() {
        const std::string text = _searchInput->GetText();
        // Text equal to the last accepted suggestion, ignoring case, does not reopen the dropdown,
        // for example when the field gets focus again after a pick.
        if (Strings::IsBlank(text) || Unicode::EqualsIgnoreCase(text, _acceptedAutocomplete)) {
            HideAutoCompleteEntries();
            return;
        }
        // A new list of names starts at its first, wherever the last one was scrolled to.
        _autocompleteScroll->ScrollToStart();
        GetAutocomplete(text);
    }

    void GetAutocomplete(const std::string& input) {
        if (input.empty())
            return;
        // The filter reads the text from the input field itself; the parameter is just passed on
        // to the entries as their query.
        const auto traits = GetFilteredTraits();
        _autocompletePanel->SetActive(!traits.empty());
        // Entries are added when short and never removed. With 5 entries and 8 matches, 3 are
        // created; if 2 match next, the first 2 are shown and the other 6 are hidden.
        while (_dropdownList.size() < traits.size()) {
            auto entry = _autocompleteEntry->Instantiate<AutocompleteDropdownEntry>(*_autocompleteContent);
            entry->GetNode().SetActive(false);
            _dropdownList.push_back(std::move(entry));
        }
        for (std::size_t index = 0; index < _dropdownList.size(); ++index) {
            const auto& entry = _dropdownList[index];
            entry->GetNode().SetActive(index < traits.size());
            if (index < traits.size())
                entry->Setup(
                    AutocompleteEntry{.Name = traits[index].Name, .QueryInput = input},
                    [this](const std::string& value) { AutocompleteClicked(value); }, 0, 0);
        }
    }

    void AutocompleteClicked(const std::string& value) {
        _acceptedAutocomplete = value;
        // Set without notifying, so that filling in the picked name does not run the value-changed
        // handler, which handles typing.
        _searchInput->SetTextWithoutNotify(value);
        HideAutoCompleteEntries();
        OnSearchButtonPressed();
    }

    void HideAutoCompleteEntries() const {
        for (const auto& entry : _dropdownList)
            entry->GetNode().SetActive(false);
        _autocompletePanel->SetActive(false);
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<GridAdaptiveScroll> _grid{this, "traitsGrid"};
    Bound<Template> _itemTemplate{this, "traitTemplate"};
    Bound<Node> _itemsParent{this, "itemsParent"};
    Bound<TraitsDisplay> _selectedTraitsDisplay{this, "selectedTraits"};
    Bound<InputField> _searchInput{this, "searchInput"};
    Bound<Button> _searchButton{this, "searchButton"};
    Bound<Button> _searchResetButton{this, "searchResetButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Template> _autocompleteEntry{this, "autocompleteEntry"};
    Bound<Node> _autocompletePanel{this, "autocompletePanel"};
    Bound<Node> _autocompleteContent{this, "autocompleteContent"};
    Bound<ScrollRect> _autocompleteScroll{this, "autocompleteScroll"};

    Ref<Config> _config;
    // Rows behind the grid; the grid's indices point into this vector.
    std::vector<TrainingCoachTraitsFilterItemContent> _traits;
    // Trait ids of the working selection, changed by taps and cancel and overwritten by
    // OnFiltersUpdated.
    std::vector<int> _selectedTraits;
    std::vector<Handle<AutocompleteDropdownEntry>> _dropdownList;
    // Last name picked from the dropdown, compared with the input text to keep the dropdown
    // closed.
    std::string _acceptedAutocomplete;
    std::optional<ObjectPool<Handle<TrainingCoachTraitsFilterListItem>>> _pool;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

VEXO_COMPONENT(TrainingCoachTraitsFilterListItem)
VEXO_SCREEN(TrainingCoachTraitsFilterPopup)

} // namespace VEXO::Game::UI
