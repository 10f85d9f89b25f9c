#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct TradeUseScouterRequest {
    struct Player {
        std::string PlayerId;
        std::string BasePrice;
        static const Schema& Keys();
    };

    /// Sent only when the materials meet the condition.
    std::optional<std::int64_t> ConditionVersion;
    std::vector<Player> MaterialPlayers;
    static const Schema& Keys();
};

struct TradeReceiveRewardRequest {
    /// Counted from 1.
    int Slot = 0;
    static const Schema& Keys();
};

struct ScouterConditionPart {
    /// "class", "min_player_value", "grade" or "total_value".
    std::string Type;
    /// The classes admitted, or else one threshold.
    std::vector<std::int64_t> Value;
    /// How many materials must pass.
    std::optional<std::int64_t> PlayerNum;
    static const Schema& Keys();
};

/// The materials must meet every part.
struct ScouterCondition {
    std::vector<Ref<ScouterConditionPart>> ConditionParts;
    std::optional<DateTime> StartDate;
    std::optional<DateTime> EndDate;
    static const Schema& Keys();
};

struct ScouterLimit {
    /// "period", "daily_count", "total_count", "cooltime" (in minutes) or "maximum_limit".
    std::string Type;
    std::int64_t Value = 0;
    static const Schema& Keys();
};

/// Takes surplus cards in return for a choice of rewards.
struct Scouter {
    std::string Name;
    std::string Desc;
    std::string ScouterId;
    std::string Image;
    std::int64_t UseSlotId = 0;
    /// "current", and "next", which replaces it from its start date on.
    OrderedMap<std::string, Ref<ScouterCondition>> Conditions;
    std::optional<std::int64_t> ConditionVersion;
    std::vector<Ref<ScouterLimit>> Limits;
    std::optional<DateTime> StartDate;
    std::optional<DateTime> EndDate;
    DateTime UsedAt;
    std::int64_t DailyUsedCount = 0;
    std::int64_t TotalUsedCount = 0;
    std::optional<bool> IgrOnly;
    std::optional<bool> VipOnly;
    std::optional<bool> IsBlocked;
    std::optional<bool> Bound;
    /// The highest total price of the materials, in decimal digits.
    std::string MaximumLimit;
    static const Schema& Keys();
};

struct RecycleBlockedPlayer {
    std::int64_t Spid = 0;
    /// -1 blocks every grade.
    std::vector<std::int64_t> Grades;
    static const Schema& Keys();
};

struct RecycleStatus {
    bool Enable = false;
    /// By spid.
    OrderedMap<std::string, Ref<RecycleBlockedPlayer>> BlockedPlayers;
    static const Schema& Keys();
};

/// One of the rewards to choose from. Its amounts are decimal digits.
struct RecycleReward {
    /// 1 BP, 2 BP and a player, 3 a player.
    std::int64_t Type = 0;
    std::int64_t Slot = 0;
    std::string Value;
    std::string Bp;
    std::optional<std::int64_t> Spid;
    std::optional<std::int64_t> Grade;
    std::optional<bool> Igr;
    std::optional<bool> Vip;
    std::optional<bool> Bound;
    static const Schema& Keys();
};

struct RecycleRewards {
    std::string ResultId;
    std::vector<Ref<RecycleReward>> Rewards;
    static const Schema& Keys();
};

} // namespace VEXO::Server
