/*
 * Grows a whole world of nations, leagues, teams, managers, players, careers and cards from one
 * seed. Run founds the first leagues, picks the national sides from their players, then adds the
 * exhibition sides and the later leagues; AddTeam makes each team, and SignSquad or PickSquad
 * fills it. Players gather in _players until their careers and cards are made, and then their
 * personal records move into the world. The steps share the random generators and the set of used
 * names, so the order of calls decides what a seed produces.
 */
#include "sandbox/World/Generator.h"

#include "sandbox/World/Football.h"
#include "sandbox/World/Geography.h"
#include "sandbox/World/Names.h"
#include "sandbox/World/Players.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <span>
#include <unordered_set>

namespace VEXO::Sandbox::World {

namespace {

constexpr Id FirstClubId = 101;
// The nation's id is added to this, so club ids, which count up from 101, have to stay below the
// national teams'.
constexpr Id NationalTeamBase = 1300;
constexpr std::uint64_t LaterLeaguesSeed = 0x5EA5'0053;
// Keeps a team's own formation apart from the presets' ids, 1 to 20: team 101 gets 1101.
constexpr Id TeamFormationBase = 1000;
constexpr Id FirstManagerId = 1001;
// Must stay above the tutorial's ids, because NameTutorialPlayers recognises the renamed three by
// their being lower.
constexpr Id FirstPersonId = 200'001;
constexpr int LegendCount = 300;
constexpr int RecommendedPerLeague = 2;
/// The presets up to this index are the fashionable ones.
constexpr int CommonFormationCount = 6;

constexpr std::array<int, 7> Bench{GK, CB, LB, CM, CAM, RW, ST};
// The order matters, as a picked squad takes only the first five: a goalkeeper, a right back, two
// centre backs and a holding midfielder. A signed squad takes all ten.
constexpr std::array<int, 10> Reserves{GK, RB, CB, CB, CDM, CM, LM, RM, LW, CF};
constexpr std::size_t PickedReserveCount = 5;

/// The client's player-management tutorial shows the current cards of these three people.
constexpr std::array<Id, 3> TutorialPersonIds{20'801, 158'023, 176'580};

/// The number traditionally worn at each position.
constexpr std::array<int, PitchPositionCount> ShirtNumbers{1, 5,  2,  2, 4,  5,  6, 3,  3,  6, 6, 8, 7,  8,
                                                           6, 10, 11, 7, 10, 11, 7, 10, 11, 7, 9, 9, 10, 11};

/// "Port Ransley" gives "PR"; a name of one word, or with initials unfit for a crest, its first three letters.
std::string InitialsOf(const std::string& name) {
    std::string initials;
    // The letter is taken as unsigned char because isupper is undefined for most negative values,
    // which a plain char may hold.
    std::ranges::copy_if(name, std::back_inserter(initials), [](unsigned char letter) { return std::isupper(letter); });
    if (initials.size() < 2 || initials == "SS")
        initials = name;
    // The minimum keeps a shorter text from being padded with null characters.
    initials.resize(std::min<std::size_t>(initials.size(), 3));
    std::ranges::transform(initials, initials.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return initials;
}

/// Each place of a squad as (the position to fill, the position in the squad).
std::vector<std::pair<int, int>> SquadPlaces(const Formation& formation, std::size_t reserveCount) {
    std::vector<std::pair<int, int>> places;
    // Starters come first and in slot order. Whoever is early gets his usual shirt number and, in
    // PickSquad, the wider choice of men; NameTutorialPlayers finds its forward by this order.
    for (const Formation::Slot& slot : formation.Slots)
        places.emplace_back(slot.Position, slot.Position);
    for (const int position : Bench)
        places.emplace_back(position, SubstitutePosition);
    for (const int position : std::span(Reserves).first(reserveCount))
        places.emplace_back(position, ReservePosition);
    return places;
}

int FreeShirtNumber(const Team& team, int position) {
    const auto isTaken = [&team](int number) {
        return std::ranges::count(team.Squad, number, &SquadMember::ShirtNumber) > 0;
    };
    // Sees only members already in the squad, so it has to run before the new one is added. In a
    // 4-3-3, LCB already wears 6 when CM asks for it, so CM gets 12; the substitute goalkeeper
    // then finds 1 and 12 taken and gets 13.
    int number = ShirtNumbers.at(position);
    if (isTaken(number))
        number = 12;
    while (isTaken(number))
        ++number;
    return number;
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) : _random(seed), _laterRandom(seed ^ LaterLeaguesSeed) {}

    // Callable only on an rvalue, because it moves the world out and leaves the generator spent.
    Contents Run() && {
        // The nations have to be there first, since FoundLeague looks up each league's nation
        // among them.
        _world.Nations = Geography::Nations();
        _world.Classes = CardClasses();
        for (const Geography::LeaguePlan& plan : Geography::Leagues())
            FoundLeague(plan);
        // Counted while there are no teams but the first clubs, whose ids therefore run from
        // FirstClubId without a gap. WriteCareer draws former clubs from that range, which keeps
        // national and exhibition sides out of the draw.
        _clubCount = _world.Teams.size();
        // Has to precede PickSquad, which stores card ids made from the person's id, and needs
        // _players still in signing order.
        NameTutorialPlayers();
        // Comes before the exhibition sides, so that neither their players nor the legends can be
        // called up.
        FoundNationalTeams();
        FoundExhibitionSides();
        std::vector<Footballer> later = FoundLaterLeagues();

        for (Footballer& player : _players)
            WriteCareer(player);
        _world.Cards = PrintCards(_players, _random);
        // The later players' careers and cards draw on the second generator as well, so they shift
        // no draw of the first players.
        std::swap(_random, _laterRandom);
        for (Footballer& player : later)
            WriteCareer(player);
        std::ranges::move(PrintCards(later, _random), std::back_inserter(_world.Cards));
        std::swap(_random, _laterRandom);
        std::ranges::move(later, std::back_inserter(_players));
        // Empties the personal records in _players, so the careers and cards have to be done by
        // now.
        for (Footballer& player : _players)
            _world.People.push_back(std::move(player.Person));
        for (Team& team : _world.Teams)
            RateTeam(team);
        for (League& league : _world.Leagues)
            RankTeams(league);
        // The later leagues' records join the others in the order of their ids, by which they are looked up.
        std::ranges::stable_sort(_world.Leagues, {}, &League::LeagueId);
        std::ranges::stable_sort(_world.Teams, {}, &Team::TeamId);
        std::ranges::stable_sort(_world.People, {}, &Person::PersonId);
        std::ranges::stable_sort(_world.Cards, {}, &Card::Spid);
        return std::move(_world);
    }

private:
    void FoundLeague(const Geography::LeaguePlan& plan) {
        League& league = _world.Leagues.emplace_back(plan.League);
        const Nation& nation = *std::ranges::find(_world.Nations, league.NationId, &Nation::NationId);
        const std::vector<Kit>& palette = Geography::ClubColours();

        for (int rank = 0; rank < plan.ClubCount; ++rank) {
            const std::size_t index = _world.Teams.size();
            const std::string town = Unique([&] { return Names::Town(nation.Culture, _random); });
            // The index counts teams of all kinds. For the later leagues it includes the national
            // and exhibition sides, so the club ids skip that many numbers.
            Team& club = AddTeam(FirstClubId + static_cast<Id>(index), Names::Club(nation.Culture, town, _random),
                                 league, nation, palette[index % palette.size()]);
            club.StadiumName = Names::Stadium(nation.Culture, town, _random);
            // Pairs neighbours by rank, 0 with 1 and 2 with 3. An even number of clubs keeps the
            // last one's rival inside the league.
            club.RivalId = club.TeamId + (rank % 2 == 0 ? 1 : -1);
            club.IsRecommended = league.Level == 1 && rank < RecommendedPerLeague;
            // The level falls evenly from first to last. For a league of 12 from 80 down to 62,
            // rank 1 gets 80 - 18 * 1 / 11 = 79 and rank 11 gets 62. A league needs at least two
            // clubs, or the divisor is 0.
            SignSquad(club, plan.Strongest - (plan.Strongest - plan.Weakest) * rank / (plan.ClubCount - 1), &nation);
        }
    }

    /// The leagues added since the world was first grown draw on a generator of their own, so that everything grown
    /// before them stays as it was. Their players are handed back apart from the others.
    std::vector<Footballer> FoundLaterLeagues() {
        const std::size_t first = _players.size();
        // FoundLeague and its helpers draw on _random, so the swap redirects them all; the second
        // swap undoes it.
        std::swap(_random, _laterRandom);
        for (const Geography::LeaguePlan& plan : Geography::LaterLeagues())
            FoundLeague(plan);
        std::swap(_random, _laterRandom);
        // New players must stand in _players while they are signed, because their ids follow from
        // its size. Only afterwards can the tail be cut off.
        std::vector<Footballer> later(std::make_move_iterator(_players.begin() + static_cast<std::ptrdiff_t>(first)),
                                      std::make_move_iterator(_players.end()));
        _players.resize(first);
        return later;
    }

    void FoundNationalTeams() {
        League& league = _world.Leagues.emplace_back(
            League{InternationalLeagueId, "National Teams", InternationalNationId, 1, 0x4DA3FF});
        for (Nation& nation : RealNations()) {
            nation.NationalTeamId = NationalTeamBase + nation.NationId;
            const auto [shirt, pattern, trim] = nation.Colours;
            Team& team = AddTeam(nation.NationalTeamId, nation.Name, league, nation, {shirt, pattern, trim});
            team.StadiumName = nation.Name + " National Stadium";
            // Nation 7 has team 1307 and rival 1308, nation 8 the reverse. This needs nation ids
            // that pair up, each odd one with the next even one.
            team.RivalId = team.TeamId + (nation.NationId % 2 == 1 ? 1 : -1);
            // Those chosen keep their club in TeamId. The pointers lead into _players, which does
            // not grow while they are in use.
            for (Person* person : PickSquad(team, [&](const Person& each) { return each.NationId == nation.NationId; }))
                person->NationalTeamId = team.TeamId;
        }
    }

    void FoundExhibitionSides() {
        League& league =
            _world.Leagues.emplace_back(League{SpecialLeagueId, "World League", InternationalNationId, 1, 0xF5C451});
        for (const Geography::ExhibitionSide& side : Geography::ExhibitionSides()) {
            Team& team = AddTeam(side.TeamId, std::string(side.Name), league, _world.Nations.back(), side.Colours);
            team.StadiumName = team.Name + " Arena";
            // The default team and the Hall of Fame are each other's rivals; any further side has
            // the default team.
            team.RivalId = side.TeamId == DefaultTeamId ? Geography::HallOfFameId : DefaultTeamId;
            if (side.TeamId == Geography::HallOfFameId)
                InductLegends(team);
            else
                SignSquad(team, 70, nullptr);
        }
    }

    Team& AddTeam(Id teamId, const std::string& name, League& league, const Nation& nation, Kit home) {
        league.TeamIds.push_back(teamId);
        Team& team = _world.Teams.emplace_back(Team{teamId, name, InitialsOf(name), league.LeagueId, nation.NationId});
        team.Kits = MakeKits(home);
        // Braced initialisers are evaluated in order, so each draw has its fixed turn. Adding or
        // moving one changes everything grown after it.
        team.Tactic = {.OffensiveStyle = _random.Range(0, 4),
                       .OffensiveWidth = _random.Range(30, 80),
                       .DefensiveStyle = _random.Range(0, 4),
                       .DefensiveWidth = _random.Range(30, 80),
                       .DefensiveDepth = _random.Range(30, 80),
                       .PlayersInBoxCross = _random.Range(3, 8),
                       .PlayersInBoxCorner = _random.Range(2, 5),
                       .PlayersInBoxFreeKick = _random.Range(2, 5)};

        std::vector<Formation> favourites = PresetFormations();
        // The span covers the front of the copied list. Six times in ten only the six common
        // presets are shuffled, and then the manager's three favourites all come from those.
        auto common = std::span(favourites).first(_random.Chance(.6) ? CommonFormationCount : favourites.size());
        _random.Shuffle(common);
        team.Formation = favourites[0];
        // Renumbers the team's copy only; the manager's favourites still carry the preset's id.
        team.Formation.FormationId = TeamFormationBase + teamId;

        std::vector<ManagerAbility> abilities = ManagerAbilities();
        _random.Shuffle(abilities);
        team.ManagerId = FirstManagerId + static_cast<Id>(_world.Managers.size());
        _world.Managers.push_back({team.ManagerId,
                                   Unique([&] { return MakeName(nation.Culture).FullName(); }),
                                   nation.Culture,
                                   teamId,
                                   {favourites[0].FormationId, favourites[1].FormationId, favourites[2].FormationId},
                                   {abilities[0].AbilityId, abilities[1].AbilityId}});
        return team;
    }

    std::array<Kit, 4> MakeKits(const Kit& home) {
        const auto pickOther = [&](const std::vector<Kit>& palette) {
            Kit kit;
            // The away shirt has the colour of the home pattern, so both are avoided. The palette
            // needs a kit with some other shirt, or the loop would not end.
            do {
                kit = _random.Pick(palette);
            } while (kit.Shirt == home.Shirt || kit.Shirt == home.Pattern);
            return kit;
        };
        const Kit away{home.Pattern, home.Shirt, home.Shirt};
        return {home, away, pickOther(Geography::GoalkeeperColours()), pickOther(Geography::ClubColours())};
    }

    /// Makes a whole squad around the rating of a typical starter. Without a home nation all come from anywhere.
    void SignSquad(Team& team, int level, const Nation* home) {
        std::unordered_set<std::string> familyNames;
        for (const auto& [position, place] : SquadPlaces(team.Formation, Reserves.size())) {
            const int gap = place == ReservePosition ? 11 : place == SubstitutePosition ? 5 : 0;
            // At level 80, a star starter who draws +2 below is rated 87, and a reserve who draws
            // -3 is rated 66. Chance is drawn for starters alone, as the test of the gap comes
            // first.
            const int star = gap == 0 && _random.Chance(.12) ? 5 : 0;
            const int rating = level - gap + star + _random.Range(-3, 4);
            const int age = place == ReservePosition ? _random.Range(17, 26) : _random.Range(20, 35);
            // AnyNation can return the home nation too, so its share is somewhat above 55 percent.
            const Nation& nation = home && _random.Chance(.55) ? *home : AnyNation();

            // The reference holds only until the next AddPlayer, which may reallocate _players.
            Person& person = AddPlayer(team, nation, NaturalPosition(position), rating, age, familyNames);
            person.ShirtNumber = FreeShirtNumber(team, position);
            team.Squad.push_back({SquadCardOf(person), place, person.ShirtNumber});
        }
    }

    void InductLegends(Team& hallOfFame) {
        std::unordered_set<std::string> familyNames;
        for (int count = 0; count < LegendCount; ++count) {
            // Picking a formation and then a slot makes positions as frequent as the presets use
            // them; about one legend in eleven is a goalkeeper.
            const int position = _random.Pick(_random.Pick(PresetFormations()).Slots).Position;
            const int rating = _random.Range(82, 95);
            const int age = _random.Range(42, 68);
            Person& person = AddPlayer(hallOfFame, AnyNation(), NaturalPosition(position), rating, age, familyNames);
            person.IsRetired = true;
            // Several legends may share this number. Those picked below get a distinct one in
            // their squad entry.
            person.ShirtNumber = ShirtNumbers.at(position);
        }
        PickSquad(hallOfFame, [](const Person& each) { return each.IsRetired; });
    }

    Person& AddPlayer(const Team& team, const Nation& nation, int position, int rating, int age,
                      std::unordered_set<std::string>& teamMates) {
        const Id personId = FirstPersonId + static_cast<Id>(_players.size());
        Person& person = _players.emplace_back(MakeFootballer(position, rating, age, _random)).Person;
        person.PersonId = personId;
        person.NationId = nation.NationId;
        person.Culture = nation.Culture;
        person.TeamId = team.TeamId;

        Person name;
        // The family name is tested first, so that a name refused for it is not entered among the
        // used ones. The supply must be large enough: the legends count as one team, which takes
        // 300 different family names.
        do {
            name = MakeName(nation.Culture);
        } while (teamMates.contains(name.FamilyName) || !_usedNames.insert(name.FullName()).second);
        teamMates.insert(name.FamilyName);
        person.GivenName = name.GivenName;
        person.FamilyName = name.FamilyName;
        return person;
    }

    /// Fills each place with the best man for it among those eligible, and returns the chosen.
    template <class Predicate>
    std::vector<Person*> PickSquad(Team& team, Predicate isEligible) {
        std::vector<Footballer*> candidates;
        for (Footballer& player : _players) {
            if (isEligible(player.Person))
                candidates.push_back(&player);
        }
        std::vector<Person*> chosen;
        for (const auto& [position, place] : SquadPlaces(team.Formation, PickedReserveCount)) {
            // Five points favour a man in his natural position: a striker rated 78 counts as 83
            // and beats a playmaker who would rate 82 there. A tie goes to whoever stands first in
            // _players. The list must not run out, so 11 + 7 + 5 = 23 people have to be eligible.
            const auto best = std::ranges::max_element(candidates, {}, [position](const Footballer* player) {
                const int familiarity = player->Form.Position == NaturalPosition(position) ? 5 : 0;
                return RatingAt(player->Form, position) + familiarity;
            });
            chosen.push_back(&(*best)->Person);
            team.Squad.push_back({SquadCardOf(*chosen.back()), place, FreeShirtNumber(team, position)});
            // Keeps a man from filling two places. It comes last because erasing invalidates the
            // iterator.
            candidates.erase(best);
        }
        return chosen;
    }

    /// The last starter, a forward, of each of the first three clubs takes one of the tutorial's ids.
    void NameTutorialPlayers() {
        for (std::size_t index = 0; index < TutorialPersonIds.size(); ++index) {
            SquadMember& forward = _world.Teams[index].Squad[StarterCount - 1];
            // The remainder strips the class from the card's id and leaves the person's, from
            // which his index follows: 200,011 is index 10, the first club's last starter.
            Person& person = _players.at(forward.Spid % SpidsPerClass - FirstPersonId).Person;
            person.PersonId = TutorialPersonIds[index];
            // The card's id is made from the person's, so the squad entry has to be renewed with
            // it.
            forward.Spid = SquadCardOf(person);
        }
        // The three move to the front in rising order, as their ids are listed, which puts
        // _players in order of id again. From here on an index no longer follows from an id.
        std::ranges::stable_partition(_players,
                                      [](const Footballer& each) { return each.Person.PersonId < FirstPersonId; });
    }

    /// Works backwards from his present club, or his retirement, to his debut.
    void WriteCareer(Footballer& player) {
        Person& person = player.Person;
        const int debut = person.BirthYear + 17;
        // A retired man's career ends 36 years after his birth. For an active one the year becomes
        // that of joining his present club; if it equals his debut, the loop below adds nothing.
        int year = person.BirthYear + 36;
        if (!person.IsRetired) {
            year = std::max(debut, SeasonYear - _random.Range(0, 7));
            person.Career.push_back({person.TeamId, year});
        }
        while (year > debut) {
            const Id teamId = FirstClubId + _random.Range(0, static_cast<int>(_clubCount));
            // A club occurs once in a career. On a repeat only the club is drawn again, so there
            // must be more clubs than spells.
            if (std::ranges::count(person.Career, teamId, &Spell::TeamId) > 0)
                continue;
            // A loan lasts one year and starts at least a year after the debut, so another spell
            // always precedes it. With a debut in 2010 and the year at 2014, it runs from 2013 to
            // 2014, and the next pass fills the time before 2013.
            const bool isLoan = year - debut > 1 && year - debut < 7 && _random.Chance(.25);
            const int joined = isLoan ? year - 1 : std::max(debut, year - _random.Range(2, 7));
            person.Career.push_back({teamId, joined, year, isLoan});
            year = joined;
        }
        std::ranges::reverse(person.Career);
    }

    void RateTeam(Team& team) const {
        const auto average = [&](int firstPosition, int lastPosition) {
            int sum = 0;
            int count = 0;
            for (const SquadMember& member : team.Squad) {
                if (member.Position < firstPosition || member.Position > lastPosition)
                    continue;
                sum += RatingAt(*std::ranges::lower_bound(_world.Cards, member.Spid, {}, &Card::Spid), member.Position);
                ++count;
            }
            // Adding half the count rounds to the nearest: 867 over 11 gives 872 / 11 = 79, where
            // plain division would give 78.
            return (sum + count / 2) / count;
        };
        // The ranges rest on the order of the Position enum, and the goalkeeper counts towards the
        // defence. Each preset has someone in every range, so the count is never 0.
        team.Overall = average(GK, LW);
        team.Defence = average(GK, LWB);
        team.Midfield = average(RDM, LAM);
        team.Attack = average(RF, LW);
    }

    void RankTeams(League& league) const {
        std::ranges::stable_sort(league.TeamIds, std::greater(), [this](Id teamId) {
            return std::ranges::lower_bound(_world.Teams, teamId, {}, &Team::TeamId)->Overall;
        });
    }

    Person MakeName(Culture culture) {
        return {.GivenName = Names::Given(culture, _random), .FamilyName = Names::Family(culture, _random)};
    }

    template <class Maker>
    std::string Unique(Maker make) {
        std::string name;
        // Towns, managers and players share one set of names. The insertion both tests a name and
        // reserves it.
        do {
            name = make();
        } while (!_usedNames.insert(name).second);
        return name;
    }

    /// All but the international pseudo-nation, which is the last.
    std::span<Nation> RealNations() { return std::span(_world.Nations).first(_world.Nations.size() - 1); }

    // Relies on Range leaving out its upper bound, since the size itself would be no valid index.
    const Nation& AnyNation() { return RealNations()[_random.Range(0, static_cast<int>(RealNations().size()))]; }

    Random _random;
    Random _laterRandom;
    Contents _world;
    std::vector<Footballer> _players;
    // Serves for membership tests only, so the set's unspecified order cannot influence the world.
    std::unordered_set<std::string> _usedNames;
    std::size_t _clubCount = 0;
};

} // namespace

Contents Generate(std::uint64_t seed) {
    // Each call has a generator of its own, so nothing carries over from one world to the next.
    return Generator(seed).Run();
}

} // namespace VEXO::Sandbox::World
