#pragma once

#include "Server/Static/StaticValues.h"

namespace VEXO::Server {

/// Raises "ovr" or one attribute, for a position group or "ALL".
struct StaticTEAMCOLORBOOSTS_Boost {
    std::string Position;
    std::string Type;
    std::int64_t Value = 0;
    static const Schema& Keys();
};

/// A bonus for a squad in which enough players meet the conditions. `MinNums` and `Boosts` are keyed by level, from
/// "1".
struct StaticTEAMCOLORBOOSTS {
    std::int64_t Id = 0;
    std::string Category;
    std::string Type;
    std::string Icon;
    std::optional<std::string> StartDate;
    std::optional<std::string> EndDate;
    /// Player property to a number, or to one operator: {"teamid": 5, "ovr": {"$gte": 90}, "class": {"$in": [1, 2]}}.
    Json Conditions;
    /// 1 when absent.
    std::optional<std::int64_t> LevelCount;
    OrderedMap<std::string, std::int64_t> MinNums;
    OrderedMap<std::string, std::vector<Ref<StaticTEAMCOLORBOOSTS_Boost>>> Boosts;
    static const Schema& Keys();
};

struct StaticTEAMCOLORBOOST_CATEGORY_Affiliation {
    bool Club = false;
    bool Special = false;
    bool Nation = false;
    static const Schema& Keys();
};

struct StaticTEAMCOLORBOOST_CATEGORY_Enhance {
    bool Grade = false;
    static const Schema& Keys();
};

struct StaticTEAMCOLORBOOST_CATEGORY_Feature {
    bool Normal = false;
    bool Relation = false;
    static const Schema& Keys();
};

struct StaticTEAMCOLORBOOST_CATEGORY {
    Ref<StaticTEAMCOLORBOOST_CATEGORY_Affiliation> Affiliation;
    Ref<StaticTEAMCOLORBOOST_CATEGORY_Enhance> Enhance;
    Ref<StaticTEAMCOLORBOOST_CATEGORY_Feature> Feature;
    static const Schema& Keys();
};

struct StaticTEAMCOLORBOOST_MISSIONS_Condition {
    std::string Condition;
    std::int64_t Value = 0;
    std::int64_t Amount = 0;
    static const Schema& Keys();
};

struct StaticTEAMCOLORBOOST_MISSIONS_Reward {
    std::string Type;
    std::int64_t PeopleStandard = 0;
    std::int64_t Value = 0;
    static const Schema& Keys();
};

struct StaticTEAMCOLORBOOST_MISSIONS {
    std::int64_t Id = 0;
    std::vector<Ref<StaticTEAMCOLORBOOST_MISSIONS_Condition>> Conditions;
    std::vector<Ref<StaticTEAMCOLORBOOST_MISSIONS_Reward>> Rewards;
    static const Schema& Keys();
};

} // namespace VEXO::Server
