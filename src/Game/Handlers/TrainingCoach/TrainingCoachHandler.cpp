/*
 * Works out, from coach records and static growth rows, how far traits can grow, what raising one
 * costs and who trains which card. The level sums and the check for fully grown traits both get
 * their caps from GetTraitMaxLevel, which ends in one lookup by grade, so a changed cap rule
 * reaches them together. The questions about a coach's assignments go through GetTrainees, where a
 * null map and an empty one mean different things. Nothing here keeps state, so the calls need no
 * order.
 */
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"

#include "Engine/Base/Errors.h"
#include "Game/ConstantData/MenuConstants.h"
#include "Game/Logger/Loggers.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/Static/GrowthRows.h"
#include "Server/TeamRecords.h"
#include "Server/TrainerRecords.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

constexpr std::int64_t NormalTraitType = 1;
/// The cap of a special coach's other traits.
constexpr auto SpecialVersusCapKey = "2";

// The hiring rows are keyed by the grade written as text, so grade 3 is looked up as "3".
std::int64_t MaxLevelByGrade(std::int64_t grade, const Ref<Server::StaticTRAININGCOACH_TRAITS>& trait,
                             const Server::StaticPLAYER_GROWTH& growth) {
    const auto* hiring = growth.HiringCondition.TryGet(std::to_string(grade));
    // TryGet gives a pointer to the stored reference, so a missing key and a stored null are two
    // cases; both cap the trait at 0.
    if (!hiring || !*hiring)
        return 0;
    // A null trait takes the versus cap, so an unknown trait id still adds to a coach's highest
    // level.
    return trait && trait->Type == NormalTraitType ? (*hiring)->TraitMaxLevel : (*hiring)->VersusTraitMaxLevel;
}

// Candidates and coaches share this sum and differ only in the cap rule that they pass as maxOf.
// Levels 3 and 4 with caps 5 and 6 give 7 of 11; no traits give 0 of 0.
template <class MaxOf>
CoachLevelInfo LevelOf(const OrderedMap<std::string, std::int64_t>& levels,
                       const TrainingCoachHandler::TraitRows& traits, MaxOf maxOf) {
    CoachLevelInfo info;
    for (const auto& [id, level] : levels) {
        const auto* row = traits.TryGet(id);
        info.CurrentLevel += level;
        info.MaxLevel += maxOf(row ? *row : nullptr);
    }
    return info;
}

} // namespace

std::int64_t TrainingCoachHandler::GetTraitMaxLevel(const Server::TrainerCandidateInfo& candidate,
                                                    const Ref<Server::StaticTRAININGCOACH_TRAITS>& trait,
                                                    const Server::StaticPLAYER_GROWTH& growth) {
    // A candidate without a grade is looked up as grade 0.
    return MaxLevelByGrade(candidate.Grade.value_or(0), trait, growth);
}

std::int64_t TrainingCoachHandler::GetTraitMaxLevel(const Server::Trainer& coach,
                                                    const Ref<Server::StaticTRAININGCOACH_TRAITS>& trait,
                                                    const Server::StaticPLAYER_GROWTH& growth) {
    const bool isNormal = trait && trait->Type == NormalTraitType;
    // Only a special coach's traits that are not normal reach his own cap, and an unknown trait
    // counts among them. Without an entry under that key the grade decides, as for other coaches.
    if (!isNormal && IsSpecialCoach(coach))
        if (const auto* cap = coach.MaxLevels.TryGet(SpecialVersusCapKey))
            return *cap;
    return MaxLevelByGrade(coach.Grade, trait, growth);
}

CoachLevelInfo TrainingCoachHandler::MakeCoachLevelInfo(const Server::TrainerCandidateInfo& candidate,
                                                        const TraitRows& traits,
                                                        const Server::StaticPLAYER_GROWTH& growth) {
    return LevelOf(candidate.Traits, traits, [&](const auto& row) { return GetTraitMaxLevel(candidate, row, growth); });
}

CoachLevelInfo TrainingCoachHandler::MakeCoachLevelInfo(const Server::Trainer& coach, const TraitRows& traits,
                                                        const Server::StaticPLAYER_GROWTH& growth) {
    // A record without its training part has no trait map to read, so it counts as level 0 of 0.
    if (!coach.Train)
        return {};
    return LevelOf(coach.Train->Traits, traits, [&](const auto& row) { return GetTraitMaxLevel(coach, row, growth); });
}

TraitGrowthCost TrainingCoachHandler::CalculateTrainerTraitGrowthCost(const Server::StaticPLAYER_GROWTH& growth,
                                                                      std::int64_t currentLevel,
                                                                      std::int64_t desiredLevel,
                                                                      bool coachBooksIntegrated) {
    constexpr std::int64_t MaterialA = 101800004;
    constexpr std::int64_t MaterialB = 101800005;
    constexpr std::int64_t MaterialC = 101800006;
    TraitGrowthCost cost;
    // Walks down from the desired level and stops before the current one, whose row is already
    // paid for: from 3 to 5 it adds rows 5 and 4. A desired level at or below the current one
    // costs nothing.
    for (std::int64_t level = desiredLevel; level > currentLevel; --level) {
        const auto* row = growth.GrowthCondition.TryGet(std::to_string(level));
        if (!row || !*row)
            throw FormatError("No growth condition for trait level " + std::to_string(level));
        cost.CpCost += (*row)->CostCp;
        cost.BpCost += (*row)->CostBp;
        for (const auto& material : (*row)->Materials) {
            if (!material)
                continue;
            // The first material counts whatever the flag says. With the books integrated, the
            // other two fall through to the last branch, so they are logged and add nothing to the
            // cost.
            if (material->Itemcode == MaterialA)
                cost.MaterialACost += material->Count;
            else if (material->Itemcode == MaterialB && !coachBooksIntegrated)
                cost.MaterialBCost += material->Count;
            else if (material->Itemcode == MaterialC && !coachBooksIntegrated)
                cost.MaterialCCost += material->Count;
            else
                Loggers::DefaultLogger.LogWarning("CalculateTrainerTraitGrowthCost: unsupported material type " +
                                                  std::to_string(material->Itemcode));
        }
    }
    return cost;
}

bool TrainingCoachHandler::CheckIfAllTraitsMaxLevel(const Server::Trainer& coach, const TraitRows& traits,
                                                    const Server::StaticPLAYER_GROWTH& growth) {
    if (!coach.Train)
        return true;
    // One trait that differs from its cap settles the answer. An empty trait map passes the loop
    // and gives true, like a record without a training part.
    for (const auto& [id, level] : coach.Train->Traits) {
        const auto* row = traits.TryGet(id);
        if (level != GetTraitMaxLevel(coach, row ? *row : nullptr, growth))
            return false;
    }
    return true;
}

bool TrainingCoachHandler::IsCoachAssignable(const Server::Trainer& coach, const PlayerExpanded& player) {
    // The empty list has to be asked about first, since a search in it finds nothing and would
    // turn every player away.
    return coach.Class.empty() || std::ranges::find(coach.Class, player.ClassId) != coach.Class.end();
}

const OrderedMap<std::string, std::string>* TrainingCoachHandler::GetTrainees(const Server::Trainer& coach) {
    // The pointer leads into the coach's own record, so it must not be kept beyond that record or
    // across a change to its map.
    return coach.Train && coach.Train->Players ? &*coach.Train->Players : nullptr;
}

bool TrainingCoachHandler::IsReserveCoach(const Server::Trainer& coach) {
    const auto* trainees = GetTrainees(coach);
    // This is not the opposite of IsTraining: for a coach without the map both are false.
    return trainees && trainees->empty();
}

bool TrainingCoachHandler::IsTraining(const Server::Trainer& coach) {
    const auto* trainees = GetTrainees(coach);
    return trainees && !trainees->empty();
}

std::optional<std::string> TrainingCoachHandler::GetTrainerAssignedPlayerId(const Server::Trainer& coach,
                                                                            const std::string& squadId) {
    const auto* trainees = GetTrainees(coach);
    if (!trainees)
        return std::nullopt;
    // The map goes from squad id to card, so a coach has at most one card in a squad.
    const auto* card = trainees->TryGet(squadId);
    return card ? std::optional(*card) : std::nullopt;
}

std::map<std::string, std::vector<Ref<Server::Trainer>>>
TrainingCoachHandler::BuildReserveTrainersSquadList(const std::vector<Ref<Server::Trainer>>* coaches,
                                                    const std::vector<Ref<Server::Team>>& teams) {
    std::map<std::string, std::vector<Ref<Server::Trainer>>> squads;
    // The loop below reads teams 0 and 1 by index, so this check must come before it. Further
    // teams are ignored.
    if (!coaches || teams.size() < 2)
        return squads;
    for (const std::size_t team : {0U, 1U}) {
        if (!teams[team])
            continue;
        for (const auto& squadId : teams[team]->Squadids) {
            // The entry is made before any coach is looked at, so a squad that nobody trains is
            // still in the result, with an empty list.
            auto& list = squads[squadId];
            // A squad id that comes up twice starts over here; otherwise its coaches would be
            // listed twice.
            list.clear();
            for (const auto& coach : *coaches)
                if (coach && GetTrainees(*coach) && GetTrainees(*coach)->contains(squadId))
                    list.push_back(coach);
        }
    }
    return squads;
}

bool TrainingCoachHandler::IsSpecialCoach(const Server::Trainer& coach) {
    return coach.Type == SpecialCoachType;
}

Ref<Server::TrainerInfo> TrainingCoachHandler::GetSquadAssignedTrainerInfo(const PlayerExpanded& player,
                                                                           const std::string& squadId) {
    if (squadId.empty())
        return nullptr;
    // Reads the player's own map by squad id rather than searching the coaches. A stored null
    // comes back as null, just like a missing entry.
    const auto* info = player.TrainersInfo().TryGet(squadId);
    return info ? *info : nullptr;
}

std::string TrainingCoachHandler::GetTraitSquadNameKey(GameMode gameMode, std::int64_t squadIndex) {
    constexpr std::array ClubSquadNames = {"$M_PLAYER_INFO_DETAIL_TRAIT_CLUB_A", "$M_PLAYER_INFO_DETAIL_TRAIT_CLUB_B",
                                           "$M_PLAYER_INFO_DETAIL_TRAIT_CLUB_C"};
    constexpr std::array GroupSquadNames = {"$M_PLAYER_INFO_DETAIL_TRAIT_ATEAM_A",
                                            "$M_PLAYER_INFO_DETAIL_TRAIT_ATEAM_B",
                                            "$M_PLAYER_INFO_DETAIL_TRAIT_ATEAM_C"};
    // Any mode but ClubTeam gets the group names. One reference can bind to either array only
    // because both have the same element type and length, so a name added to one needs its
    // counterpart in the other.
    const auto& names = gameMode == GameMode::ClubTeam ? ClubSquadNames : GroupSquadNames;
    // The sign is tested before the cast below, which would turn -1 into a huge index. Indexes 0
    // to 2 have a name.
    if (squadIndex < 0 || squadIndex >= std::ssize(names))
        return {};
    return names.at(static_cast<std::size_t>(squadIndex));
}

} // namespace VEXO::Game
