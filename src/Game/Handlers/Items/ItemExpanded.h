#pragma once

#include "Game/ConstantData/ItemConstants.h"
#include "Server/ItemRecords.h"
#include "Server/Static/ItemRows.h"

namespace VEXO::Game {

/// Which players a player pack draws from.
enum class ItemCategory {
    Other = -1,
    None,
    PlayerPackAll,
    PlayerPackOvr,
    PlayerPackPosition,
    PlayerPackLeague,
    PlayerPackWorldBest,
    PlayerPackNationalTeam,
    PlayerPackDraft,
    PlayerPackPrice,
};

/// Whether a pack's contents are fixed or drawn.
enum class ItemSortingType { Other = -1, None, Fixed, Random };

/// An inventory item joined with the static row that says what it is. It changes neither of them.
struct ItemExpanded {
    ItemExpanded(Ref<Server::Item> serverItem, Ref<Server::StaticITEM> staticItem);

    const std::string& Id() const { return ServerItem->Id; }
    std::int64_t ItemCode() const { return ServerItem->Itemcode; }
    std::int64_t Count() const { return ServerItem->Count; }
    const std::optional<DateTime>& ExpireTime() const { return ServerItem->ExpireAt; }
    const std::string& Name() const { return StaticItem->Name; }
    ItemGroup Group() const { return static_cast<ItemGroup>(StaticItem->Group); }

    const Ref<Server::Item> ServerItem;
    const Ref<Server::StaticITEM> StaticItem;
    const ItemSortingType SortingType;
    const Game::ItemCategory ItemCategory;
    const Game::ItemType ItemType;
};

} // namespace VEXO::Game
