/*
 * Keeps one set of chosen positions behind two kinds of toggles, single positions and whole lines.
 * Each change goes through Choose into _chosen, and Draw then sets all toggles from that set, so
 * neither kind holds a state of its own. Confirming dispatches the set; the other ways out just
 * close.
 */
#include "Core/UI/Popup.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"

#include <algorithm>
#include <span>

namespace VEXO::Game::UI {

/// Picks the positions of the market's search, one by one or a whole line at a time. It starts from the stored
/// choice and stores its own only on confirming, an empty one too.
class SearchPositionFilterPopup final : public Core::UI::PopupOf<SearchPositionFilterPopupConfig> {
    // The index of a position here is also the index of its button, so there must be at least as
    // many buttons as positions.
    static constexpr const auto& Positions = TransferMarketConstants::SearchPositions;

    void Start() override {
        _chosen = GetState<TransferMarketState>().SelectedSearchPositions;
        for (std::size_t index = 0; index < Positions.size(); ++index) {
            _positionButtons->at(index).OnValueChanged([this, index](bool isOn) {
                Choose(Positions.at(index), isOn);
                // Redraws everything, because one position can complete or break its line.
                Draw();
            });
        }
        for (std::size_t index = 0; index < _groupToggles->size(); ++index) {
            _groupToggles->at(index).OnValueChanged([this, index](bool isOn) {
                // Switching a line off removes all its positions, including those picked one by
                // one before.
                for (const PlayerPosition position : GroupOf(index))
                    Choose(position, isOn);
                Draw();
            });
        }
        _closeButton->SetOnClick([] { Close(); });
        _confirmButton->SetOnClick([this] {
            Dispatch(SearchScreenPositionsConfirmedAction{_chosen});
            Close();
        });
        Draw();
    }

    void OnAndroidBackButton() override { Close(); }

    void Choose(PlayerPosition position, bool isChosen) {
        if (isChosen)
            _chosen.insert(position);
        else
            _chosen.erase(position);
    }

    // Follows the order of the line toggles: 0 forwards, 1 midfielders, 2 defenders, and any other
    // index the goalkeeper.
    static std::span<const PlayerPosition> GroupOf(std::size_t index) {
        static constexpr std::array Goalkeeper = {PlayerPosition::GK};
        switch (index) {
        case 0:
            return PlayerPositionHandler::FWGroup;
        case 1:
            return PlayerPositionHandler::MFGroup;
        case 2:
            return PlayerPositionHandler::DFGroup;
        default:
            return Goalkeeper;
        }
    }

    void Draw() const {
        // Set without notifying, since the handlers from Start would otherwise call Choose and
        // Draw again from within the drawing.
        for (std::size_t index = 0; index < Positions.size(); ++index)
            _positionButtons->at(index).SetIsOnWithoutNotify(_chosen.contains(Positions.at(index)));
        for (std::size_t index = 0; index < _groupToggles->size(); ++index) {
            const auto group = GroupOf(index);
            // A line is on only when all its positions are chosen: two out of three leave it off,
            // and tapping it then adds the third.
            _groupToggles->at(index).SetIsOnWithoutNotify(
                std::ranges::all_of(group, [this](PlayerPosition position) { return _chosen.contains(position); }));
        }
    }

    Bound<std::vector<VEXO::Toggle>> _positionButtons{this, "positionButtons"};
    Bound<std::vector<VEXO::Toggle>> _groupToggles{this, "groupToggles"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    std::set<PlayerPosition> _chosen;
};
VEXO_SCREEN(SearchPositionFilterPopup)

} // namespace VEXO::Game::UI
