/*
 * Declares the settings of a match as plain data, with MatchOption at the root leading through Ref
 * to the game settings and the relay server. Members initialised to 0 read as zero when nothing
 * sets them, whereas optional members keep an absent value apart from 0 or false. Each struct's
 * static Keys() returns its JSON schema, which names the members one by one, so a member added
 * here also needs its key there.
 */
#pragma once

#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct MatchOption_Stadium {
    std::int64_t Id = 0;
    // This and the two members below can be absent even when Id is set, so check each one before
    // reading it.
    std::optional<std::int64_t> Level;
    std::optional<std::int64_t> Crowd;
    std::optional<std::int64_t> Capacity;
    static const Schema& Keys();
};

struct MatchOption_AddEffect {
    std::optional<bool> BigHead;
    std::optional<bool> FireShoot;
    static const Schema& Keys();
};

struct MatchOption_Gamesetting {
    // A double, so a fraction survives: 4.5 would become 4 in an integer member.
    double Halflength = 0;
    std::optional<std::int64_t> Originaldifficulty;
    std::int64_t Difficultylevel = 0;
    std::optional<double> AiOffenseDifficulty;
    std::optional<double> AiDefenseDifficulty;
    std::int64_t Ball = 0;
    std::int64_t Control = 0;
    std::int64_t Injury = 0;
    std::int64_t Injurymax = 0;
    std::int64_t Allowgkredcard = 0;
    std::int64_t Offside = 0;
    std::int64_t Booking = 0;
    std::int64_t Handball = 0;
    std::int64_t Substitutesmax = 0;
    std::int64_t Bepausetime = 0;
    std::int64_t Bepausemax = 0;
    /// The most substitutions during the live match.
    std::int64_t Besubsmax = 0;
    std::int64_t Drawmode = 0;
    std::int64_t Extratimepausemax = 0;
    std::int64_t Extratimesubs = 0;
    std::int64_t Timeofday = 0;
    std::int64_t Weather = 0;
    std::int64_t Hud = 0;
    Ref<MatchOption_Stadium> Stadium;
    std::int64_t Ticketselling = 0;
    std::int64_t Dynamiccrowd = 0;
    std::optional<double> Aiovrrate;
    std::optional<double> Aislider;
    // As with the other optional flags, if (Vsmobile) asks whether a value is present and is true
    // even when that value is false. Use value_or(false) where absence should count as false.
    std::optional<bool> Vsmobile;
    std::optional<bool> Observerchat;
    std::optional<std::int64_t> Pledge;
    std::string PledgeType;
    Ref<MatchOption_AddEffect> AddEffect;
    std::optional<bool> VsBot;
    std::optional<std::int64_t> BotId;
    std::optional<bool> IsLoseBot;
    std::optional<bool> IsWeeklyLeagueRival;
    std::optional<bool> LatencyMeter;
    std::optional<bool> ThreadShifting;
    // Raw Json, so this struct does not fix its shape.
    Json Latency;
    std::optional<bool> NogameWhenDesync;
    std::optional<bool> NogameWhenRelayDisconnected;
    std::optional<bool> NogameInLoading;
    std::optional<bool> CoachingCenterLog;
    std::optional<bool> CoachingCenterTacticLog;
    std::optional<bool> DesyncSavedInputLog;
    std::optional<bool> HotJoinWatching;
    std::optional<bool> Antifair;
    std::optional<std::int64_t> TeamType;
    std::optional<std::int64_t> Tournament;
    static const Schema& Keys();
};

struct MatchOption_Relayserver {
    /// "host:port"; the port may be missing.
    std::string Address;
    // Has three states: absent, false and true.
    std::optional<bool> Forcerelay;
    std::string RegionName;
    static const Schema& Keys();
};

/// The settings that the server chose for a match.
struct MatchOption {
    Ref<MatchOption_Gamesetting> Gamesetting;
    Ref<MatchOption_Relayserver> Relayserver;
    static const Schema& Keys();
};

} // namespace VEXO::Server
