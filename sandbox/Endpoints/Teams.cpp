/*
 * Keeps an account's teams and squads in one record, and turns teams of the world into playable
 * ones. Cards are granted first; BaseTeamOn then fills in the team, replaces its squads, writes
 * the new squad ids into the cards and runs the hooks of other features. Later changes take a
 * squad from EditSquad and end in CommitSquad, which checks it, brings its layout in line with the
 * tactic in use and sends it. Computer-run owners are ordinary accounts, told apart by the prefix
 * of their owner name, and their names and levels are worked out from the world team's id.
 */
#include "sandbox/Endpoints/Teams.h"

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>

namespace VEXO::Sandbox::Teams {

namespace {

using Game::PlayerAttributeId;
using Server::ResourceEnums;

// The world team's id follows the prefix, as in "computer-12". Opponent builds this name and
// RefreshComputerRunOwners reads the id back out of it, so the two must change together.
constexpr auto OpponentOwnerPrefix = "computer-";
// HasClub only compares with NoTeamState, so any other state counts as a founded club.
constexpr auto ReadyState = "ready";
constexpr int KickerCount = 6;
/// A team that is not empty has this many squads.
constexpr int SquadsPerTeam = 3;
// The slots are numbered from 0 to 9, and a squad's tactics are keyed by that number as text.
constexpr int TacticSlotCount = 10;
/// A slot's attacking and defensive work rate: medium.
constexpr double StartingWorkRate = 2;
constexpr auto TacticName = "basic tactics";
/// How far below the salary cap a new fantasy team starts: some swaps fit, and some do not.
constexpr int SalaryHeadroom = 5;

// Teams are found by their place, which must equal their TeamType. Squads is one flat list for
// both teams: a squad names its team in Tid, and the team lists its squads in Squadids.
struct AccountTeams {
    static constexpr auto PartName = "teams";

    std::vector<Ref<Server::Team>> Teams;
    SquadList Squads;

    static const Schema& Keys();
};

VEXO_RECORD(AccountTeams, Key("teams", &AccountTeams::Teams), Key("squads", &AccountTeams::Squads))

void Require(bool condition, const char* rule) {
    // Throws when the condition fails, so the code after a call may rely on it. The condition is
    // worked out before the call, so a check that guards a later one must stand to its left in the
    // same expression or in an earlier Require.
    if (!condition)
        throw Refusal::BadRequest(rule);
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The part is const but the squad it returns is not, because the list holds references to squads.
// GetSquad therefore hands it on as const, and a caller that wants to change a squad must reach
// the part through Edit, as EditSquad does.
Server::TeamSquadList& SquadWithId(const AccountTeams& part, const std::string& squadId) {
    const auto squad = std::ranges::find(part.Squads, squadId, &Server::TeamSquadList::Id);
    Require(squad != part.Squads.end(), "There is no such squad.");
    return **squad;
}

// Turns a place in the team's own list into a squad id. With three squads, 0 to 2 pass; -1 and 3
// are refused before the vector is indexed.
const std::string& SquadIdAt(const Server::Team& team, std::int64_t index) {
    Require(index >= 0 && index < std::ssize(team.Squadids), "There is no such squad.");
    return team.Squadids[index];
}

// Counts people, not cards: two different cards of one person, or one card listed twice, leave 17
// people for 18 cards and the squad is refused.
void CheckCards(const Account& account, const Server::TeamSquadList& squad) {
    std::set<World::Id> people;
    for (const std::string& cardId : squad.Pids) {
        const auto card = Cards::Find(account, cardId);
        Require(card && card->State == Cards::Registered, "A squad holds only registered cards.");
        people.insert(World::GetCard(card->Spid).PersonId());
    }
    Require(squad.Pids.size() == World::MatchSquadSize && people.size() == squad.Pids.size(),
            "A squad has eighteen different players.");

    // One member may hold several roles, so repeats among the kickers pass. The count is checked
    // apart, since all_of would accept an empty list.
    const auto isMember = [&](const std::string& cardId) { return Contains(squad.Pids, cardId); };
    Require(isMember(squad.Captain) && squad.Kickers.size() == KickerCount &&
                std::ranges::all_of(squad.Kickers, isMember),
            "The captain and the six kickers are members of the squad.");
}

/// The figures of a starter's slot: two work rates and a place on the pitch.
constexpr std::size_t StartingFigures = 4;
/// As long as the ids that this server gives.
constexpr std::size_t LongestSlotId = 24;

// Reads the slots in order: the first eleven different members are the starters, and those after
// them must be substitutes. Starters listed after substitutes are therefore refused, even if the
// set of slots is otherwise complete.
void CheckLayout(const std::vector<Ref<Server::Position>>& positions) {
    std::set<std::int64_t> members;
    std::set<std::int64_t> places;
    // The squad keeps each slot as it is sent, so a slot holds no more than a starter's figures and ids of this
    // server's length: a layout of a client's own could make the account grow with every save.
    const auto isShort = [](const std::optional<std::string>& id) { return !id || id->size() <= LongestSlotId; };
    for (const auto& slot : positions) {
        // Rejects a missing slot and a member number outside 0 to 17 before the lines below read
        // through them.
        Require(slot && slot->Idx >= 0 && slot->Idx < World::MatchSquadSize, "Every slot holds a member.");
        Require(slot->Starting.size() <= StartingFigures && isShort(slot->Id) && isShort(slot->Id1),
                "A slot holds a starter's figures at most.");
        members.insert(*slot->Idx);
        // The size is taken after the insert, so the eleventh member is still a starter and the
        // twelfth is the first substitute. A member named twice does not raise the count; the
        // check after the loop catches him.
        if (members.size() > World::StarterCount) {
            Require(slot->Pos == World::SubstitutePosition, "The substitutes follow the starters.");
            continue;
        }
        Require(slot->Pos >= 0 && slot->Pos < World::PitchPositionCount && slot->Starting.size() == StartingFigures,
                "A starter has a place on the pitch.");
        places.insert(slot->Pos);
    }
    // Eighteen slots that name one member twice give only 17 members, and so fail here. An empty
    // layout fails too.
    Require(positions.size() == World::MatchSquadSize && members.size() == positions.size(),
            "Every member has one slot.");
    // Two starters on one position leave ten places. Position 0 is the goal.
    Require(places.size() == World::StarterCount && places.contains(0),
            "The starters have eleven different positions, one of them in goal.");
}

/// Makes every card name the squads that list it, and sends those that change.
void UpdateMemberships(ResourceList& list, Account& account) {
    // Loops over a copy of the list, so that nothing Cards::Edit does to the account's cards can
    // disturb the loop. The squad ids are gathered in the order of the account's squads and
    // compared in that order with what the card holds.
    for (const auto& card : std::vector<Ref<Server::Player>>(Cards::All(account))) {
        std::vector<std::string> squadIds;
        for (const auto& squad : Squads(account)) {
            if (Contains(squad->Pids, card->Id))
                squadIds.push_back(squad->Id);
        }
        if (squadIds == card->Squads)
            continue;
        // Reached only when the ids differ, so untouched cards are neither edited nor sent.
        Server::Player& edited = Cards::Edit(account, card->Id);
        edited.Squads = std::move(squadIds);
        Cards::SendPlayer(list, edited);
    }
}

// The world lists a team's starters first, so the place in this span is also the place in the
// model's squad. The span points into the model and must not outlive it.
std::span<const World::SquadMember> StartersOf(const World::Team& model) {
    return std::span(model.Squad).first(World::StarterCount);
}

// Numbers the slots by the count so far. A formation of eleven slots gives members 0 to 10 their
// places, and 11 to 17 follow as substitutes without starting figures, which is the order that
// CheckLayout asks for.
std::vector<Ref<Server::Position>> LayoutOf(const World::Formation& formation) {
    std::vector<Ref<Server::Position>> positions;
    for (const auto& slot : formation.Slots) {
        positions.push_back(RefOf(Server::Position{
            std::ssize(positions), slot.Position, {StartingWorkRate, StartingWorkRate, slot.X, slot.Y}}));
    }
    while (positions.size() < World::MatchSquadSize)
        positions.push_back(RefOf(Server::Position{std::ssize(positions), World::SubstitutePosition}));
    return positions;
}

/// The styles of play that a new squad's tactic slots start with. The named ones sit in slots 1 to 4; every other
/// slot plays as the club that the team is based on, and takes the rest of its settings from `Basic`.
struct StyleOfPlay {
    // The tables below and StyleOf fill these fields by position, and all are plain ints, so a
    // changed order would mix up the values without an error.
    int DefensiveStyle, DefensiveWidth, DefensiveDepth;
    int OffensiveStyle, OffensiveWidth;
    int PlayersInBoxCross, PlayersInBoxCorner, PlayersInBoxFreeKick;
    int Mentality;
};

constexpr StyleOfPlay Basic{1, 5, 5, 1, 5, 4, 2, 2, 3};
// The first number of each pair is the tactic slot. Slots 0 and 5 to 9 are not here, so
// FillTactics gives them the club's style.
constexpr std::array<std::pair<int, StyleOfPlay>, 4> NamedStyles{{
    {1, {2, 5, 4, 3, 6, 7, 2, 2, 3}}, // counterattack
    {2, {4, 4, 8, 1, 5, 4, 2, 2, 3}}, // pressure
    {3, {3, 5, 4, 0, 3, 5, 2, 2, 3}}, // possession
    {4, {0, 5, 2, 2, 8, 3, 2, 2, 3}}, // long ball
}};

/// The world keeps widths and depths in a hundred steps, and a tactic in ten; a half goes to the even step.
int InTenSteps(int hundredSteps) {
    // For example 54 gives 5 and 56 gives 6, while the halves 45 and 55 give 4 and 6.
    const int steps = hundredSteps / 10;
    const int rest = hundredSteps % 10;
    return rest > 5 || (rest == 5 && steps % 2 == 1) ? steps + 1 : steps;
}

// Only the widths and depths change scale; styles and numbers of players are taken over as they
// are.
StyleOfPlay StyleOf(const World::Tactic& club) {
    return {club.DefensiveStyle,     InTenSteps(club.DefensiveWidth), InTenSteps(club.DefensiveDepth),
            club.OffensiveStyle,     InTenSteps(club.OffensiveWidth), club.PlayersInBoxCross,
            club.PlayersInBoxCorner, club.PlayersInBoxFreeKick,       Basic.Mentality};
}

Ref<Server::TeamTacticData> TacticDataOf(const StyleOfPlay& style) {
    return RefOf(Server::TeamTacticData{.Defensivestyle = style.DefensiveStyle,
                                        .Defwidth = style.DefensiveWidth,
                                        .Defdepth = style.DefensiveDepth,
                                        .Offensivestyle = style.OffensiveStyle,
                                        .Offwidth = style.OffensiveWidth,
                                        .Offplayerinbox = style.PlayersInBoxCross,
                                        .Offcornerkick = style.PlayersInBoxCorner,
                                        .Offfreekick = style.PlayersInBoxFreeKick,
                                        .Teammentality = style.Mentality,
                                        .Key = 1,
                                        .Name = TacticName});
}

/// Ten tactics on the squad's own layout, one in each slot.
void FillTactics(Server::TeamSquadList& squad, const World::Tactic& club) {
    // Reads the squad's positions and formation, so both must be set before. Each tactic gets a
    // deep copy of the layout, since a shared one would let a change to one tactic reach the other
    // nine.
    for (int slot = 0; slot < TacticSlotCount; ++slot) {
        const auto named = std::ranges::find(NamedStyles, slot, &std::pair<int, StyleOfPlay>::first);
        const StyleOfPlay style = named != NamedStyles.end() ? named->second : StyleOf(club);
        squad.Tactics[std::to_string(slot)] = RefOf(Server::Tactic{.Teamtactics = TacticDataOf(style),
                                                                   .Positions = DeepCopy(squad.Positions),
                                                                   .Formation = squad.Formation,
                                                                   .Key = slot});
    }
}

/// `cardIds` follows the model's squad. Each role goes to the starter who is best at it.
Server::TeamSquadList SquadLike(const World::Team& model, const std::vector<std::string>& cardIds) {
    // Finds the place of the best starter in the model and returns the card at the same place in
    // cardIds, which is why both lists must run in the same order. On a tie the earlier starter
    // wins.
    const auto bestAt = [&](PlayerAttributeId attribute) {
        const auto starters = StartersOf(model);
        const auto best = std::ranges::max_element(starters, {}, [&](const World::SquadMember& member) {
            return World::GetCard(member.Spid).Attributes.at(static_cast<int>(attribute));
        });
        return cardIds.at(best - starters.begin());
    };

    using enum PlayerAttributeId;
    // Takes the first eighteen cards, so cardIds must hold at least that many; further ones stay
    // out of the squad. Asking twice for the same attribute gives the same card for both kicks.
    // The squad's own id, its account and its team are left for BaseTeamOn to fill in.
    Server::TeamSquadList squad{.Kickers = {bestAt(Crossing), bestAt(Crossing), bestAt(FreeKickAccuracy),
                                            bestAt(FreeKickAccuracy), bestAt(Penalties), bestAt(LongShots)},
                                .Captain = bestAt(Composure),
                                .Pids = {cardIds.begin(), cardIds.begin() + World::MatchSquadSize},
                                .LatestTacticIdx = 0,
                                .Formation = model.Formation.FormationId,
                                .Positions = LayoutOf(model.Formation)};
    FillTactics(squad, model.Tactic);
    return squad;
}

// Also used for a team without a club, which SetUpTeams gives the colours of the world's default
// team.
Ref<Server::Team_GroupRanked> ColoursOf(World::Id worldTeamId) {
    using enum World::KitType;
    const Server::Team_JerseyCode kits{Tables::KitCode(worldTeamId, Home), Tables::KitCode(worldTeamId, Away),
                                       Tables::KitCode(worldTeamId, Third)};
    return RefOf(Server::Team_GroupRanked{worldTeamId, RefOf(kits)});
}

// Returns the ids in the order of the model's squad, on which SquadLike depends. The count must
// not exceed the size of that squad.
std::vector<std::string> GrantCards(Backend& host, Account& account, const World::Team& model, std::size_t count) {
    std::vector<std::string> cardIds;
    for (const auto& member : std::span(model.Squad).first(count))
        cardIds.push_back(Cards::Grant(host, account, {.Spid = member.Spid})->Id);
    return cardIds;
}

/// Replaces the team's looks, manager and squads by the model's.
std::vector<std::function<void(Account&, TeamType)>>& TeamBasedHooks() {
    // Made on the first call, so a feature in another source file can add its hook while the
    // program's globals are still being built, whatever their order.
    static std::vector<std::function<void(Account&, TeamType)>> hooks;
    return hooks;
}

// The cards must already be in the account, since the team's value is summed from them and the
// squads name them. Works for an empty team as well as for one that has had a club, whose squads
// it replaces.
void BaseTeamOn(Backend& host, Account& account, TeamType type, const World::Team& model,
                const std::vector<std::string>& cardIds) {
    Server::Team& team = Edit(account, type);
    team.Teamid = model.TeamId;
    team.Leagueid = model.LeagueId;
    team.Teamvalue = Value(account);
    team.Managerid = model.ManagerId;
    team.Appointedat = team.Stateat = team.Touchedat = host.Now();
    team.State = ReadyState;
    team.GroupRanked = ColoursOf(model.TeamId);
    // The old squads are about to go, so their ids go with them and the squad in use returns to
    // the first.
    team.Squadids.clear();
    team.SquadIdx.clear();
    team.Squadidx = 0;

    auto& squads = account.Edit<AccountTeams>().Squads;
    // Removes this team's squads only; the other team's stay in the shared list.
    std::erase_if(squads, [&](const auto& squad) { return squad->Tid == team.Id; });
    const Server::TeamSquadList pattern = SquadLike(model, cardIds);
    for (int preset = 0; preset < SquadsPerTeam; ++preset) {
        // Each preset is a deep copy, so the three start alike but can be edited apart. The new id
        // is entered in the team's list and the squad at once, which keeps the two in step.
        const auto squad = squads.emplace_back(RefOf(DeepCopy(pattern)));
        squad->Id = team.Squadids.emplace_back(host.NewId());
        squad->Aid = account.Id();
        squad->Tid = team.Id;
    }
    // The cards need their new squad ids, but the messages are dropped: CreateClubTeam sends the
    // full lists afterwards, and SetUpTeams and Opponent send nothing themselves.
    ResourceList unsent;
    UpdateMemberships(unsent, account);
    // Last, so that a hook finds the team, its squads and the cards' squad ids complete.
    for (const auto& hook : TeamBasedHooks())
        hook(account, type);
}

/// The dearest eleven that fits under the cap, among the clubs that a founder is not offered first.
const World::Team& StarterTeam() {
    // With a cap of 200 the budget would be 195: an eleven of 195 beats one of 190, and one of 196
    // counts as 0. Teams that are no clubs or are recommended also count as 0, so they lose to any
    // club that fits. Between equals the first in the world's list wins.
    const std::int64_t budget = Tables::Rows().Staticteammanagement.at("salary_cap")->Value - SalaryHeadroom;
    return *std::ranges::max_element(World::Teams(), {}, [budget](const World::Team& team) {
        if (!team.IsClub() || team.IsRecommended)
            return 0;
        int salary = 0;
        for (const auto& member : StartersOf(team))
            salary += World::GetCard(member.Spid).Salary;
        return salary <= budget ? salary : 0;
    });
}

// Adds the teams in the order of TeamType, because Get and Edit use the type as the index. Both
// begin empty; the fantasy team is then based on the starter club.
void SetUpTeams(Backend& host, Account& account) {
    for (const TeamType type : EnumValues<TeamType>()) {
        account.Edit<AccountTeams>().Teams.push_back(
            RefOf(Server::Team{.Id = host.NewId(),
                               .Aid = account.Id(),
                               .Teamtype = static_cast<int>(type),
                               .Teamvalue = "0",
                               .Usesalarycap = type == TeamType::Group,
                               .State = NoTeamState,
                               .Stateat = host.Now(),
                               .Createdat = host.Now(),
                               .Touchedat = host.Now(),
                               .GroupRanked = ColoursOf(World::DefaultTeamId)}));
    }
    // A computer-run owner keeps two empty teams here, since Opponent grants his cards and bases
    // both teams itself.
    if (account.Owner().starts_with(OpponentOwnerPrefix))
        return;
    const World::Team& model = StarterTeam();
    BaseTeamOn(host, account, TeamType::Group, model, GrantCards(host, account, model, World::MatchSquadSize));
}

void SendTeamsAndSquads(Call& call) {
    SendSquads(call, call.Me());
    SendTeams(call, call.Me());
}

// The club can be founded once by this route. A request without a team id is treated as id 0 and
// goes through the same check in FoundClub as any other.
void CreateClubTeam(Call& call) {
    Require(!HasClub(call.Me()), "The club has been founded already.");
    FoundClub(call.Host, call.Me(), call.Body<Server::ClubTeamSaveRequest>().TeamId.value_or(0));
    Cards::SendPlayers(call, call.Me());
    SendTeamsAndSquads(call);
}

/// A computer-run owner is the world's: nobody else names him or makes him rise, so one that an older sandbox saved
/// takes the name and the level that this one gives.
void RefreshComputerRunOwners(Backend& host) {
    for (Account& account : host.Accounts().All()) {
        if (!IsComputerRun(account))
            continue;
        const std::string_view owner = account.Owner();
        // "computer-12" gives 12. An account whose name does not end in a number, or whose team
        // the world does not have, is left as it is; the lookups below need a team that exists.
        const auto worldTeamId = Strings::TryParseInt64(owner.substr(std::string_view(OpponentOwnerPrefix).size()));
        if (!worldTeamId || !World::FindTeam(*worldTeamId))
            continue;
        const std::string name = ComputerRunOwnerName(*worldTeamId);
        const std::int64_t level = ComputerRunOwnerLevel(*worldTeamId);
        const auto& saved = account.Read<Profile>().Record;
        // Goes on without an edit when both values already agree, so a start that finds nothing to
        // correct changes no account.
        if (saved.Name == name && saved.Levelinfo->Level == level)
            continue;
        SetOwnerName(account, name);
        account.Edit<Profile>().Record.Levelinfo->Level = level;
    }
}

const Feature feature([](Routes& routes) {
    routes.OnStart(RefreshComputerRunOwners);
    routes.OnNewAccount(Stage::Teams, SetUpTeams);
    routes.OnGetAccount(Stage::Teams, SendTeamsAndSquads);
    routes.Post("/team/0", CreateClubTeam);
});

} // namespace

// The type is the index, and at() throws while the account has no teams, so SetUpTeams must have
// run before.
const Server::Team& Get(const Account& account, TeamType type) {
    return *account.Read<AccountTeams>().Teams.at(static_cast<int>(type));
}

Server::Team& Edit(Account& account, TeamType type) {
    return *account.Edit<AccountTeams>().Teams.at(static_cast<int>(type));
}

// Reads the type from the record found by its id, not from its place in the list.
TeamType TypeOf(const Account& account, const std::string& teamId) {
    const auto& teams = account.Read<AccountTeams>().Teams;
    const auto team = std::ranges::find(teams, teamId, &Server::Team::Id);
    Require(team != teams.end(), "There is no such team.");
    return static_cast<TeamType>((*team)->Teamtype);
}

// Opponent and CreateClubTeam use this to do their work only once. It turns true when BaseTeamOn
// sets the club team's state.
bool HasClub(const Account& account) {
    return Get(account, TeamType::Club).State != NoTeamState;
}

const SquadList& Squads(const Account& account) {
    return account.Read<AccountTeams>().Squads;
}

// The index counts within the one team, not in the list from Squads. In a player's account whose
// club was just founded, the club's squad 0 is fourth in that list, after the three of the fantasy
// team.
const Server::TeamSquadList& GetSquad(const Account& account, TeamType type, std::int64_t index) {
    return SquadWithId(account.Read<AccountTeams>(), SquadIdAt(Get(account, type), index));
}

Server::TeamSquadList& EditSquad(Account& account, TeamType type, std::int64_t index) {
    return EditSquad(account, SquadIdAt(Get(account, type), index));
}

Server::TeamSquadList& EditSquad(Account& account, const std::string& squadId) {
    return SquadWithId(account.Edit<AccountTeams>(), squadId);
}

// Checks every saved tactic, not just the one in use. A tactic without positions counts as an
// empty layout and is refused.
void CheckSquad(const Account& account, const Server::TeamSquadList& squad) {
    CheckCards(account, squad);
    for (const auto& [slot, tactic] : squad.Tactics)
        CheckLayout(tactic->Positions.value_or(std::vector<Ref<Server::Position>>()));
}

// The check comes first: it makes sure that each tactic has positions, which are read below
// without another test.
void CommitSquad(ResourceList& list, Account& account, Server::TeamSquadList& squad) {
    CheckSquad(account, squad);

    // The squad's own layout mirrors the tactic in use, since team colours read it from there.
    const Server::Tactic& inUse = *squad.Tactics.at(std::to_string(squad.LatestTacticIdx.value()));
    // A deep copy, so that a later edit of the tactic does not change the squad's layout before
    // the next commit. A tactic that names no formation leaves the squad's own in place.
    squad.Positions = DeepCopy(*inUse.Positions);
    squad.Formation = inUse.Formation.value_or(squad.Formation);

    // Runs after the check, so cards are marked only for a squad that has passed it.
    UpdateMemberships(list, account);
    list.SendItem(ResourceEnums::TeamSquadLists, squad);
}

// The new card takes the old one's place in Pids. The slots of the tactics name members by number,
// not by card id, so no layout has to change. A newcomer who is already in the squad, even on
// another card, is refused by the commit.
void ReplacePlayer(ResourceList& list, Account& account, const std::string& squadId, const std::string& outgoingId,
                   const std::string& incomingId) {
    Server::TeamSquadList& squad = EditSquad(account, squadId);
    Require(Contains(squad.Pids, outgoingId), "The card is not in the squad.");
    std::ranges::replace(squad.Pids, outgoingId, incomingId);
    // The newcomer takes over the captaincy and the set pieces too.
    if (squad.Captain == outgoingId)
        squad.Captain = incomingId;
    std::ranges::replace(squad.Kickers, outgoingId, incomingId);
    CommitSquad(list, account, squad);
}

// Grants the club's whole squad, not just eighteen; the cards beyond the eighteenth are in no
// squad. Whether there is a club already is for the caller to check.
void FoundClub(Backend& host, Account& account, std::int64_t worldTeamId) {
    const World::Team* model = World::FindTeam(worldTeamId);
    // A national team or an exhibition side is no club to found: its squad is worth many clubs'.
    Require(model != nullptr && model->IsClub(), "There is no such club.");
    BaseTeamOn(host, account, TeamType::Club, *model, GrantCards(host, account, *model, model->Squad.size()));
}

Account& Opponent(Backend& host, std::int64_t worldTeamId) {
    const World::Team& model = World::GetTeam(worldTeamId);
    Account& account = host.FindOrCreateAccount(OpponentOwnerPrefix + std::to_string(worldTeamId));
    // The club team tells whether the account has been set up, so later calls return here and
    // grant nothing more.
    if (HasClub(account))
        return account;

    SetOwnerName(account, ComputerRunOwnerName(worldTeamId));
    account.Edit<Profile>().Record.Levelinfo->Level = ComputerRunOwnerLevel(worldTeamId);
    // The cards are granted once and shared by both teams, so each of the eighteen ends up in six
    // squads, three for each team.
    const auto cardIds = GrantCards(host, account, model, World::MatchSquadSize);
    for (const TeamType type : EnumValues<TeamType>())
        BaseTeamOn(host, account, type, model, cardIds);
    return account;
}

// A missing price, or one that is not a number, adds nothing. Registered cards at "1500" and "200"
// and a loan at "900" give "1700". The sum is a BigInteger, so it cannot overflow however many
// cards there are.
std::string Value(const Account& account) {
    BigInteger value;
    for (const auto& card : Cards::All(account)) {
        if (card->State == std::string(Cards::Registered) && !card->IsTimeLimited)
            value += BigInteger::TryParse(card->BasePrice.value_or("0")).value_or(BigInteger());
    }
    return value.ToString();
}

bool IsComputerRun(const Account& account) {
    return account.Owner().starts_with(OpponentOwnerPrefix);
}

// Takes the first manager listed for the team. The name is worked out afresh on each call, so
// every place that shows the owner agrees.
std::string ComputerRunOwnerName(std::int64_t worldTeamId) {
    const auto& managers = World::Managers();
    const auto manager = std::ranges::find(managers, worldTeamId, &World::Manager::TeamId);
    return manager == managers.end() ? World::GetTeam(worldTeamId).Name : manager->Name;
}

std::int64_t ComputerRunOwnerLevel(std::int64_t worldTeamId) {
    constexpr int LowestLevel = 20, LevelLimit = 61;
    // Seeded by the team's id alone, so a team gets the same level on each call.
    // RefreshComputerRunOwners relies on this: a level that varied would have it edit accounts at
    // every start.
    return Random(static_cast<std::uint64_t>(worldTeamId) * 7919).Range(LowestLevel, LevelLimit);
}

// Hooks run in the order in which they were added, once for each team that is based, which makes
// two calls for a new opponent.
void OnTeamBased(std::function<void(Account&, TeamType)> hook) {
    TeamBasedHooks().push_back(std::move(hook));
}

void SendTeams(ResourceList& list, const Account& account) {
    list.Send(ResourceEnums::Teams, account.Read<AccountTeams>().Teams);
}

void SendSquads(ResourceList& list, const Account& account) {
    list.Send(ResourceEnums::TeamSquadLists, Squads(account));
}

} // namespace VEXO::Sandbox::Teams
