/*
 * Simulates which team colours a line-up earns and which of them count for each player.
 * SimulateTeamColorBoost first gathers the colours that enough players share, then weighs them for
 * each starter with Scales, and lets AddBestBoosts fill one list per category. Unless all colours
 * are wanted, the result's map by player is then rebuilt from those lists, so both tell the same
 * choice. Missing table entries and unknown names surface as exceptions, so callers that want null
 * instead go through TrySimulate.
 */
#include "Game/Handlers/TeamColor/TeamColorBoostHandler.h"

#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/Logger/Loggers.h"
#include "Game/Teams/TeamModel.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

using namespace TeamColorConstants;
using Row = Server::StaticTEAMCOLORBOOSTS;
using Boost = Server::StaticTEAMCOLORBOOSTS_Boost;
using FulfilledBoosts = OrderedMap<std::string, std::vector<TeamColorBoostData>>;
using CategoryInfo = SimulatedTeamColorBoostData::Info;

/// Gives the players the colour at the highest level that their number reaches, if any.
void AddAtHighestLevel(FulfilledBoosts& fulfilled, const Row& row, const PlayerList& players) {
    // Tries the highest level first and stops at the first one reached. With minimums of 3, 5 and
    // 8, six players miss level 3 and all get level 2; two players get nothing. A row without
    // LevelCount has one level, and MinNums needs an entry for each level tried.
    for (auto level = row.LevelCount.value_or(1); level >= 1; --level) {
        if (std::ssize(players) < row.MinNums.at(std::to_string(level)))
            continue;
        for (const auto& player : players)
            fulfilled[player->ServerPlayerId()].push_back({static_cast<int>(row.Id), static_cast<int>(level)});
        return;
    }
}

/// The players of all the assigned clubs, or nations, count together, and get the colour once for each of them.
void AddCatchAllTeamColorBoosts(FulfilledBoosts& fulfilled, PlayerList players, TeamColorCatchAllConditions kind,
                                const OrderedMap<std::int64_t, std::int64_t>& assignment, const TeamColorTable& table) {
    // The list was taken by value, so erasing here does not shorten it for the next kind or for
    // the ordinary colours.
    std::erase_if(players, [&](const auto& player) {
        return !assignment.contains(TeamColorBoostHandler::CatchAllIdOf(kind, *player));
    });
    // With two clubs assigned that have 3 and 2 players here, both colours are judged by the same
    // 5 players.
    for (const auto& [clubOrNation, colorId] : assignment)
        AddAtHighestLevel(fulfilled, *table.at(std::to_string(colorId)), players);
}

FulfilledBoosts GetFulfilledTeamColorBoosts(const PlayerList& players, const UnlockableTeamColors& unlockable,
                                            const CatchAllAssignment& catchAll, const TeamColorTable& table) {
    FulfilledBoosts fulfilled;
    for (const auto& [kind, assignment] : catchAll)
        AddCatchAllTeamColorBoosts(fulfilled, players, kind, assignment, table);

    std::unordered_map<std::int64_t, PlayerList> playersByColor;
    for (const auto& player : players) {
        const auto* colorIds = unlockable.TryGet(player->ServerPlayerId());
        // Such a player counts towards no ordinary colour, but keeps what the catch-all assignment
        // gave above.
        if (!colorIds) {
            Loggers::DefaultLogger.LogError("Failed to get player [" + player->ServerPlayerId() +
                                            "] from playerUnlockableTeamColors");
            continue;
        }
        for (const std::int64_t colorId : *colorIds)
            playersByColor[colorId].push_back(player);
    }
    // Walks the table and not playersByColor, whose order is unspecified, so the colours are added
    // in the table's order. A colour id without a row is passed over.
    for (const auto& [key, row] : table) {
        if (const auto qualifying = playersByColor.find(row->Id); qualifying != playersByColor.end())
            AddAtHighestLevel(fulfilled, *row, qualifying->second);
    }
    return fulfilled;
}

/// Judges what colours do for one player at one position.
class Scales {
public:
    Scales(const PlayerExpanded& player, PlayerPosition position, const Ref<TeamSquadData>& squad,
           const PlayerOvrCalculator& ovrCalculator)
        : _playerId(player.ServerPlayerId()),
          _group(PlayerPositionHandler::PlayerPositionEnumToString(PlayerPositionHandler::GetPositionGroup(position))),
          _formula(ovrCalculator.GetFormulaForPosition(position)),
          _choice(squad ? player.ServerPlayer->TeamcolorPrefer.ValueOr(squad->Id()) : nullptr) {}

    // Takes the row's boosts at that level and sums their weights for this player's position. The
    // user's own choice adds PreferBaseWeight on top, which moves it forward in the later sort.
    TeamColorBoostInfo Weigh(const Row& row, int level) const {
        TeamColorBoostInfo info{.Category = TeamColorHandler::StringToCategoryEnum(row.Category),
                                .Type = row.Type,
                                .TeamColorBoostId = static_cast<int>(row.Id),
                                .Players = {_playerId},
                                .Level = level,
                                .Boosts = row.Boosts.at(std::to_string(level))};
        std::int64_t weight = IsChosen(info) ? PreferBaseWeight : 0;
        for (const auto& boost : info.Boosts)
            weight += WeightOf(*boost);
        info.WeightSum = static_cast<int>(weight);
        return info;
    }

private:
    // A boost for another position group weighs nothing. An attribute in the position's formula
    // weighs by its percentage: 10 percent and a value of 3 give 30 times AttributeBaseWeight. An
    // attribute outside the formula still weighs its bare value, here 3, so it can decide between
    // colours that are otherwise equal.
    std::int64_t WeightOf(const Boost& boost) const {
        if (boost.Position != _group && boost.Position != PlayerConstants::PlayerPositionAllGroups)
            return 0;
        if (boost.Type == AllAttributesStringKey)
            return boost.Value * OvrBaseWeight;
        const int* percentage = _formula.TryGet(PlayerAttributeHandler::StringToPlayerAttributeId(boost.Type));
        return percentage ? *percentage * boost.Value * AttributeBaseWeight : boost.Value;
    }

    bool IsChosen(const TeamColorBoostInfo& info) const {
        // Enhance colours cannot be chosen, since the preference is read for Affiliation and
        // Feature only.
        if (!_choice || info.Category == TeamColorCategoryEnum::Enhance)
            return false;
        const auto& id = info.Category == TeamColorCategoryEnum::Affiliation ? _choice->Affiliation : _choice->Feature;
        // An id of 0 or less means that nothing was chosen.
        return id > 0 && id == info.TeamColorBoostId;
    }

    std::string _playerId;
    std::string _group;
    // Borrowed and not copied, so the formula has to outlive this object.
    const OvrFormula& _formula;
    // Null without a squad; IsChosen then answers false.
    Ref<Server::TeamColorPreferPlayer> _choice;
};

/// Adds one player's best colour of the category, or all of them. The first to choose a colour gives it its weight.
void AddBestBoosts(CategoryInfo& chosen, const std::vector<TeamColorBoostInfo>& bestFirst, bool isAll) {
    // Relies on the list being sorted, since the first entry of the category is taken as the best.
    for (const TeamColorBoostInfo& info : bestFirst) {
        if (info.Category != chosen.Category)
            continue;
        const auto same = std::ranges::find(chosen.Data, info.TeamColorBoostId, &TeamColorBoostInfo::TeamColorBoostId);
        if (same == chosen.Data.end())
            chosen.Data.push_back(info);
        else
            same->Players.push_back(info.Players.front());
        if (!isAll)
            return;
    }
}

FulfilledBoosts GetAppliedTeamColorBoosts(const std::vector<CategoryInfo>& categories) {
    FulfilledBoosts applied;
    for (const CategoryInfo& category : categories) {
        for (const TeamColorBoostInfo& info : category.Data) {
            for (const std::string& playerId : info.Players)
                applied[playerId].push_back({info.TeamColorBoostId, info.Level});
        }
    }
    return applied;
}

} // namespace

TeamColorCategoryEnum TeamColorHandler::StringToCategoryEnum(std::string_view text) {
    // The place of a name is the value of its enumerator, so the order here has to match
    // TeamColorCategoryEnum. Case matters, unlike in StringToTypeEnum.
    constexpr std::array<std::string_view, AmountOfCategories> Names = {"affiliation", "enhance", "feature"};
    const auto name = std::ranges::find(Names, text);
    if (name == Names.end())
        throw ArgumentError("Supplied name was not found in TeamColorCategoryEnum");
    return static_cast<TeamColorCategoryEnum>(name - Names.begin());
}

TeamColorTypesEnum TeamColorHandler::StringToTypeEnum(std::string_view text) {
    for (const auto type : EnumValues<TeamColorTypesEnum>()) {
        if (Unicode::ToLower(EnumName(type)) == Unicode::ToLower(text))
            return type;
    }
    throw ArgumentError("Supplied name was not found in TeamColorTypesEnum");
}

TeamColorTypesEnum TeamColorHandler::LongToTypeEnum(std::int64_t number) {
    // Takes Relation as the highest enumerator; one added after it would be refused until this
    // bound moves.
    if (number < 0 || number > static_cast<int>(TeamColorTypesEnum::Relation))
        throw ArgumentError("Supplied number was out of range of TeamColorTypesEnum");
    return static_cast<TeamColorTypesEnum>(number);
}

Ref<SimulatedTeamColorBoostData> TeamColorBoostHandler::SimulateTeamColorBoost(
    const PlayerList& players, const Ref<TeamSquadData>& squad, const PlayerPositions& positions,
    const UnlockableTeamColors& unlockable, const TeamColorTable& allTeamColorBoosts,
    const PlayerOvrCalculator& ovrCalculator, const CatchAllAssignment& catchAll, bool isAll) {
    // All the given players count towards the minimums here, substitutes included; only the choice
    // of colours below skips them.
    FulfilledBoosts fulfilled = GetFulfilledTeamColorBoosts(players, unlockable, catchAll, allTeamColorBoosts);

    std::vector<CategoryInfo> categories;
    // Each category gets its entry even if no colour falls into it, because TryGetBoostsInfo reads
    // them by index.
    for (const auto category : EnumValues<TeamColorCategoryEnum>())
        categories.push_back({category});

    for (const auto& player : players) {
        // Needs a position for each player, including those who reached no colour.
        const PlayerPosition position = positions.at(player->ServerPlayerId());
        const auto* reached = fulfilled.TryGet(player->ServerPlayerId());
        if (!reached || position >= PlayerPosition::SUB)
            continue;

        const Scales scales(*player, position, squad, ovrCalculator);
        std::vector<TeamColorBoostInfo> weighted;
        // Only id and level were kept, so the row is looked up again; the table's keys therefore
        // have to be the ids in decimal.
        for (const auto& [colorId, level] : *reached)
            weighted.push_back(scales.Weigh(*allTeamColorBoosts.at(std::to_string(colorId)), level));
        // Negating the weight puts the heaviest first, and the lower id wins a tie: weights 40, 40
        // and 55 for the ids 7, 3 and 9 give 9, 3, 7.
        std::ranges::sort(weighted, {},
                          [](const auto& info) { return std::pair(-info.WeightSum, info.TeamColorBoostId); });
        for (CategoryInfo& category : categories)
            AddBestBoosts(category, weighted, isAll);
    }

    // With isAll the map keeps each colour reached, also those of substitutes, who are missing
    // from the categories.
    if (!isAll)
        fulfilled = GetAppliedTeamColorBoosts(categories);
    return RefOf(SimulatedTeamColorBoostData{std::move(fulfilled), std::move(categories)});
}

Ref<SimulatedTeamColorBoostData>
TeamColorBoostHandler::TrySimulate(const std::function<Ref<SimulatedTeamColorBoostData>()>& simulate) {
    // Turns a std::exception into a warning and null, so callers have to test the result, as
    // TryGetBoostsInfo does.
    try {
        return simulate();
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogWarning(std::string("The team colors cannot be simulated: ") + error.what());
        return nullptr;
    }
}

std::int64_t TeamColorBoostHandler::GetIconLevel(const Row& row, std::int64_t level) {
    if (!row.LevelCount) {
        Loggers::DefaultLogger.LogWarning("LevelCount is null for team color boost (" + std::to_string(row.Id) + ")");
        return level;
    }
    const auto emblemCount = std::min<std::int64_t>(MaxLevelOfTeamColorBoost, *row.LevelCount);
    // Aligns the levels at the top, so that a colour's last level gets the highest icon however
    // few levels it has. With three levels, level 3 gives MaxLevelOfTeamColorBoost and level 1
    // gives two less. Levels beyond the emblem count share the top icon.
    return std::min(emblemCount, level) - emblemCount + MaxLevelOfTeamColorBoost;
}

int TeamColorBoostHandler::CatchAllColorOf(TeamColorCatchAllConditions kind) {
    return kind == TeamColorCatchAllConditions::ClubId ? ConditionUnitTeam : ConditionUnitNation;
}

// Answers the id that the assignment's keys are compared with. A kind other than ClubId is treated
// as nation, as in CatchAllColorOf, and the two have to agree.
std::int64_t TeamColorBoostHandler::CatchAllIdOf(TeamColorCatchAllConditions kind, const PlayerExpanded& player) {
    return kind == TeamColorCatchAllConditions::ClubId ? player.ClubTeamId() : player.Nationality();
}

} // namespace VEXO::Game
