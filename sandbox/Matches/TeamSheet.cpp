/*
 * Assembles one side of a match from an account's squad, hands it on as a line-up and turns the
 * facts of play into a report. RequestedSide and UsualSide both go through SideOf, which keeps the
 * players in the order of the squad's card ids. Later steps speak of places instead, starters
 * first and then the bench, and PlayerInPlace leads from a place to its player. LineUpOf and
 * ReportSide walk the same places, so the facts at index k belong to the line-up's player k.
 */
#include "sandbox/Matches/TeamSheet.h"

#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Matches/MatchHistory.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace VEXO::Sandbox::TeamSheet {

namespace {

using Game::PlayerPosition;
using Teams::TeamType;

/// An opponent is drawn from this many clubs, the nearest in strength.
constexpr int OpponentPool = 16;
constexpr int FullTimeReason = 1;
// A double, so that a rating of 73 tenths becomes 7.3 instead of being cut to 7.
constexpr double TenthsPerPoint = 10;

// A number set on the card wins over the person's shirt number. Either may clash with a
// team-mate's until GiveDistinctNumbers has run.
Ref<Server::MatchPlayer> PlayerOf(const Server::Player& card) {
    const int clubNumber = World::PersonOf(World::GetCard(card.Spid)).ShirtNumber;
    return RefOf(Server::MatchPlayer{.Id = card.Id,
                                     .Aid = card.Aid,
                                     .State = card.State,
                                     .Spid = card.Spid,
                                     .Jersey = card.Jersey.value_or(clubNumber),
                                     .Grade = card.Grade,
                                     .Traits = card.Traits,
                                     .SkillMoves = card.SkillMoves,
                                     .Stamina = card.Stamina,
                                     .Level = card.Level,
                                     .Exp = card.Exp,
                                     .Ovrboost = card.Ovrboost,
                                     .Condition = card.Conditions.ValueOr("group_ranked", 1),
                                     .Expand = card.Expand,
                                     .TrainersInfo = card.TrainersInfo,
                                     .IsTimeLimited = card.IsTimeLimited,
                                     .Bound = card.Bound,
                                     .ActionshotId = card.ActionshotId,
                                     .ActionshotVersion = card.ActionshotVersion});
}

/// Cards from several clubs may bring the same number; the later ones take the lowest that are free.
void GiveDistinctNumbers(const std::vector<Ref<Server::MatchPlayer>>& players) {
    const auto wearers = [&](std::int64_t number) {
        return std::ranges::count(players, number, &Server::MatchPlayer::Jersey);
    };
    // Walking from the back lets the earliest wearer keep a shared number. The spare number starts
    // at 2, so 1 is never handed out, and it only rises. With the numbers 2, 10 and 10, the last
    // player takes 2, finds it worn, takes 3 and stops; the second then keeps 10.
    std::int64_t spare = 2;
    for (auto player = players.rbegin(); player != players.rend(); ++player) {
        while (wearers((*player)->Jersey) > 1)
            (*player)->Jersey = spare++;
    }
}

Ref<Server::MatchSide> SideOf(const Account& account, const Server::TeamSquadList& squad, std::int64_t tacticIndex) {
    const Server::Account& owner = account.Read<Profile>().Record;
    const Server::Team& team = Teams::Get(account, TeamType::Group);
    const std::string slot = std::to_string(tacticIndex);
    const Ref<Server::Tactic> tactic = squad.Tactics.at(slot);
    const std::int64_t crest = team.GroupRanked->CrestCode.value_or(World::DefaultTeamId);

    Server::MatchSide side{
        .Teamid = team.Teamid.value(),
        .Teamtype = team.Teamtype,
        .Clubteamid = team.Teamid,
        .Crestcode = crest,
        .Captain = squad.Captain,
        .Accounts = {RefOf(Server::MatchJoinedAccount{.Id = account.Id(),
                                                      .Owner = account.Owner(),
                                                      .Name = owner.Name,
                                                      .Level = owner.Levelinfo->Level,
                                                      .Crestcode = crest})},
        // Every tactic of the squad, which its manager may switch to in play.
        .Squad = RefOf(Server::PresetSquad{.Formation = tactic->Formation.value_or(squad.Formation),
                                           .Accountid = account.Id(),
                                           .Teamid = team.Id,
                                           .Kickers = squad.Kickers,
                                           .Captain = squad.Captain,
                                           .Positions = tactic->Positions.value(),
                                           .Tactics = squad.Tactics,
                                           .Pids = squad.Pids}),
        .Tacticidx = tacticIndex,
        .Managerid = team.Managerid.value_or(World::NoManagerId),
        .SquadId = squad.Id,
    };
    // The order of the card ids has to survive here, because the Idx of a position is an index
    // into this list. Each id must be that of a card which the account holds, since the result of
    // the search is dereferenced at once.
    for (const std::string& cardId : squad.Pids)
        side.Players.push_back(PlayerOf(*Cards::Find(account, cardId)));
    GiveDistinctNumbers(side.Players);
    // Up to here the side shares its tactics with the squad by reference. The deep copy gives the
    // match tactics of its own, so that changing them in play does not reach the account's squad.
    return RefOf(DeepCopy(side));
}

/// The line-up follows the squad's slots, which have the starters first.
const Server::MatchPlayer& PlayerInPlace(const Server::MatchSide& side, int place) {
    // Two steps: the position at the place names an index, and the index names the player. If the
    // position at place 0 has Idx 5, the first starter is side.Players[5], not side.Players[0].
    return *side.Players.at(side.Squad->Positions.at(place)->Idx.value());
}

// Adds up the starters alone, so the bench costs nothing, and a sum equal to the cap still passes.
void CheckSalaryCap(const Server::MatchSide& side) {
    int salary = 0;
    for (int place = 0; place < World::StarterCount; ++place)
        salary += World::GetCard(PlayerInPlace(side, place).Spid).Salary;
    if (salary > Tables::Rows().Staticteammanagement.at("salary_cap")->Value)
        throw Refusal::BadRequest("The eleven are over the salary cap.");
}

Ref<Server::MobileManagerMatchFactPlayer> ReportPlayer(const Server::MatchPlayer& player, const PlayerFacts& facts) {
    // A pass, a dribble or a shot counts as a time on the ball, and as kept when it succeeded.
    // With 30 passes of which 25 arrived, 4 dribbles of which 3 came off and 2 shots of which 1
    // was on goal, the possession is reported as 36 and 29.
    const int timesOnTheBall = facts.PassAttempts + facts.DribbleAttempts + facts.ShotAttempts;
    const int timesKept = facts.PassCompleted + facts.DribblesCompleted + facts.ShotsOnGoal;
    return RefOf(Server::MobileManagerMatchFactPlayer{.Id = player.Id,
                                                      .Spid = player.Spid,
                                                      .Pos = static_cast<int>(facts.Position),
                                                      .Rating = facts.HasPlayed() ? facts.Rating / TenthsPerPoint : 0,
                                                      .Goals = facts.Goals,
                                                      .Shots = {facts.ShotAttempts, facts.ShotsOnGoal},
                                                      .Assists = facts.Assists,
                                                      .Passes = {facts.PassAttempts, facts.PassCompleted},
                                                      .Dribbles = {facts.DribbleAttempts, facts.DribblesCompleted},
                                                      .Tackles = {facts.Tackles, facts.TacklesWon},
                                                      .Fouls = facts.Fouls,
                                                      .Cards = {facts.YellowCards, facts.RedCards},
                                                      .Intercepts = facts.Intercepts,
                                                      .Blocks = facts.Blocks,
                                                      .Saves = facts.Saves,
                                                      .Headers = {0, 0},
                                                      .Possession = {timesOnTheBall, timesKept}});
}

Ref<Server::MobileManagerMatchFactSide> ReportSide(const Server::MatchSide& side, const SideFacts& facts) {
    const auto total = [&](int PlayerFacts::* counter) { return facts.Total(counter); };
    const auto report = RefOf(Server::MobileManagerMatchFactSide{
        .Shots = {total(&PlayerFacts::ShotAttempts), total(&PlayerFacts::ShotsOnGoal)},
        .Shotsongoal = total(&PlayerFacts::ShotsOnGoal),
        .Passes = {total(&PlayerFacts::PassAttempts), total(&PlayerFacts::PassCompleted)},
        .Possession = facts.Possession,
        .Corner = total(&PlayerFacts::Corners),
        .Tackles = {total(&PlayerFacts::Tackles), total(&PlayerFacts::TacklesWon)},
        .Fouls = total(&PlayerFacts::Fouls),
        .Offsides = total(&PlayerFacts::Offsides),
        .Cards = {total(&PlayerFacts::YellowCards), total(&PlayerFacts::RedCards)},
        .Injury = total(&PlayerFacts::Injuries),
    });
    for (int place = 0; place < World::MatchSquadSize; ++place)
        report->Players.push_back(ReportPlayer(PlayerInPlace(side, place), facts.Players[place]));
    return report;
}

std::string ManOfTheMatch(const Server::MobileManagerMatchFact& fact) {
    // A copy, as appending to the report's own list would put the visitors into the home side. The
    // first of equal ratings is taken, so a tie between the sides goes to the home player.
    auto players = fact.Home->Players;
    players.insert(players.end(), fact.Away->Players.begin(), fact.Away->Players.end());
    return std::ranges::max(players, {}, &Server::MobileManagerMatchFactPlayer::Rating)->Id;
}

/// None for a tactic without a team tactic. One that fields other starters than the kick-off one's has no places,
/// since only substitutions bring others on.
std::optional<Preset> PresetOf(const Server::MatchSide& side, const Server::Tactic& tactic) {
    if (!tactic.Teamtactics)
        return std::nullopt;
    const Server::TeamTacticData& values = *tactic.Teamtactics;
    // Clamped as 64 bits before the cast, so that an outsized stored value ends up at 10 instead
    // of wrapping: 4294967299 would otherwise become 3.
    const auto value = [](std::int64_t stored) { return static_cast<int>(std::clamp<std::int64_t>(stored, 0, 10)); };
    Preset preset{.Mentality =
                      static_cast<int>(std::clamp<std::int64_t>(values.Teammentality, 0, LineUp::MaxMentality)),
                  .Style = {.DefensiveStyle = value(values.Defensivestyle),
                            .DefensiveWidth = value(values.Defwidth),
                            .DefensiveDepth = value(values.Defdepth),
                            .OffensiveWidth = value(values.Offwidth),
                            .PlayersInBox = value(values.Offplayerinbox),
                            .OffensiveStyle = value(values.Offensivestyle)}};
    if (!tactic.Positions)
        return preset;
    // Translates this tactic's layout into the kick-off order of places. If the side's place 3
    // belongs to squad member 7, the search looks for member 7 in this tactic and notes his
    // position at index 3, wherever the tactic itself lists him.
    std::array<PlayerPosition, Game::Feed::PlayersPerSide> places{};
    for (int place = 0; place < World::StarterCount; ++place) {
        const auto member = side.Squad->Positions.at(place)->Idx;
        const auto slot = std::ranges::find(*tactic.Positions, member, [](const auto& slot) { return slot->Idx; });
        // One starter who is missing from this tactic, or has no pitch position in it, drops the
        // places altogether. They are stored only once all have been found, so a preset never
        // holds half a layout.
        if (slot == tactic.Positions->end() || (*slot)->Pos >= World::PitchPositionCount)
            return preset;
        places.at(place) = PlayerPosition((*slot)->Pos);
    }
    preset.Places = places;
    return preset;
}

} // namespace

Ref<Server::MatchSide> RequestedSide(const Account& account, const Server::MatchRequest& request, DateTime now) {
    const std::int64_t squadIndex = request.SquadId.value_or(0);
    const std::int64_t tacticIndex = request.TacticId.value_or(0);
    Server::TeamSquadList squad = Teams::GetSquad(account, TeamType::Group, squadIndex);
    Ref<Server::Tactic> tactic = squad.Tactics.ValueOr(std::to_string(tacticIndex));
    if (const auto& temporary = request.TemporarySquad) {
        squad.Pids = temporary->PlayerIds;
        squad.Captain = temporary->Capitan;
        squad.Kickers = temporary->Kickers;
        // A temporary squad carries the layout alone. The team's settings are the saved ones.
        if (const auto layout = temporary->Tactics.ValueOr(std::to_string(tacticIndex)); layout && tactic) {
            // The squad is a copy, but its tactics are references to the saved ones. The tactic
            // therefore gets a copy of its own before the layout is written into it.
            tactic = RefOf(*tactic);
            tactic->Formation = layout->Formation;
            tactic->Positions = layout->Positions;
        }
    }
    // A layout sent for a tactic that the squad does not have leaves the pointer null, so it is
    // refused here too. The team tactic must be present because LineUpOf unwraps it for the tactic
    // at kick-off.
    if (!tactic || !tactic->Teamtactics)
        throw Refusal::BadRequest("There is no such tactic.");
    // Puts the merged tactic back first, so that CheckSquad and SideOf both see the layout that
    // will be played. The check comes before SideOf, which expects to find every card.
    squad.Tactics[std::to_string(tacticIndex)] = tactic;
    Teams::CheckSquad(account, squad);

    const Ref<Server::MatchSide> side = SideOf(account, squad, tacticIndex);
    CheckSalaryCap(*side);
    for (int place = 0; place < World::MatchSquadSize; ++place) {
        if (Cards::HasLoanEnded(*Cards::Find(account, PlayerInPlace(*side, place).Id), now))
            throw Refusal::BadRequest("A loan that has ended cannot take the field.");
    }
    side->SquadIdx = squadIndex;
    for (const auto& colour : request.TeamColors)
        side->Teamcolors.push_back(
            RefOf(Server::TeamColor{colour.IsStart, colour.Id.value_or(0), colour.Level.value_or(0)}));
    return side;
}

// Takes the first squad with its first tactic, and applies neither the salary cap nor the test for
// ended loans. LineUpOf later reads the bot flag to mark the side as run by the computer.
Ref<Server::MatchSide> UsualSide(const Account& account) {
    const Ref<Server::MatchSide> side = SideOf(account, Teams::GetSquad(account, TeamType::Group, 0), 0);
    side->Accounts.front()->IsBot = true;
    return side;
}

std::vector<std::int64_t> Contenders(Backend& host, const Account& account, const Server::MatchSide& side) {
    const LineUp lineUp = LineUpOf(side);
    int strength = 0;
    for (const LineUpPlayer& starter : std::span(lineUp.Players).first(World::StarterCount))
        strength += starter.Rating;

    // The client tells the sides apart by their owners' names, and the user knows the club that they founded. Nor
    // is the last opponent met again at once, which would look like a matchmaker that is stuck.
    std::vector<std::int64_t> excluded{side.Teamid};
    for (const TeamType type : EnumValues<TeamType>()) {
        if (const auto based = Teams::Get(account, type).Teamid)
            excluded.push_back(*based);
    }
    if (const Account* last = host.Accounts().Find(MatchHistory::LastOpponent(account)))
        excluded.push_back(Teams::Get(*last, TeamType::Club).Teamid.value_or(side.Teamid));
    std::vector<const World::Team*> clubs;
    for (const World::Team& team : World::Teams()) {
        if (team.IsClub() && std::ranges::find(excluded, team.TeamId) == excluded.end() &&
            team.Name != side.Accounts.front()->Name)
            clubs.push_back(&team);
    }
    // A club's overall is scaled to eleven players to compare it with the sum of the starters'
    // ratings: for a strength of 880, a club of 79 is 11 away and one of 82 is 22 away. Clubs at
    // equal distance stay in the order of the world's list.
    std::ranges::stable_sort(clubs, {}, [strength](const World::Team* club) {
        return std::abs(club->Overall * World::StarterCount - strength);
    });
    std::vector<std::int64_t> contenders;
    for (const World::Team* club : clubs | std::views::take(OpponentPool))
        contenders.push_back(club->TeamId);
    return contenders;
}

Account& DrawOpponent(Backend& host, const Account& account, const Server::MatchSide& side) {
    return Teams::Opponent(host, host.Dice().Pick(Contenders(host, account, side)));
}

LineUp LineUpOf(const Server::MatchSide& side) {
    // The side's own tactic must have a team tactic, since the result is unwrapped at once. Other
    // tactics may lack one and are then left out of the presets.
    const Preset kickOff = PresetOf(side, *side.Squad->Tactics.at(std::to_string(side.Tacticidx))).value();
    LineUp lineUp{.Mentality = kickOff.Mentality,
                  .Style = kickOff.Style,
                  .IsComputer = side.Accounts.front()->IsBot,
                  .PresetIndex = static_cast<int>(side.Tacticidx)};
    for (const auto& [key, tactic] : side.Squad->Tactics) {
        if (const auto preset = PresetOf(side, *tactic))
            lineUp.Presets[std::stoi(key)] = *preset;
    }
    for (int place = 0; place < World::MatchSquadSize; ++place) {
        const Server::MatchPlayer& player = PlayerInPlace(side, place);
        const World::Card& card = World::GetCard(player.Spid);
        const bool isStarter = place < World::StarterCount;
        // A starter is rated at the position that the tactic gives him, a substitute at his card's
        // own. A striker placed in defence therefore enters with his rating as a defender.
        const int position = isStarter ? static_cast<int>(side.Squad->Positions[place]->Pos) : card.Position;
        // Substitutes are marked SUB, except that a reserve goalkeeper stays GK, so the line-up
        // still shows who on the bench keeps goal.
        const bool keepsPosition = isStarter || PlayerPosition(position) == PlayerPosition::GK;
        lineUp.Players[place] = {.Id = static_cast<std::int32_t>(card.PersonId()),
                                 .Rating = World::RatingAt(card, position) + static_cast<int>(player.Ovrboost),
                                 .Position = keepsPosition ? PlayerPosition(position) : PlayerPosition::SUB};
    }
    return lineUp;
}

Ref<Server::MobileManagerMatchFact> Report(const Server::Match& match, const MatchFacts& facts) {
    const auto& [home, away] = facts;
    const auto report = RefOf(Server::MobileManagerMatchFact{.Homescore = home.Score(),
                                                             .Awayscore = away.Score(),
                                                             .Home = ReportSide(*match.Home, home),
                                                             .Away = ReportSide(*match.Away, away)});
    // Comes last, as the man of the match is chosen from the two player lists that the report
    // already holds.
    report->Info = RefOf(Server::MobileManagerMatchFact_Info{FullTimeReason, ManOfTheMatch(*report)});
    return report;
}

} // namespace VEXO::Sandbox::TeamSheet
