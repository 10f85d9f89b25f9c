/*
 * Describes each record's fields as a list of named members, from which the base class prints and
 * compares records without knowing their types. `Members` is the single source for both: a field
 * missing from its list would be neither printed nor compared. The order there is the order in the
 * printed text.
 */
#include "Game/ManagerMode/FeEvents.h"

namespace VEXO::Game {

// Byte-sized fields arrive here too, by promotion to `int`, and so print as numbers.
FeEventMember::FeEventMember(std::string_view name, int value) : Name(name), Text(std::to_string(value)) {}

FeEventMember::FeEventMember(std::string_view name, bool value) : Name(name), Text(value ? "True" : "False") {}

// The text is only the type's name, so the value itself is kept in `Tactic` for comparing.
FeEventMember::FeEventMember(std::string_view name, const TeamTacticSlotDef& value)
    : Name(name), Text("TeamTacticSlotDef"), Tactic(value) {}

bool Q7FeEvent::operator==(const Q7FeEvent& other) const {
    // The type has to be compared as well, since a foul and a tackle can hold the same members.
    // Lists compare by identity: two records with equal but separately built lists are not equal.
    return Type() == other.Type() && GetMembers() == other.GetMembers();
}

// A start of half 1 gives "Q7FeEventMatchEventStartHalf { Type = MatchEventStartHalf, HalfType = 1
// }". A record without members ends after its type.
std::string Q7FeEvent::ToString() const {
    const std::string typeName = EnumName(Type());
    std::string text = "Q7FeEvent" + typeName + " { Type = " + typeName;
    for (const FeEventMember& member : GetMembers())
        text += ", " + std::string(member.Name) + " = " + member.Text;
    return text + " }";
}

namespace FeEventFields {

FeEventMembers Clock::Members() const {
    return {{"Seconds", Seconds}};
}

FeEventMembers ConfigData::Members() const {
    return {{"PlayerDbIds", PlayerDbIds}};
}

FeEventMembers ExtraMinutes::Members() const {
    return {{"Minutes", Minutes}};
}

FeEventMembers Half::Members() const {
    return {{"HalfType", HalfType}};
}

FeEventMembers SelectedPlayer::Members() const {
    return {{"Side", Side}, {"PlayerDbId", PlayerDbId}};
}

FeEventMembers Possession::Members() const {
    return {{"Side", Side}, {"PossessionOverall", PossessionOverall}};
}

FeEventMembers Swap::Members() const {
    return {{"Side", Side},
            {"IndexOfCurrentPlayerDbId", IndexOfCurrentPlayerDbId},
            {"IndexOfTargetPlayerDbId", IndexOfTargetPlayerDbId}};
}

FeEventMembers SetPlayStarted::Members() const {
    // A scoped enumeration does not convert by itself, hence the cast. A corner prints as 4, not
    // by name.
    return {{"Side", Side}, {"SetPlayType", static_cast<int>(SetPlayType)}};
}

FeEventMembers SetPlayReady::Members() const {
    return {{"Side", Side}, {"SetPlayType", static_cast<int>(SetPlayType)}, {"GameState", GameState}};
}

FeEventMembers Statistic::Members() const {
    return {{"Side", Side}, {"IndexOfPlayerDbId", IndexOfPlayerDbId}, {"Value", Value}};
}

FeEventMembers Goal::Members() const {
    return {{"Side", Side}, {"IndexOfPlayerDbId", IndexOfPlayerDbId}, {"Second", Second}, {"IsOwnGoal", IsOwnGoal}};
}

FeEventMembers MentalityCommand::Members() const {
    return {{"SelectedIndex", SelectedIndex}, {"Flags", Flags}, {"Tactic", Tactic}};
}

FeEventMembers TacticCommand::Members() const {
    // Unlike in `MentalityCommand`, `Flags` is a list here. It prints as "List", as `Tactics`
    // does, so the text does not show the values.
    return {{"SelectedIndex", SelectedIndex}, {"Flags", Flags}, {"Tactics", Tactics}};
}

FeEventMembers SwapCommand::Members() const {
    return {{"Num", Num}, {"SwapPlayers", SwapPlayers}};
}

FeEventMembers SquadCommand::Members() const {
    // The starters' settings count only through their list's identity, while the four numbers
    // before it compare by value.
    return {{"FormationId", FormationId},
            {"SelectedIndex", SelectedIndex},
            {"TacticIdx", TacticIdx},
            {"Flags", Flags},
            {"SquadPlayerInfos", SquadPlayerInfos}};
}

} // namespace FeEventFields

} // namespace VEXO::Game
