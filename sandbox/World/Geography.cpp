/*
 * Supplies the fixed tables of the world: nations, leagues with their club counts and rating
 * ranges, exhibition sides and colour combinations. The tables refer to each other by number, a
 * league row naming its nation by id, so an id changed in one table must be changed in the others.
 * The nation, league and side functions build a new vector on each call, while the two colour
 * lists are built once and shared by reference.
 */
#include "sandbox/World/Geography.h"

namespace VEXO::Sandbox::World::Geography {

namespace {

// Red sits in the top byte, then green, then blue: Orange, 0xF07F24, is red 240, green 127 and
// blue 36.
constexpr Rgb White = 0xF4F6FA, Black = 0x272C37, Red = 0xC8283C, Claret = 0x7C1F3A, Orange = 0xF07F24;
constexpr Rgb Gold = 0xF5C451, Green = 0x1E9457, Forest = 0x14573A, Teal = 0x14989E, Sky = 0x62B2F0;
constexpr Rgb Blue = 0x1F62D0, Navy = 0x1B2F66, Purple = 0x6238A8, Pink = 0xEE7FAE, Lime = 0xA5DB3F;

// Unscoped, so that a name converts to its number by itself. Counting starts at 1 and follows the
// order here, which makes NorthAmerica 7; a name inserted in the middle would renumber those
// behind it, and the number ends up in the database.
enum Confederation { Worldwide = 1, Europe, Africa, SouthAmerica, Asia, Oceania, NorthAmerica };

} // namespace

// The fourth value is the culture, the type by which Names chooses its word lists. Several nations
// share one: Albermark, Caldermoor, Southmere and New Arden are all Isles.
std::vector<Nation> Nations() {
    using enum Culture;
    return {
        {1, "Albermark", Europe, Isles, {Blue, White, Red}},
        {2, "Castavera", Europe, Iberian, {Red, Gold, Navy}},
        {3, "Hohenwald", Europe, Alpine, {White, Black, Green}},
        {4, "Valdoria", Europe, Latin, {Sky, White, Gold}},
        {5, "Montclaire", Europe, Gallic, {Navy, White, Gold}},
        {6, "Norvale", Europe, Norse, {Teal, White, Navy}},
        {7, "Zorania", Europe, Slavic, {Claret, White, Sky}},
        {8, "Caldermoor", Europe, Isles, {Forest, White, Gold}},
        {9, "Lusavia", Europe, Iberian, {Green, White, Purple}},
        {10, "Veldland", Europe, Alpine, {Orange, Navy, White}},
        {11, "Skarholm", Europe, Norse, {Red, Black, White}},
        {12, "Drevonia", Europe, Slavic, {Gold, Forest, Red}},
        {13, "Kambara", Africa, Savanna, {Green, Gold, Black}},
        {14, "Zandele", Africa, Savanna, {Orange, Black, White}},
        {15, "Maressa", Africa, Desert, {Red, White, Teal}},
        {16, "Oluma", Africa, Savanna, {Purple, Gold, White}},
        {17, "Tessalit", Africa, Desert, {Gold, Blue, White}},
        {18, "Rioverde", SouthAmerica, Iberian, {Lime, Forest, White}},
        {19, "Platania", SouthAmerica, Latin, {White, Purple, Gold}},
        {20, "Andalora", SouthAmerica, Iberian, {Claret, Gold, White}},
        {21, "Costa Dorada", SouthAmerica, Iberian, {Gold, Teal, Red}},
        {22, "Hanakai", Asia, Eastern, {Navy, Pink, White}},
        {23, "Seorin", Asia, Eastern, {Red, White, Sky}},
        {24, "Qasmir", Asia, Desert, {Forest, Gold, White}},
        {25, "Tianlu", Asia, Eastern, {Teal, Gold, White}},
        {26, "Southmere", Oceania, Isles, {Black, Sky, White}},
        {27, "Moanui", Oceania, Savanna, {Sky, Navy, Gold}},
        {28, "New Arden", NorthAmerica, Isles, {White, Navy, Orange}},
        {29, "Solmeca", NorthAmerica, Iberian, {Forest, Orange, White}},
        {30, "Belle Anse", NorthAmerica, Gallic, {Blue, Gold, Green}},
        {InternationalNationId, "International", Worldwide, Isles, {Navy, White, Sky}},
    };
}

// The inner braces give id, name, nation id, level and colour; the club count and the two ratings
// follow. Where a nation has two levels, the second starts one point under the weakest of the
// first: Albermark runs from 85 to 74, then from 73 to 66.
std::vector<LeaguePlan> Leagues() {
    return {
        {{13, "Albermark Crown League", 1, 1, 0x8B5CF6}, 18, 85, 74},
        {{14, "Northern League", 1, 2, Blue}, 16, 73, 66},
        {{15, "Liga Castavera", 2, 1, Orange}, 18, 85, 73},
        {{16, "Castavera Segunda", 2, 2, Teal}, 16, 72, 64},
        {{17, "Hohenwald Meisterliga", 3, 1, Red}, 18, 84, 72},
        {{18, "Lega Valdoria", 4, 1, Sky}, 18, 83, 72},
        {{19, "Ligue Montclaire", 5, 1, Lime}, 16, 82, 70},
        {{20, "Norvale Toppserie", 6, 1, Teal}, 16, 76, 65},
        {{21, "Zorania Prva Liga", 7, 1, Pink}, 16, 77, 65},
        {{22, "Kambara Star League", 13, 1, Gold}, 16, 74, 62},
        {{23, "Rioverde Nacional", 18, 1, Green}, 16, 80, 68},
        {{24, "Hanakai Sun League", 22, 1, Red}, 16, 75, 63},
    };
}

// Ids 31 and 53 lie above the 13 to 24 of the first list, so appending these rows keeps the ids
// ascending.
std::vector<LeaguePlan> LaterLeagues() {
    return {
        {{31, "Lusavia Primeira", 9, 1, Purple}, 14, 78, 67},
        {{53, "Qasmir Pro League", 24, 1, Gold}, 14, 74, 63},
    };
}

// HallOfFameId is DefaultTeamId + 1, which is why the third row goes on at + 2; the ids are
// consecutive up to + 5.
std::vector<ExhibitionSide> ExhibitionSides() {
    return {
        {DefaultTeamId, "Vexo FC", {Navy, 0x2FD98A, White}},
        {HallOfFameId, "Hall of Fame", {White, Gold, Black}},
        {DefaultTeamId + 2, "Aurora Select", {Purple, Teal, White}},
        {DefaultTeamId + 3, "Ember Eleven", {Black, Orange, Gold}},
        {DefaultTeamId + 4, "Glacier Rangers", {Sky, White, Navy}},
        {DefaultTeamId + 5, "Midnight Stars", {Black, Pink, White}},
    };
}

// The static list is built on the first call and lives until the program ends, so a caller may
// keep the reference.
const std::vector<Kit>& ClubColours() {
    static const std::vector<Kit> colours{
        {Blue, Gold, White},   {Red, White, Gold},    {Sky, White, Navy},     {Navy, Red, White},
        {White, Black, Gold},  {Green, White, Gold},  {Gold, Black, White},   {Claret, Sky, White},
        {Red, Black, White},   {Purple, White, Gold}, {Orange, Black, White}, {Blue, White, Red},
        {Forest, Gold, White}, {White, Red, Navy},    {Black, Gold, White},   {Teal, Navy, White},
        {Navy, Sky, White},    {Gold, Blue, White},   {Claret, Gold, White},  {White, Green, Black},
        {Pink, Black, White},  {Blue, Black, White},  {Red, Gold, White},     {Navy, Orange, White},
        {White, Blue, Gold},   {Black, Lime, White},  {Green, Black, White},  {Red, Navy, White},
        {Teal, White, Orange},
    };
    return colours;
}

const std::vector<Kit>& GoalkeeperColours() {
    static const std::vector<Kit> colours{
        {Gold, Orange, Black}, {Lime, Green, Black}, {Orange, Red, Black}, {Pink, Purple, Black}, {Teal, Navy, White},
    };
    return colours;
}

} // namespace VEXO::Sandbox::World::Geography
