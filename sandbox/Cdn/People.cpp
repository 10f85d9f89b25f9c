/*
 * Draws shirts and the portraits of players, managers, coaches and scouts. A portrait lays down
 * the shoulders first, in a kit, a suit or a tracksuit; DrawHead then puts the head over them, and
 * glasses go on last. One set of dice, made from an id or a name, runs through each face, so
 * adding, dropping or moving a roll changes the rolls after it. PatternOf has dice of its own,
 * made from team and kit, which is why a player's shoulders match the team's shirt.
 */
#include "sandbox/Cdn/Art.h"

#include <algorithm>

namespace VEXO::Sandbox::Art {

using namespace Palette;
using World::Culture;

namespace {

constexpr auto Shoulders = "M9 100C9 82 20 74 39 70H61C80 74 91 82 91 100Z";
constexpr auto Neck = "M42 55H58V71C56 78 44 78 42 71Z";
constexpr auto Head = "M31 38C31 23 39 16 50 16C61 16 69 23 69 38C69 53 61 64 50 64C39 64 31 53 31 38Z";

/// Shirt patterns, which suit a shirt and a portrait's shoulders alike. The empty ones are plain shirts.
constexpr std::array ShirtPatterns{
    "",
    "",
    "M27 0h9v100h-9ZM45.5 0h9v100h-9ZM64 0h9v100h-9Z",
    "M0 24h100v10H0ZM0 44h100v10H0ZM0 64h100v10H0ZM0 84h100v10H0Z",
    "M50 0h50v100H50Z",
    "M66 0H86L36 100H16Z",
    "M0 0H27V100H0ZM73 0H100V100H73Z",
    "M41 0h18v100H41Z",
    "M0 18L50 44L100 18V32L50 58L0 32Z",
    "M31 0h1.6v100H31ZM40 0h1.6v100H40ZM49.2 0h1.6v100h-1.6ZM58.4 0H60v100h-1.6ZM67.4 0H69v100h-1.6Z",
    "M0 42h100v15H0Z",
};

// Multiplying by 4 keeps the seeds of two teams apart while the types stay within 0 to 3: team 7
// with type 2 gets 30, and team 8 starts at 32. Goalkeepers have fixed side panels.
const char* PatternOf(const World::Team& team, World::KitType type) {
    Random dice = DiceFor("shirt", team.TeamId * 4 + static_cast<int>(type));
    return type == World::KitType::Goalkeeper ? "M0 0H27V100H0ZM73 0H100V100H73Z" : dice.Pick(ShirtPatterns);
}

// Front and Back are separate because DrawHead paints the back before the neck and head, and the
// front after the face and beard.
struct Hairstyle {
    std::string Front;
    /// What shows behind the head.
    std::string Back;
    /// Shaved sides and crown, under the rest.
    bool HasStubble = false;
};

constexpr auto Crop =
    "M30.5 40C27 20 38 12 50 12C62 12 73 20 69.5 40C68 34 67 30 64 27C56 24 44 24 36 27C33 30 32 34 30.5 40Z";
constexpr auto Stubble =
    "M31 39C30 23 39 15.5 50 15.5C61 15.5 70 23 69 39C67 33 66 29 63 26.5C55 24.5 45 24.5 37 26.5C34 29 33 33 31 39Z";
constexpr auto Receding =
    "M30.5 42C29 30 31 23 37 19C36 26 34 33 32.5 42ZM69.5 42C71 30 69 23 63 19C64 26 66 33 67.5 42Z";

// DrawHead takes the hair of people over 36 from the first three entries, so these should stay
// short styles and keep their places.
const std::vector<Hairstyle>& StraightHair() {
    static const std::vector<Hairstyle> styles{
        {Crop},
        {"M30.5 42C26 20 37 10 52 10C66 10 74 22 69.5 42C68 35 66 30 62 24C54 31 42 31 35 29C33 33 32 37 30.5 42Z"},
        {"M30.5 40C28 26 31 18 37 15C40 6 58 4 67 10C65 12 65 14 66 16C71 22 71 30 69.5 40C68 33 66 28 63 25C55 22 44 "
         "23 37 26C33 30 32 34 30.5 40Z"},
        {"M30.5 40L29 24L33 22L32 14L39 15L42 8L48 12L54 6L58 12L66 10L66 17L71 20L69.5 40C68 33 66 29 63 27L57 29L52 "
         "25L45 29L37 27C33 30 32 35 30.5 40Z"},
        {"M30 42C25 18 38 11 50 11C62 11 75 18 70 42L67 32C56 34 44 34 33 32Z"},
        {"M29 50C24 18 40 11 50 12C60 11 76 18 71 50C67 36 58 29 50 21C42 29 33 36 29 50Z",
         "M28 38C26 7 74 7 72 38L75 63C68 69 32 69 25 63Z"},
        {Crop, Disc(50, 10, 7)},
        {"M35 25C32 14 42 8 53 9C63 9 69 15 65 25C56 21 45 22 35 25Z", "", true},
        {"M44 25C42 15 45 7 50 6C55 7 58 15 56 25Z", "", true},
        {"", "", true},
    };
    return styles;
}

const std::vector<Hairstyle>& CurlyHair() {
    static const std::vector<Hairstyle> styles{
        {Crop},
        {"", "", true},
        {Crop, Oval(50, 28, 26, 23)},
        {Disc(34, 26, 6) + Disc(37, 18, 7) + Disc(46, 15, 8) + Disc(55, 15, 8) + Disc(63, 18, 7) + Disc(66, 26, 6) +
             Oval(50, 21, 16, 6),
         "", true},
        {"M34 26L33 10C42 7 58 7 67 10L66 26C56 23 44 23 34 26Z", "", true},
        {Crop, Box(24, 24, 6, 34, 3) + Box(70, 24, 6, 34, 3) + Box(30, 30, 6, 35, 3) + Box(64, 30, 6, 35, 3) +
                   Oval(50, 27, 26, 17)},
        {"M35 25C33 15 41 10 50 10C59 10 67 15 65 25C56 23 44 23 35 25Z", "", true},
    };
    return styles;
}

constexpr std::array SkinTones{Rgb{0xF6D3B8}, Rgb{0xF0C4A0}, Rgb{0xE6B48C}, Rgb{0xDBA373},
                               Rgb{0xC58A5A}, Rgb{0xA66C43}, Rgb{0x875433}, Rgb{0x6B4129}};
constexpr int FirstDarkTone = 5;
/// From the darkest.
constexpr std::array HairColours{Rgb{0x2C2526}, Rgb{0x3B2B23}, Rgb{0x4F3524}, Rgb{0x7A5230},
                                 Rgb{0xB98B3C}, Rgb{0xDDBB6B}, Rgb{0xB5562B}};

// Mostly stays in the culture's usual span, but 15 in 100 rolls choose from all the tones. The
// upper end of Range is left out, hence the + 1: a span of 1 to 3 is asked for as Range(1, 4). A
// culture beyond the table's ten entries makes at() throw.
int PickSkinTone(Culture culture, Random& dice) {
    // In the order of `Culture`: the first and the last of the commonest tones.
    constexpr std::array<std::pair<int, int>, 10> usualTones{
        {{0, 2}, {0, 1}, {0, 2}, {1, 3}, {1, 5}, {0, 4}, {0, 2}, {5, 7}, {3, 5}, {1, 2}}};
    const auto [first, last] = usualTones.at(static_cast<std::size_t>(culture));
    return dice.Chance(.15) ? dice.Range(0, static_cast<int>(SkinTones.size())) : dice.Range(first, last + 1);
}

void DrawBeard(Canvas& canvas, Rgb hair, Rgb skin, Random& dice) {
    constexpr auto full =
        "M31 41C31 57 39 66 50 66C61 66 69 57 69 41C67 48 64 51 60 50.5C56 47.5 44 47.5 40 50.5C36 51 33 48 31 41Z";
    constexpr auto goatee = "M41.5 53C42 47.5 58 47.5 58.5 53L57.5 62C54 66 46 66 42.5 62Z";
    const int style = dice.Range(0, 4);
    // Styles 0 and 1 are both a see-through shadow of the full beard; 2 is the solid one and 3 the
    // goatee. The solid ones cover the mouth, so a bar in a skin shade is laid over them.
    if (style < 2)
        canvas.FillScaled(full, {hair, .28}, .97, 50, 30);
    else
        canvas.Fill(style == 2 ? full : goatee, hair).Fill(Box(45, 53, 10, 3.4, 1.7), Darker(skin, .08));
}

/// Draws a head over the shoulders that are already there.
Canvas& DrawHead(Canvas& canvas, Culture culture, int age, Random& dice) {
    const int tone = PickSkinTone(culture, dice);
    const Rgb skin = SkinTones.at(tone);
    const bool mayBeFair = tone <= 2 && culture != Culture::Eastern;
    // A count of 2 limits the roll to the two darkest colours, which come first in the list. The
    // .08 chance is rolled only when mayBeFair is false.
    const int colourCount = mayBeFair || dice.Chance(.08) ? static_cast<int>(HairColours.size()) : 2;
    // Grey sets in after 42 and is capped at .9: 54 gives .5, and the cap is reached at about 64.
    const double greyness = std::clamp((age - 42) / 24.0, 0.0, .9);
    const Rgb hair = Mix(HairColours.at(dice.Range(0, colourCount)), 0xD5D8DE, greyness);

    Hairstyle style = dice.Pick(tone >= FirstDarkTone || dice.Chance(.12) ? CurlyHair() : StraightHair());
    // Above 36 the style just picked is always replaced, though its rolls have been made. The
    // chance of receding hair grows with age: 48 gives (48 - 36) / 60, or .2.
    if (age > 36)
        style = dice.Chance((age - 36) / 60.0) ? Hairstyle{Receding} : StraightHair().at(dice.Range(0, 3));

    canvas.Fill(style.Back, Darker(hair, .12)).Fill(Neck, Darker(skin, .16));
    // The ears are centred near the head's sides, at 31 and 69, and go in before it, so that the
    // head covers their inner halves.
    canvas.Fill(Oval(30.5, 42, 3.2, 5) + Oval(69.5, 42, 3.2, 5), Darker(skin, .07));
    canvas.Fill(Head, skin).Fill("M50 16C61 16 69 23 69 38C69 53 61 64 50 64C62 56 66 28 50 16Z", {Black, .06});
    if (age > 21 && dice.Chance(.45))
        DrawBeard(canvas, hair, skin, dice);
    if (style.HasStubble)
        canvas.Fill(Stubble, {hair, .6});
    return canvas.Fill(style.Front, Paint::Gradient(Lighter(hair, .09), hair));
}

Canvas& DrawGlasses(Canvas& canvas) {
    return canvas.Stroke(Box(35, 35, 12, 9, 3.5) + Box(53, 35, 12, 9, 3.5) + "M47 38.5H53M35 38H31.5M65 38H68.5",
                         0x1A1D24, 1.4);
}

Canvas Suit(Rgb tie, Random& dice) {
    constexpr std::array cloths{Rgb{0x33425E}, Rgb{0x454B57}, Rgb{0x2A4A7F}, Rgb{0x5B4A3F}, Rgb{0x6B7482}};
    const Rgb cloth = dice.Pick(cloths);
    Canvas canvas;
    canvas.Fill(Shoulders, cloth).Fill("M39 70L31 76L44 100H56L69 76L61 70Z", Darker(cloth, .25));
    return canvas.Fill("M40 68H60L59 76L52 100H48L41 76Z", 0xF2F5FA)
        .Fill("M47 76H53L52 81L54 94L50 100L46 94L48 81Z", tie);
}

// Picks a nation rather than a culture, so a culture that more nations share has more chances.
Culture AnyCulture(Random& dice) {
    return dice.Pick(World::Nations()).Culture;
}

} // namespace

Canvas Shirt(const World::Team& team, World::KitType type) {
    constexpr auto shortSleeves =
        "M37 8C42 14 58 14 63 8L80 14L97 38L82 48L74 38V91C60 95 40 95 26 91V38L18 48L3 38L20 14Z";
    constexpr auto longSleeves = "M37 8C42 14 58 14 63 8L79 14C88 24 94 52 96 76L83 78L74 42V91C60 95 40 95 26 "
                                 "91V42L17 78L4 76C6 52 12 24 21 14Z";
    const bool isKeeper = type == World::KitType::Goalkeeper;
    const World::Kit& kit = team.Kits.at(static_cast<std::size_t>(type));
    const char* outline = isKeeper ? longSleeves : shortSleeves;

    Canvas canvas;
    // The clip cuts the pattern and the thick cuff strokes to the shirt; the pale outline is drawn
    // after it closes, to keep its full width.
    canvas.Fill(outline, kit.Shirt).BeginClip().Fill(PatternOf(team, type), kit.Pattern);
    canvas.Stroke(isKeeper ? "M2 75L17 77M98 75L83 77" : "M2 37L18 47.5M98 37L82 47.5", kit.Trim, 6);
    canvas.Fill("M64 0C70 30 66 70 68 100H100V0Z", {Black, .1}).Stroke("M26 38L27 26M74 38L73 26", {Black, .18}, 1.2);
    canvas.EndClip().Stroke(outline, {White, .3}, 1);
    canvas.Fill("M37 8C42 10 58 10 63 8C60 22 40 22 37 8Z", Darker(kit.Shirt, .5))
        .Stroke("M37.5 9C40 22 60 22 62.5 9", kit.Trim, 3.2);
    // The badge keeps the colours of the first kit, whichever kit is drawn.
    const auto badge = "M59 28H68V34C68 37 66 39 63.5 40C61 39 59 37 59 34Z";
    return canvas.Fill(badge, team.Kits[0].Shirt).Stroke(badge, team.Kits[0].Trim, 1.2);
}

Canvas PlayerPortrait(const World::Person& person) {
    const World::Team& team = World::GetTeam(person.TeamId);
    // Positions must hold at least one entry, as the first decides the kit: 0 stands for a
    // goalkeeper.
    const auto type = person.Positions[0] == 0 ? World::KitType::Goalkeeper : World::KitType::Home;
    const World::Kit& kit = team.Kits.at(static_cast<std::size_t>(type));
    // The retired are shown in their prime.
    const int age = person.IsRetired ? 30 : World::SeasonYear - person.BirthYear;

    Canvas canvas;
    canvas.Fill(Shoulders, kit.Shirt).BeginClip().Fill(PatternOf(team, type), kit.Pattern);
    canvas.Fill("M68 60C76 76 77 88 77 100H100V60Z", {Black, .12}).Fill(Oval(50, 70, 12, 10), kit.Trim).EndClip();
    // These dice depend on the person alone, so a move to another team changes the shirt but not
    // the face.
    Random dice = DiceFor("player", person.PersonId);
    return DrawHead(canvas, person.Culture, age, dice);
}

Canvas ManagerPortrait(const World::Manager& manager) {
    Random dice = DiceFor("manager", manager.ManagerId);
    const World::Kit& kit = World::GetTeam(manager.TeamId).Kits[0];
    // The shirt's front is nearly white, so a kit colour that is not dark gives way to the
    // pattern's for the tie.
    Canvas canvas = Suit(World::IsDark(kit.Shirt) ? kit.Shirt : kit.Pattern, dice);
    DrawHead(canvas, manager.Culture, dice.Range(46, 68), dice);
    return dice.Chance(.3) ? DrawGlasses(canvas) : canvas;
}

Canvas CoachPortrait(std::string_view name) {
    Random dice = DiceFor(name);
    const Rgb tracksuit = Darker(dice.Pick(std::array{Green, Blue, Red, Orange, Violet, Teal}), .3);
    Canvas canvas;
    canvas.Fill(Shoulders, tracksuit)
        .BeginClip()
        .Stroke("M38 74C26 77 18 82 15 100M62 74C74 77 82 82 85 100", White, 2.4)
        .EndClip();
    canvas.Fill("M38 66H62L63 75L50 83L37 75Z", Darker(tracksuit, .35));
    canvas.Stroke("M40 76L50 92L60 76", Gold, 1.2).Fill(Disc(50, 94, 3.2) + Box(50, 90.8, 8, 2.8), Silver);
    // The culture is rolled in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated: inside the call, it and the age could swap rolls between compilers.
    // ScoutPortrait does the same.
    const Culture culture = AnyCulture(dice);
    return DrawHead(canvas, culture, dice.Range(37, 62), dice);
}

Canvas ScoutPortrait(std::string_view name) {
    Random dice = DiceFor(name);
    Canvas canvas = Suit(dice.Pick(std::array{Gold, Red, Blue, Green}), dice);
    const Culture culture = AnyCulture(dice);
    return DrawGlasses(DrawHead(canvas, culture, dice.Range(38, 64), dice));
}

// The three outlines get lighter from shoulders to head, so they stay apart without any face or
// hair.
Canvas UnknownPortrait() {
    return Canvas().Fill(Shoulders, Lighter(Slate, .06)).Fill(Neck, Lighter(Slate, .12)).Fill(Head, Lighter(Slate, .2));
}

} // namespace VEXO::Sandbox::Art
