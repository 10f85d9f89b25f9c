#pragma once

#include "Engine/Base/Random.h"
#include "sandbox/World/World.h"

/// How one footballer is made, and the cards that are printed of him.
namespace VEXO::Sandbox::World {

/// A person with his abilities of today, of which each of his cards is a variation.
struct Footballer {
    World::Person Person;
    Card Form;

    int Age() const { return SeasonYear - Person.BirthYear; }
};

/// Gives him a body, a birthday and abilities that suit the position and come to exactly that rating.
/// His names, ids and career are left to the caller.
Footballer MakeFootballer(int position, int rating, int age, Random& random);

std::vector<CardClass> CardClasses();

/// Every card of every class, in spid order. Notes each in its person's `Spids`.
/// The footballers must be in ascending order of id.
std::vector<Card> PrintCards(std::vector<Footballer>& footballers, Random& random);

/// His club in the season that began in that year.
Id TeamInSeason(const Person& person, int year);

/// The card with which he appears in a team's squad.
Id SquadCardOf(const Person& person);

} // namespace VEXO::Sandbox::World
