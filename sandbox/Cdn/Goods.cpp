/*
 * Draws shop items, ability icons, stadiums and banners from plain shapes. An item's name picks a
 * row of a table by the words in it, the row gives shape, colour and symbol, and a tier word in
 * the name overrides the colour. Whatever the name leaves open is drawn from dice seeded with the
 * name or the team's id, so the same input gives the same picture. That holds only while the order
 * of the picks stays as it is. The item shapes share one signature so that tables can hold them as
 * function pointers.
 */
#include "Engine/Base/Strings.h"
#include "sandbox/Cdn/Art.h"

#include <fmt/format.h>

#include <algorithm>

namespace VEXO::Sandbox::Art {

using namespace Palette;

namespace {

// The darker disc lies 5 units lower, so its bottom edge shows as the thickness of the coin.
Canvas Coin(Rgb metal, const char* symbol) {
    Canvas canvas;
    canvas.Fill(Disc(50, 53, 41), Darker(metal, .45)).Fill(Disc(50, 48, 41), Paint::Sheen(metal));
    return canvas.Stroke(Disc(50, 48, 33), {Darker(metal, .5), .45}, 2.5).Icon(symbol, 50, 48, 46, Darker(metal, .68));
}

// The symbol is accepted only to fit the shared signature. The full outline comes first, and the
// lighter and darker facets are laid over it, so a part without a facet keeps the plain colour.
Canvas Gem(Rgb colour, const char*) {
    Canvas canvas;
    canvas.Fill("M27 16H73L93 40L50 90L7 40Z", colour).Fill("M50 16L66 40H34ZM27 16L34 40H7Z", Lighter(colour, .5));
    canvas.Fill("M73 16L93 40H66ZM34 40H66L50 90Z", Lighter(colour, .22));
    return canvas.Fill("M66 40H93L50 90Z", Darker(colour, .28)).Fill(Star(80, 17, 10, 4, .25), White);
}

Canvas Pack(Rgb foil, const char* symbol) {
    Canvas canvas;
    // The shine and the bands below run to the edges of the canvas, and the clip cuts them to the
    // shape of the foil.
    canvas.Fill("M20 4H80L78 15V85L80 96H20L22 85V15Z", Paint::Sheen(foil)).BeginClip();
    canvas.Fill("M0 70L100 20V36L0 86ZM0 58L100 8V12L0 62Z", {White, .22});
    canvas.Fill(Box(0, 0, 100, 14) + Box(0, 86, 100, 14), {Darker(foil, .6), .45});
    // Fourteen strokes, at x from 24 to 76, each marking the top and the bottom band to look like
    // a crimped seam.
    for (int x = 24; x < 80; x += 4)
        canvas.Stroke(fmt::format("M{0} 4V12M{0} 88V96", x), {White, .3}, 1);
    // With a waist of 1 the star is a hexagon, a dark plate behind the symbol.
    return canvas.EndClip().Fill(Star(50, 50, 23, 3, 1), Darker(foil, .78)).Icon(symbol, 50, 50, 30, Lighter(foil, .3));
}

Canvas Voucher(Rgb metal, const char* symbol) {
    Canvas canvas;
    // The back card is shifted 7 right and 9 up, so a strip of it shows behind the front one.
    canvas.Fill(Box(13, 17, 80, 54, 8), Darker(metal, .5)).Fill(Box(6, 26, 82, 56, 8), Paint::Sheen(metal));
    canvas.Stroke("M60 46H78M60 55H78M60 64H70", {Darker(metal, .7), .55}, 4);
    return canvas.Fill(Disc(32, 54, 19), Darker(metal, .75)).Icon(symbol, 32, 54, 27, Lighter(metal, .3));
}

Canvas Ticket(Rgb paper, const char* symbol) {
    Canvas canvas;
    // The arcs from 41 to 59 turn against the direction of the outline, which makes them bite into
    // the paper as half circles of radius 9.
    canvas.Fill("M5 24H95V41A9 9 0 0 0 95 59V76H5V59A9 9 0 0 0 5 41Z", Paint::Sheen(paper));
    canvas.Stroke("M72 29V34M72 41V46M72 54V59M72 66V71", {Darker(paper, .7), .6}, 2.5);
    return canvas.Icon(symbol, 43, 50, 38, Darker(paper, .75));
}

/// With a symbol, a seal on its front tells what is inside.
Canvas Chest(Rgb colour, const char* symbol) {
    Canvas canvas;
    canvas.Fill(Box(16, 42, 68, 50, 5), Paint::Gradient(Darker(colour, .15), Darker(colour, .5)));
    // The dark strip reaches to y 52 and the lid, drawn after it, ends at 47, which leaves 5 units
    // as the lid's shadow.
    canvas.Fill(Box(16, 46, 68, 6), {Black, .2}).Fill(Box(10, 29, 80, 18, 5), Paint::Sheen(colour));
    // A gold ribbon would vanish on a gold chest.
    const Rgb ribbon = colour == Gold ? Red : Gold;
    canvas.Fill(Box(43, 29, 14, 63), ribbon).Stroke("M50 27C40 4 20 14 32 25ZM50 27C60 4 80 14 68 25Z", ribbon, 5);
    if (*symbol == '\0')
        return canvas;
    return canvas.Fill(Disc(50, 68, 17), Darker(ribbon, .55)).Icon(symbol, 50, 68, 24, Lighter(ribbon, .4));
}

Canvas Book(Rgb cover, const char* symbol) {
    Canvas canvas;
    // From back to front: the back cover, the edge of the pages, then the front cover, which hides
    // all but the lower part of both.
    canvas.Fill(Box(18, 12, 64, 82, 7), Darker(cover, .5)).Fill(Box(25, 78, 57, 11, 3), 0xF2F5FA);
    canvas.Fill(Box(18, 6, 64, 75, 7), Paint::Sheen(cover)).Fill(Box(27, 6, 2.5, 75), {Black, .22});
    return canvas.Fill("M64 81H73V98L68.5 94L64 98Z", Red).Icon(symbol, 55, 43, 36, Darker(cover, .75));
}

/// The green of the game's own MC icon, which the header shows beside the balance: a pack of MC looks the same. VC,
/// earned in play, is a blue coin with a cut stone on it, as in the game's own art, so that the two never look alike.
constexpr Rgb MobileCashGreen = 0x2FDA98;

// One row of the table that turns a word in an item's name into a look. Rows are tried from the
// top, so a longer word must stand before one it contains: package before pack, and bp_ before bp.
struct ItemKind {
    // Two letters must start the name, while a longer word may stand anywhere in it. So bp_100 is
    // a voucher and bp100 a coin.
    std::string_view Word;
    Canvas (*Draw)(Rgb, const char*);
    // Used when the name holds no tier word.
    Rgb Colour;
    const char* Symbol;
};

/// The first whose word is in the name applies. The last fits any.
constexpr ItemKind ItemKinds[]{
    {"boost", Ticket, Orange, "rocket_launch"},
    {"package", Chest, Blue, ""},
    {"pack", Pack, Green, "sports_soccer"},
    {"player", Pack, Blue, "sports_soccer"},
    {"box", Chest, Violet, ""},
    {"book", Book, Green, "sports"},
    {"coach", Voucher, Green, "sports"},
    {"coupon", Ticket, Red, "local_offer"},
    {"protect", Ticket, Blue, "shield"},
    {"shield", Ticket, Blue, "shield"},
    {"guard", Ticket, Teal, "security"},
    {"retry", Ticket, Orange, "replay"},
    {"ticket", Ticket, Teal, "star"},
    {"pass", Ticket, Gold, "emoji_events"},
    {"vip", Voucher, Gold, "workspace_premium"},
    {"cash", Gem, MobileCashGreen, ""},
    {"jersey", Voucher, Red, "checkroom"},
    {"kit", Voucher, Red, "checkroom"},
    {"crest", Voucher, Blue, "shield"},
    {"name", Voucher, Silver, "badge"},
    {"stadium", Voucher, Green, "stadium"},
    {"club", Voucher, Teal, "sync_alt"},
    {"bp_", Voucher, Gold, "attach_money"},
    {"cp_", Voucher, Green, "sports"},
    {"bp", Coin, Gold, "attach_money"},
    {"fa", Coin, Red, "groups"},
    {"vc", Coin, Blue, "diamond"},
    {"mc", Gem, MobileCashGreen, ""},
    {"sp", Coin, Violet, "star"},
    {"cp", Coin, Green, "sports"},
    {"ec", Coin, Teal, "bolt"},
    {"tp", Coin, Silver, "emoji_events"},
    {"sc", Coin, Orange, "favorite"},
    {"tc", Coin, Blue, "fitness_center"},
    {"", Chest, Green, ""},
};

// The first row found in the name wins, whatever the order within the name: one with both elite
// and icon is violet.
constexpr std::pair<std::string_view, Rgb> Tiers[]{
    {"bronze", Bronze}, {"basic", Bronze}, {"silver", Silver}, {"advanced", Silver}, {"gold", Gold},
    {"master", Gold},   {"elite", Violet}, {"legend", Gold},   {"Legend", Gold},     {"icon", Gold},
};

// The fallback is worked out before the call, so a caller that passes a dice pick spends it even
// when a tier decides the colour.
Rgb TierColour(std::string_view name, Rgb otherwise) {
    const auto tier =
        std::ranges::find_if(Tiers, [name](const auto& each) { return Strings::Contains(name, each.first); });
    return tier == std::end(Tiers) ? otherwise : tier->second;
}

// Looked up by the whole attribute name, unlike the item words, and AbilityIcon has a symbol for
// names not listed.
constexpr std::pair<std::string_view, const char*> AbilitySymbols[]{
    {"sprintspeed", "speed"},
    {"stamina", "favorite"},
    {"strength", "fitness_center"},
    {"composure", "psychology"},
    {"interceptions", "block"},
    {"positioning", "near_me"},
    {"vision", "visibility"},
    {"ballcontrol", "sports_soccer"},
    {"crossing", "call_split"},
    {"dribbling", "swap_calls"},
    {"finishing", "gps_fixed"},
    {"freekickaccuracy", "ads_click"},
    {"headingaccuracy", "upgrade"},
    {"longpassing", "route"},
    {"shortpassing", "sync_alt"},
    {"marking", "groups"},
    {"longshots", "rocket_launch"},
    {"standingtackle", "shield"},
    {"slidingtackle", "security"},
    {"volleys", "sports_martial_arts"},
    {"curve", "moving"},
    {"penalties", "ac_unit"},
    {"gkhandling", "back_hand"},
    {"gkkicking", "air"},
    {"gkreflexes", "bolt"},
    {"gkpositioning", "directions_run"},
};

void DrawFloodlight(Canvas& canvas, double x, double y) {
    // The beam crosses the middle of the 160-unit canvas: a lamp at x 22 lights the ground from
    // 39.4 to 97.4, and one at 138 the mirrored stretch from 120.6 to 62.6.
    canvas.Fill(fmt::format("M{0} {1}L{2} 90H{3}Z", x, y, 80 + (x - 80) * .7, 80 - (x - 80) * .3), {White, .05});
    // The faint discs add up, so the glow is strongest near the lamp.
    for (const double radius : {13, 10, 7})
        canvas.Fill(Disc(x, y, radius), {White, .06});
    canvas.Fill(Box(x - 5, y - 2.5, 10, 5, 1), White);
}

// The search result is used without a check, so the table must keep a last row that fits any name.
const ItemKind& KindOf(std::string_view name) {
    return *std::ranges::find_if(ItemKinds, [name](const ItemKind& each) {
        // The two letters of a currency would turn up inside many a word.
        return each.Word.size() == 2 ? name.starts_with(each.Word) : Strings::Contains(name, each.Word);
    });
}

// Changing either list can change the look of packages that already have one, as the dice pick
// from them.
constexpr std::array PackageColours{Blue, Green, Violet, Red, Teal, Orange};
constexpr std::array PackageSymbols{"redeem", "local_fire_department", "diamond",      "bolt",   "favorite", "star",
                                    "event",  "rocket_launch",         "emoji_events", "savings"};

/// A package is a chest whose seal shows its theme: that of the kind that the rest of its name names, or one drawn from
/// its name, so that no two bundles of a shelf look alike.
Canvas Package(std::string_view name) {
    // The name must contain the word, which holds because Item comes here only after KindOf
    // matched it. From package_bp_100 the theme is bp_100.
    std::string_view theme = name.substr(name.find("package") + std::string_view("package").size());
    if (theme.starts_with('_'))
        theme.remove_prefix(1);
    const ItemKind& inner = KindOf(theme);
    Random dice = DiceFor(name);
    // The theme counts only if it names a real kind with a symbol to put on the seal. A second
    // package in the name does not, as it would say nothing about the contents.
    const bool isNamed = !theme.empty() && !inner.Word.empty() && inner.Word != "package" && *inner.Symbol != '\0';
    const Rgb colour = isNamed ? inner.Colour : dice.Pick(PackageColours);
    // The tier is sought in the whole name and beats the theme's colour: gold_package_coach is a
    // gold chest with the coach's symbol.
    return Chest(TierColour(name, colour), isNamed ? inner.Symbol : dice.Pick(PackageSymbols));
}

} // namespace

Canvas Item(std::string_view name) {
    // The small picture of an item is the same picture, drawn for a smaller box.
    if (name.ends_with("_s"))
        name.remove_suffix(2);
    const ItemKind& kind = KindOf(name);
    // Packages leave the table's way here, because their seal depends on the rest of the name.
    if (kind.Word == "package")
        return Package(name);
    if (!kind.Word.empty())
        return kind.Draw(TierColour(name, kind.Colour), kind.Symbol);
    // A name that no kind fits, such as an offer's, gets a look of its own from its name.
    Random dice = DiceFor(name);
    constexpr std::array<Canvas (*)(Rgb, const char*), 3> shapes{Voucher, Ticket, Pack};
    constexpr std::array symbols{"redeem", "local_fire_department", "diamond", "bolt", "favorite", "star"};
    // The colour is picked first, then the shape, then the symbol.
    const Rgb colour = TierColour(name, dice.Pick(std::array{Blue, Green, Violet, Red, Teal, Orange, Gold}));
    // The language evaluates the function to call before its arguments, so the shape is always
    // picked ahead of the symbol.
    return dice.Pick(shapes)(colour, dice.Pick(symbols));
}

Canvas AbilityIcon(std::string_view attribute, Rgb colour) {
    // An attribute that is not in the table still gets an icon, with a general symbol.
    const auto found = std::ranges::find(AbilitySymbols, attribute, &std::pair<std::string_view, const char*>::first);
    Canvas canvas;
    // The inner disc is 5 units smaller in radius, which leaves a bright ring around the dark
    // face.
    canvas.Fill(Disc(50, 50, 47), Paint::Sheen(colour)).Fill(Disc(50, 50, 42), Darker(colour, .8));
    return canvas.Icon(found == std::end(AbilitySymbols) ? "auto_awesome" : found->second, 50, 50, 52, colour);
}

Canvas Stadium(const World::Team& team) {
    constexpr std::array<std::pair<Rgb, Rgb>, 4> skies{
        {{0x0D1733, 0x2B4C8C}, {0x231A4A, 0xD9715B}, {0x0A2236, 0x2A8A9A}, {0x1B1238, 0x7B4BB0}}};
    // Seeded by the team's id, so a change of name leaves the sky and the crowd alone.
    Random dice = DiceFor("stadium", team.TeamId);
    // The team must have at least one kit, as the first colours the stands, the crowd and the
    // boards.
    const World::Kit& kit = team.Kits[0];
    const auto [zenith, horizon] = dice.Pick(skies);
    // The stronger the team, the taller its stands.
    const double roof = std::clamp(100.0 - team.Overall, 16.0, 34.0);
    // A band whose edges sag towards the ground line at y 60. The control point lies halfway
    // there, so the middle of the curve goes a quarter of the way: an edge at 20 dips to 30. An
    // edge at 60 is straight, so the stands meet the pitch evenly.
    const auto sweep = [](double y, double depth) {
        return fmt::format("M0 {0}Q80 {1} 160 {0}v{2}Q80 {3} 0 {4}Z", y, y + (60 - y) * .5, depth,
                           y + depth + (60 - y - depth) * .5, y + depth);
    };

    Canvas canvas(160, 90);
    canvas.Fill(Box(0, 0, 160, 60), Paint::Gradient(zenith, horizon));
    // The masts come before the stands, which then hide their lower parts.
    canvas.Stroke(fmt::format("M22 {0}V50M138 {0}V50", roof - 7), Slate, 1.2)
        .Fill(sweep(roof, 60 - roof), Darker(kit.Shirt, .62));
    const std::array crowd{kit.Shirt, kit.Pattern, Lighter(kit.Shirt, .5)};
    for (const Rgb colour : crowd) {
        // All fans of one colour go into one path, so 420 of them cost a single element.
        std::string fans;
        for (int count = 0; count < 420; ++count) {
            // Counted in half units, so 320 is the full width of 160.
            const int x = dice.Range(0, 320);
            const double edge = roof + dice.Range(0, 60) / 60.0 * (60 - roof);
            // Follows the same curve as sweep, so the rows of fans sag with the stands: at x 160,
            // the middle, the factor is a quarter.
            fans += fmt::format("M{} {:.1f}h.7v.7h-.7Z", x / 2.0, edge + (60 - edge) * x * (320 - x) / (320.0 * 320));
        }
        canvas.Fill(fans, {colour, .8});
    }
    canvas.Fill(sweep(roof - 2, 4), 0x18202E).Fill(sweep((roof + 60) / 2, 1.6), kit.Pattern);
    canvas.Fill(Box(0, 57.5, 160, 3), kit.Shirt).Fill(Box(0, 60, 160, 30), 0x17733F);
    // Eight mown stripes, 11 units wide at the far side and 24 at the near one, which gives the
    // pitch its depth.
    for (int stripe = -8; stripe < 8; stripe += 2)
        canvas.Fill(fmt::format("M{} 60h11L{} 90h-24Z", 80 + stripe * 11, 80 + (stripe + 1) * 24), {White, .06});
    canvas.Stroke("M-14 90L24 63H136L174 90M80 63V90M15 69H32L20 83H-4M145 69H128L140 83H164" + Oval(80, 75, 19, 5),
                  {White, .7}, .6);
    // Last, so that the beams fall over stands and pitch alike. The x values are those of the
    // masts.
    DrawFloodlight(canvas, 22, roof - 8);
    DrawFloodlight(canvas, 138, roof - 8);
    return canvas;
}

// The last of the words is the small line and those before it are the heading. Without words only
// the background and the symbol are drawn.
Canvas Banner(std::string_view name, const std::vector<std::string>& words) {
    Random dice = DiceFor(name);
    const Rgb colour = TierColour(name, dice.Pick(std::array{Blue, Green, Violet, Red, Teal, Orange}));
    Canvas canvas(240, 100);
    canvas.Fill(Box(0, 0, 240, 100), Paint::Gradient(Darker(colour, .85), Darker(colour, .45)));
    canvas.Fill("M120 100L165 0H185L140 100ZM150 100L195 0H201L156 100Z", {White, .06});
    for (const double radius : {70, 54, 38})
        canvas.Fill(Disc(188, 52, radius), {colour, .12});
    for (int count = 0; count < 9; ++count) {
        // Starting at 125 keeps the stars in the right half, away from the words. Separate
        // statements fix that x is picked before y.
        const int x = dice.Range(125, 236);
        const int y = dice.Range(6, 94);
        canvas.Fill(Star(x, y, 1.5 + count % 3, 4, .3), {White, .6});
    }
    canvas.Icon(dice.Pick(std::array{"sports_soccer", "emoji_events", "military_tech", "workspace_premium"}), 188, 52,
                58, Lighter(colour, .45));
    // The heading and the line under it, centred in the room left of the stripes.
    constexpr double middle = 64;
    // The check for no words is needed because the size is unsigned and 0 - 1 would wrap to a huge
    // count.
    const std::size_t headingLines = words.empty() ? 0 : words.size() - 1;
    // Each heading line moves the start up by half its height of 18. Two lines stand at 32 and 50
    // with the small line at 70, and a small line alone stands at 52.
    double y = 50 - 9 * static_cast<double>(headingLines);
    for (std::size_t line = 0; line < headingLines; ++line, y += 18)
        canvas.Text(words[line], middle, y, 16, White);
    if (!words.empty())
        canvas.Text(words.back(), middle, y + 2, 8, {Lighter(colour, .6), .9});
    return canvas;
}

} // namespace VEXO::Sandbox::Art
