/*
 * Rates cards by collecting their boosts per attribute, adding these to the stored attribute
 * values and weighting the sums with the position's formula. Public rating methods differ in which
 * boosts and which position they choose; they meet in Rate, which settles the position, and
 * Evaluate, which does the arithmetic. Boosts come from BoostsOf, one type at a time. The tables
 * and the cap set by Initialize and UpdateOvrFormulas are the only state, and both must have run
 * before a card is rated; rating itself changes nothing.
 */
#include "Game/Handlers/Players/PlayerOvrCalculator.h"

#include "Game/ConstantData/TeamConstants.h"
#include "Game/Teams/TeamColorBoostData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace VEXO::Game {

namespace {

// The summing methods walk this list, so a new boost type must be added here as well as to the
// switch in BoostsOf, or the totals leave it out.
constexpr std::array BoostTypes = {PlayerBoostType::GradeBoost, PlayerBoostType::LevelBoost,
                                   PlayerBoostType::IntensiveTrainingBoost, PlayerBoostType::TeamColorBoost};

// Rests on the numbering of the enum, where the pitch positions run from GK to LW.
bool IsPitchSlot(PlayerPosition position) {
    return position >= PlayerPosition::GK && position <= PlayerPosition::LW;
}

AttributeValues TrainingBoostsOf(const PlayerExpanded& player) {
    AttributeValues boosts;
    if (player.IntensiveTraining) {
        // A negative training boost counts as 0, and attributes that are not listed stay at 0.
        for (const auto& [attribute, boost] : *player.IntensiveTraining)
            boosts[attribute] = std::max(boost, 0);
    }
    return boosts;
}

bool AppliesAt(const Server::StaticTEAMCOLORBOOSTS_Boost& boost, PlayerPosition position) {
    // A position text that matches no position throws, so one such row fails the whole calculation
    // for the card.
    const auto target = PlayerPositionHandler::PlayerPositionStringToEnum(boost.Position);
    if (target == PlayerPosition::GROUP_ALL || target == position)
        return true;
    // A group covers its members: a boost for "FW" reads as GROUP_FW and applies at RF, whose
    // group that is. The goalkeeper has no group of its own and is matched by the equality test
    // above.
    return PlayerPositionHandler::IsPositionGroup(target) &&
           target == PlayerPositionHandler::GetPositionGroup(position);
}

AttributeValues BoostsAt(const TeamColorBoostInfo& color, PlayerPosition position) {
    AttributeValues boosts;
    for (const auto& boost : color.Boosts) {
        if (!AppliesAt(*boost, position))
            continue;
        // Boosts add up: 2 for all attributes and 3 for a single one leave that one at 5 and the
        // others at 2. A type that names no attribute is skipped without an error, unlike an
        // unknown position.
        if (boost->Type == TeamColorConstants::AllAttributesStringKey)
            boosts += AttributeValues::AllOf(boost->Value);
        else if (const auto attribute = PlayerAttributeHandler::FindAttribute(boost->Type))
            boosts[*attribute] += static_cast<int>(boost->Value);
    }
    return boosts;
}

AttributeValues TeamColorBoostsOf(const PlayerExpanded& player, const SimulatedTeamColorBoostData& simulation,
                                  PlayerPosition position) {
    // Indexes the colours by id for the lookup below. The pointers lead into the simulation's own
    // lists, so the map must not outlive this call.
    OrderedMap<int, const TeamColorBoostInfo*> colorsInForce;
    for (const auto& category : simulation.TeamColorBoostInfo) {
        for (const auto& color : category.Data) {
            // An id that occurs twice, even in different categories, throws whether or not this
            // card fulfils the colour; counting it twice would inflate the rating.
            if (!colorsInForce.try_emplace(color.TeamColorBoostId, &color).second)
                throw ArgumentError("Team colour " + std::to_string(color.TeamColorBoostId) + " is applied twice.");
        }
    }

    AttributeValues boosts;
    // A card without an entry has fulfilled no colour and gets zeros. A fulfilled colour that is
    // not in force is passed over.
    for (const auto& fulfilled : simulation.FulfilledColorBoosts.ValueOr(player.ServerPlayerId())) {
        if (const auto* color = colorsInForce.ValueOr(fulfilled.TeamColorBoostId))
            boosts += BoostsAt(*color, position);
    }
    return boosts;
}

// With a squad the result may lie off the pitch, for instance a reserve position. Rate then falls
// back to the preferred position, while the team colours are judged at the place as it is.
PlayerPosition PlaceOf(const PlayerExpanded& player, const Ref<TeamSquadData>& squad) {
    return squad ? PlayerPositionHandler::GetPlayerPosition(player, *squad) : player.PreferredPosition1();
}

// Each card needs an entry in the positions, since at() throws for a missing one. A repeated card
// throws too instead of silently replacing its first rating.
template <class Rating>
PlayerOvrs RateEach(const PlayerList& players, const PlayerPositions& positions, Rating rating) {
    PlayerOvrs ovrs;
    for (const auto& player : players) {
        const std::string& id = player->ServerPlayerId();
        if (!ovrs.try_emplace(id, rating(*player, positions.at(id))).second)
            throw ArgumentError("The card " + id + " is listed twice.");
    }
    return ovrs;
}

} // namespace

// Turns text keys into vector indexes: rows "1", "2" and "10" give a vector of 11 entries in which
// 0 and 3 to 9 stay empty. Rows that are left out are not lost, as BoostAt still finds them by
// their text.
template <class Row>
Ref<const PlayerOvrCalculator::BoostsByNumber> PlayerOvrCalculator::Number(const Ref<Server::StaticRows<Row>>& rows,
                                                                           std::int64_t Row::* boost) {
    auto byNumber = MakeRef<BoostsByNumber>();
    if (!rows)
        return byNumber;
    for (const auto& [key, row] : *rows) {
        std::int64_t number = 0;
        // Parsing stops at the first character that is no digit, so "12a" yields 12; comparing the
        // end with the key's end rejects it.
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        // "01" or " 1" is not the key that the number's text looks up; nor is a row that is missing.
        if (error != std::errc() || end != key.data() + key.size() || std::to_string(number) != key || !row ||
            number < 0 || number > MaxNumbered)
            continue;
        // The gaps opened by growing stay empty optionals, which lets BoostAt tell a missing row
        // from a row whose boost is 0. The upper limit on the number keeps one large key from
        // growing the vector without bound.
        if (std::cmp_greater_equal(number, byNumber->size()))
            byNumber->resize(static_cast<std::size_t>(number) + 1);
        byNumber->at(static_cast<std::size_t>(number)) = (*row).*boost;
    }
    return byNumber;
}

// The index must have been made from the same table and the same field. Number 3 is normally read
// straight from the vector; 5000 lies beyond it and is looked up as "5000", which throws if there
// is no such row.
template <class Row>
std::int64_t PlayerOvrCalculator::BoostAt(const Ref<Server::StaticRows<Row>>& rows, const BoostsByNumber& byNumber,
                                          std::int64_t Row::* boost, std::int64_t number) {
    // The sign is tested first because the cast below would turn a negative number into a huge
    // index.
    if (number >= 0 && std::cmp_less(number, byNumber.size())) {
        if (const auto& boostOfRow = byNumber[static_cast<std::size_t>(number)])
            return *boostOfRow;
    }
    // What the numbers leave out fails as the table itself does.
    return (*rows->at(std::to_string(number))).*boost;
}

void PlayerOvrCalculator::Initialize(CraftRewards craftRewards, Levels levels, int maxOvr) {
    _craftRewards = std::move(craftRewards);
    _levels = std::move(levels);
    // The indexes are built from the members, since the parameters have been moved from by now.
    // They hold copies of the boosts, so a row changed later would not show; a new table needs
    // another call.
    _craftRewardOvrs = Number(_craftRewards, &Server::StaticPLAYERCRAFTREWARD::Ovr);
    _levelOvrs = Number(_levels, &Server::StaticPLAYEREXP_ADAPTATIONEXP::Ovrboost);
    _maxOvr = maxOvr;
}

// Gives one type's boost for all attributes at once. Grade and level come from the overrides if
// set there, otherwise from the card, which allows rating a card as if it had another grade.
AttributeValues PlayerOvrCalculator::BoostsOf(const PlayerExpanded& player, PlayerBoostType boostType,
                                              const PlayerInfoOverrides& overrides,
                                              const Ref<TeamSquadData>& squad) const {
    switch (boostType) {
    case PlayerBoostType::GradeBoost:
        return AttributeValues::AllOf(BoostAt(_craftRewards, *_craftRewardOvrs, &Server::StaticPLAYERCRAFTREWARD::Ovr,
                                              overrides.Grade.value_or(player.Grade())));
    case PlayerBoostType::LevelBoost:
        return AttributeValues::AllOf(BoostAt(_levels, *_levelOvrs, &Server::StaticPLAYEREXP_ADAPTATIONEXP::Ovrboost,
                                              overrides.Level.value_or(player.Level())));
    case PlayerBoostType::IntensiveTrainingBoost:
        return TrainingBoostsOf(player);
    case PlayerBoostType::TeamColorBoost:
        // A fixed team colour boost wins over simulation data. With neither, the boost is 0 for
        // every attribute.
        if (overrides.TeamColorBoost || !overrides.TeamColorBoostData)
            return AttributeValues::AllOf(overrides.TeamColorBoost.value_or(0));
        return TeamColorBoostsOf(player, *overrides.TeamColorBoostData, PlaceOf(player, squad));
    }
    // Reached only by a value outside the four types.
    throw ArgumentError("boostType: " + EnumName(boostType));
}

int PlayerOvrCalculator::GetBoost(const PlayerExpanded& player, PlayerBoostType boostType, PlayerAttributeId attribute,
                                  const PlayerInfoOverrides& overrides, const Ref<TeamSquadData>& squad) const {
    return BoostsOf(player, boostType, overrides, squad)[attribute];
}

OrderedMap<PlayerBoostType, AttributeValues>
PlayerOvrCalculator::GetPerTypeAttributeBoosts(const PlayerExpanded& player,
                                               const PlayerInfoOverrides& overrides) const {
    OrderedMap<PlayerBoostType, AttributeValues> boosts;
    // Keeps the types apart; added together they equal what GetAttributeBoosts gives without a
    // type.
    for (const auto boostType : BoostTypes)
        boosts[boostType] = GetAttributeBoosts(player, boostType, overrides);
    return boosts;
}

AttributeValues PlayerOvrCalculator::GetAttributeBoosts(const PlayerExpanded& player,
                                                        const PlayerInfoOverrides& overrides) const {
    AttributeValues boosts;
    for (const auto boostType : BoostTypes)
        boosts += GetAttributeBoosts(player, boostType, overrides);
    return boosts;
}

AttributeValues PlayerOvrCalculator::GetAttributeBoosts(const PlayerExpanded& player, PlayerBoostType boostType,
                                                        const PlayerInfoOverrides& overrides) const {
    // No squad is passed on, so team colours bound to a position are judged at the card's first
    // preferred position, even when the rating that uses them is for another.
    return BoostsOf(player, boostType, overrides, nullptr);
}

int PlayerOvrCalculator::GetFinalAttributeValue(const PlayerExpanded& player, PlayerAttributeId attribute,
                                                const PlayerInfoOverrides& overrides) const {
    return GetFinalAttributeValues(player, overrides)[attribute];
}

AttributeValues PlayerOvrCalculator::GetFinalAttributeValues(const PlayerExpanded& player,
                                                             const PlayerInfoOverrides& overrides) const {
    // Starts from the boosts and adds the stored values. The rating cap does not apply to single
    // attributes.
    AttributeValues values = GetAttributeBoosts(player, overrides);
    for (const auto attribute : PlayerAttributeHandler::AllAttributes)
        values[attribute] += PlayerAttributeHandler::GetPlayerAttributeValue(player, attribute);
    return values;
}

// Values 80 and 71 with boosts 5 and -2, weighted 60 and 40, give 85 * 60 + 71 * 40 = 7940, and so
// a rating of 79.
int PlayerOvrCalculator::Evaluate(const SQLite::PlayerLp& row, PlayerPosition position,
                                  const AttributeValues& boosts) const {
    std::int64_t sum = 0;
    for (const auto& [attribute, percentage] : GetFormulaForPosition(position)) {
        const std::int64_t value = PlayerAttributeHandler::GetPlayerAttributeValue(row, attribute);
        // The limit at 0 acts on the summed boost, not on each type: 5 from one type and -3 from
        // another still count as 2.
        sum += (value + std::max(boosts[attribute], 0)) * percentage;
    }
    // Dividing once at the end rounds once; rounding each attribute's share would lose more. The
    // cap has no counterpart at the lower end.
    return static_cast<int>(std::min<double>(std::floor(static_cast<double>(sum) / 100), _maxOvr));
}

int PlayerOvrCalculator::Rate(const PlayerExpanded& player, PlayerPosition position,
                              const AttributeValues& boosts) const {
    // The card must have its database row, which is read here without a test.
    return Evaluate(*player.DatabasePlayer, IsPitchSlot(position) ? position : player.PreferredPosition1(), boosts);
}

int PlayerOvrCalculator::GetBaseOvrForPosition(const PlayerExpanded& player, PlayerPosition position) const {
    return Rate(player, position, {});
}

int PlayerOvrCalculator::GetBaseOvrForPosition(const Ref<SQLite::PlayerLp>& row, PlayerPosition position) const {
    if (!row)
        return 0;
    // An empty preferred position is read as position number 0, whose formula must then exist.
    return Evaluate(*row, IsPitchSlot(position) ? position : PlayerPosition(row->PreferredPosition1.value_or(0)), {});
}

PlayerOvrs PlayerOvrCalculator::GetBaseOvrsForPositions(const PlayerList& players,
                                                        const PlayerPositions& positions) const {
    return RateEach(players, positions, [this](const PlayerExpanded& player, PlayerPosition position) {
        return GetBaseOvrForPosition(player, position);
    });
}

int PlayerOvrCalculator::GetFinalOvrForPosition(const PlayerExpanded& player, PlayerPosition position,
                                                const PlayerInfoOverrides& overrides) const {
    return Rate(player, position, GetAttributeBoosts(player, overrides));
}

int PlayerOvrCalculator::GetFinalOvrForPosition(const PlayerExpanded& player, PlayerBoostType boostType,
                                                PlayerPosition position, const PlayerInfoOverrides& overrides) const {
    // Counts the stored attributes plus this one boost type, so results for different types cannot
    // simply be added up.
    return Rate(player, position, GetAttributeBoosts(player, boostType, overrides));
}

int PlayerOvrCalculator::GetFinalOvrForSquad(const PlayerExpanded& player, const TeamSquadData& squad,
                                             const PlayerInfoOverrides& overrides) const {
    return GetFinalOvrForPosition(player, PlayerPositionHandler::GetPlayerPosition(player, squad), overrides);
}

PlayerOvrs
PlayerOvrCalculator::GetFinalOvrsForPositions(const PlayerList& players, const PlayerPositions& positions,
                                              const OrderedMap<std::string, PlayerInfoOverrides>& overrides) const {
    return RateEach(players, positions, [&](const PlayerExpanded& player, PlayerPosition position) {
        // A card without overrides is rated with default ones, that is, with its own grade and
        // level and no team colour boost.
        return GetFinalOvrForPosition(player, position, overrides.ValueOr(player.ServerPlayerId()));
    });
}

int PlayerOvrCalculator::GetDisplayOvrForPlayer(const PlayerExpanded& player, const PlayerInfoOverrides& overrides,
                                                const Ref<TeamSquadData>& squad) const {
    // The squad decides only the position that is rated; it is not handed to the boosts.
    return GetFinalOvrForPosition(player, PlaceOf(player, squad), overrides);
}

} // namespace VEXO::Game
