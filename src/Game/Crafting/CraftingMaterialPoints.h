#pragma once

#include "Game/Players/PlayerExpanded.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VEXO::Game {

/// Points by card, in the order of the cards; keyed by the card itself.
using CraftingMaterialPointsByCard = std::vector<std::pair<Ref<PlayerExpanded>, double>>;

/// Material points by the card's own id, made once and never changed. It keeps the cards it was made from: their ids,
/// which a card never changes, are its keys, so that a season's cards are looked up without a copy of every id.
class CraftingMaterialPoints {
public:
    CraftingMaterialPoints() = default;
    /// A card that comes twice counts with its last points.
    explicit CraftingMaterialPoints(CraftingMaterialPointsByCard points);

    /// Null for a card that is not in the table.
    const double* Find(std::string_view cardId) const;
    bool Contains(std::string_view cardId) const { return Find(cardId) != nullptr; }
    /// 0 for a card that is not in the table.
    double PointsOr0(std::string_view cardId) const;
    bool IsEmpty() const { return _byId.empty(); }
    /// As they were given.
    const CraftingMaterialPointsByCard& ByCard() const { return _byCard; }

private:
    CraftingMaterialPointsByCard _byCard;
    std::unordered_map<std::string_view, double> _byId;
};

} // namespace VEXO::Game
