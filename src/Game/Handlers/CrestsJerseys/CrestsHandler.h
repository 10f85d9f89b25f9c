#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/Handlers/CrestsJerseys/Ownership.h"
#include "SQLite/TeamRows.h"
#include "Server/CosmeticRecords.h"

#include <unordered_map>

namespace VEXO::Game {

using CrestList = std::vector<Ref<Server::Crest>>;
using FilterTeamList = std::vector<Ref<SQLite::FilterTeam>>;

/// A crest as a grid shows it.
struct CrestInfo {
    /// A crest's code is its team's id.
    std::int64_t Id = 0;
    /// See `CatalogueGroup`.
    std::int64_t Type = 0;
    bool IsNew = false;
    bool IsUsable = true;
    std::optional<DateTime> ExpireAt;
};

class CrestsHandler {
public:
    using CrestInfos = std::unordered_map<std::int64_t, CrestInfo>;

    /// Every crest of the static table, by its code. Profile images have a "new" mark of their own.
    static CrestInfos GetCrestInfos(const OrderedMap<std::string, std::int64_t>& footballGroupCrest,
                                    const CrestList& ownedCrests, DateTime synchronizedDate, bool isProfileImage);

    /// The teams' crests: new ones first, and then clubs, nations and special crests, the rarest of those leading.
    static std::vector<CrestInfo> GetFilteredCrestInfos(const CrestInfos& crestInfos, const FilterTeamList& filterTeams,
                                                        bool isAvailable);
};

} // namespace VEXO::Game
