#pragma once

#include "Engine/Json/Json.h"
#include "Engine/Scene/Geometry.h"
#include "Game/ConstantData/PlayerConstants.h"

#include <map>

namespace VEXO::Game::UI {

/// The tabs of a card's numbers: its rating, up to four preferred positions, and the rating at every position.
VEXO_ENUM(AttributesPanelTabs, Ovr, PreferredPosition1, PreferredPosition2, PreferredPosition3, PreferredPosition4,
          OvrPerPosition);

using AttributeList = std::vector<PlayerAttributeId>;

/// How the information, comparison and role popups show a card's numbers: the colour of a value, the positions rated
/// one by one, and the attributes that matter at each position. Read from content/config/PlayerInfoConfig.json.
class PlayerInfoConfig {
public:
    explicit PlayerInfoConfig(const Json& data);
    /// The configuration file's, read once.
    static const PlayerInfoConfig& Default();

    /// Band k colours the values 10k to 10k + 9; the last band everything above.
    Color GetAttributeValueColor(int value) const;
    /// Throws `KeyNotFoundError` for a position that the file leaves out.
    const AttributeList& GetPlayerAttributesForPosition(PlayerPosition position) const;
    /// Every attribute: the goalkeeper order at `GK`, else the field order.
    static AttributeList GetOvrAttributes(PlayerPosition position);
    /// The order in which attributes are listed, whatever a tab shows of them.
    static const PlayerConstants::StatisticsOrder& StatisticsOrderOf(PlayerPosition position);
    const std::vector<PlayerPosition>& PositionsToDisplay() const { return _positionsToDisplay; }

private:
    std::vector<Color> _attributeColors;
    std::vector<PlayerPosition> _positionsToDisplay;
    std::map<PlayerPosition, AttributeList> _playerAttributesOrders;
};

} // namespace VEXO::Game::UI
