/*
 * Keeps the coaches that an account has hired and ties them to the cards they train. A post is
 * written down twice: the coach's Players maps a squad id to a card id, and the card's
 * TrainersInfo maps the same squad id to the coach and his traits, so code that changes one side
 * must change the other. New accounts get a fixed set of coaches, who are then posted to the
 * starters; packs and vouchers pick a coach's code, grade and traits and pass them to Hire, which
 * checks the limit and stores him. WithdrawFrom and DismissAll undo posts, and both need the cards
 * to be still owned.
 */
#include "sandbox/Endpoints/Coaches.h"

#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>

namespace VEXO::Sandbox::Coaches {
namespace {

using Teams::TeamType;

// The order of the list matters: TakeUpPosts pairs a coach with a starter by his index here.
struct Coaches {
    static constexpr auto PartName = "coaches";
    std::vector<Ref<Server::Trainer>> Trainers;
    static const Schema& Keys();
};
VEXO_RECORD(Coaches, Key("trainers", &Coaches::Trainers))

struct FirstCoach {
    std::int64_t Code;
    std::int64_t Grade;
    /// Levels by trait id.
    std::vector<std::pair<const char*, std::int64_t>> Traits;
};

/// The coaches that a new account has hired. Each trains one starter of the first squad of both teams.
const std::array FirstCoaches = {
    FirstCoach{1, 3, {{"1", 3}, {"4", 2}}},
    FirstCoach{5, 4, {{"9", 4}, {"12", 2}, {"2", 1}}},
    FirstCoach{8, 2, {{"15", 2}}},
};

void HireFirstCoaches(Backend& host, Account& account) {
    auto& trainers = account.Edit<Coaches>().Trainers;
    for (const FirstCoach& coach : FirstCoaches) {
        // Players gets a value from the start, because posting, withdrawing and firing all read it
        // through value().
        auto train = MakeRef<Server::Trainer_Train>(Server::Trainer_Train{.Players = {{}}});
        for (const auto& [trait, level] : coach.Traits)
            train->Traits[trait] = level;
        trainers.push_back(MakeRef<Server::Trainer>(Server::Trainer{.Id = host.NewId(),
                                                                    .Aid = account.Id(),
                                                                    .Code = coach.Code,
                                                                    .Type = "train",
                                                                    .Grade = coach.Grade,
                                                                    .Recruit = MakeRef<Server::Trainer_Recruit>(),
                                                                    .Train = train}));
    }
}

/// Each coach trains the starter of his own index in the first squad of the team, and the card carries the coach's
/// traits for that squad.
void TakeUpPosts(Account& account, TeamType type) {
    // Squad 0 is asked for next, so a team that has no squads yet must leave here. Its posts are
    // filled when this runs again through OnTeamBased.
    if (account.Read<Coaches>().Trainers.empty() || Teams::Get(account, type).Squadids.empty())
        return;
    const auto& squad = Teams::GetSquad(account, type, 0);
    auto& trainers = account.Edit<Coaches>().Trainers;
    // The shorter list ends the pairing: with three coaches and eleven starters, starters 0 to 2
    // get a coach and the others none.
    for (std::size_t index = 0; index < trainers.size() && index < squad.Pids.size(); ++index) {
        Server::Trainer& coach = *trainers[index];
        const std::string& cardId = squad.Pids[index];
        // Keyed by squad, so a coach can train one card in each squad, and posting him again to
        // the same squad replaces the entry.
        coach.Train->Players.value()[squad.Id] = cardId;
        // The card holds its own set of the traits, so a later change to the coach's has to be
        // written here too, as Grow does. Edit refuses when the account does not own the starter.
        Cards::Edit(account, cardId).TrainersInfo[squad.Id] =
            MakeRef<Server::TrainerInfo>(Server::TrainerInfo{.Trainerid = coach.Id,
                                                             .Traits = coach.Train->Traits,
                                                             .TrainerGrade = coach.Grade,
                                                             .SquadIdx = 0,
                                                             .Teamtype = Teams::Get(account, type).Teamtype});
    }
}

/// A special coach's versus traits grow to this level at most.
constexpr std::int64_t SpecialVersusCap = 7;

/// The special coaches of each pack: a coach, his grade, how many traits he has, the traits he always has and those
/// that the rest are drawn from.
struct PackCoach {
    std::int64_t CoachId;
    std::int64_t Grade;
    // The total, fixed traits included: a count of 4 with one fixed trait leaves three to draw.
    std::int64_t TraitCount;
    // Given to fixed and drawn traits alike.
    std::int64_t TraitStartLevel;
    std::vector<std::int64_t> FixedTraits;
    std::vector<std::int64_t> CandidateTraits;
};
const std::vector<std::pair<std::int64_t, std::vector<PackCoach>>> PackContents = {
    {Items::Codes::SpecialCoachPack,
     {
         {11, 6, 3, 3, {1, 15}, {2, 3, 4}},
         {12, 6, 3, 3, {9, 16}, {10, 11, 12}},
         {11, 7, 4, 3, {5}, {6, 7, 8, 13}},
     }},
};

} // namespace

Ref<Server::Trainer> Hire(Backend& host, Account& account, std::int64_t code, const char* type, std::int64_t grade,
                          const OrderedMap<std::string, std::int64_t>& traits) {
    const auto most = Tables::Rows().StaticplayerGrowth->Setting->TrainingCoachMax;
    auto& trainers = account.Edit<Coaches>().Trainers;
    // Checked before anything is made, so a refusal leaves the list as it was. With a limit of 30,
    // the thirtieth coach is hired and the next one refused.
    if (std::ssize(trainers) >= most)
        throw Refusal(Server::ErrorCodeGameServer::MAXIMUM_OF_TRAINERS_EXCEEDED);
    auto train = MakeRef<Server::Trainer_Train>(Server::Trainer_Train{.Players = {{}}});
    train->Traits = traits;
    auto coach = MakeRef<Server::Trainer>(Server::Trainer{.Id = host.NewId(),
                                                          .Aid = account.Id(),
                                                          .Code = code,
                                                          .Type = type,
                                                          .Grade = grade,
                                                          .Recruit = MakeRef<Server::Trainer_Recruit>(),
                                                          .Train = train});
    // The text is compared through a std::string, since == on two char pointers would compare
    // addresses. CeilingOf reads this entry for a special coach's traits that are not of the
    // normal type, in place of the grade's ceiling.
    if (std::string(type) == "special_train")
        coach->MaxLevels["2"] = SpecialVersusCap;
    trainers.push_back(coach);
    // The caller gets the stored record itself, so changes made through it reach the account's
    // coach.
    return coach;
}

const std::vector<Ref<Server::Trainer>>& TrainersOf(const Account& account) {
    return account.Read<Coaches>().Trainers;
}

// Erasing a coach through this list leaves the cards' TrainersInfo untouched; Fire therefore turns
// down a coach who still has posts.
std::vector<Ref<Server::Trainer>>& EditTrainers(Account& account) {
    return account.Edit<Coaches>().Trainers;
}

void DismissAll(Account& account) {
    // The cards come first, because the coaches' posts are what tells which cards to clear.
    // Nothing is sent to the client here.
    for (const auto& coach : TrainersOf(account))
        for (const auto& [squad, card] : coach->Train->Players.value())
            Cards::Edit(account, card).TrainersInfo.clear();
    EditTrainers(account).clear();
}

namespace {

void SendPackCoaches(Call& call) {
    const auto coaches = PackCoaches(call.NumberParam("code"));
    if (coaches.empty())
        throw Refusal::BadRequest("NOT_A_COACH_PACK");
    call.Send(Server::ResourceEnums::ItemUseResult, coaches);
}

void HireAndPost(Backend& host, Account& account) {
    // Hiring has to come first: TakeUpPosts returns at once for an account without coaches.
    HireFirstCoaches(host, account);
    for (const TeamType type : EnumValues<TeamType>())
        TakeUpPosts(account, type);
}

const Feature feature([](Routes& routes) {
    // The pre-use information is the reply's only resource record.
    routes.Get("/item/specialcoach/{code}/info", SendPackCoaches);
    routes.OnNewAccount(Stage::Rest, HireAndPost);
    // A club's squads are made when it is founded.
    Teams::OnTeamBased(TakeUpPosts);
    routes.OnGetAccount(Stage::Rest, [](Call& call) {
        call.Send(Server::ResourceEnums::Trainers, call.Me().Read<Coaches>().Trainers);
    });
});

} // namespace

std::vector<Ref<Server::SpecialCoach>> PackCoaches(std::int64_t packCode) {
    std::vector<Ref<Server::SpecialCoach>> coaches;
    const auto pack = std::ranges::find(PackContents, packCode, [](const auto& entry) { return entry.first; });
    // An unknown code gives an empty list and no refusal; SendPackCoaches turns that into its own
    // error.
    if (pack == PackContents.end())
        return coaches;
    for (const PackCoach& coach : pack->second)
        coaches.push_back(RefOf(Server::SpecialCoach{.CoachId = coach.CoachId,
                                                     .Grade = coach.Grade,
                                                     .TraitCount = coach.TraitCount,
                                                     .TraitStartLv = coach.TraitStartLevel,
                                                     .FixedTraits = coach.FixedTraits,
                                                     .CandidateTraits = coach.CandidateTraits}));
    return coaches;
}

Ref<Server::Trainer> HireFromPack(Backend& host, Account& account, std::int64_t packCode) {
    const auto pack = std::ranges::find(PackContents, packCode, [](const auto& entry) { return entry.first; });
    if (pack == PackContents.end())
        throw Refusal::BadRequest("NOT_A_COACH_PACK");
    // An item is refused by the count that it would exceed, as a player pack is by the reserve's.
    if (std::ssize(TrainersOf(account)) >= Tables::Rows().StaticplayerGrowth->Setting->TrainingCoachMax)
        throw Refusal(Server::ErrorCodeGameServer::COACH_COUNT_IS_OVER);
    const PackCoach& drawn = host.Dice().Pick(pack->second);
    OrderedMap<std::string, std::int64_t> traits;
    for (const auto trait : drawn.FixedTraits)
        traits[std::to_string(trait)] = drawn.TraitStartLevel;
    // A copy, because drawn traits are struck off it while the pack's table stays constant.
    auto candidates = drawn.CandidateTraits;
    // For the grade 7 coach, trait 5 is set already, so three of 6, 7, 8 and 13 are drawn to reach
    // 4. Erasing each drawn trait keeps it from coming up twice, and running out of candidates
    // ends the loop early.
    while (std::ssize(traits) < drawn.TraitCount && !candidates.empty()) {
        const auto index = host.Dice().Range(0, static_cast<int>(candidates.size()));
        traits[std::to_string(candidates.at(index))] = drawn.TraitStartLevel;
        candidates.erase(candidates.begin() + index);
    }
    return Hire(host, account, drawn.CoachId, "special_train", drawn.Grade, traits);
}

Ref<Server::Trainer> HireFromVoucher(Backend& host, Account& account, const Server::ItemOpts& voucher) {
    const bool isSpecial = voucher.TrainerType == "special_train";
    // A voucher without a grade hires a coach of grade 1.
    const auto grade = voucher.Grade.value_or(1);
    OrderedMap<std::string, std::int64_t> traits;
    if (voucher.Train && voucher.Train->Traits)
        traits = *voucher.Train->Traits;
    // A headhunter's voucher names only the grade: the coach comes with one trait of his own.
    if (traits.empty())
        traits[std::to_string(host.Dice().Range(1, 15))] = 1;
    // The upper bound is left out of the range: special coaches are 11 or 12, as in the pack, and
    // ordinary ones 1 to 10.
    const std::int64_t code = isSpecial ? host.Dice().Range(11, 13) : host.Dice().Range(1, 11);
    return Hire(host, account, code, isSpecial ? "special_train" : "train", grade, traits);
}

// Call this before the card is removed, as Release does, since the last step refuses a card that
// the account does not own.
void WithdrawFrom(ResourceList& list, Account& account, const std::string& cardId) {
    for (const auto& coach : EditTrainers(account)) {
        if (!coach->Train)
            continue;
        const std::size_t posts = coach->Train->Players.value().size();
        // Matched by card and not by squad, so a coach who trains the card in several squads loses
        // all those posts at once.
        coach->Train->Players.value().EraseIf(
            [&](const std::string&, const std::string& trained) { return trained == cardId; });
        // A changed size shows that this coach had trained the card; the others are not sent
        // again.
        if (coach->Train->Players.value().size() != posts)
            list.SendAt(Server::ResourceEnums::Trainers, "$" + coach->Id, *coach);
    }
    // Clears the card's entries for every squad. The card itself is not sent, which is left to the
    // caller: Move sends it afterwards, and Release sends its removal.
    Cards::Edit(account, cardId).TrainersInfo.clear();
}

// Sends the whole list, which Fire needs after erasing coaches; a change to one coach goes out
// through SendAt under his id.
void SendTrainers(ResourceList& list, const Account& account) {
    list.Send(Server::ResourceEnums::Trainers, account.Read<Coaches>().Trainers);
}

} // namespace VEXO::Sandbox::Coaches
