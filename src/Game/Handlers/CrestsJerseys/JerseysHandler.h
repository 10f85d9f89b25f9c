#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/Handlers/CrestsJerseys/Ownership.h"
#include "SQLite/TeamRows.h"
#include "Server/CosmeticRecords.h"

#include <array>

namespace VEXO::Game {

struct TeamExpanded;

using JerseyList = std::vector<Ref<Server::Jersey>>;
using FilterJerseyList = std::vector<Ref<SQLite::FilterJersey>>;

/// The kit ids of the home, away and third slot. Any kit may go into any slot.
using KitSlots = std::array<std::int64_t, 3>;
inline constexpr KitSlots NoKits = {NothingChosen, NothingChosen, NothingChosen};

/// What a kit id packs: the type in bits 0-4, the year less 1800 in bits 5-13 and the team in bits 14-31.
struct MungedKitId {
    std::int64_t TeamId = 0;
    /// 0 home, 1 away, 2 goalkeeper, 3 third.
    int TypeId = 0;
    /// 0 for the current season's.
    std::int64_t Year = 0;

    bool operator==(const MungedKitId&) const = default;
};

/// The groups of the kit grid, in their order.
VEXO_ENUM(JerseyType, None, New, Club, International, Special);

/// A kit as the selection shows it.
struct JerseyInfo {
    std::int64_t TeamId = 0;
    std::int64_t KitId = 0;
    int TypeId = 0;
    /// The user may wear it now.
    bool IsValid = false;
    bool IsNew = false;
    std::optional<DateTime> ExpireAt;
    JerseyType Type = JerseyType::None;
};

class JerseysHandler {
public:
    static std::int64_t MungeKitId(const MungedKitId& kitId);
    static MungedKitId UnmungeKitId(std::int64_t teamKitId);

    static KitSlots GetKitSlots(const TeamExpanded& team);
    /// Throws `ArgumentError` for a team without a home kit.
    static MungedKitId GetCurrentHomeKitDataOfTeam(const TeamExpanded& team);

    /// The rows that the static table lists, by `JerseyType` and then in their own order.
    static std::vector<JerseyInfo> GetAvailableJerseys(const OrderedMap<std::string, std::int64_t>& footballGroupJersey,
                                                       const FilterJerseyList& filterJerseys, const JerseyList& jerseys,
                                                       bool isAvailableFilter, DateTime synchronizedDate);
};

} // namespace VEXO::Game
