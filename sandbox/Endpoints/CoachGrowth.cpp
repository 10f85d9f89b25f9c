#include "Server/ErrorCodes.h"
#include "Server/TrainerRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>
#include <map>
#include <set>

// Growing a coach's traits for coaching points, BP and coach books, and letting a coach go.
namespace VEXO::Sandbox::Coaches {
namespace {

using Server::ResourceEnums;

/// How the next growths of the account turn out; a test sets it, nothing sends it.
struct GrowthOdds {
    static constexpr auto PartName = "coach_growth";
    std::string Luck = "dice";
    static const Schema& Keys();
};
VEXO_RECORD(GrowthOdds, Key("luck", &GrowthOdds::Luck))

/// A trait of type 1 grows to the grade's normal ceiling, any other to its versus ceiling; a special coach may have a
/// versus ceiling of his own.
constexpr std::int64_t NormalTraitType = 1;
constexpr auto SpecialVersusKey = "2";
/// From this level on a trait grows by one level a request.
constexpr std::int64_t SingleStepLevel = 5;

const Server::StaticPLAYER_GROWTH& Growth() {
    return *Tables::Rows().StaticplayerGrowth;
}

bool IsNormalTrait(const std::string& traitId) {
    const auto* traitRow = Tables::Rows().StatictrainingcoachTraits.TryGet(traitId);
    return traitRow && *traitRow && (*traitRow)->Type == NormalTraitType;
}

std::int64_t CeilingOf(const Server::Trainer& coach, const std::string& traitId) {
    if (!IsNormalTrait(traitId) && coach.Type == "special_train")
        if (const auto* cap = coach.MaxLevels.TryGet(SpecialVersusKey))
            return *cap;
    return GradeCeiling(coach.Grade, traitId);
}

Server::Trainer& CoachOf(Account& account, const std::string& coachId) {
    for (auto& coach : EditTrainers(account))
        if (coach->Id == coachId && coach->Train)
            return *coach;
    throw Refusal::BadRequest("NO_SUCH_TRAINER");
}

/// What a request costs, summed over every level asked for.
struct Price {
    std::int64_t Cp = 0;
    BigInteger Bp;
    std::map<std::int64_t, std::int64_t> Books;
};

void TakeBooks(Account& account, std::int64_t itemCode, std::int64_t count) {
    for (const auto& item : account.Read<Items::Inventory>().Items)
        if (item->Itemcode == itemCode && item->Count >= count) {
            Items::Take(account, item->Id, count);
            return;
        }
    throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM);
}

/// Each level on the way is reached with its chance, and the climb stops at the first that is missed.
std::int64_t Climb(Backend& host, const std::string& luck, std::int64_t from, std::int64_t to) {
    std::int64_t level = from;
    while (level < to) {
        const auto& row = Growth().GrowthCondition.at(std::to_string(level + 1));
        const bool reached = luck == "always"  ? true
                             : luck == "never" ? false
                                               : host.Dice().Chance(static_cast<double>(row->LevelupProb) / 100.0);
        if (!reached)
            break;
        ++level;
    }
    return level;
}

/// The levels are checked, the whole price is paid, and then each trait climbs as far as its luck takes it.
void Grow(Call& call) {
    Account& account = call.Me();
    const Items::InventoryPatch inventory(account);
    Server::Trainer& coach = CoachOf(account, call.Param("trainer"));
    const auto request = call.Body<std::vector<Server::CoachGrowthRequestSerializableTrait>>();
    Price price;
    std::vector<std::pair<std::string, std::int64_t>> asked;
    std::set<std::int64_t> named;
    for (const auto& entry : request) {
        if (!entry.TraitId || !entry.TraitLevel)
            throw Refusal::BadRequest("MALFORMED_GROWTH");
        // The request is a map from trait to level: a trait named again would be priced again from the same level.
        if (!named.insert(*entry.TraitId).second)
            throw Refusal::BadRequest("REPEATED_TRAIT");
        const std::string traitId = std::to_string(*entry.TraitId);
        const auto* current = coach.Train->Traits.TryGet(traitId);
        if (!current)
            throw Refusal::BadRequest("NO_SUCH_TRAIT");
        const auto wanted = *entry.TraitLevel;
        const auto reach = *current < SingleStepLevel ? SingleStepLevel : *current + 1;
        if (wanted < *current || wanted > CeilingOf(coach, traitId) || wanted > reach)
            throw Refusal::BadRequest("WRONG_TRAIT_LEVEL");
        for (auto level = *current + 1; level <= wanted; ++level) {
            const auto& row = Growth().GrowthCondition.at(std::to_string(level));
            price.Cp += row->CostCp;
            price.Bp += BigInteger(row->CostBp);
            for (const auto& book : row->Materials)
                price.Books[book->Itemcode] += book->Count;
        }
        if (wanted > *current)
            asked.emplace_back(traitId, wanted);
    }
    if (asked.empty())
        throw Refusal::BadRequest("NOTHING_TO_GROW");

    auto& currency = account.Edit<Profile>().Record.Currency;
    if (!currency || currency->CoachingPoint < price.Cp)
        throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM);
    currency->CoachingPoint -= price.Cp;
    AddBp(account, -price.Bp);
    for (const auto& [itemCode, count] : price.Books)
        TakeBooks(account, itemCode, count);

    const std::string luck = account.Read<GrowthOdds>().Luck;
    for (const auto& [traitId, wanted] : asked) {
        auto& level = coach.Train->Traits[traitId];
        level = Climb(call.Host, luck, level, wanted);
    }
    // The cards that he trains carry his traits.
    for (const auto& [squadId, cardId] : coach.Train->Players.value())
        if (Cards::Find(account, cardId)) {
            auto& card = Cards::Edit(account, cardId);
            if (const auto* info = card.TrainersInfo.TryGet(squadId); info && *info)
                (*info)->Traits = coach.Train->Traits;
            Cards::SendPlayer(call, card);
        }
    call.SendAt(ResourceEnums::Trainers, "$" + coach.Id, coach);
    SendProfile(call, account);
    inventory.Send(call, account);
}

/// Only a coach who trains nobody can be let go.
void Fire(Call& call) {
    Account& account = call.Me();
    const auto ids = call.Body<Server::TrainersFireRequest>().TrainerIds;
    if (ids.empty())
        throw Refusal::BadRequest("NO_TRAINERS");
    auto& trainers = EditTrainers(account);
    for (const auto& id : ids) {
        const auto found = std::ranges::find(trainers, id, [](const auto& coach) { return coach->Id; });
        if (found == trainers.end())
            throw Refusal::BadRequest("NO_SUCH_TRAINER");
        if ((*found)->Train && !(*found)->Train->Players.value().empty())
            throw Refusal::BadRequest("TRAINER_STILL_TRAINS");
        trainers.erase(found);
    }
    SendTrainers(call, account);
}

const Feature feature([](Routes& routes) {
    routes.Put("/trainer/growth/{trainer}", Grow);
    routes.Post("/trainer/delete", Fire);
});

} // namespace

std::int64_t GradeCeiling(std::int64_t grade, const std::string& traitId) {
    const auto* hiring = Growth().HiringCondition.TryGet(std::to_string(grade));
    if (!hiring || !*hiring)
        return 0;
    return IsNormalTrait(traitId) ? (*hiring)->TraitMaxLevel : (*hiring)->VersusTraitMaxLevel;
}

void SetGrowthLuck(Account& account, GrowthLuck luck) {
    account.Edit<GrowthOdds>().Luck = luck == GrowthLuck::AlwaysGrows  ? "always"
                                      : luck == GrowthLuck::NeverGrows ? "never"
                                                                       : "dice";
}

} // namespace VEXO::Sandbox::Coaches
