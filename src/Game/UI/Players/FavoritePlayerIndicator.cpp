/*
 * Links a toggle on a card to the favourites held in FavoritePlayersState. RefreshDisplay stores
 * the card, decides whether the control shows and sets the star; a tap dispatches an action, and
 * the star moves when a change of that state calls RefreshStar.
 */
#include "Game/Store/TransferMarket/FavoritePlayersState.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {
namespace {

/// The star that keeps a card, at its grade, among the market's favourites. It shows the server's list, so a tap
/// changes it only once the server has agreed.
class FavoritePlayerIndicator final : public PlayerDisplay {
    void OnCreate() override {
        _favoriteToggle->OnValueChanged([this](bool isOn) { OnFavoriteToggleChanged(isOn); });
    }

    void Start() override { Subscribe<FavoritePlayersState>(&FavoritePlayerIndicator::RefreshStar); }

    void RefreshDisplay(const Ref<PlayerExpanded>& player) override {
        _player = player;
        // When the list is full, a card already on it keeps its star, so that it can still be
        // taken off.
        if (Grade() < 1 || (GetState<FavoritePlayersState>().IsFull() && !IsFavorite()))
            SetActive(false);
        else if (*_controlIfDisplayed)
            SetActive(true);
        RefreshStar();
    }

    void RefreshStar() const { _favoriteToggle->SetIsOnWithoutNotify(IsFavorite()); }

    void OnFavoriteToggleChanged(bool isOn) const {
        // Undoes the tap's own flip first; setting the toggle without notifying keeps this handler
        // from being called again.
        RefreshStar();
        if (isOn) {
            Dispatch(SetFavoritePlayerAction{_player->SpId(), Grade()});
            return;
        }
        // The whole card goes out ahead of the removal, which carries just its id and grade.
        if (*_cacheRemovedFavorite)
            Dispatch(CacheExpandedFavoritePlayerAction{_player});
        Dispatch(RemoveFavoritePlayerAction{_player->SpId(), Grade()});
    }

    bool IsFavorite() const { return _player && GetState<FavoritePlayersState>().IsFavorite(_player->SpId(), Grade()); }
    // `value_or` evaluates its argument even when a grade override is set, so `_player` must be
    // present; IsFavorite tests it first.
    std::int64_t Grade() const { return PlayerOverrideData.Grade.value_or(_player->Grade()); }

    Bound<Toggle> _favoriteToggle{this, "favoriteToggle"};
    Bound<bool> _cacheRemovedFavorite{this, "cacheRemovedFavorite"};
    Bound<bool> _controlIfDisplayed{this, "controlIfDisplayed"};
    Ref<PlayerExpanded> _player;
};
VEXO_COMPONENT(FavoritePlayerIndicator)

} // namespace
} // namespace VEXO::Game::UI
