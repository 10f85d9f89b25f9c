/*
 * Draws the emblems of the world's teams, nations, leagues and card classes, and plain ones for
 * unknown teams and leagues. Crest rolls dice made from the team's id and may hand the same dice
 * on to Roundel, so the order of the rolls is part of a crest's look. The other emblems are chosen
 * without dice, by id, rarity or place in a list. Layers are painted from back to front, so a
 * later fill hides what lies under it.
 */
#include "Engine/Base/Strings.h"
#include "sandbox/Cdn/Art.h"

#include <map>

namespace VEXO::Sandbox::Art {

using namespace Palette;

namespace {

constexpr auto Shield = "M12 6H88V52C88 74 70 88 50 96C30 88 12 74 12 52Z";
constexpr auto Hexagon = "M50 3L91 26V74L50 97L9 74V26Z";

constexpr std::array CrestShapes{
    Shield,
    Hexagon,
    "M50 3C62 10 76 12 89 11C91 50 84 80 50 97C16 80 9 50 11 11C24 12 38 10 50 3Z",
    "M14 5H86V70L50 97L14 70Z",
    "M24 5H76L88 17V60C88 82 66 92 50 96C34 92 12 82 12 60V17Z",
    "M13 6H87V58C87 80 70 95 50 95C30 95 13 80 13 58Z",
    "M8 12L29 5L50 11L71 5L92 12C90 56 78 82 50 97C22 82 10 56 8 12Z",
};

/// What fills the upper half of a crest, over the initials.
constexpr std::array CrestPatterns{
    "M0 44L50 21L100 44V60L50 37L0 60Z",
    "M24 0h10v50h-10ZM45 0h10v50h-10ZM66 0h10v50h-10Z",
    "M0 0H50V26H0ZM50 26H100V50H50Z",
    "M0 18H100V27H0ZM0 37H100V46H0Z",
    "M0 24Q12 14 25 24T50 24T75 24T100 24V32Q88 42 75 32T50 32T25 32T0 32ZM0 41Q12 31 25 41T50 41T75 41T100 41V47Q88 "
    "57 75 47T50 47T25 47T0 47Z",
    "M43 0H57V22H100V35H57V50H43V35H0V22H43Z",
    "M0 50L30 20L43 34L58 14L100 50Z",
    "M50 50L0 38V22ZM50 50L8 0H28ZM50 50L42 0H58ZM50 50L72 0H92ZM50 50L100 22V38Z",
};

constexpr std::array Charges{"pets", "anchor",        "castle",    "local_fire_department",
                             "bolt", "sports_soccer", "park",      "sailing",
                             "star", "wb_sunny",      "landscape", "waves",
                             "spa",  "diamond"};

// Three letters or more shrink to 19, to fit where two stand at 25. Roundel takes 3 off, giving 16
// or 22, and TeamColourEmblem adds 5, giving 24 or 30.
double InitialsSize(const World::Team& team) {
    return team.Initials.size() > 2 ? 19 : 25;
}

Canvas Roundel(const World::Team& team, Rgb edge, Random& dice) {
    const World::Kit& kit = team.Kits[0];
    Canvas canvas;
    // The discs go from large to small, so each leaves a ring of the one below: 3.5 wide for the
    // edge and 9.5 for the pattern, where the four stars sit.
    canvas.Fill(Disc(50, 50, 47), edge).Fill(Disc(50, 50, 43.5), kit.Pattern).Fill(Disc(50, 50, 34), kit.Shirt);
    canvas.Fill(Star(11, 50, 3.6) + Star(89, 50, 3.6) + Star(50, 11.5, 3.6) + Star(50, 89, 3.6), kit.Shirt);
    canvas.Icon(dice.Pick(Charges), 50, 37, 30, InkOn(kit.Shirt));
    return canvas.Text(team.Initials, 50, 63, InitialsSize(team) - 3, InkOn(kit.Shirt));
}

Canvas Medallion(Rgb rim, Rgb face) {
    Canvas canvas;
    return canvas.Fill(Hexagon, Paint::Sheen(rim))
        .FillScaled(Hexagon, Paint::Gradient(Darker(face, .5), Darker(face, .82)), .86, 50, 50);
}

} // namespace

Canvas Crest(const World::Team& team, Brightness brightness) {
    Random dice = DiceFor("crest", team.TeamId);
    const World::Kit& kit = team.Kits[0];
    const Rgb edge = brightness == Brightness::Light || World::IsDark(kit.Trim) ? White : kit.Trim;
    const bool isNational = team.LeagueId == World::InternationalLeagueId;
    // Only a club rolls here, as && stops before the dice for any other team. A roundel's dice
    // have therefore made one roll already when it picks its charge.
    if (team.IsClub() && dice.Chance(.2))
        return Roundel(team, edge, dice);

    const char* shape = dice.Pick(CrestShapes);
    const Rgb ink = InkOn(kit.Shirt);
    Canvas canvas;
    // The clip opens right after the outline is filled, so that bands and patterns drawn across
    // the full width of 100 are cut to the crest.
    canvas.Fill(shape, kit.Shirt).BeginClip();
    if (isNational) {
        canvas.Fill(Box(0, 0, 100, 48), kit.Pattern).Fill(Box(0, 46, 100, 5), kit.Trim);
        canvas.Fill(Star(50, 28, 11) + Star(29, 32, 7) + Star(71, 32, 7), kit.Shirt);
    } else if (dice.Chance(.4)) {
        canvas.Fill(dice.Chance(.5) ? Box(0, 0, 100, 50) : "M0 0H100V44L50 55L0 44Z", kit.Pattern);
        canvas.Icon(dice.Pick(Charges), 50, 30, 32, kit.Shirt);
    } else {
        canvas.Fill(dice.Pick(CrestPatterns), kit.Pattern);
    }
    // The edge waits until the clip is closed, or the outer half of its width of 4 would be cut
    // off.
    canvas.Fill(Box(50, 0, 50, 100), {Black, .09}).EndClip().Stroke(shape, edge, 4);
    return canvas.Text(team.Initials, 50, 67, InitialsSize(team), ink);
}

Canvas UnknownCrest() {
    return Canvas().Fill(Shield, Slate).Stroke(Shield, Muted, 4).Icon("sports_soccer", 50, 46, 46, Muted);
}

Canvas Flag(const World::Nation& nation) {
    const auto [field, second, third] = nation.Colours;
    Canvas canvas(90, 60);
    canvas.Fill(Box(0, 0, 90, 60, 6), field).BeginClip();
    // The international side gets the icon alone, with neither its second colour nor a design from
    // the list.
    if (nation.NationId == World::InternationalNationId)
        return canvas.Icon("public", 45, 30, 44, third);

    // The outline in the second colour, and the one over it in the third.
    const std::vector<std::pair<std::string, std::string>> designs{
        {Box(0, 20, 90, 20), Star(45, 30, 8.5)},
        {"M0 0H90L0 60Z", Disc(45, 30, 13)},
        {Box(22, 0, 16, 60) + Box(0, 22, 90, 16), Box(27, 0, 6, 60) + Box(0, 27, 90, 6)},
        {Box(26, 0, 38, 60), Star(45, 30, 14, 12, .62)},
        {"M0 42L64 0H90V18L26 60H0Z", "M0 54L82 0H90V6L8 60H0Z"},
        {Box(0, 30, 90, 30), "M0 0L38 30L0 60Z"},
        {Disc(45, 30, 20), Star(45, 31, 14)},
        {"M0 34Q15 24 30 34T60 34T90 34V46Q75 36 60 46T30 46T0 46Z", Disc(20, 16, 8)},
        {"M0 0H11L90 53V60H79L0 7ZM90 0V7L11 60H0V53L79 0Z", Star(45, 30, 13, 4, .7)},
        {Box(0, 12, 90, 12) + Box(0, 36, 90, 12), Box(0, 0, 26, 60)},
        {"M0 60L30 22L44 38L60 16L90 60Z", Star(16, 14, 8)},
    };
    // The remainder keeps the id within the eleven designs: 25 gives 3, the fourth one, a middle
    // band with a star. Adding or removing a design changes the flags of many nations.
    const auto& [lower, upper] = designs[static_cast<std::size_t>(nation.NationId) % designs.size()];
    return canvas.Fill(lower, second).Fill(upper, third).Stroke(Box(0, 0, 90, 60, 6), {White, .25}, 2);
}

Canvas LeagueEmblem(const World::League& league, Brightness brightness) {
    const std::array shapes{Box(8, 8, 84, 84, 24), Disc(50, 50, 45), std::string(Hexagon), Star(50, 50, 48, 12, .86)};
    constexpr std::array symbols{"emoji_events", "sports_soccer", "star",    "military_tech",
                                 "bolt",         "public",        "wb_sunny"};
    // The league's place comes from its address, so the reference must be to an element of
    // World::Leagues() itself; with a copy the subtraction has no defined result.
    const auto index = static_cast<std::size_t>(&league - World::Leagues().data());
    // Four shapes and seven symbols share no factor, so a pair comes back only after 28 places:
    // place 9 gives shape 1, the disc, and symbol 2, the star.
    const std::string& shape = shapes[index % shapes.size()];

    Canvas canvas;
    canvas.Fill(shape, brightness == Brightness::Light ? Paint(White) : Paint::Sheen(league.Colour));
    canvas.FillScaled(shape, Paint::Gradient(Darker(league.Colour, .35), Darker(league.Colour, .72)), .86, 50, 50);
    const bool isInternational = league.LeagueId == World::InternationalLeagueId;
    return canvas.Icon(isInternational ? "public" : symbols[index % symbols.size()], 50, 50, 52, White);
}

Canvas UnknownLeagueEmblem() {
    return Canvas().Fill(Disc(50, 50, 45), Slate).Icon("emoji_events", 50, 50, 52, Muted);
}

Canvas ClassBadge(const World::CardClass& cardClass) {
    const std::string shape = cardClass.Rarity == 0 ? Box(3, 3, 94, 66, 16) : "M16 3H84L97 16V56L84 69H16L3 56V16Z";
    const double size = cardClass.Code.size() > 3 ? 28 : cardClass.Code.size() > 2 ? 34 : 44;
    Canvas canvas(100, 72);
    canvas.Fill(shape, Paint::Sheen(cardClass.Colour));
    if (cardClass.Rarity < 3)
        return canvas.Text(cardClass.Code, 50, 36, size, Darker(cardClass.Colour, .88));
    // From rarity 3 up the colours swap: a dark plate at .9 leaves a coloured rim, and the code
    // takes the class's colour, 2 smaller for the inner plate.
    return canvas.FillScaled(shape, Darker(cardClass.Colour, .85), .9, 50, 36)
        .Text(cardClass.Code, 50, 36, size - 2, cardClass.Colour);
}

// Tries the icon's number as a class, a team and a nation, each after taking off its own base, and
// the first match wins. The symbols, matched by text, come last, with a green group for the rest.
Canvas TeamColourEmblem(std::string_view icon, int level) {
    static const std::map<std::string_view, std::pair<const char*, Rgb>> symbols{
        {"1001", {"military_tech", Bronze}},
        {"1002", {"military_tech", Silver}},
        {"1003", {"military_tech", Gold}},
        {"2001", {"speed", Teal}},
        {"2002", {"hub", Green}},
        {"2003", {"shield", Orange}},
        {"2004", {"groups", Violet}},
        {"91000000", {"public", Blue}},
    };
    constexpr std::array rims{Muted, Bronze, Silver, Gold, Teal, Violet};
    // The level must be 0 to 5: at() throws for any other, negative ones included, since they turn
    // into huge indices.
    const Rgb rim = rims.at(level);

    const World::Id id = Strings::TryParseInt64(icon).value_or(0);
    if (const auto* cardClass = World::FindClass(id - World::ClassColourBase))
        return Medallion(rim, cardClass->Colour)
            .Text(cardClass->Code, 50, 50, cardClass->Code.size() > 3 ? 22 : 28, cardClass->Colour);
    if (const auto* team = World::FindTeam(id - World::ClubColourBase))
        return Medallion(rim, team->Kits[0].Shirt).Text(team->Initials, 50, 50, InitialsSize(*team) + 5, White);
    if (const auto* nation = World::FindNation(id - World::NationColourBase))
        return Medallion(rim, nation->Colours[0]).Icon("flag", 50, 50, 48, White);
    const auto [symbol, colour] = symbols.contains(icon) ? symbols.at(icon) : std::pair("groups", Green);
    return Medallion(rim, colour).Icon(symbol, 50, 50, 48, colour);
}

} // namespace VEXO::Sandbox::Art
