/*
 * Turns the conditions of agent requests into localized texts, mostly as a pair of header and
 * condition. The functions pick a localization key from the type or the attribute name, fill in
 * the bounds, and look up names of teams, leagues, nations and players through the Localization
 * service. Missing bounds are passed on as empty optionals, so that Range and Number can leave
 * them out. All results are ready at once except GetPlayerValueString, a coroutine that may wait
 * for a player's name.
 */
#include "Game/Localization/AgentSystemLocalization.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/Localization/Localization.h"

#include <fmt/format.h>

namespace VEXO::Game::AgentSystemLocalization {

// Collects one text per target group that is switched on and joins them with commas, in the fixed
// order of the checks below. The summary must have a target, which is read without a test.
std::string GetTargetStringValue(const Server::AgentSummary& summary, std::int64_t maxVipLevel) {
    const auto& target = *summary.Target;
    std::vector<std::string> parts;
    if (target.TypeAll)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_ALL"));
    if (target.TypeIgr)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_IGR"));
    // A minimum below 1 names no VIP level, so the group is left out.
    if (target.TypeVip && target.Vip && target.Vip->MinValue >= 1) {
        std::vector<std::string> levels;
        // The target has a lower bound and runs up to the highest level there is: a minimum of 3
        // with a maximum level of 5 lists the names under VIP_ICON03, VIP_ICON04 and VIP_ICON05.
        for (std::int64_t level = target.Vip->MinValue; level <= maxVipLevel; ++level)
            levels.push_back(LocalizeKey(fmt::format("VIP_ICON0{}", level)));
        parts.push_back(Strings::Join(levels, ", "));
    }
    if (target.TypeMvip)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_MVIP"));
    if (target.TypeNewbie)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_NEW"));
    if (target.TypeComeback)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_RETURN"));
    if (target.TypeLevel && target.Level) {
        const auto& level = *target.Level;
        // Equal bounds get a wording with a single number: 10 to 10 passes just 10, while 10 to 20
        // passes both.
        parts.push_back(level.MinValue == level.MaxValue
                            ? LocalizeKey("M_AGENT_MAIN_LIST_TARGET_LEVEL_4", {level.MinValue})
                            : LocalizeKey("M_AGENT_MAIN_LIST_TARGET_LEVEL_1", {level.MinValue, level.MaxValue}));
    }
    return Strings::Join(parts, ", ");
}

} // namespace VEXO::Game::AgentSystemLocalization

namespace VEXO::Game::AgentSystemLocalization {
namespace {

// The numbers of the attribute table that the value texts treat apart.
constexpr int SpIdAttribute = 0;
constexpr int PidAttribute = 1;
constexpr int PreferredFootAttribute = 7;
constexpr int PreferredPositionAttribute = 8;
constexpr int ClubAttribute = 11;
constexpr int LeagueAttribute = 12;
constexpr int NationalityAttribute = 13;
// This and the next two are values of the valueType parameter, not attribute numbers: they choose
// between a numeric range, a range of birth years and a single value.
constexpr int MinMaxValue = 2;
constexpr int BirthYearValue = 3;
constexpr int SingleValue = 1;
// Compared with the lower bound of the preferred-foot attribute.
constexpr std::int64_t LeftFoot = 2;
// This and the next are condition types whose header carries the name of a team or a league.
constexpr std::int64_t TeamType = 2;
constexpr std::int64_t LeagueType = 3;

// A missing value becomes an empty text, which the callers insert into a key or pass as an
// argument.
std::string Number(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

/// "from {min} to {max}", either half left out when its bound is.
std::string Range(const std::string& minKey, const std::optional<std::int64_t>& min, const std::string& maxKey,
                  const std::optional<std::int64_t>& max) {
    // Each half has its own key, so each can be worded and left out independently. Trimming
    // removes the space that remains when one half is missing; without any bound the result is
    // empty.
    const std::string low = min ? LocalizeKey(minKey, {*min}) : std::string();
    const std::string high = max ? LocalizeKey(maxKey, {*max}) : std::string();
    return Strings::Trim(low + " " + high);
}

/// A position's code, or a group's without its prefix; an unknown number has none.
std::string PositionName(std::int64_t value) {
    const auto position = static_cast<PlayerPosition>(value);
    // The number comes from the server, so it is checked against the enumeration before its name
    // is asked for.
    if (!IsEnumDefined(position) || position == PlayerPosition::None || position == PlayerPosition::GROUP_ALL)
        return {};
    const std::string name = EnumName(position);
    constexpr std::string_view GroupPrefix = "GROUP_";
    return name.starts_with(GroupPrefix) ? name.substr(GroupPrefix.size()) : name;
}

// An absent bound stays absent instead of turning into the added number, so Range still leaves it
// out.
std::optional<std::int64_t> Plus(const std::optional<std::int64_t>& value, std::int64_t add) {
    return value ? std::optional(*value + add) : std::nullopt;
}

} // namespace

const OrderedMap<std::int64_t, std::string>& TeamConditionHeadersLocKeys() {
    // Built on the first call and kept for the rest of the run, so the returned reference, and
    // references to its texts, stay valid.
    static const OrderedMap<std::int64_t, std::string> keys{
        {1, "M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_OVR"},    {2, "M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_TEAM"},
        {3, "M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_LEAGUE"}, {4, "M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_SALARY"},
        {5, "M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_GRADE"},
    };
    return keys;
}

// Special agents know just these two types; their numbers and keys match those in the full table.
const OrderedMap<std::int64_t, std::string>& SpecialAgentTeamConditionHeadersLocKeys() {
    static const OrderedMap<std::int64_t, std::string> keys{
        {1, "M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_OVR"},
        {5, "M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_GRADE"},
    };
    return keys;
}

HeaderAndCondition GetTeamHeaderAndCondition(const Server::RequestTeamCondition& condition) {
    const auto& localization = Core::ServiceLocator::Get<Localization>();
    // A team or league condition has no range: the name goes into the header and the condition is
    // a dash. A missing id, or an id without a name, leaves the name empty.
    if (condition.Type == LeagueType || condition.Type == TeamType) {
        const auto name = condition.Id ? (condition.Type == LeagueType ? localization.GetLeagueName(*condition.Id)
                                                                       : localization.GetTeamName(*condition.Id))
                                       : std::nullopt;
        return {LocalizeKey(TeamConditionHeadersLocKeys().at(condition.Type), {name.value_or("")}), "-"};
    }
    const std::string& key = TeamConditionHeadersLocKeys().at(condition.Type);
    // The keys of the bounds extend the header's key, so a new type needs texts with "_MIN" and
    // "_MAX" as well. With just a minimum, the "_MIN" text stands alone.
    return {LocalizeKey(key), Range(key + "_MIN", condition.Min, key + "_MAX", condition.Max)};
}

// Headers for a condition that has not been given. Team and league use separate title keys here,
// since there is no name to insert.
HeaderAndCondition GetDefaultTeamHeaderAndCondition(std::int64_t conditionType) {
    if (conditionType == LeagueType)
        return {LocalizeKey("M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_LEAGUE_TITLE"), "-"};
    if (conditionType == TeamType)
        return {LocalizeKey("M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_TEAM_TITLE"), "-"};
    return {LocalizeKey(TeamConditionHeadersLocKeys().at(conditionType)), "-"};
}

HeaderAndCondition GetSpecialAgentTeamHeaderAndCondition(const Server::RequestTeamCondition* condition,
                                                         std::int64_t conditionType) {
    const std::string& key = SpecialAgentTeamConditionHeadersLocKeys().at(conditionType);
    HeaderAndCondition texts{LocalizeKey(key), "-"};
    // No condition at all shows the dash, unlike a condition without bounds, which gets the text
    // for an empty one below.
    if (!condition)
        return texts;
    // Equal bounds read as a bare number: 5 to 5 gives "5". Both must be present before they are
    // compared by value.
    if (condition->Min && condition->Max && *condition->Min == *condition->Max)
        texts.Condition = std::to_string(*condition->Min);
    else if (condition->Min || condition->Max)
        texts.Condition = Range(key + "_MIN", condition->Min, key + "_MAX", condition->Max);
    else
        texts.Condition = LocalizeKey("M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_EMPTY");
    return texts;
}

HeaderAndCondition GetDefaultCoachHeaderAndCondition() {
    return {LocalizeKey("M_AGENT_REQUEST_COACH_NAME"), "-"};
}

HeaderAndCondition GetDefaultHeadHunterHeaderAndCondition() {
    return {LocalizeKey("M_AGENT_REQUEST_HEADHUNTER_NAME"), "-"};
}

// The attribute's name completes the key in upper case: "pace" gives "M_COMMON_ATTRIBUTES_PACE"
// for the common title and "M_AGENT_REQUEST_PLAYER_CONDITION_PACE" otherwise.
std::string GetPlayerHeaderString(const Server::RequestPlayerAttribute& attribute, bool isTitleCommon) {
    return LocalizeKey((isTitleCommon ? "M_COMMON_ATTRIBUTES_" : "M_AGENT_REQUEST_PLAYER_CONDITION_") +
                       Unicode::ToUpper(attribute.Attribute));
}

// The attribute is taken by value because this is a coroutine: the copy lives in its frame, so the
// references to the bounds below stay valid across the wait for a name. With a reference
// parameter, the caller's object could be gone by then.
Task<std::string> GetPlayerValueString(Server::RequestPlayerAttribute attribute, int conditionAttribute, int valueType,
                                       std::int64_t representAddValue) {
    const auto& min = attribute.Min;
    const auto& max = attribute.Max;
    if (valueType == MinMaxValue || valueType == BirthYearValue) {
        if (min && max && *min == *max)
            co_return std::to_string(*min + representAddValue);
        // The added number shifts a numeric range for display, so 80 to 90 with 5 added reads 85
        // to 95. The bounds of a birth-year range are shown as they are.
        const std::int64_t add = valueType == MinMaxValue ? representAddValue : 0;
        // The wording of the lower bound differs between numbers and years; the upper bound uses
        // the same key for both.
        const std::string minKey = valueType == MinMaxValue ? "M_AGENT_REQUEST_PLAYER_CONDITION_MIN"
                                                            : "M_AGENT_REQUEST_PLAYER_CONDITION_YEAR_AFTER";
        co_return Range(minKey, Plus(min, add), "M_AGENT_REQUEST_PLAYER_CONDITION_MAX", Plus(max, add));
    }
    if (valueType != SingleValue)
        co_return std::string();
    auto& localization = Core::ServiceLocator::Get<Localization>();
    // Handled before the test for a missing bound: an empty optional never equals a number, so
    // anything but the left foot's number reads as right.
    if (conditionAttribute == PreferredFootAttribute) {
        co_return localization
            .GetStringFromTable(LocalizationTables::LanguageString, min == LeftFoot
                                                                        ? "COMMON_PLAYER_PREFERREDFOOT_LEFT"
                                                                        : "COMMON_PLAYER_PREFERREDFOOT_RIGHT")
            .value_or("");
    }
    // The lookups below all read the lower bound, which holds the single value.
    if (!min)
        co_return std::string();
    switch (conditionAttribute) {
    case SpIdAttribute:
    case PidAttribute: {
        // The last six digits of the first kind of id are the player's own id: 101000250 gives
        // 250. The second kind is that id already and is used whole.
        const std::int64_t playerId = conditionAttribute == SpIdAttribute ? *min % 1000000 : *min;
        // The one place where this function waits; the other branches finish without suspending.
        co_return (co_await localization.GetPlayerShortName(static_cast<int>(playerId))).value_or("");
    }
    case PreferredPositionAttribute:
        co_return PositionName(*min);
    case ClubAttribute:
        co_return localization.GetTeamName(*min).value_or("");
    case LeagueAttribute:
        co_return localization.GetLeagueName(*min).value_or("");
    case NationalityAttribute:
        co_return localization.GetNationName(*min).value_or("");
    default:
        co_return std::string();
    }
}

// Four attribute names have keys that do not follow the general pattern and are handled first; the
// rest build their keys from the name.
HeaderAndCondition GetCoachConditionStrings(const Server::RequestCoachAttribute& attribute) {
    const std::string& name = attribute.Attribute;
    if (name == "type") {
        return {LocalizeKey("M_AGENT_REQUEST_COACH_NAME"),
                LocalizeKey(attribute.Min == 1 ? "M_AGENT_REQUEST_NORMAL_COACH_GRADE"
                                               : "M_AGENT_REQUEST_SPECIAL_COACH_GRADE")};
    }
    if (name == "trait")
        return {LocalizeKey("M_AGENT_REQUEST_COACH_LEVEL"),
                LocalizeKey("M_AGENT_REQUEST_COACH_LEVEL_DESC", {Number(attribute.Min)})};
    if (name == "traitid")
        return {LocalizeKey("M_AGENT_REQUEST_TRAIT_ID"), LocalizeKey("TRAINING_TRAIT_NAME_" + Number(attribute.Min))};
    if (name == "trait1on1")
        return {LocalizeKey("M_AGENT_REQUEST_COACH_1VS1_LEVEL"),
                LocalizeKey("M_AGENT_REQUEST_COACH_1VS1_LEVEL_DESC", {Number(attribute.Min)})};
    // For the name "grade" the header key is "M_AGENT_REQUEST_COACH_GRADE" and the text key adds
    // "_DESC", so a new attribute needs both texts.
    const std::string key = "M_AGENT_REQUEST_COACH_" + Unicode::ToUpper(name);
    return {LocalizeKey(key), LocalizeKey(key + "_DESC", {Number(attribute.Min)})};
}

HeaderAndCondition GetRecruiterConditionStrings(const Server::RequestRecruiterAttribute& attribute) {
    const std::string& name = attribute.Attribute;
    // Grade and level are two names for one condition and share their texts.
    const std::string key = name == "grade" || name == "level" ? "M_AGENT_REQUEST_HEADHUNTER_LEVEL"
                                                               : "M_AGENT_REQUEST_HEADHUNTER_" + Unicode::ToUpper(name);
    return {LocalizeKey(key), LocalizeKey(key + "_DESC", {Number(attribute.Min)})};
}

HeaderAndCondition GetCoachTotalStrings(const Server::RequestCoachTotalCondition& condition) {
    static const OrderedMap<std::int64_t, std::string> headers{{1, "M_AGENT_REQUEST_COACH_GRADE"},
                                                               {2, "M_AGENT_REQUEST_COACH_LEVEL"},
                                                               {3, "M_AGENT_REQUEST_COACH_1VS1_LEVEL"}};
    // A search instead of a direct lookup lets an unknown type end in two empty texts.
    const auto header = headers.find(condition.Type);
    if (header == headers.end())
        return {};
    // The type selects the wording: type 2 with a minimum of 3 passes 3 to
    // "M_AGENT_REQUEST_COACH_DESC_2". Without a minimum the header stands alone.
    const std::string value =
        condition.Min ? LocalizeKey("M_AGENT_REQUEST_COACH_DESC_" + std::to_string(condition.Type), {*condition.Min})
                      : std::string();
    return {LocalizeKey(header->second), value};
}

// Recruiters have a single total condition, so the header is fixed; a missing minimum leaves the
// condition empty.
HeaderAndCondition GetRecruiterTotalStrings(const Server::RequestRecruiterTotalCondition& condition) {
    return {LocalizeKey("M_AGENT_REQUEST_HEADHUNTER_LEVEL"),
            condition.Min ? LocalizeKey("M_AGENT_REQUEST_HEADHUNTER_DESC", {*condition.Min}) : std::string()};
}

} // namespace VEXO::Game::AgentSystemLocalization
