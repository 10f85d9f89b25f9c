#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The invented football world: nations, leagues, clubs, people and their cards.
///
/// It grows from one fixed seed, on first use, and never changes, so any thread may read it and references into it
/// stay valid. The build packs the same world into the client's database, which is why the two always agree.
///
/// Positions are the game's codes (0 goalkeeper ... 27 left wing) and attributes its ids (0 ... 33).
namespace VEXO::Sandbox::World {

using Id = std::int64_t;
/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// Whether white reads better on it than black.
constexpr bool IsDark(Rgb colour) {
    return 3 * (colour >> 16) + 6 * (colour >> 8 & 0xFF) + (colour & 0xFF) < 1550;
}

inline constexpr std::uint64_t Seed = 0x7E'C0'F0'07'BA'11;
/// The year in which the current season began.
inline constexpr int SeasonYear = 2026;

/// A card's spid is its class id times this, plus its person's id.
inline constexpr Id SpidsPerClass = 1'000'000;
inline constexpr Id CurrentSeasonClassId = 300;
inline constexpr Id InternationalNationId = 75;
inline constexpr Id InternationalLeagueId = 78;
inline constexpr Id SpecialLeagueId = 2028;
inline constexpr Id DefaultTeamId = 113'715;
inline constexpr Id NoManagerId = 99'999;

inline constexpr int AttributeCount = 34;
inline constexpr int PitchPositionCount = 28;
inline constexpr int SubstitutePosition = 28;
inline constexpr int ReservePosition = 29;
inline constexpr int StarterCount = 11;
inline constexpr int MatchSquadSize = 18;

/// A family of names and looks that neighbouring nations share.
enum class Culture { Isles, Norse, Alpine, Latin, Iberian, Gallic, Slavic, Savanna, Desert, Eastern };

struct Nation {
    Id NationId = 0;
    std::string Name;
    /// 2 to 7; 1 for the international pseudo-nation.
    int Confederation = 0;
    World::Culture Culture{};
    std::array<Rgb, 3> Colours{};
    /// 0 for the international pseudo-nation.
    Id NationalTeamId = 0;
};

struct League {
    Id LeagueId = 0;
    std::string Name;
    Id NationId = 0;
    int Level = 1;
    Rgb Colour = 0;
    /// Strongest first.
    std::vector<Id> TeamIds;
};

struct Formation {
    /// x runs from the left touch line to the right, y from the own goal line to the other; both 0 to 1.
    struct Slot {
        int Position = 0;
        float X = 0;
        float Y = 0;
    };

    Id FormationId = 0;
    std::string Name;
    /// The goalkeeper first.
    std::array<Slot, StarterCount> Slots{};
};

enum class KitType { Home, Away, Goalkeeper, Third };

struct Kit {
    Rgb Shirt = 0;
    Rgb Pattern = 0;
    Rgb Trim = 0;
};

/// Styles are the game's numbers; widths and depth run to 100, players in the box are slider steps.
struct Tactic {
    int OffensiveStyle = 0;
    int OffensiveWidth = 0;
    int DefensiveStyle = 0;
    int DefensiveWidth = 0;
    int DefensiveDepth = 0;
    int PlayersInBoxCross = 0;
    int PlayersInBoxCorner = 0;
    int PlayersInBoxFreeKick = 0;
};

struct SquadMember {
    Id Spid = 0;
    /// A pitch position, `SubstitutePosition` or `ReservePosition`.
    int Position = 0;
    int ShirtNumber = 0;
};

/// A club, a national team (in `InternationalLeagueId`) or an exhibition side (in `SpecialLeagueId`).
struct Team {
    Id TeamId = 0;
    std::string Name;
    /// Two or three capitals, as on the crest.
    std::string Initials;
    Id LeagueId = 0;
    Id NationId = 0;
    Id RivalId = 0;
    Id ManagerId = 0;
    /// The team's ground has the team's id.
    std::string StadiumName;
    /// Offered first to somebody who founds a club.
    bool IsRecommended = false;
    int Overall = 0;
    int Attack = 0;
    int Midfield = 0;
    int Defence = 0;
    /// One of the presets' shapes, under an id of the team's own.
    World::Formation Formation;
    World::Tactic Tactic;
    /// Indexed by `KitType`. The home kit's colours are the team's.
    std::array<Kit, 4> Kits{};
    /// The eleven starters in the formation's slot order, seven substitutes (a goalkeeper first), then the reserves.
    std::vector<SquadMember> Squad;

    bool IsClub() const { return LeagueId != InternationalLeagueId && LeagueId != SpecialLeagueId; }
};

/// A stay at a club.
struct Spell {
    Id TeamId = 0;
    int JoinedYear = 0;
    /// 0 while it lasts.
    int EndYear = 0;
    bool IsLoan = false;
};

struct Person {
    Id PersonId = 0;
    std::string GivenName;
    std::string FamilyName;
    World::Culture Culture{};
    Id NationId = 0;
    Id TeamId = 0;
    /// 0 unless he is in his nation's squad.
    Id NationalTeamId = 0;
    bool IsRetired = false;
    int BirthYear = 0;
    /// Days since 14 October 1582.
    int BirthDay = 0;
    int Height = 0;
    int Weight = 0;
    /// 1 to 9: lean, regular and stocky for the medium, the tall and the short.
    int BodyType = 0;
    int ShirtNumber = 0;
    bool IsLeftFooted = false;
    /// 1 to 5.
    int WeakFoot = 0;
    /// The best first; -1 where he has no further one.
    std::array<int, 4> Positions{};
    /// Oldest first.
    std::vector<Spell> Career;
    /// His cards, in ascending order.
    std::vector<Id> Spids;

    std::string FullName() const { return GivenName + " " + FamilyName; }
};

struct CardClass {
    Id ClassId = 0;
    std::string Name;
    /// Up to four characters, as on the badge.
    std::string Code;
    Rgb Colour = 0;
    /// 0 for the season classes, up to 4 for the rarest.
    int Rarity = 0;
};

struct Card {
    Id Spid = 0;
    /// The club of the card's season.
    Id TeamId = 0;
    /// His first preferred position.
    int Position = 0;
    /// At that position and grade 0.
    int Overall = 0;
    int Salary = 0;
    int SkillMoves = 0;
    /// 1 to 5.
    int Reputation = 0;
    /// Bit n is the trait with id n.
    std::uint64_t Traits = 0;
    std::array<std::uint8_t, AttributeCount> Attributes{};

    Id ClassId() const { return Spid / SpidsPerClass; }
    Id PersonId() const { return Spid % SpidsPerClass; }
};

struct Trait {
    int TraitId = 0;
    /// Upper case with underscores.
    std::string_view Key;
    std::string_view Name;
    std::string_view Description;
    /// The attribute in which its owners excel.
    int Attribute = 0;
};

struct ManagerAbility {
    Id AbilityId = 0;
    /// Upper case with underscores.
    std::string_view Key;
    std::string_view Name;
    std::string_view Description;
};

struct Manager {
    Id ManagerId = 0;
    std::string Name;
    World::Culture Culture{};
    Id TeamId = 0;
    /// Presets; the first has his team's shape.
    std::array<Id, 3> FormationIds{};
    std::array<Id, 2> AbilityIds{};
};

// Every list is in ascending order of id.
const std::vector<Nation>& Nations();
const std::vector<League>& Leagues();
const std::vector<Team>& Teams();
const std::vector<Person>& People();
const std::vector<CardClass>& Classes();
const std::vector<Card>& Cards();
const std::vector<Manager>& Managers();
const std::vector<Formation>& PresetFormations();
const std::vector<Trait>& Traits();
const std::vector<ManagerAbility>& ManagerAbilities();

// Null for an unknown id, so these suit ids that a request brings.
const Nation* FindNation(Id nationId);
const League* FindLeague(Id leagueId);
const Team* FindTeam(Id teamId);
const Person* FindPerson(Id personId);
const CardClass* FindClass(Id classId);
const Card* FindCard(Id spid);
const Manager* FindManager(Id managerId);

// These throw `std::out_of_range` for an unknown id.
const Team& GetTeam(Id teamId);
const Card& GetCard(Id spid);
const Person& PersonOf(const Card& card);

/// The cards of a class (any, when 0) whose overall rating lies within the bounds, in spid order.
std::vector<const Card*> CardsRated(int lowest, int highest, Id classId = 0);

/// The rating at a pitch position and grade 0, as the client works it out.
int RatingAt(const Card& card, int position);

/// What the card is worth in BP at a grade from 1 upwards, to three significant digits.
std::int64_t PriceOf(const Card& card, int grade = 1);

// The ids of the team colours for which the world supplies a name, a description and an emblem.
inline constexpr Id ClubColourBase = 10'000'000;   ///< Plus a club's team id.
inline constexpr Id NationColourBase = 20'000'000; ///< Plus a nation's id.
inline constexpr Id ClassColourBase = 30'000'000;  ///< Plus a class's id.

} // namespace VEXO::Sandbox::World
