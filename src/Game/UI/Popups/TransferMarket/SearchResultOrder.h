#pragma once

#include "Game/Navigation/TransferMarketSearchPopups.h"
#include "Game/UI/CommonComponents/Sorters.h"

namespace VEXO::Game::UI {

/// The orders of a search's rows. A tie is broken the same way in both directions: the better rating first, then
/// the higher spid (the person, for the craft order).
namespace SearchResultOrder {

using Comparers = ComparerPair<SearchResultPlayer>;

/// The row's position, or the card's own where the row names none on the pitch.
PlayerPosition PositionOf(const SearchResultPlayer& row);
/// The card's base price; nothing for a time-limited card or one without a price.
BigInteger ValueOf(const SearchResultPlayer& row);

Comparers ByOvr();
Comparers ByPosition();
/// Its first direction lists the highest grade first.
Comparers ByCraft();
Comparers ByValue();

} // namespace SearchResultOrder

} // namespace VEXO::Game::UI
