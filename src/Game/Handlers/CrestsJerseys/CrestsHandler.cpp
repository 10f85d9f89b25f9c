/*
 * Builds the crest grid in two steps. The first joins the static table with the user's crests into
 * a map by code, and the second looks up each filtered team in that map, drops what may not be
 * listed and orders the rest. Neither step keeps state, so the map has to be built again when
 * ownership or the time changes.
 */
#include "Game/Handlers/CrestsJerseys/CrestsHandler.h"

#include "Engine/Base/Strings.h"

namespace VEXO::Game {

CrestsHandler::CrestInfos CrestsHandler::GetCrestInfos(const OrderedMap<std::string, std::int64_t>& footballGroupCrest,
                                                       const CrestList& ownedCrests, DateTime synchronizedDate,
                                                       bool isProfileImage) {
    CrestInfos infos;
    for (const auto& [key, type] : footballGroupCrest) {
        // Keys are text in the table; one that is not a number cannot match a team and is left
        // out.
        const auto code = Strings::TryParseInt64(key);
        if (!code)
            continue;
        const auto owned = Ownership::Find(ownedCrests, *code);
        infos[*code] = {.Id = *code,
                        .Type = type,
                        .IsNew = owned && (isProfileImage ? owned->IsNewIcon : owned->IsNew),
                        .IsUsable = Ownership::IsAvailable(type, owned, synchronizedDate),
                        .ExpireAt = owned ? owned->ExpireAt : std::nullopt};
    }
    return infos;
}

std::vector<CrestInfo> CrestsHandler::GetFilteredCrestInfos(const CrestInfos& crestInfos,
                                                            const FilterTeamList& filterTeams, bool isAvailable) {
    std::vector<CrestInfo> listed;
    std::vector<CrestInfo> international;
    std::vector<CrestInfo> special;
    for (const auto& team : filterTeams) {
        const auto entry = crestInfos.find(team->TeamId);
        if (entry == crestInfos.end())
            continue;
        const CrestInfo& info = entry->second;
        // A crest that is not usable still shows in the full list, unless its group is Hidden.
        if (!info.IsUsable && (isAvailable || info.Type == CatalogueGroup::Hidden))
            continue;

        if (team->LeagueId == LeagueId::LeagueSpecial)
            special.push_back(info);
        else if (team->LeagueId == LeagueId::LeagueInternational)
            international.push_back(info);
        else
            listed.push_back(info);
    }

    // Descending by type, so Hidden (4) comes before Special (3).
    std::ranges::stable_sort(special, std::greater(), &CrestInfo::Type);
    listed.insert(listed.end(), international.begin(), international.end());
    listed.insert(listed.end(), special.begin(), special.end());
    // Has to run last and be stable: new crests move to the front while both halves keep the order
    // built above.
    std::ranges::stable_partition(listed, &CrestInfo::IsNew);
    return listed;
}

} // namespace VEXO::Game
