/*
 * Lists the filtered crests in a grid and keeps the choice in the user info store, not in the
 * popup. A tap on a crest dispatches the selection, and the store's update then marks the right
 * item. Confirming and leaving both dispatch an action that carries the crests by their position
 * in the grid.
 */
#include "Core/UI/Popup.h"
#include "Game/Navigation/UserInfoPopups.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CrestsJerseys/GridItems.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// Picks one of the owned crests for the profile. Confirming saves it; leaving keeps the crest in use.
class ProfileImageSelectionPopup final : public Core::UI::PopupOf<ProfileImageSelectionPopupConfig> {
    void Start() override {
        _exitButton->OnClick([this] { OnExitButtonClicked(); });
        _confirmButton->OnClick([this] { OnConfirmButtonClicked(); });
        // Stays off until SelectItem sees a crest that differs from the one shown.
        _confirmButton->SetInteractable(false);
        Dispatch(ProfileImageSelectionOpenedAction{});
        // Only the filter group rebuilds the grid and scrolls it. A mere selection goes through
        // UpdateSelection, which leaves the scroll position alone.
        Subscribe<CrestsState>(&ProfileImageSelectionPopup::OnFiltersUpdated, CrestsState::FiltersUpdateDataGroup);
        Subscribe<CrestsState, UserInfoState>(&ProfileImageSelectionPopup::UpdateSelection);
    }

    // Lets Confirm work again whenever the popup is shown anew.
    void OnShow() override { _isNavigationClicked = false; }

    void OnAndroidBackButton() override { OnExitButtonClicked(); }

    std::int64_t Selected() const { return GetState<UserInfoState>().SelectedProfileImage; }

    void OnFiltersUpdated() {
        if (!GetState<CrestsState>().FilterTeams.Get())
            return;
        // Emplace does not overwrite an existing key, so without clearing, positions would keep
        // the crests of the previous filter.
        _crestInfosDictionary.clear();
        _crestInfos = CrestsSelectors::SelectFilteredCrestInfos(Registry(), true);
        for (std::size_t position = 0; position < _crestInfos.size(); ++position)
            _crestInfosDictionary.emplace(static_cast<int>(position), _crestInfos[position]);
        // The tap handler copies the id, so it does not depend on the crest reference after this
        // call.
        _scroll->Show<CrestGridItem>(_crestInfos, [this](CrestGridItem& item, const CrestInfo& crest) {
            item.SetData(crest, [this, id = crest.Id] { SelectItem(id); }, crest.Id == Selected());
        });
        GoToCurrentItem();
    }

    void GoToCurrentItem() const {
        const auto current = std::ranges::find(_crestInfos, Selected(), &CrestInfo::Id);
        // If the filter hides the selected crest, the grid goes to the top.
        _scroll->GoToPosition(current == _crestInfos.end() ? 0 : static_cast<int>(current - _crestInfos.begin()));
    }

    void SelectItem(std::int64_t crestId) const {
        Dispatch(NewProfileImageSelectedAction{crestId});
        // With crest 7 in use, picking 9 enables Confirm and going back to 7 disables it.
        _confirmButton->SetInteractable(crestId != GetState<UserInfoState>().ShownIconId());
    }

    void UpdateSelection() const {
        // Items out of view need no update here: they get their mark from SetData when the grid
        // fills them.
        for (const auto& item : _scroll->GetVisibleItems<CrestGridItem>())
            item->SetSelected(item->Code() == Selected());
    }

    /// A second tap while the save runs does nothing.
    void OnConfirmButtonClicked() {
        if (std::exchange(_isNavigationClicked, true))
            return;
        Dispatch(ProfileImageSelectionConfirmedAction{_crestInfosDictionary});
    }

    void OnExitButtonClicked() const {
        Close({});
        Dispatch(ProfileImageSelectionPopupClosedAction{_crestInfosDictionary, false});
    }

    Bound<GridAdaptiveScroll> _scroll{this, "grid"};
    Bound<Button> _exitButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    std::vector<CrestInfo> _crestInfos;
    CrestInfosDictionary _crestInfosDictionary;
    bool _isNavigationClicked = false;
};
VEXO_SCREEN(ProfileImageSelectionPopup)

} // namespace VEXO::Game::UI
