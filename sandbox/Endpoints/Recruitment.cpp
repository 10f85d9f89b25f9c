#include "Server/ErrorCodes.h"
#include "Server/TrainerRecords.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>

// The three recruitment teams, their slates of candidates and hiring from them.
namespace VEXO::Sandbox::Recruitment {
namespace {

using Server::ResourceEnums;

constexpr int TeamCount = 3;
constexpr int CandidatesPerTeam = 3;
constexpr std::int64_t GuaranteedGrade = 5;
/// The normal coaches' codes in TRAININGCOACH_LIST.
constexpr int FirstNormalCode = 1;
constexpr int NormalCodeLimit = 11;

struct Recruiters {
    static constexpr auto PartName = "recruiters";
    std::vector<std::int64_t> Levels{1, 1, 1};
    Ref<Server::TrainerCandidateSlates> Current;
    Ref<Server::TrainerCandidateSlates> Next;
    DateTime ResetAt;
    static const Schema& Keys();
};
VEXO_RECORD(Recruiters, Key("levels", &Recruiters::Levels), Key("current", &Recruiters::Current),
            Key("next", &Recruiters::Next), Key("reset_at", &Recruiters::ResetAt))

const Server::StaticPLAYER_GROWTH& Growth() {
    return *Tables::Rows().StaticplayerGrowth;
}

std::vector<Ref<Server::TrainerCandidateInfo>>& TeamOf(Server::TrainerCandidateSlates& slates, int team) {
    return team == 0 ? slates.A : team == 1 ? slates.B : slates.C;
}

/// The normal coaches that a slate has not offered yet: each is offered once, so that no slate shows one man twice.
class Faces {
public:
    std::int64_t Take(Backend& host) {
        if (_left.empty())
            for (int code = FirstNormalCode; code < NormalCodeLimit; ++code)
                _left.push_back(code);
        const auto index = host.Dice().Range(0, static_cast<int>(_left.size()));
        const std::int64_t code = _left.at(index);
        _left.erase(_left.begin() + index);
        return code;
    }

private:
    std::vector<std::int64_t> _left;
};

Ref<Server::TrainerCandidateInfo> Draw(Backend& host, Faces& faces, std::int64_t grade) {
    const auto& hiring = Growth().HiringCondition.at(std::to_string(grade));
    std::vector<std::string> traits;
    for (const auto& [id, row] : Tables::Rows().StatictrainingcoachTraits)
        if (row->Use)
            traits.push_back(id);
    auto candidate =
        MakeRef<Server::TrainerCandidateInfo>(Server::TrainerCandidateInfo{.Code = faces.Take(host), .Grade = grade});
    const auto startMost = std::max<std::int64_t>(1, Growth().Setting->TraitStartMaxLv);
    while (std::ssize(candidate->Traits) < hiring->TraitCount && !traits.empty()) {
        const auto index = host.Dice().Range(0, static_cast<int>(traits.size()));
        // A newcomer starts at a low level, and never above what his grade lets the trait reach.
        const auto most =
            std::max<std::int64_t>(1, std::min(startMost, Coaches::GradeCeiling(grade, traits.at(index))));
        candidate->Traits[traits.at(index)] = host.Dice().Range(1, static_cast<int>(most) + 1);
        traits.erase(traits.begin() + index);
    }
    return candidate;
}

/// Each team offers candidates of its level's grades; a guaranteed team offers one of grade five among them.
Ref<Server::TrainerCandidateSlates> DrawSlates(Backend& host, const Recruiters& recruiters,
                                               const std::vector<int>& guaranteed) {
    auto slates = MakeRef<Server::TrainerCandidateSlates>();
    Faces faces;
    for (int team = 0; team < TeamCount; ++team) {
        const auto level = team < std::ssize(recruiters.Levels) ? recruiters.Levels[team] : 1;
        const auto& condition = Growth().RecruitCondition.at(std::to_string(level));
        auto& candidates = TeamOf(*slates, team);
        for (int slot = 0; slot < CandidatesPerTeam; ++slot) {
            auto grade = condition->Coach1Grade;
            if (condition->Coach2Grade &&
                host.Dice().Chance(static_cast<double>(condition->Coach2Prop.value_or(0)) / 100))
                grade = *condition->Coach2Grade;
            candidates.push_back(Draw(host, faces, grade));
        }
        if (std::ranges::find(guaranteed, team) != guaranteed.end())
            candidates.front() = Draw(host, faces, GuaranteedGrade);
    }
    return slates;
}

/// A slate is on offer for a day: at the reset time the client moves the next slate in and counts a day on to the one
/// after, so a shorter life would leave it showing candidates that are no longer for hire.
TimeSpan SlateLife() {
    return TimeSpan::FromDays(1);
}

/// A slate runs until its reset time, when the next one takes its place and a new next one is drawn.
void Renew(Backend& host, Account& account) {
    const auto& read = account.Read<Recruiters>();
    if (read.Current && read.Next && read.ResetAt > host.Now())
        return;
    auto& recruiters = account.Edit<Recruiters>();
    if (!recruiters.Current || !recruiters.Next) {
        recruiters.Current = DrawSlates(host, recruiters, {});
        recruiters.Next = DrawSlates(host, recruiters, {});
        recruiters.ResetAt = host.Now() + SlateLife();
        return;
    }
    while (recruiters.ResetAt <= host.Now()) {
        recruiters.Current = recruiters.Next;
        recruiters.Next = DrawSlates(host, recruiters, {});
        recruiters.ResetAt = recruiters.ResetAt + SlateLife();
    }
}

void SendTeams(ResourceList& list, const Account& account) {
    const auto& recruiters = account.Read<Recruiters>();
    list.Send(ResourceEnums::TrainerTeamInfos,
              Server::TrainerTeamInfos{.Id = account.Id(), .RecruiterTeamLevels = recruiters.Levels});
}

void SendCandidates(ResourceList& list, Backend& host, const Account& account) {
    const auto& recruiters = account.Read<Recruiters>();
    list.Send(ResourceEnums::TrainerCandidateWithExtraData,
              Server::TrainerCandidateWithExtraData{.Id = account.Id(),
                                                    .Aid = account.Id(),
                                                    .CreatedAt = host.Now(),
                                                    .UpdatedAt = host.Now(),
                                                    .Current = recruiters.Current,
                                                    .Next = recruiters.Next,
                                                    .ResetAt = recruiters.ResetAt});
}

void SpendCoachingPoints(Account& account, std::int64_t amount) {
    auto& currency = account.Edit<Profile>().Record.Currency;
    if (!currency || currency->CoachingPoint < amount)
        throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM);
    currency->CoachingPoint -= amount;
}

/// With no team and no points this only fetches the slates. Otherwise the points buy a new slate at once; the server
/// adds the price of each guaranteed team itself.
void UpdateCandidates(Call& call) {
    const auto request = call.Body<Server::UpdateTrainerCandidatesRequest>();
    const auto teams = request.EnsureLevelTeam.value_or(std::vector<int>{});
    const auto points = request.CoachingPoint.value_or(0);
    Account& account = call.Me();
    Renew(call.Host, account);
    if (!teams.empty() || points != 0) {
        const auto& setting = *Growth().Setting;
        if (points != setting.TrainingCoachRecruitJustCp)
            throw Refusal::BadRequest("WRONG_RECRUITMENT_PRICE");
        for (auto team = teams.begin(); team != teams.end(); ++team) {
            const auto& levels = account.Read<Recruiters>().Levels;
            if (*team < 0 || *team >= std::ssize(levels) || levels[*team] < setting.TrainingCoachRecruitSetLv5Grade)
                throw Refusal::BadRequest("TEAM_CANNOT_GUARANTEE");
            // Each guarantee is paid for, but a team gives only one: a team named again would be paid twice.
            if (std::find(teams.begin(), team, *team) != team)
                throw Refusal::BadRequest("TEAM_NAMED_TWICE");
        }
        SpendCoachingPoints(account, points + setting.TrainingCoachRecruitSetLv5Cp * std::ssize(teams));
        auto& recruiters = account.Edit<Recruiters>();
        recruiters.Current = DrawSlates(call.Host, recruiters, teams);
        SendProfile(call, account);
    }
    SendCandidates(call, call.Host, account);
}

void UpgradeTeam(Call& call) {
    const auto team = call.NumberParam("team");
    const auto level = call.Body<Server::UpgradeRecruitTeamRequest>().Level.value_or(0);
    Account& account = call.Me();
    const auto& levels = account.Read<Recruiters>().Levels;
    if (team < 0 || team >= std::ssize(levels) || level != levels[team] + 1 ||
        level > Growth().Setting->TrainingCoachRecruitTeamMaxLv)
        throw Refusal::BadRequest("WRONG_RECRUITMENT_LEVEL");
    const auto price = BigInteger::TryParse(Growth().RecruitCondition.at(std::to_string(level))->RecruitLevelPrice);
    AddBp(account, -price.value_or(BigInteger()));
    account.Edit<Recruiters>().Levels[team] = level;
    SendTeams(call, account);
    SendProfile(call, account);
}

/// Takes the candidate out of the slate and hires him for his grade's coaching points.
void HireCandidate(Call& call) {
    const auto request = call.Body<Server::HireTrainerCandidateRequest>();
    Account& account = call.Me();
    Renew(call.Host, account);
    auto& recruiters = account.Edit<Recruiters>();
    for (int team = 0; team < TeamCount; ++team) {
        auto& candidates = TeamOf(*recruiters.Current, team);
        const auto found = std::ranges::find_if(
            candidates, [&](const auto& candidate) { return candidate && candidate->Code == request.Code; });
        if (found == candidates.end())
            continue;
        const Ref<Server::TrainerCandidateInfo> candidate = *found;
        const auto grade = candidate->Grade.value_or(1);
        if (std::ssize(Coaches::TrainersOf(account)) >= Growth().Setting->TrainingCoachMax)
            throw Refusal(Server::ErrorCodeGameServer::MAXIMUM_OF_TRAINERS_EXCEEDED);
        SpendCoachingPoints(account, Growth().HiringCondition.at(std::to_string(grade))->CostCp);
        auto coach = Coaches::Hire(call.Host, account, *candidate->Code, "train", grade, candidate->Traits);
        coach->Recruit->Team = std::string(1, static_cast<char>('A' + team));
        candidates.erase(found);
        Coaches::SendTrainers(call, account);
        SendCandidates(call, call.Host, account);
        SendProfile(call, account);
        return;
    }
    throw Refusal::BadRequest("NO_SUCH_CANDIDATE");
}

const Feature feature([](Routes& routes) {
    routes.Post("/trainer/candidates", UpdateCandidates);
    routes.Put("/trainer/recruit/growth/{team}", UpgradeTeam);
    routes.Post("/trainer", HireCandidate);
    routes.OnGetAccount(Stage::Rest, [](Call& call) {
        Renew(call.Host, call.Me());
        SendTeams(call, call.Me());
        SendCandidates(call, call.Host, call.Me());
    });
});

} // namespace
} // namespace VEXO::Sandbox::Recruitment
