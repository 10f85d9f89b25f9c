#pragma once

#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/UI/PlayerManagement/PlayerManagementScrollItemContent.h"

/// The rows of the release list and their orders. A comparer gives a negative number when the first row comes first.
namespace VEXO::Game::UI::PlayerRelease {

/// A reserve card of the release list, and what releasing it brings.
struct PlayerReleaseScrollItemContent : PlayerManagementScrollItemContent {
    std::int64_t Award = 0;
};
using Row = PlayerReleaseScrollItemContent;

/// OVR descending, then player id descending. The others fall back to it.
int PlayerBaseComparer(const Row& left, const Row& right);
/// Squad position, then first preferred position, both ascending.
int PlayerDefaultReverseComparer(const Row& left, const Row& right);
int PlayerPositionReverseComparer(const Row& left, const Row& right);
/// OVR, then salary, then player id, all ascending, without the base comparer.
int PlayerOvrReverseComparer(const Row& left, const Row& right);
int PlayerCraftReverseComparer(const Row& left, const Row& right);
/// A card on loan, or without a price, counts 0.
int PlayerValueReverseComparer(const Row& left, const Row& right);
int PlayerAwardReverseComparer(const Row& left, const Row& right);

/// The base price of a card that is not on loan; 0 otherwise.
BigInteger ReleaseValueOf(const PlayerExpanded& player);

} // namespace VEXO::Game::UI::PlayerRelease
