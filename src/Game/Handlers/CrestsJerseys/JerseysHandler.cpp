/*
 * Packs and unpacks kit ids, reads the kits a team wears and lists the kits for the selection. The
 * packed id ties these together: it is the key into the static table, the code by which an owned
 * kit is found and the value kept in a team's slots. The listing joins each filter row with both
 * sources, drops what may not be shown and sorts by group.
 */
#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"

#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

namespace {

constexpr std::int64_t KitTypeMask = 0x1F;
constexpr int YearShift = 5;
constexpr std::int64_t YearMask = 0x3FE0;
constexpr int TeamShift = 14;
constexpr std::int64_t TeamMask = 0xFFFF'C000;
constexpr std::int64_t BaseYear = 1800;

// The first match wins: a new kit is grouped as New whatever its league, and an international one
// stays International even when its group is Special.
JerseyType Classify(const SQLite::FilterJersey& row, std::int64_t group, const Ref<Server::Jersey>& owned) {
    if (owned && owned->IsNew)
        return JerseyType::New;
    if (row.LeagueId == LeagueId::LeagueInternational)
        return JerseyType::International;
    if (row.LeagueId == LeagueId::LeagueSpecial || group == CatalogueGroup::Special || group == CatalogueGroup::Hidden)
        return JerseyType::Special;
    return JerseyType::Club;
}

} // namespace

// Team 10, type 1 and year 2020 give 10 << 14 = 163840, 220 << 5 = 7040 and 1, together 170881.
// Nothing is masked here, so a type above 31 or a year past 2311 would spill into the neighbouring
// field.
std::int64_t JerseysHandler::MungeKitId(const MungedKitId& kitId) {
    const std::int64_t year = kitId.Year == 0 ? 0 : kitId.Year - BaseYear;
    return kitId.TeamId << TeamShift | year << YearShift | kitId.TypeId;
}

// Reverses the packing: 170881 gives team 10, type 1 and 220 + 1800 = 2020. A stored year of 0
// stays 0 and does not become 1800.
MungedKitId JerseysHandler::UnmungeKitId(std::int64_t teamKitId) {
    const std::int64_t year = (teamKitId & YearMask) >> YearShift;
    return {.TeamId = (teamKitId & TeamMask) >> TeamShift,
            .TypeId = static_cast<int>(teamKitId & KitTypeMask),
            .Year = year == 0 ? 0 : year + BaseYear};
}

KitSlots JerseysHandler::GetKitSlots(const TeamExpanded& team) {
    const auto kits = team.CurrentJerseys();
    if (!kits)
        return NoKits;
    return {kits->Home.value_or(NothingChosen), kits->Away.value_or(NothingChosen),
            kits->Third.value_or(NothingChosen)};
}

MungedKitId JerseysHandler::GetCurrentHomeKitDataOfTeam(const TeamExpanded& team) {
    const auto kits = team.CurrentJerseys();
    if (!kits || !kits->Home)
        throw ArgumentError("The provided team doesn't contain a selected home jersey");
    return UnmungeKitId(*kits->Home);
}

std::vector<JerseyInfo>
JerseysHandler::GetAvailableJerseys(const OrderedMap<std::string, std::int64_t>& footballGroupJersey,
                                    const FilterJerseyList& filterJerseys, const JerseyList& jerseys,
                                    bool isAvailableFilter, DateTime synchronizedDate) {
    std::vector<JerseyInfo> infos;
    for (const auto& row : filterJerseys) {
        // The year is left at 0, so only the current season's kits are looked up.
        const std::int64_t kitId = MungeKitId({row->TeamTechId, row->TeamKitTypeTechId});
        const auto entry = footballGroupJersey.find(std::to_string(kitId));
        if (entry == footballGroupJersey.end())
            continue;

        const std::int64_t group = entry->second;
        const auto owned = Ownership::Find(jerseys, kitId);
        const bool isValid = Ownership::IsAvailable(group, owned, synchronizedDate);
        if (!isValid && (isAvailableFilter || group == CatalogueGroup::Hidden))
            continue;

        infos.push_back({.TeamId = row->TeamTechId,
                         .KitId = kitId,
                         .TypeId = row->TeamKitTypeTechId,
                         .IsValid = isValid,
                         .IsNew = isValid && owned && owned->IsNew,
                         .ExpireAt = owned ? owned->ExpireAt : std::nullopt,
                         .Type = Classify(*row, group, owned)});
    }
    // Sorts by the order of the enum's values; stability keeps the rows' own order within a group.
    std::ranges::stable_sort(infos, {}, &JerseyInfo::Type);
    return infos;
}

} // namespace VEXO::Game
