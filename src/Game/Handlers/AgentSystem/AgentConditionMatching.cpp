// Whether a card, an item, a coach or the chosen players meet a request's conditions.

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Errors.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayerAttributeHandler.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Logger/Loggers.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace VEXO::Game {

using enum PlayerConditionAttribute;

namespace {

// Both bounds are inclusive and a missing one sets no limit. With a min of 80 and no max, 80
// passes and 79 does not; with neither, every value passes.
bool WithinBounds(std::int64_t value, const std::optional<std::int64_t>& min, const std::optional<std::int64_t>& max) {
    return !(min && value < *min) && !(max && value > *max);
}

// Clamps where a plain cast would wrap: 3000000000 becomes 2147483647, not a negative number.
int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The pointer leads into the trainer's own data, so it must not outlive it. Null means that the
// trainer has no `Train` record, which callers treat differently from condition to condition.
const OrderedMap<std::string, std::int64_t>* TraitsOf(const Server::Trainer& trainer) {
    return trainer.Train ? &trainer.Train->Traits : nullptr;
}

// Without a lookup no trait counts as one-on-one.
bool IsOneOnOneTrait(const std::string& traitId, const AgentSystemHandler::TraitTypeLookup& traitTypes) {
    return traitTypes && traitTypes(traitId) == AgentSystemHandler::Trait1On1;
}

// The key must match exactly, and of several attributes with the same key the first counts. The
// result belongs to the condition and is null when there is none.
const Server::RequestPlayerAttribute* FirstAttribute(const Server::RequestPlayerCondition& condition,
                                                     std::string_view key) {
    const auto found = std::ranges::find(condition.Attributes, key, &Server::RequestPlayerAttribute::Attribute);
    return found == condition.Attributes.end() ? nullptr : found->Get();
}

} // namespace

// First decides whether a bound or unbound card may be used at all, then requires every attribute
// to match. A condition without attributes is met by any card that passes the first step.
bool AgentSystemHandler::IsMatchingPlayerAndConditions(const PlayerExpanded& player,
                                                       const Server::RequestPlayerCondition& playerCondition,
                                                       AgentCategoryType categoryType,
                                                       const Ref<Server::StaticBOUND_PLAYER_INFO>& boundPlayerInfo,
                                                       const PlayerOvrCalculator& playerOvrCalculator) {
    const bool bound = BoundPlayerHandler::IsBoundPlayer(player);
    // A normal request ignores the condition's `Bound` and asks the settings whether bound cards
    // are allowed. For other categories `Bound` must be present and equal to the card's state, so
    // a missing one refuses every card.
    if (categoryType == AgentCategoryType::Normal) {
        if (bound && !BoundPlayerHandler::CheckContentsEnable(BoundPlayerSettings::EnableNormalAgent, boundPlayerInfo))
            return false;
    } else if (!playerCondition.Bound || *playerCondition.Bound != bound) {
        return false;
    }
    for (const auto& attribute : playerCondition.Attributes) {
        // An exchange compares for equality and knows only two attributes; the other categories go
        // by the configured value type.
        const bool matches = categoryType == AgentCategoryType::Exchange
                                 ? IsMatchingConditionsExchangedPlayers(player, *attribute)
                                 : IsMatchingPlayerAndCondition(player, *attribute, playerOvrCalculator);
        if (!matches)
            return false;
    }
    return true;
}

bool AgentSystemHandler::IsMatchingPlayerAndCondition(const PlayerExpanded& player,
                                                      const Server::RequestPlayerAttribute& playerConditionAttribute,
                                                      const PlayerOvrCalculator& playerOvrCalculator) {
    // A card of grade 0 or less meets no attribute on this path, whatever the attribute asks for.
    if (player.Grade() < 1)
        return false;
    PlayerConditionAttribute attribute{};
    try {
        // An attribute name that is not known is logged and counts as not met, so it refuses the
        // card without ending the check of the others. Only this conversion is guarded: errors
        // thrown by the matching below reach the caller.
        attribute = StringToConditionAttribute(playerConditionAttribute.Attribute);
    } catch (const ArgumentError& error) {
        Loggers::DefaultLogger.LogError(std::string("Agent condition: ") + error.what());
        return false;
    }
    // The configuration of the attribute, not the fields that the server filled in, decides which
    // of `Min`, `Max` and `Values` are read.
    const auto configure = ConfigurationOf(attribute);
    switch (configure.ValueType) {
    case AgentPcValueType::Value:
        return IsMatchingPlayerValue(player, playerConditionAttribute);
    case AgentPcValueType::MinMax:
        return IsMatchingPlayerMinMax(player, playerConditionAttribute, configure, playerOvrCalculator);
    case AgentPcValueType::BirthYear:
        return IsMatchingPlayerBirthYear(player, playerConditionAttribute);
    case AgentPcValueType::Values:
        return IsMatchingPlayerValues(player, playerConditionAttribute);
    }
    return false;
}

bool AgentSystemHandler::IsMatchingPlayerValue(const PlayerExpanded& player,
                                               const Server::RequestPlayerAttribute& attribute) {
    PlayerConditionAttribute id{};
    try {
        id = StringToConditionAttribute(attribute.Attribute);
    } catch (const ArgumentError&) {
        return false;
    }
    // Handled ahead of the check for `Min`, because a missing `Min` is read here as -1 and does
    // not fail at once.
    if (id == PreferredPosition) {
        // Keeps the low 32 bits, so -1 and 4294967295 both arrive as -1.
        const auto wanted = PlayerPositionHandler::IntegerToPlayerPositionEnum(
            static_cast<int>(static_cast<std::uint32_t>(attribute.Min.value_or(-1))));
        const PlayerPosition first = player.PreferredPosition1();
        // A wanted group is met by any position in it. GK and None are ruled out before the group
        // is looked up, so a goalkeeper meets no group condition and must be asked for by the
        // exact position. Only the first preferred position counts.
        if (PlayerPositionHandler::IsPositionGroup(wanted))
            return first != PlayerPosition::None && first != PlayerPosition::GK &&
                   PlayerPositionHandler::GetPositionGroup(first) == wanted;
        return first == wanted;
    }
    // The remaining attributes compare for equality with `Min`; `Max` is not read.
    if (!attribute.Min)
        return false;
    const std::int64_t wanted = *attribute.Min;
    switch (id) {
    case SpId:
        return player.SpId() == wanted;
    case Pid:
        return PlayersHandler::SpidToPlayerId(player.SpId()) == wanted;
    case Class:
        return PlayersHandler::SpidToClassId(player.SpId()) == wanted;
    case Club:
        return player.ClubTeamId() == wanted;
    case League:
        return player.ClubLeagueId() == wanted;
    case PreferredFoot:
        return player.PreferredFoot() == wanted;
    case Nationality:
        return player.Nationality() == wanted;
    // An attribute configured as a single value needs a case above, or no card will ever meet it.
    default:
        return false;
    }
}

bool AgentSystemHandler::IsMatchingPlayerMinMax(const PlayerExpanded& player,
                                                const Server::RequestPlayerAttribute& attribute,
                                                const PlayerConditionConfigure& configure,
                                                const PlayerOvrCalculator& playerOvrCalculator) {
    // Not guarded here. IsMatchingPlayerAndCondition has already converted the same name, but any
    // other caller must expect an ArgumentError for an unknown one.
    const auto id = StringToConditionAttribute(attribute.Attribute);
    std::int64_t value = 0;
    switch (id) {
    case Ovr:
        value = playerOvrCalculator.GetFinalOvrForPosition(player, player.PreferredPosition1());
        break;
    case Salary:
        value = player.Salary();
        break;
    case Grade:
        value = player.Grade();
        break;
    case SkillMove:
        value = player.SkillMoves();
        break;
    case Height:
        value = player.Height();
        break;
    case Weight:
        value = player.Weight();
        break;
    default:
        // Relies on the order of the enumerators: those from Acceleration on are looked up by name
        // as player attributes. One placed before it needs its own case, or it throws.
        if (id < Acceleration)
            throw ArgumentError("Unhadled attribute name " + EnumName(id));
        value = PlayerAttributeHandler::GetPlayerAttributeValue(
            player, PlayerAttributeHandler::StringToPlayerAttributeId(attribute.Attribute));
    }
    // In this mode the card's boost is added before comparing: a value of 90 with a boost of 5 is
    // checked as 95. Ovr is left out, as its value comes finished from the calculator.
    if (configure.GradeDependentMode == AgentPcDependentGrade::Ovr && id != Ovr)
        value += player.Ovrboost();
    return WithinBounds(value, attribute.Min, attribute.Max);
}

// Turns the years into whole dates, with both ends included: 1990 to 1992 accepts births from 1
// January 1990 to 31 December 1992. A missing bound leaves that side open.
bool AgentSystemHandler::IsMatchingPlayerBirthYear(const PlayerExpanded& player,
                                                   const Server::RequestPlayerAttribute& attribute) {
    const int birthdate = player.Birthdate();
    if (attribute.Min && birthdate < Core::DateTimeUtils::ConvertDate2Int(ToInt(*attribute.Min), 1, 1))
        return false;
    if (attribute.Max && birthdate > Core::DateTimeUtils::ConvertDate2Int(ToInt(*attribute.Max), 12, 31))
        return false;
    return true;
}

// Works for "class" alone. A missing or empty list is met by no card.
bool AgentSystemHandler::IsMatchingPlayerValues(const PlayerExpanded& player,
                                                const Server::RequestPlayerAttribute& attribute) {
    if (attribute.Attribute != "class" || !attribute.Values)
        return false;
    return std::ranges::find(*attribute.Values, PlayersHandler::SpidToClassId(player.SpId())) !=
           attribute.Values->end();
}

// `Min` is the exact value wanted, not a lower bound: a grade of 5 refuses a card of grade 6. Any
// attribute other than these two refuses the card, without a log entry.
bool AgentSystemHandler::IsMatchingConditionsExchangedPlayers(const PlayerExpanded& player,
                                                              const Server::RequestPlayerAttribute& attribute) {
    if (!attribute.Min)
        return false;
    if (attribute.Attribute == "grade")
        return player.Grade() == *attribute.Min;
    if (attribute.Attribute == "spid")
        return player.SpId() == *attribute.Min;
    return false;
}

// Stops at the first card that meets the whole condition. A null list has no match, but the
// entries themselves must not be null, since each is dereferenced.
bool AgentSystemHandler::IsThereAPlayerThatMatchesAttributes(
    const PlayerList* players, const Server::RequestPlayerCondition& playerCondition, AgentCategoryType categoryType,
    const Ref<Server::StaticBOUND_PLAYER_INFO>& boundPlayerInfo, const PlayerOvrCalculator& playerOvrCalculator) {
    if (!players)
        return false;
    return std::ranges::any_of(*players, [&](const Ref<PlayerExpanded>& player) {
        return IsMatchingPlayerAndConditions(*player, playerCondition, categoryType, boundPlayerInfo,
                                             playerOvrCalculator);
    });
}

bool AgentSystemHandler::IsMatchingItem(const ItemExpanded& item, const std::vector<std::int64_t>& requiredItemCodes,
                                        DateTime syncedDateTime) {
    // An item without an expiry time does not match, nor does one that expires at this very
    // moment. Both times are brought to UTC so that their offsets do not matter.
    const auto& expiry = item.ExpireTime();
    return expiry && expiry->ToUniversalTime() > syncedDateTime.ToUniversalTime() &&
           std::ranges::find(requiredItemCodes, item.ItemCode()) != requiredItemCodes.end();
}

bool AgentSystemHandler::IsThereAnItemThatMatchesAttributes(
    const std::vector<Ref<ItemExpanded>>* items, const std::vector<Ref<Server::RequestItemCondition>>& itemConditions,
    DateTime syncDateTime) {
    // With no conditions the answer is no, unlike the coach check, where an empty list is met.
    if (!items || itemConditions.empty())
        return false;
    // The conditions are alternatives: one unexpired item with any of the codes is enough. The set
    // is built once so that each item costs a single lookup. The test repeats the one in
    // IsMatchingItem, so the two must be changed together.
    std::unordered_set<std::int64_t> codes;
    for (const auto& condition : itemConditions)
        codes.insert(condition->Itemcode);
    const DateTime now = syncDateTime.ToUniversalTime();
    return std::ranges::any_of(*items, [&](const Ref<ItemExpanded>& item) {
        const auto& expiry = item->ExpireTime();
        return expiry && expiry->ToUniversalTime() > now && codes.contains(item->ItemCode());
    });
}

std::optional<std::string> AgentSystemHandler::ConditionTypeCoachType(std::int64_t type) {
    if (type == 1)
        return "train";
    if (type == 2)
        return "special_train";
    return std::nullopt;
}

// Every attribute must be met, so an empty list accepts any coach. The cases differ in how they
// treat a coach without traits.
bool AgentSystemHandler::CheckIndividualCoachConditions(
    const Server::Trainer& trainer, const std::vector<Ref<Server::RequestCoachAttribute>>& attributes,
    const TraitTypeLookup& traitTypes) {
    const auto* traits = TraitsOf(trainer);
    for (const auto& attribute : attributes) {
        CoachConditionAttribute kind{};
        try {
            // An unknown name is logged and refuses the coach.
            kind = CoachConditionAttributeMapper::GetAttribute(attribute->Attribute);
        } catch (const ArgumentError& error) {
            Loggers::DefaultLogger.LogError(std::string("Agent coach condition: ") + error.what());
            return false;
        }
        switch (kind) {
        case CoachConditionAttribute::Grade:
            if (!WithinBounds(trainer.Grade, attribute->Min, attribute->Max))
                return false;
            break;
        // Without `Min` the kind of coach is not checked.
        case CoachConditionAttribute::Type:
            // A type that names no kind of coach is met by none.
            if (attribute->Min && ConditionTypeCoachType(*attribute->Min) != trainer.Type)
                return false;
            break;
        // Every trait's level must lie within the bounds: levels 3 and 5 fail a min of 4 because
        // of the 3. A coach without traits passes.
        case CoachConditionAttribute::Trait:
            if (traits && !std::ranges::all_of(*traits, [&](const auto& trait) {
                    return WithinBounds(trait.second, attribute->Min, attribute->Max);
                }))
                return false;
            break;
        // Trait ids are text in the table, so a `Min` of 12 is looked up as "12". Here a coach
        // without traits fails, and the trait's level is not looked at.
        case CoachConditionAttribute::TraitId: {
            // `min` names the trait that the coach must have.
            if (!attribute->Min || !traits || !traits->contains(std::to_string(*attribute->Min)))
                return false;
            break;
        }
        // A single trait of another type refuses the coach, even if its level fits. A coach
        // without traits passes.
        case CoachConditionAttribute::Trait1on1:
            if (traits && !std::ranges::all_of(*traits, [&](const auto& trait) {
                    return IsOneOnOneTrait(trait.first, traitTypes) &&
                           WithinBounds(trait.second, attribute->Min, attribute->Max);
                }))
                return false;
            break;
        }
    }
    return true;
}

// One coach must meet all attributes alone; they are not shared out among several. A null or empty
// list gives no match.
bool AgentSystemHandler::IsThereACoachThatMatchesAttributes(
    const std::vector<Ref<Server::Trainer>>* coaches, const std::vector<Ref<Server::RequestCoachAttribute>>& attributes,
    const TraitTypeLookup& traitTypes) {
    if (!coaches)
        return false;
    return std::ranges::any_of(*coaches, [&](const Ref<Server::Trainer>& coach) {
        return CheckIndividualCoachConditions(*coach, attributes, traitTypes);
    });
}

// Adds up grades or trait levels over all trainers and returns whether the sum fits, along with
// the sum itself. A null list or a type not handled here gives a default TotalCheck.
AgentSystemHandler::TotalCheck
AgentSystemHandler::CheckTotalCoachCondition(const std::vector<Ref<Server::Trainer>>* trainers,
                                             const Server::RequestCoachTotalCondition& condition,
                                             const TraitTypeLookup& traitTypes) {
    if (!trainers)
        return {};
    const auto type = static_cast<AgentTypeCoach>(condition.Type);
    if (type != AgentTypeCoach::Grade && type != AgentTypeCoach::Trait && type != AgentTypeCoach::Trait1on1)
        return {};
    std::int64_t sum = 0;
    for (const auto& trainer : *trainers) {
        if (type == AgentTypeCoach::Grade) {
            sum += trainer->Grade;
            continue;
        }
        // A trainer without a `Train` record adds nothing to the sum.
        const auto* traits = TraitsOf(*trainer);
        if (!traits)
            continue;
        for (const auto& [id, level] : *traits) {
            // With traits at levels 3 and 5, of which only the second is one-on-one, Trait adds 8
            // and Trait1on1 adds 5.
            if (type == AgentTypeCoach::Trait || IsOneOnOneTrait(id, traitTypes))
                sum += level;
        }
    }
    // The bounds are checked against the full 64-bit sum; only the reported number is clamped.
    return {WithinBounds(sum, condition.Min, condition.Max), ToInt(sum)};
}

bool AgentSystemHandler::CheckTeamCondition(const Server::RequestTeamCondition& requestTeamCondition,
                                            std::optional<int> amountOfCondition) {
    // No amount counts as met, which is not the same as an amount of 0: that one is checked
    // against the bounds.
    if (!amountOfCondition)
        return true;
    return WithinBounds(*amountOfCondition, requestTeamCondition.Min, requestTeamCondition.Max);
}

// Builds one row for each type of condition, with its verdict and the sum over the chosen cards.
// Types other than these three get no row, and null conditions give an empty table.
OrderedMap<AgentRequestTeamConditionType, AgentSystemHandler::TotalCheck>
AgentSystemHandler::GetTeamConditionCheckTable(const std::vector<Ref<Server::RequestTeamCondition>>* teamConditions,
                                               const OrderedMap<int, Ref<PlayerExpanded>>* selectedPlayers) {
    using enum AgentRequestTeamConditionType;
    OrderedMap<AgentRequestTeamConditionType, TotalCheck> table;
    if (!teamConditions)
        return table;
    for (const auto& condition : *teamConditions) {
        const auto type = static_cast<AgentRequestTeamConditionType>(condition->Type);
        if (type != Ovr && type != Salary && type != Grade)
            continue;
        std::int64_t sum = 0;
        // Without chosen players the sum stays 0 and is still checked, so a min of 1 is not met
        // while a max alone of 0 or more is.
        if (selectedPlayers) {
            for (const auto& [slot, card] : *selectedPlayers) {
                // A slot may be empty.
                if (!card)
                    continue;
                // A rating of 90 with a boost of 3 adds 93. A card without a rating adds nothing,
                // not even its boost. The rating is the one in the player database, not the
                // calculator's as for a single card.
                if (type == Ovr && card->DatabasePlayer->OverallRating)
                    sum += *card->DatabasePlayer->OverallRating + card->Ovrboost();
                else if (type == Salary && card->DatabasePlayer->Salary)
                    sum += *card->DatabasePlayer->Salary;
                else if (type == Grade)
                    sum += card->Grade();
            }
        }
        // The sum depends only on the type, so a repeated type has the same sum and just the
        // verdicts are joined. For a sum of 250, a min of 100 and then a max of 200 end as not
        // met.
        const TotalCheck check{CheckTeamCondition(*condition, ToInt(sum)), ToInt(sum)};
        // The server may send one type twice: both must be met.
        if (const auto known = table.find(type); known != table.end())
            known->second.IsMet = known->second.IsMet && check.IsMet;
        else
            table[type] = check;
    }
    return table;
}

// Gives nothing both when there is no "class" attribute and when it has no `Values`. The caller
// gets a copy of the list.
std::optional<std::vector<std::int64_t>>
AgentSystemHandler::GetClassesCondition(const Server::RequestPlayerCondition& condition) {
    const auto* attribute = FirstAttribute(condition, "class");
    return attribute ? attribute->Values : std::nullopt;
}

// Both bounds are passed on as they are, each possibly missing. Without a "grade" attribute the
// result is a default Bounds.
AgentSystemHandler::Bounds AgentSystemHandler::GetGradeCondition(const Server::RequestPlayerCondition& condition) {
    const auto* attribute = FirstAttribute(condition, "grade");
    return attribute ? Bounds{attribute->Min, attribute->Max} : Bounds{};
}

AgentSystemHandler::Bounds AgentSystemHandler::GetOvrCondition(const Server::RequestPlayerCondition& condition) {
    const auto* attribute = FirstAttribute(condition, "ovr");
    return attribute ? Bounds{attribute->Min, attribute->Max} : Bounds{};
}

} // namespace VEXO::Game
