/*
 * Takes over the list of cards first and then indexes it by id, because the index's keys are views
 * that rely on the cards in the list.
 */
#include "Game/Crafting/CraftingMaterialPoints.h"

namespace VEXO::Game {

CraftingMaterialPoints::CraftingMaterialPoints(CraftingMaterialPointsByCard points) : _byCard(std::move(points)) {
    _byId.reserve(_byCard.size());
    // Points of 3 and then 5 for one id leave 5.
    for (const auto& [card, value] : _byCard)
        _byId.insert_or_assign(card->ServerPlayerId(), value);
}

const double* CraftingMaterialPoints::Find(std::string_view cardId) const {
    const auto found = _byId.find(cardId);
    return found == _byId.end() ? nullptr : &found->second;
}

double CraftingMaterialPoints::PointsOr0(std::string_view cardId) const {
    const double* points = Find(cardId);
    return points ? *points : 0;
}

} // namespace VEXO::Game
