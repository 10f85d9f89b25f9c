#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"

#include "Game/ConstantData/StaticTables.h"

#include "Engine/Base/Unicode.h"

#include <algorithm>

namespace VEXO::Game {

Ref<Server::Player> TransferMarketHandler::CreateDummyPlayerBySpId(std::int64_t spId, std::int64_t grade,
                                                                   const Server::StaticPLAYERCRAFTREWARD& craftReward) {
    constexpr std::int64_t emptyTraitSlot = -1;
    return RefOf(Server::Player{
        .Id = "dummy_" + std::to_string(spId) + "_" + std::to_string(grade),
        .State = "dummy",
        .Spid = spId,
        .Grade = grade,
        .Traits = std::vector(static_cast<std::size_t>(craftReward.TraitSlot), emptyTraitSlot),
        .SkillMoves = craftReward.SkillmovesLv,
        .Leaguepenalty = MakeRef<Server::Penalty>(),
        .Level = 1,
        .Ovrboost = craftReward.Ovr,
    });
}

TransferMarketHandler::FilterBounds TransferMarketHandler::GetMinMaxFilterValues(MinMaxFilterType type,
                                                                                 std::optional<int> storedMin,
                                                                                 std::optional<int> storedMax) {
    const auto* defaults = TransferMarketConstants::DefaultMinMaxFilterValues().TryGet(type);
    const FilterBounds fallback = defaults ? *defaults : FilterBounds{};
    return {storedMin ? storedMin : fallback.first, storedMax ? storedMax : fallback.second};
}

bool TransferMarketHandler::IsMinMaxFilterActive(MinMaxFilterType type, const FilterBounds& bounds) {
    const auto& [min, max] = bounds;
    if (type == MinMaxFilterType::FootAbility)
        return min.value_or(0) > 0 || max.value_or(0) > 0;
    return min.has_value() || max.has_value();
}

OrderedMap<PlayerAttributeId, TransferMarketHandler::IntRange>
TransferMarketHandler::GetAttributeFilterValue(const std::array<PlayerAttributeId, StatFilterSlots>& selection,
                                               const std::array<IntRange, StatFilterSlots>& values) {
    OrderedMap<PlayerAttributeId, IntRange> attributes;
    for (std::size_t slot = 0; slot < StatFilterSlots; ++slot) {
        if (selection.at(slot) != PlayerAttributeId::None)
            attributes.insert_or_assign(selection.at(slot), values.at(slot));
    }
    return attributes;
}

bool TransferMarketHandler::IsTraitsFilterActive(const std::vector<int>& selectedTraitsIds) {
    return std::ranges::any_of(selectedTraitsIds, [](int trait) { return trait != -1; });
}

bool TransferMarketHandler::IsPositionFilterActive(const std::set<PlayerPosition>& positions) {
    return !positions.empty() &&
           !std::ranges::all_of(TransferMarketConstants::SearchPositions,
                                [&](PlayerPosition position) { return positions.contains(position); });
}

std::vector<TransferMarketHandler::SearchPair> TransferMarketHandler::ExpandSearchRows(std::size_t rowCount,
                                                                                       IntRange craftLevels) {
    std::vector<SearchPair> pairs;
    for (std::size_t row = 0; row < rowCount; ++row) {
        for (int grade = craftLevels.first; grade <= craftLevels.second; ++grade)
            pairs.push_back({row, grade});
    }
    return pairs;
}

bool TransferMarketHandler::MatchesClassQuery(const std::string& name, const std::string& query) {
    const std::u32string wanted = Unicode::ToCodePoints(query);
    std::size_t found = 0;
    for (const char32_t character : Unicode::ToCodePoints(name)) {
        if (found < wanted.size() && Unicode::ToLower(character) == Unicode::ToLower(wanted[found]))
            ++found;
    }
    return found == wanted.size();
}

bool TransferMarketHandler::IsTeamColorTypeListed(const std::string& type, int chosenCategory, int chosenType) {
    std::optional<TeamColorTypesEnum> parsed;
    for (const TeamColorTypesEnum candidate : EnumValues<TeamColorTypesEnum>()) {
        if (Unicode::EqualsIgnoreCase(type, EnumName(candidate)))
            parsed = candidate;
    }
    if (!parsed)
        return false;
    if (chosenType != -1)
        return static_cast<int>(*parsed) == chosenType;
    using enum TeamColorTypesEnum;
    switch (chosenCategory) {
    case static_cast<int>(TeamColorCategoryEnum::Affiliation):
        return *parsed == Club || *parsed == Nation || *parsed == Special;
    case static_cast<int>(TeamColorCategoryEnum::Feature):
        return *parsed == Relation;
    case static_cast<int>(TeamColorCategoryEnum::Enhance):
        return false;
    default:
        return *parsed == Club || *parsed == Nation || *parsed == Special || *parsed == Relation;
    }
}

std::vector<int> TransferMarketHandler::TeamColorTypesOf(int category,
                                                         const OrderedMap<int, std::vector<int>>& typesByCategory) {
    const auto* types = typesByCategory.TryGet(category);
    return types ? *types : std::vector<int>{-1};
}

bool TransferMarketHandler::IsOvrInRange(int ovr, IntRange range) {
    return (range.first == -1 || ovr >= range.first) && (range.second == -1 || ovr <= range.second);
}

} // namespace VEXO::Game
