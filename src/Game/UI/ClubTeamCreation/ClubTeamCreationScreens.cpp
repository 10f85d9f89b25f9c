/*
 * Leads the user through the choice of a club: a carousel of suggestions, a full list with
 * pickers, a confirmation and a celebration. The screens do not call each other. They dispatch
 * actions and read the chosen club from the club creation state, which is how a choice made in one
 * reaches the next. Saving is requested from the carousel or from the confirmation, and the last
 * screen shows whichever club the state then holds.
 */
#include "Core/UI/Slice.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/FilterButtons.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/Lists/Carousel.h"
#include "Game/UI/Popups/ClubTeamCreation/ClubTeamCreationPicker.h"

#include <algorithm>

namespace VEXO::Game::UI {

class ClubTeamCreationCarouselItem final : public Component {
public:
    void SetData(std::int64_t teamId) const {
        _teamCrestImage->SetSpriteAsync(CdnManager::GetTeamCrestLargeDark(teamId));
    }

private:
    Bound<CdnImage> _teamCrestImage{this, "teamCrestImage"};
};
VEXO_COMPONENT(ClubTeamCreationCarouselItem)

/// A new user's first choice: a few suggested clubs to swipe through.
class ClubTeamCreationScreen final : public Core::UI::Slice {
    void Start() override {
        _createButton->OnClick([this] { Create(); });
        _allTeamsButton->OnClick([] { Navigate(ScreenNames::ClubTeamCreationAllTeamsScreen); });

        _teamIds = GetStore<StaticDataState::Store>().GetOwnerCreationTeamSelectIds();
        const int count = static_cast<int>(_teamIds.size());
        // Back from the full list, which chose clubs of its own, the suggestion that was in the middle is again.
        const auto& suggested = GetState<ClubTeamCreationState>().SuggestedTeamId;
        // Looks for the remembered suggestion: with ids 7, 9 and 4, and 9 remembered, the carousel
        // starts at index 1. If there is none, or it is not among the ids, it starts at 0.
        const auto kept = suggested ? std::ranges::find(_teamIds, *suggested) : _teamIds.end();
        const int first = kept == _teamIds.end() ? 0 : static_cast<int>(kept - _teamIds.begin());
        _pageDots->SetDotsCount(count);
        _carousel->Initialize([this](int index) { return CreateItem(index); },
                              [this](const auto& item) { ReleaseItem(item); },
                              [this](int index) { OnNewSelectedItem(index); }, count, first);
        _createButton->SetInteractable(count > 0);
        // The first club is requested directly, without the swap animation. An empty list has no
        // index 0, and at() would throw.
        if (count > 0)
            RequestTeamChange(first);
        Dispatch(ClubTeamCreationScreenOpenedAction{});
    }

    void Clear() override {
        // The carousel holds callbacks into this screen and its pool, so it is cleaned up before
        // the base clears the slice.
        _carousel->Cleanup();
        Slice::Clear();
    }

    // Crests come from the pool and go back to it in ReleaseItem, so a reused one must be given
    // its club each time.
    Carousel::Item CreateItem(int index) {
        const auto item = _pool.Get();
        item->SetData(_teamIds.at(index));
        return item;
    }

    void ReleaseItem(const Carousel::Item& item) { _pool.Release(item.As<ClubTeamCreationCarouselItem>()); }

    /// The old club's details fade out, and the new one's in.
    void OnNewSelectedItem(int index) {
        if (_swapAnimation->StepCount() == 0) {
            RequestTeamChange(index);
            return;
        }
        // Puts a resting animation at its end, so that playing backward starts from full view. One
        // that is still playing is left where it is, and turns around without a jump.
        if (!_swapAnimation->IsPlaying())
            _swapAnimation->SetProgress(1);
        _isSwapping = true;
        _swapAnimation->PlayBackward([this, index] {
            _isSwapping = false;
            RequestTeamChange(index);
            _swapAnimation->Play();
        });
    }

    void RequestTeamChange(int index) const {
        // The suggestion is recorded apart from the current club, which the full list can also
        // change, so that Start can find it again.
        Dispatch(SuggestedClubSelectedAction{_teamIds.at(index)});
        Dispatch(RequestTeamChangeAction{_teamIds.at(index)});
        _pageDots->SelectDot(index);
    }

    /// During a swap the state still holds the club that has been swiped away.
    void Create() const {
        if (!_isSwapping && GetState<ClubTeamCreationState>().CurrentTeamInformation)
            Dispatch(SaveTeamOnServerAction{});
    }

    Bound<Carousel> _carousel{this, "carousel"};
    ComponentPool<ClubTeamCreationCarouselItem> _pool{this, "crest", "carousel"};
    Bound<PageDotsBar> _pageDots{this, "pageDots"};
    Bound<Sequence> _swapAnimation{this, "swapAnimation"};
    Bound<Button> _createButton{this, "createButton"};
    Bound<Button> _allTeamsButton{this, "allTeamsButton"};
    std::vector<std::int64_t> _teamIds;
    bool _isSwapping = false;
};
VEXO_SCREEN(ClubTeamCreationScreen)

/// Any club of the database, by nation and league.
class ClubTeamCreationAllTeamsScreen final : public Core::UI::Slice {
    // A picker button with the name table and the emblem function for its kind of id. The braces
    // at the fields below fill the members in order, so their order matters.
    struct PickerTile {
        Bound<BigFilterButton> Tile;
        LocalizationTables Names;
        CdnSpriteTask (*Emblem)(std::int64_t id);
        std::optional<std::int64_t> ShownId{};

        void Show(std::optional<std::int64_t> id) {
            // An empty id keeps the last content, and a repeated one skips loading its image
            // again.
            if (!id || id == ShownId)
                return;
            ShownId = id;
            Tile->SetBottomText(std::to_string(*id), Names);
            Tile->SetSprite(Emblem(*id));
        }
    };

    void Start() override {
        Observe(_nation.Tile->ButtonClicked, [this] { Pick(PopupType::Nations).Forget(); });
        Observe(_league.Tile->ButtonClicked, [this] { Pick(PopupType::Leagues).Forget(); });
        Observe(_club.Tile->ButtonClicked, [this] { Pick(PopupType::Clubs).Forget(); });
        _carouselButton->OnClick([this] {
            if (!IsBusy())
                NavigateBack();
        });
        _confirmationButton->OnClick([this] {
            if (!IsBusy())
                Navigate(ScreenNames::ClubTeamCreationConfirmationScreen);
        });

        const auto& state = GetState<ClubTeamCreationState>();
        // The nations are requested only while the state has none. Once they are there, the
        // opening is announced only if no nation is chosen yet; with an earlier choice neither
        // action is sent.
        if (state.NationIds.empty())
            Dispatch(RequestLoadNationIdsAction{});
        else if (!state.CurrentNation)
            Dispatch(AllTeamsScreenOpened{});
        Subscribe<ClubTeamCreationState>(&ClubTeamCreationAllTeamsScreen::OnClubTeamCreationDataUpdate);
    }

    void OnClubTeamCreationDataUpdate() {
        const auto& state = GetState<ClubTeamCreationState>();
        _nation.Show(state.CurrentNation);
        _league.Show(state.CurrentLeague);
        if (state.CurrentTeamInformation)
            _club.Show(state.CurrentTeamInformation->TeamId);
        // Without a club there is nothing to confirm, even if the tile still shows an earlier one.
        _confirmationButton->SetInteractable(state.CurrentTeamInformation != nullptr);
    }

    // Guards the pickers and both navigation buttons, so that a quick second tap neither opens
    // another popup nor navigates twice.
    bool IsBusy() const { return _awaitingPopupResult || IsNavigating(); }

    Task<> Pick(PopupType type) {
        if (IsBusy())
            co_return;
        // Must be set before the wait: the taps that IsBusy turns away come while the popup is
        // open.
        _awaitingPopupResult = true;
        co_await ShowClubTeamCreationPicker(type, DestroyCancellationToken());
        _awaitingPopupResult = false;
    }

    PickerTile _nation{{this, "countriesButton"}, LocalizationTables::NationNames, CdnManager::GetLargeFlag};
    PickerTile _league{{this, "leaguesButton"}, LocalizationTables::LeagueNames, CdnManager::GetLeagueEmblemDarkHc};
    PickerTile _club{{this, "clubsButton"}, LocalizationTables::TeamNames, CdnManager::GetTeamCrestLargeDark};
    Bound<Button> _carouselButton{this, "carouselButton"};
    Bound<Button> _confirmationButton{this, "confirmationButton"};
    bool _awaitingPopupResult = false;
};
VEXO_SCREEN(ClubTeamCreationAllTeamsScreen)

class ClubTeamCreationConfirmationScreen final : public Core::UI::Slice {
    void Start() override {
        _createButton->OnClick([] { Dispatch(SaveTeamOnServerAction{}); });
        _allTeamsButton->OnClick([] { NavigateBack(); });
    }

    Bound<Button> _createButton{this, "createButton"};
    Bound<Button> _allTeamsButton{this, "allTeamsButton"};
};
VEXO_SCREEN(ClubTeamCreationConfirmationScreen)

class TeamCreationSuccessScreen final : public Core::UI::Slice {
    void Start() override {
        _continueButton->OnClick([] { Dispatch(MenuShowTabAction{MenuTab::Main}); });
        // Without a club the crest and the name are left untouched, and the celebration still
        // plays.
        if (const auto club = GetState<ClubTeamCreationState>().CurrentTeamInformation) {
            _clubImage->SetSpriteAsync(CdnManager::GetTeamCrestLargeDark(club->TeamId));
            _clubName->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(club->TeamId));
        }
        _celebration->Play([this] { Drift(); });
    }

    /// Once it has fallen in, the confetti keeps floating down and back and swaying from side to side.
    void Drift() const {
        // Both tweens run there and back, in 5200 ms for the fall and 3400 ms for the sway. The
        // uneven lengths keep the path from repeating soon: the two are back at their start
        // together only after 88.4 s.
        Tween::Property(*_confetti, "fall", 56, 2600_ms)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, Tween::Loop::Yoyo);
        Tween::Property(*_confetti, "sway", 24, 1700_ms)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, Tween::Loop::Yoyo);
    }

    Bound<CdnImage> _clubImage{this, "clubImage"};
    Bound<LocalizedText> _clubName{this, "clubName"};
    Bound<Sequence> _celebration{this, "celebration"};
    Bound<Node> _confetti{this, "confetti"};
    Bound<Button> _continueButton{this, "continueButton"};
};
VEXO_SCREEN(TeamCreationSuccessScreen)

} // namespace VEXO::Game::UI
