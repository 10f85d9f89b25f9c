/*
 * Appoints coaches to cards and withdraws them, squad by squad, for the trainer routes registered
 * at the end. The handlers look a coach up with CoachOf, check what is particular to their request
 * and leave the edits to Appoint and Withdraw, which keep the coach's side and the card's side in
 * step. Those two note the ids they touch in a Changes, which the handler sends once at the end,
 * so a coach or card edited twice goes out once, in its final state. A refusal is thrown before
 * that answer is sent.
 */
#include "Server/ErrorCodes.h"
#include "Server/TrainerRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/World/World.h"

#include <algorithm>

// Which coach trains which card in each squad. A coach trains one card a squad and a card has one coach a squad; the
// coach's `train.players` and the card's `trainers_info` say the same thing from both sides.
namespace VEXO::Sandbox::Appointments {
namespace {

using Server::ResourceEnums;
using Teams::TeamType;

struct SquadPlace {
    TeamType Type{};
    std::int64_t Index = 0;
};

// Searches the squad list of each team type in turn. The index counts from 0 within the list that
// holds the squad, so the third squad of its type gives 2. An id in none of the lists is refused.
SquadPlace PlaceOf(const Account& account, const std::string& squadId) {
    for (const TeamType type : EnumValues<TeamType>()) {
        const auto& ids = Teams::Get(account, type).Squadids;
        const auto found = std::ranges::find(ids, squadId);
        if (found != ids.end())
            return {type, found - ids.begin()};
    }
    throw Refusal::BadRequest("NO_SUCH_SQUAD");
}

Server::Trainer& CoachOf(Account& account, const std::string& coachId) {
    for (auto& coach : Coaches::EditTrainers(account))
        if (coach->Id == coachId) {
            // A coach may have no training data yet. Filling it in here lets Withdraw, Appoint and
            // the handlers call `Players.value()` on him without testing it first.
            if (!coach->Train)
                coach->Train = MakeRef<Server::Trainer_Train>();
            if (!coach->Train->Players)
                coach->Train->Players.emplace();
            return *coach;
        }
    throw Refusal::BadRequest("NO_SUCH_TRAINER");
}

/// The answer patches each coach and card that changed, and nothing else.
struct Changes {
    std::vector<std::string> Coaches;
    std::vector<std::string> Cards;

    void Coach(const std::string& id) {
        if (std::ranges::find(Coaches, id) == Coaches.end())
            Coaches.push_back(id);
    }
    void Card(const std::string& id) {
        if (std::ranges::find(Cards, id) == Cards.end())
            Cards.push_back(id);
    }
    // Looks the noted ids up in the account again, so it belongs after the last edit. A noted card
    // that the account no longer has is passed over.
    void Send(Call& call) const {
        for (const auto& coach : Coaches::TrainersOf(call.Me()))
            if (std::ranges::find(Coaches, coach->Id) != Coaches.end())
                call.SendAt(ResourceEnums::Trainers, "$" + coach->Id, *coach);
        for (const auto& card : Cards)
            if (const auto found = Cards::Find(call.Me(), card))
                Cards::SendPlayer(call, *found);
    }
};

// Clears the coach's place in this squad on both sides. If he trains nobody there, nothing changes
// and nothing is noted.
void Withdraw(Account& account, Server::Trainer& coach, const std::string& squadId, Changes& changes) {
    const auto card = coach.Train->Players.value().find(squadId);
    if (card == coach.Train->Players.value().end())
        return;
    // Copied before the erase, which destroys the entry that `card` points to.
    const std::string cardId = card->second;
    coach.Train->Players.value().erase(squadId);
    // A card that Find does not know has no side to clear, but the coach still loses his entry for
    // it.
    if (Cards::Find(account, cardId))
        Cards::Edit(account, cardId).TrainersInfo.erase(squadId);
    changes.Coach(coach.Id);
    changes.Card(cardId);
}

/// A coach with a list of classes trains cards of those classes alone; an empty list takes every class.
bool MayTrain(const Server::Trainer& coach, const Server::Player& card) {
    return coach.Class.empty() ||
           std::ranges::find(coach.Class, World::GetCard(card.Spid).ClassId()) != coach.Class.end();
}

/// The coach leaves any card he trained in the squad and takes this one, whose own coach there is left without it.
/// The client offers the registered cards alone.
void Appoint(Account& account, Server::Trainer& coach, const std::string& squadId, const std::string& cardId,
             DateTime now, Changes& changes) {
    const auto card = Cards::Find(account, cardId);
    if (!card)
        throw Refusal::BadRequest("NO_SUCH_PLAYER");
    if (!Cards::Allows(*card, Cards::Use::Coach, now))
        throw Refusal::BadRequest("PLAYER_NOT_REGISTERED");
    if (!MayTrain(coach, *card))
        throw Refusal::BadRequest("TRAINER_CANNOT_TRAIN_THE_CLASS");
    // Looked up before the first edit, so that an unknown squad, like the refusals above, leaves
    // both sides as they were.
    const SquadPlace place = PlaceOf(account, squadId);
    Withdraw(account, coach, squadId, changes);
    // The card's present coach in this squad is found from the coaches' side. The new coach is
    // skipped, as he has just been withdrawn, and `Train` is tested because these coaches have not
    // come through CoachOf.
    for (auto& other : Coaches::EditTrainers(account)) {
        if (other->Train && other->Id != coach.Id) {
            const auto found = other->Train->Players.value().find(squadId);
            if (found != other->Train->Players.value().end() && found->second == cardId)
                Withdraw(account, *other, squadId, changes);
        }
    }
    // Both halves of the link are written together: the coach's entry holds the card's id, and the
    // card's entry, under the same squad id, names the coach and the squad's place. Changing one
    // without the other would leave them contradicting each other.
    coach.Train->Players.value()[squadId] = cardId;
    Cards::Edit(account, cardId).TrainersInfo[squadId] =
        MakeRef<Server::TrainerInfo>(Server::TrainerInfo{.Trainerid = coach.Id,
                                                         .Traits = coach.Train->Traits,
                                                         .TrainerGrade = coach.Grade,
                                                         .SquadIdx = place.Index,
                                                         .Teamtype = Teams::Get(account, place.Type).Teamtype});
    changes.Coach(coach.Id);
    changes.Card(cardId);
}

void Assign(Call& call) {
    Account& account = call.Me();
    const auto cardId = call.Body<Server::TrainerAssignRequest>().PlayerId;
    const auto& squadId = call.Param("squad");
    Server::Trainer& coach = CoachOf(account, call.Param("trainer"));
    // Appoint would take the card from its present coach without asking, so a plain assignment
    // refuses such a card first. An unknown card passes here and is refused in Appoint.
    const auto& card = Cards::Find(account, cardId);
    if (card && card->TrainersInfo.contains(squadId))
        throw Refusal::BadRequest("PLAYER_ALREADY_HAS_A_TRAINER");
    Changes changes;
    Appoint(account, coach, squadId, cardId, call.Host.Now(), changes);
    changes.Send(call);
}

void UnAssign(Call& call) {
    Account& account = call.Me();
    const auto cardId = call.Body<Server::TrainerAssignRequest>().PlayerId;
    Server::Trainer& coach = CoachOf(account, call.Param("trainer"));
    const auto& squadId = call.Param("squad");
    // The coach must be training this very card in the squad; a request that names another card is
    // refused and withdraws nobody.
    const auto found = coach.Train->Players.value().find(squadId);
    if (found == coach.Train->Players.value().end() || found->second != cardId)
        throw Refusal::BadRequest("TRAINER_DOES_NOT_TRAIN_THE_PLAYER");
    Changes changes;
    Withdraw(account, coach, squadId, changes);
    changes.Send(call);
}

void UnAssignAll(Call& call) {
    Account& account = call.Me();
    Server::Trainer& coach = CoachOf(account, call.Param("trainer"));
    Changes changes;
    // The squad ids are gathered first because Withdraw erases from the map that would otherwise
    // be looped over.
    std::vector<std::string> squads;
    for (const auto& [squadId, card] : coach.Train->Players.value())
        squads.push_back(squadId);
    for (const auto& squadId : squads)
        Withdraw(account, coach, squadId, changes);
    // Noted even if he trained nobody, so that the answer still holds the coach.
    changes.Coach(coach.Id);
    changes.Send(call);
}

/// The chosen coach takes the present coach's card. Where the chosen coach trained a card of the squad, the present
/// coach takes that one in turn, if his classes let him; otherwise the present coach is left without a card there.
void Swap(Call& call) {
    Account& account = call.Me();
    const auto& squadId = call.Param("squad");
    Server::Trainer& chosen = CoachOf(account, call.Param("trainer"));
    Server::Trainer& present = CoachOf(account, call.Body<Server::TrainerSwapRequest>().TargetId);
    const auto target = present.Train->Players.value().find(squadId);
    if (&chosen == &present || target == present.Train->Players.value().end())
        throw Refusal::BadRequest("TARGET_TRAINS_NOBODY");
    // Both card ids are copied before the first Appoint, which erases the entries they are read
    // from.
    const std::string targetCard = target->second;
    const auto own = chosen.Train->Players.value().find(squadId);
    const std::optional<std::string> ownCard =
        own == chosen.Train->Players.value().end() ? std::nullopt : std::optional(own->second);
    Changes changes;
    // The order matters: the first call frees both coaches' places. If the chosen coach A trains x
    // and the present coach B trains y, it withdraws x from A and y from B, then gives y to A; the
    // second call gives the now free x to B.
    Appoint(account, chosen, squadId, targetCard, call.Host.Now(), changes);
    if (const auto card = ownCard ? Cards::Find(account, *ownCard) : nullptr; card && MayTrain(present, *card))
        Appoint(account, present, squadId, *ownCard, call.Host.Now(), changes);
    changes.Send(call);
}

const Feature feature([](Routes& routes) {
    routes.Put("/trainer/appointment/{trainer}/{squad}", Assign);
    routes.Put("/trainer/withdrawal/{trainer}/{squad}", UnAssign);
    routes.Put("/trainer/withdrawalall/{trainer}", UnAssignAll);
    routes.Put("/trainer/exchange/{trainer}/{squad}", Swap);
});

} // namespace
} // namespace VEXO::Sandbox::Appointments
