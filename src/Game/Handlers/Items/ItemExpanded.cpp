#include "Game/Handlers/Items/ItemExpanded.h"

#include "Game/Handlers/Items/ItemsHandler.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

/// The names are those of the members from 1 on.
template <class Enum>
Enum Parse(const std::optional<std::string>& text, std::initializer_list<std::string_view> names) {
    if (!text)
        return Enum::None;
    const auto name = std::ranges::find(names, *text);
    return name == names.end() ? Enum::Other : static_cast<Enum>(name - names.begin() + 1);
}

} // namespace

ItemExpanded::ItemExpanded(Ref<Server::Item> serverItem, Ref<Server::StaticITEM> staticItem)
    : ServerItem(std::move(serverItem)),
      StaticItem(std::move(staticItem)),
      SortingType(Parse<ItemSortingType>(StaticItem->SortingType, {"fixed", "random"})),
      ItemCategory(Parse<Game::ItemCategory>(
          StaticItem->Category, {"All", "OVR", "Position", "League", "WorldBest", "NationalTeam", "Draft", "Price"})),
      ItemType(ItemsHandler::GetItemTypeByCode(std::to_string(ServerItem->Itemcode))) {}

} // namespace VEXO::Game
