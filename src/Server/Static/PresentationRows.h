#pragma once

#include "Engine/Base/DateTime.h"
#include "Server/Static/StaticValues.h"

namespace VEXO::Server {

struct StaticM_FEGUIDE_Step {
    std::int64_t Step = 0;
    /// The seconds before a tap closes the step.
    std::int64_t TimeInterval = 0;
    std::string UiType;
    /// "x,y", as is the size.
    std::string MaskPosition;
    std::string MaskSize;
    std::string AnchorType;
    std::optional<std::int64_t> AnchorValue;
    static const Schema& Keys();
};

/// A tutorial guide, keyed by its id.
struct StaticM_FEGUIDE {
    std::string Name;
    std::string GuideType;
    std::int64_t MaxStep = 0;
    std::vector<Ref<StaticM_FEGUIDE_Step>> Steps;
    std::string Check1;
    std::optional<std::int64_t> Check1Num;
    std::string Check2;
    std::optional<std::int64_t> Check2Num;
    std::string MatchgroupId;
    std::string CheckLogicalFunction;
    static const Schema& Keys();
};

struct StaticTHEME_Startscreen {
    std::string Default;
    bool SkinUse = false;
    std::string Skin;
    std::optional<DateTime> StartAt;
    std::optional<DateTime> EndAt;
    /// From Sunday on; not zero enables the skin on that day.
    std::vector<int> Week;
    int StartHour = 0;
    /// Exclusive. A window that does not end after its start wraps past midnight.
    int EndHour = 0;
    static const Schema& Keys();
};

struct StaticTHEME {
    Ref<StaticTHEME_Startscreen> Startscreen;

    /// The name of the start screen at this server time; "none" without a theme.
    std::string StartScreenAt(DateTime now) const;

    static const Schema& Keys();
};

/// Restrictions on user-made content. The leaderboards are hidden only while "leaderboard" is true: a false switch
/// that hid them would read the other way round from every switch beside it, so false, null and absence all leave
/// them shown.
struct UGCInside {
    Json Chat;
    Json Leaderboard;
    Json ItemNamechange;
    static const Schema& Keys();
};

struct StaticUGC {
    Ref<UGCInside> Ugc;
    static const Schema& Keys();
};

/// How the cards of a season class are shown, keyed by class id.
struct StaticCONFIG_CLASS_CONFIG {
    std::int64_t Classid = 0;
    std::int64_t ActionshotOriginalVersion = 0;
    bool ActionshotUse = false;
    bool TransferfilterUse = false;
    std::optional<std::string> CardEffect;
    bool ActionshotVersionUse = false;
    static const Schema& Keys();
};

/// Overrides the class's action-shot switch, keyed by spid.
struct StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS {
    std::int64_t Spid = 0;
    bool ActionshotForceUse = false;
    static const Schema& Keys();
};

/// Whether a player's action shots are versioned, as they are without a row. Keyed by player id.
struct StaticPLAYER_ACTIONSHOT_VERSION {
    bool Value = false;
    static const Schema& Keys();
};

/// A team that is offered when a club is created.
struct StaticM_OWNERCREATIONTEAMSELECT {
    std::int64_t Teamid = 0;
    static const Schema& Keys();
};

struct StaticM_PLAYER_ATTRIBUTE_MAPPING_FeToBe {
    std::int64_t Feovr = 0;
    std::int64_t Beovr = 0;
    static const Schema& Keys();
};

struct StaticM_PLAYER_ATTRIBUTE_MAPPING {
    std::vector<Ref<StaticM_PLAYER_ATTRIBUTE_MAPPING_FeToBe>> FeToBe;
    static const Schema& Keys();
};

struct StaticM_TEAMOVR_TACTIC {
    std::int64_t Offensiverating = 0;
    std::int64_t Teamid = 0;
    static const Schema& Keys();
};

} // namespace VEXO::Server
