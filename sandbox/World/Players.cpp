/*
 * Makes footballers and prints their cards. `MakeFootballer` draws a body, derives abilities from
 * role, body and age, and lets `Rate` shift them to the wanted rating. `PrintCards` then runs each
 * edition over the footballers, and `Print` varies the form of those who get a card. Except in
 * `PriceOf`, chance comes from the generator that is passed in, so the order of the draws is part
 * of the result: one added or moved changes what is made after it.
 */
#include "sandbox/World/Players.h"

#include "sandbox/World/Football.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace VEXO::Sandbox::World {

namespace {

constexpr Id LegendClassId = 101;
constexpr int HighestAttribute = 99;
constexpr int LowestAttribute = 8;

/// Who gets a card of a class, and how much better or worse than today he is on it.
struct Edition {
    CardClass Class;
    // A plain function pointer cannot carry a threshold, which is why the rules below take theirs
    // as template arguments.
    bool (*Admits)(const Footballer&);
    /// The share of those admitted who get one.
    double Share;
    int RatingGain;
    int SeasonsAgo = 0;
};

template <int LowestRating>
bool IsActiveFrom(const Footballer& player) {
    return !player.Person.IsRetired && player.Form.Overall >= LowestRating;
}

template <int LowestRating>
bool IsRetiredFrom(const Footballer& player) {
    return player.Person.IsRetired && player.Form.Overall >= LowestRating;
}

template <int LowestAge>
bool IsAtLeast(const Footballer& player) {
    return !player.Person.IsRetired && player.Age() >= LowestAge;
}

bool IsYoung(const Footballer& player) {
    return player.Age() <= 22;
}

bool IsInternational(const Footballer& player) {
    return player.Person.NationalTeamId != 0;
}

// Looks at the last spell only, so an active player must have a career that is not empty.
bool IsLongServing(const Footballer& player) {
    return !player.Person.IsRetired && player.Person.Career.back().JoinedYear <= SeasonYear - 4;
}

// Keep the rows in ascending order of class id: `PrintCards` and `CardClasses` hand on this order,
// and the lookups by id search the lists by halves.
const std::vector<Edition>& Editions() {
    static const std::vector<Edition> editions{
        {{100, "Immortals", "IMM", 0xF2E9D0, 4}, IsRetiredFrom<91>, 1, 10},
        {{LegendClassId, "Legends", "LGD", 0xF5C451, 3}, IsRetiredFrom<0>, 1, 3},
        {{200, "World Eleven", "XI", 0x4DA3FF, 4}, IsActiveFrom<86>, 1, 14},
        {{210, "Season's Best", "BEST", 0x35D0E0, 3}, IsActiveFrom<79>, .9, 11},
        {{220, "National Pride", "NAT", 0xFF5D6C, 2}, IsInternational, 1, 8},
        {{230, "Club Heroes", "HERO", 0xB184FF, 2}, IsLongServing, .8, 8},
        {{240, "Cup Nights", "CUP", 0x7C8CFF, 2}, IsActiveFrom<70>, .6, 6},
        {{250, "Rising Stars", "RISE", 0xA5DB3F, 1}, IsYoung, 1, 9},
        {{260, "On Fire", "FIRE", 0xFF8A3D, 1}, IsActiveFrom<60>, .3, 4},
        {{297, "Season 23/24", "23", 0xB08D6E, 0}, IsAtLeast<20>, 1, 0, 3},
        {{298, "Season 24/25", "24", 0x8E9CB3, 0}, IsAtLeast<19>, 1, 0, 2},
        {{299, "Season 25/26", "25", 0xC3CCDA, 0}, IsAtLeast<18>, 1, 0, 1},
        {{CurrentSeasonClassId, "Season 26/27", "26", 0x2FD98A, 0}, IsAtLeast<0>, 1, 0},
    };
    return editions;
}

/// From -reach to reach, most often near 0.
int Scatter(int reach, Random& random) {
    const std::uint64_t bits = random.Next();
    const auto span = static_cast<std::uint64_t>(reach + 1);
    return static_cast<int>((bits >> 32) % span + (bits & 0xFFFFFFFF) % span) - reach;
}

// Relies on the goalkeeping attributes being the last in the enumeration, from `GkDiving` on.
bool Counts(int attribute, int position) {
    return attribute < GkDiving || position == GK;
}

// Clamps before narrowing, as a negative sum would otherwise wrap around to a high value.
void SetAttribute(Card& card, int attribute, int value) {
    card.Attributes[attribute] = static_cast<std::uint8_t>(std::clamp(value, LowestAttribute, HighestAttribute));
}

/// Moves all abilities alike until the card has the rating, and derives what follows from it.
void Rate(Card& card, int rating) {
    const int shift = rating - RatingAt(card, card.Position);
    for (int attribute = 0; attribute < AttributeCount; ++attribute) {
        if (Counts(attribute, card.Position))
            SetAttribute(card, attribute, card.Attributes[attribute] + shift);
    }
    // Read back instead of taken from `rating`, because the limits of `SetAttribute` may have
    // stopped some abilities short.
    card.Overall = RatingAt(card, card.Position);

    // An overall of 80 has a merit of 35 and costs 3 + 35 * 57 / 160 = 15. At 99 it is 3 + 54 * 76
    // / 160 = 28, or 308 for eleven.
    const int merit = std::max(card.Overall - 45, 0);
    // Tuned so that an eleven of the dearest cards, at most 99, costs more than the salary cap.
    card.Salary = 3 + merit * (merit + 22) / 160;
    card.Reputation = std::clamp((card.Overall - 62) / 6, 1, 5);
    card.SkillMoves = card.Position == GK ? 1 : std::clamp((card.Attributes[Dribbling] - 42) / 11, 1, 5);
}

// Counts from 14 October 1582, so the 15th is day 1. `dayOfYear` starts at 0: the year 2000 with 0
// gives 152385.
int DayNumber(int year, int dayOfYear) {
    using namespace std::chrono;
    constexpr sys_days dayZero = 1582y / October / 14;
    return static_cast<int>((sys_days(std::chrono::year(year) / January / 1) - dayZero).count()) + dayOfYear;
}

Person MakeBody(int position, int age, Random& random) {
    Person person;
    person.BirthYear = SeasonYear - age;
    person.BirthDay = DayNumber(person.BirthYear, random.Range(0, 365));
    person.Height = RoleOf(position).TypicalHeight + Scatter(11, random);

    const int build = 1 + Scatter(1, random);
    // Build and stature each run from 0 to 2, which gives nine body types from 1 to 9. A build of
    // 2 at 190 cm is 1 + 2 + 3 * 1 = 6.
    const int stature = person.Height >= 187 ? 1 : person.Height <= 173 ? 2 : 0;
    person.BodyType = 1 + build + 3 * stature;
    person.Weight = (person.Height - 100) * 9 / 10 + 4 * build + Scatter(3, random);

    const bool playsOnLeft = position == LB || position == LWB || position == LM || position == LW;
    person.IsLeftFooted = random.Chance(playsOnLeft ? .75 : .14);
    person.WeakFoot = 3 + Scatter(2, random);

    // The first entry is his own position, which `PhysiqueBonus` relies on, and -1 marks a free
    // slot. There is room for three neighbours; `at` throws on a fourth.
    person.Positions = {position, -1, -1, -1};
    std::size_t known = 1;
    for (const int neighbour : NeighbouringPositions(position)) {
        if (random.Chance(.4))
            person.Positions.at(known++) = neighbour;
    }
    return person;
}

/// The tall are strong and good in the air, the short and the young are quick.
int PhysiqueBonus(int attribute, const Person& person, int age) {
    const int extraHeight = person.Height - RoleOf(person.Positions[0]).TypicalHeight;
    if (attribute <= Balance)
        return -extraHeight / 2 - std::max(std::min(age, 36) - 29, 0);
    if (attribute == Strength || attribute == HeadingAccuracy)
        return extraHeight * 2 / 3;
    return 0;
}

// Needs a card that has been through `Rate`, since both the bar and the chance depend on
// `Overall`. At 85 an ability must be 87 or more, and the trait then comes with a chance of .4.
// Each trait is one bit, so ids must stay below 64.
std::uint64_t PickTraits(const Card& card, Random& random) {
    std::uint64_t traits = 0;
    for (const Trait& trait : Traits()) {
        if (card.Attributes[trait.Attribute] > card.Overall + 1 && random.Chance((card.Overall - 45) / 100.0))
            traits |= std::uint64_t{1} << trait.TraitId;
    }
    return traits;
}

Card Print(const Footballer& player, const Edition& edition, Random& random) {
    Card card = player.Form;
    // The class forms the upper part of the id and the person the lower, so cards sort by class
    // first. Person ids must stay below `SpidsPerClass`.
    card.Spid = edition.Class.ClassId * SpidsPerClass + player.Person.PersonId;
    card.TeamId = TeamInSeason(player.Person, SeasonYear - edition.SeasonsAgo);
    // The card of the current season is his form unchanged, and it uses up no random number.
    if (edition.Class.ClassId == CurrentSeasonClassId)
        return card;

    // One bit for each attribute keeps two cards of a person from being mere copies.
    const std::uint64_t variation = random.Next();
    for (int attribute = 0; attribute < AttributeCount; ++attribute)
        SetAttribute(card, attribute, card.Attributes[attribute] + (variation >> attribute & 1 ? 1 : -1));

    // Goes back in time by undoing his growth. For two seasons ago, a player of 23 is rated 4
    // lower and one of 33 is rated 2 higher, give or take 1. `Overall` still holds the rating of
    // his form here, as the variation above does not touch it.
    const int growthPerSeason = player.Age() <= 24 ? 2 : player.Age() >= 32 ? -1 : 0;
    Rate(card, card.Overall + edition.RatingGain - growthPerSeason * edition.SeasonsAgo + Scatter(1, random));
    // Adds to the traits of his form and takes none away.
    if (edition.Class.Rarity >= 2)
        card.Traits |= PickTraits(card, random);
    return card;
}

} // namespace

Footballer MakeFootballer(int position, int rating, int age, Random& random) {
    Footballer player{MakeBody(position, age, random), {.Position = position}};
    const Role& role = RoleOf(position);
    for (int attribute = 0; attribute < AttributeCount; ++attribute) {
        if (!Counts(attribute, position)) {
            // Goalkeeping is left low for everyone else, and `Rate` does not move it.
            SetAttribute(player.Form, attribute, random.Range(LowestAttribute, 19));
            continue;
        }
        const int typical = rating + role.OffsetOf(static_cast<Attribute>(attribute));
        SetAttribute(player.Form, attribute,
                     typical + PhysiqueBonus(attribute, player.Person, age) + Scatter(8, random));
    }
    // Sets the overall that `PickTraits` compares with, so the two cannot change places.
    Rate(player.Form, rating);
    player.Form.Traits = PickTraits(player.Form, random);
    return player;
}

std::vector<CardClass> CardClasses() {
    std::vector<CardClass> classes;
    for (const Edition& edition : Editions())
        classes.push_back(edition.Class);
    return classes;
}

std::vector<Card> PrintCards(std::vector<Footballer>& footballers, Random& random) {
    std::vector<Card> cards;
    cards.reserve(footballers.size() * 6);
    // Classes outside and persons inside give ascending spids, in the whole list as well as in
    // each person's `Spids`. Whoever is not admitted uses up no random number.
    for (const Edition& edition : Editions()) {
        for (Footballer& player : footballers) {
            if (!edition.Admits(player) || !random.Chance(edition.Share))
                continue;
            cards.push_back(Print(player, edition, random));
            player.Person.Spids.push_back(cards.back().Spid);
        }
    }
    return cards;
}

// Takes the first spell that was still running after that year; an `EndYear` of 0 means it has not
// ended. With a spell that ended in 2023, the year 2023 already belongs to the next one. Expects
// the career in order of time, and falls back on the person's own team when all spells are over.
Id TeamInSeason(const Person& person, int year) {
    const auto spell = std::ranges::find_if(
        person.Career, [year](const Spell& each) { return each.EndYear == 0 || each.EndYear > year; });
    return spell == person.Career.end() ? person.TeamId : spell->TeamId;
}

// Both of these editions have a share of 1 and a threshold of 0. Narrowing either would make this
// name cards that were not printed.
Id SquadCardOf(const Person& person) {
    return (person.IsRetired ? LegendClassId : CurrentSeasonClassId) * SpidsPerClass + person.PersonId;
}

std::int64_t PriceOf(const Card& card, int grade) {
    constexpr double priceAtFifty = 2000;
    const double demand = card.Position >= RF ? 1.3 : card.Position == GK ? .7 : 1;
    // Seeded with the spid, so the factor of .85 to 1.15 belongs to the card and does not depend
    // on earlier calls.
    const double popularity = .85 + .3 * Random(static_cast<std::uint64_t>(card.Spid)).Value();
    const int steps = std::clamp(grade, 1, 13) - 1;
    // Grade 1 leaves the price as it is, and each further grade multiplies it by more than the one
    // before. Grade 3 costs about three times as much.
    const double scarcity = std::pow(1.55, steps) * std::pow(1.06, steps * steps);
    const double price = std::max(priceAtFifty * std::pow(1.22, card.Overall - 50) * demand * popularity, 1000.0);

    // Cuts the price down to three leading digits: 1234567 becomes 123 with a scale of 10000, and
    // so 1230000.
    auto digits = static_cast<std::int64_t>(price * scarcity);
    std::int64_t scale = 1;
    for (; digits >= 1000; digits /= 10)
        scale *= 10;
    return digits * scale;
}

} // namespace VEXO::Sandbox::World
