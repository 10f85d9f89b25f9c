/*
 * Each tap on a position button or group toggle appends one code to a pending list, and the store
 * receives that list only through the confirm button. Every redraw starts from the stored filters
 * and replays the whole list on them, so a redraw caused by a store change still shows the pending
 * taps. The close button and the Android back button leave without dispatching anything.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Navigation/DraftPackPopups.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"

#include <algorithm>
#include <span>

namespace VEXO::Game::UI {

namespace {

using P = PlayerPosition;

/// The buttons in the layout's order, and the group toggles with the code that each adds.
constexpr std::array Positions = {P::LW,  P::ST,  P::RW,  P::CF, P::CAM, P::LM, P::CM, P::RM,
                                  P::CDM, P::LWB, P::RWB, P::LB, P::CB,  P::RB, P::GK};
// Draw addresses the group toggles by fixed index, 0 to 3, so this order must stay in step with it
// as well as with the layout. GK is also in Positions, so its button and its toggle add the same
// code.
constexpr std::array Groups = {P::GROUP_FW, P::GROUP_MF, P::GROUP_DF, P::GK};

} // namespace

/// Picks the positions of a draft pack's search. Taps are kept pending and applied on confirming, and every button
/// shows what confirming would leave.
class DesignatedPlayerSearchPositionFilterPopup final
    : public Core::UI::PopupOf<DesignatedPlayerSearchPositionFilterPopupConfig> {
    void Start() override {
        // The handlers ignore the new value they are given, because only the fact of a tap is
        // recorded.
        for (std::size_t index = 0; index < Positions.size(); ++index)
            _positionButtons->at(index).OnValueChanged([this, index](bool) { OnToggled(Positions.at(index)); });
        for (std::size_t index = 0; index < Groups.size(); ++index)
            _groupToggles->at(index).OnValueChanged([this, index](bool) { OnToggled(Groups.at(index)); });
        _closeButton->SetOnClick([] { Close(); });
        _confirmButton->SetOnClick([this] { Apply(); });
        Subscribe<DesignatedPlayerPackState>(&DesignatedPlayerSearchPositionFilterPopup::Draw);
    }

    void OnAndroidBackButton() override { Close(); }

    void OnToggled(PlayerPosition position) {
        // The code is appended even when it is already pending: two taps on ST are kept as two
        // entries, in tap order.
        _playerPositions.push_back(position);
        Draw();
    }

    /// The stored set with the pending toggles applied, as the store will apply them.
    void Draw() const {
        // This is a copy, so replaying the taps leaves the store's own filters untouched.
        auto shown = GetState<DesignatedPlayerPackState>().Filters;
        shown.TogglePositions(_playerPositions);
        // Setting the buttons without notifying is essential here: a notification would reach
        // OnToggled, which would record a tap the user never made and draw again.
        for (std::size_t index = 0; index < Positions.size(); ++index)
            _positionButtons->at(index).SetIsOnWithoutNotify(shown.Positions.contains(Positions.at(index)));
        // A group counts as on only when all its members are shown, so a single missing position
        // turns its toggle off.
        const auto isWhole = [&](std::span<const PlayerPosition> group) {
            return std::ranges::all_of(group, [&](PlayerPosition member) { return shown.Positions.contains(member); });
        };
        _groupToggles->at(0).SetIsOnWithoutNotify(isWhole(PlayerPositionHandler::FWGroup));
        _groupToggles->at(1).SetIsOnWithoutNotify(isWhole(PlayerPositionHandler::MFGroup));
        _groupToggles->at(2).SetIsOnWithoutNotify(isWhole(PlayerPositionHandler::DFGroup));
        _groupToggles->at(3).SetIsOnWithoutNotify(shown.Positions.contains(P::GK));
    }

    void Apply() {
        if (!_playerPositions.empty())
            Dispatch(SearchScreenPositionToggledAction{_playerPositions});
        Close();
    }

    Bound<std::vector<VEXO::Toggle>> _positionButtons{this, "positionButtons"};
    Bound<std::vector<VEXO::Toggle>> _groupToggles{this, "groupToggles"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    std::vector<PlayerPosition> _playerPositions;
};
VEXO_SCREEN(DesignatedPlayerSearchPositionFilterPopup)

} // namespace VEXO::Game::UI
