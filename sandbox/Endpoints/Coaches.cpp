#include "Server/TrainerRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox {
namespace {

using Teams::TeamType;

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

void Hire(Backend& host, Account& account) {
    auto& trainers = account.Edit<Coaches>().Trainers;
    for (const FirstCoach& coach : FirstCoaches) {
        auto train = MakeRef<Server::Trainer_Train>();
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
    if (account.Read<Coaches>().Trainers.empty() || Teams::Get(account, type).Squadids.empty())
        return;
    const auto& squad = Teams::GetSquad(account, type, 0);
    auto& trainers = account.Edit<Coaches>().Trainers;
    for (std::size_t index = 0; index < trainers.size() && index < squad.Pids.size(); ++index) {
        Server::Trainer& coach = *trainers[index];
        const std::string& cardId = squad.Pids[index];
        coach.Train->Players[squad.Id] = cardId;
        Cards::Edit(account, cardId).TrainersInfo[squad.Id] =
            MakeRef<Server::TrainerInfo>(Server::TrainerInfo{.Trainerid = coach.Id,
                                                             .Traits = coach.Train->Traits,
                                                             .TrainerGrade = coach.Grade,
                                                             .SquadIdx = 0,
                                                             .Teamtype = Teams::Get(account, type).Teamtype});
    }
}

void HireAndPost(Backend& host, Account& account) {
    Hire(host, account);
    for (const TeamType type : EnumValues<TeamType>())
        TakeUpPosts(account, type);
}

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Rest, HireAndPost);
    // A club's squads are made when it is founded.
    Teams::OnTeamBased(TakeUpPosts);
    routes.OnGetAccount(Stage::Rest, [](Call& call) {
        call.Send(Server::ResourceEnums::Trainers, call.Me().Read<Coaches>().Trainers);
    });
});

} // namespace
} // namespace VEXO::Sandbox
