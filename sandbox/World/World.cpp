/*
 * Holds the generated world and answers lookups in it. Every list comes from the one `Contents`
 * behind `TheWorld`, which is built on first use and then stays unchanged. The `Find` functions
 * return null for an unknown id, while the `Get` functions and `PersonOf` throw.
 */
#include "sandbox/World/World.h"

#include "sandbox/World/Generator.h"

#include <algorithm>
#include <stdexcept>

namespace VEXO::Sandbox::World {

namespace {

const Contents& TheWorld() {
    // Built once, even when several threads ask at the same time. It lives until the program ends,
    // so pointers and references into it can be kept.
    static const Contents world = Generate(Seed);
    return world;
}

// Searches by halves, so the list must be in ascending order of the key. `lower_bound` stops at
// the first id that is not smaller, which for a missing id is a later entry or the end; hence the
// second check.
template <class T>
const T* Find(const std::vector<T>& list, Id T::* key, Id id) {
    const auto found = std::ranges::lower_bound(list, id, {}, key);
    return found != list.end() && (*found).*key == id ? &*found : nullptr;
}

// Turns a null from a lookup into `std::out_of_range`, with a message such as "The world has no
// team 7".
template <class T>
const T& Require(const T* found, std::string_view kind, Id id) {
    if (!found)
        throw std::out_of_range("The world has no " + std::string(kind) + " " + std::to_string(id));
    return *found;
}

} // namespace

const std::vector<Nation>& Nations() {
    return TheWorld().Nations;
}

const std::vector<League>& Leagues() {
    return TheWorld().Leagues;
}

const std::vector<Team>& Teams() {
    return TheWorld().Teams;
}

const std::vector<Person>& People() {
    return TheWorld().People;
}

const std::vector<CardClass>& Classes() {
    return TheWorld().Classes;
}

const std::vector<Card>& Cards() {
    return TheWorld().Cards;
}

const std::vector<Manager>& Managers() {
    return TheWorld().Managers;
}

const Nation* FindNation(Id nationId) {
    return Find(Nations(), &Nation::NationId, nationId);
}

const League* FindLeague(Id leagueId) {
    return Find(Leagues(), &League::LeagueId, leagueId);
}

const Team* FindTeam(Id teamId) {
    return Find(Teams(), &Team::TeamId, teamId);
}

const Person* FindPerson(Id personId) {
    return Find(People(), &Person::PersonId, personId);
}

const CardClass* FindClass(Id classId) {
    return Find(Classes(), &CardClass::ClassId, classId);
}

const Card* FindCard(Id spid) {
    return Find(Cards(), &Card::Spid, spid);
}

const Manager* FindManager(Id managerId) {
    return Find(Managers(), &Manager::ManagerId, managerId);
}

const Team& GetTeam(Id teamId) {
    return Require(FindTeam(teamId), "team", teamId);
}

const Card& GetCard(Id spid) {
    return Require(FindCard(spid), "card", spid);
}

const Person& PersonOf(const Card& card) {
    return Require(FindPerson(card.PersonId()), "person", card.PersonId());
}

// Both bounds are included, and a `classId` of 0 admits every class. The result keeps the order of
// `Cards()` and is empty when nothing fits.
std::vector<const Card*> CardsRated(int lowest, int highest, Id classId) {
    std::vector<const Card*> cards;
    for (const Card& card : Cards()) {
        if (card.Overall >= lowest && card.Overall <= highest && (classId == 0 || card.ClassId() == classId))
            cards.push_back(&card);
    }
    return cards;
}

} // namespace VEXO::Sandbox::World
