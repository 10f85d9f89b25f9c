/*
 * Ties the match options to their JSON keys. The entries follow the nesting of the data:
 * MatchOption holds just "gamesetting" and "relayserver", the game settings in turn hold "stadium"
 * and "add_effect", and the entry of each nested struct says what is inside it. Each Key pairs a
 * text with a pointer to a member, and together they make up the schema behind the struct's
 * Keys(). An entry says where a value belongs and sets no range for it, so limits have to be
 * applied where the record is used.
 */
#include "Server/MatchOptionRecords.h"

namespace VEXO::Server {

// The key texts mix several styles, so none can be derived from its member by rule: "halflength"
// runs its words together, "ai_offense_difficulty" separates them and "forceRelay" uses a capital.
// JSON keys are case-sensitive, so "forcerelay", the spelling closest to the member Forcerelay,
// would compile and yet name a different key. Take care with neighbours of the same type as well:
// Bepausemax and Extratimepausemax are both std::int64_t, so swapping their member pointers gives
// no compile error and would exchange the two values.
VEXO_RECORD(MatchOption_Stadium, Key("id", &MatchOption_Stadium::Id), Key("level", &MatchOption_Stadium::Level),
            Key("crowd", &MatchOption_Stadium::Crowd), Key("capacity", &MatchOption_Stadium::Capacity))

VEXO_RECORD(MatchOption_AddEffect, Key("big_head", &MatchOption_AddEffect::BigHead),
            Key("fire_shoot", &MatchOption_AddEffect::FireShoot))

VEXO_RECORD(
    MatchOption_Gamesetting, Key("halflength", &MatchOption_Gamesetting::Halflength),
    Key("originaldifficulty", &MatchOption_Gamesetting::Originaldifficulty),
    Key("difficultylevel", &MatchOption_Gamesetting::Difficultylevel),
    Key("ai_offense_difficulty", &MatchOption_Gamesetting::AiOffenseDifficulty),
    Key("ai_defense_difficulty", &MatchOption_Gamesetting::AiDefenseDifficulty),
    Key("ball", &MatchOption_Gamesetting::Ball), Key("control", &MatchOption_Gamesetting::Control),
    Key("injury", &MatchOption_Gamesetting::Injury), Key("injurymax", &MatchOption_Gamesetting::Injurymax),
    Key("allowgkredcard", &MatchOption_Gamesetting::Allowgkredcard), Key("offside", &MatchOption_Gamesetting::Offside),
    Key("booking", &MatchOption_Gamesetting::Booking), Key("handball", &MatchOption_Gamesetting::Handball),
    Key("substitutesmax", &MatchOption_Gamesetting::Substitutesmax),
    Key("bepausetime", &MatchOption_Gamesetting::Bepausetime), Key("bepausemax", &MatchOption_Gamesetting::Bepausemax),
    Key("besubsmax", &MatchOption_Gamesetting::Besubsmax), Key("drawmode", &MatchOption_Gamesetting::Drawmode),
    Key("extratimepausemax", &MatchOption_Gamesetting::Extratimepausemax),
    Key("extratimesubs", &MatchOption_Gamesetting::Extratimesubs),
    Key("timeofday", &MatchOption_Gamesetting::Timeofday), Key("weather", &MatchOption_Gamesetting::Weather),
    Key("hud", &MatchOption_Gamesetting::Hud), Key("stadium", &MatchOption_Gamesetting::Stadium),
    Key("ticketselling", &MatchOption_Gamesetting::Ticketselling),
    Key("dynamiccrowd", &MatchOption_Gamesetting::Dynamiccrowd), Key("aiovrrate", &MatchOption_Gamesetting::Aiovrrate),
    Key("aislider", &MatchOption_Gamesetting::Aislider), Key("vsmobile", &MatchOption_Gamesetting::Vsmobile),
    Key("observerchat", &MatchOption_Gamesetting::Observerchat), Key("pledge", &MatchOption_Gamesetting::Pledge),
    Key("pledge_type", &MatchOption_Gamesetting::PledgeType), Key("add_effect", &MatchOption_Gamesetting::AddEffect),
    Key("vs_bot", &MatchOption_Gamesetting::VsBot), Key("bot_id", &MatchOption_Gamesetting::BotId),
    Key("is_lose_bot", &MatchOption_Gamesetting::IsLoseBot),
    Key("is_weekly_league_rival", &MatchOption_Gamesetting::IsWeeklyLeagueRival),
    Key("latency_meter", &MatchOption_Gamesetting::LatencyMeter),
    Key("thread_shifting", &MatchOption_Gamesetting::ThreadShifting), Key("latency", &MatchOption_Gamesetting::Latency),
    Key("nogame_when_desync", &MatchOption_Gamesetting::NogameWhenDesync),
    Key("nogame_when_relay_disconnected", &MatchOption_Gamesetting::NogameWhenRelayDisconnected),
    Key("nogame_in_loading", &MatchOption_Gamesetting::NogameInLoading),
    Key("coaching_center_log", &MatchOption_Gamesetting::CoachingCenterLog),
    Key("coaching_center_tactic_log", &MatchOption_Gamesetting::CoachingCenterTacticLog),
    Key("desync_saved_input_log", &MatchOption_Gamesetting::DesyncSavedInputLog),
    Key("hot_join_watching", &MatchOption_Gamesetting::HotJoinWatching),
    Key("antifair", &MatchOption_Gamesetting::Antifair), Key("team_type", &MatchOption_Gamesetting::TeamType),
    Key("tournament", &MatchOption_Gamesetting::Tournament))

VEXO_RECORD(MatchOption_Relayserver, Key("address", &MatchOption_Relayserver::Address),
            Key("forceRelay", &MatchOption_Relayserver::Forcerelay),
            Key("region_name", &MatchOption_Relayserver::RegionName))

VEXO_RECORD(MatchOption, Key("gamesetting", &MatchOption::Gamesetting), Key("relayserver", &MatchOption::Relayserver))

} // namespace VEXO::Server
