/*
 * Plays batches of complete matches and boils their facts down to averages and percentages, which
 * it sets out as a Markdown table comparing line-ups and tactics. FiguresTable starts one
 * PlayMatches for each variant in parallel, each with its own setup, and collects the results in
 * the order of the variants. Every row uses the same run of seeds, so the rows differ in their
 * line-ups and not in their starting seeds.
 */
#include "sandbox/Relay/MatchFigures.h"

#include "sandbox/Relay/MatchEngine.h"

#include <fmt/format.h>

#include <future>

namespace VEXO::Sandbox {

LineUp AverageLineUp(int rating) {
    using enum Game::PlayerPosition;
    constexpr std::array Positions{GK, RB, RCB, LCB, LB, RM, RCM, LCM, LM, RS, LS};
    LineUp lineUp;
    // The first eleven form a 4-4-2 with the keeper in front; the places after them are
    // substitutes. All get the same rating.
    for (int place = 0; place < Game::Feed::SquadSize; ++place)
        lineUp.Players[place] = {place + 1, rating, place < std::ssize(Positions) ? Positions[place] : SUB};
    return lineUp;
}

namespace {

/// The starters in these places.
void Arrange(LineUp& side, const std::array<Game::PlayerPosition, 11>& places) {
    for (std::size_t place = 0; place < places.size(); ++place)
        side.Players[place].Position = places[place];
}

} // namespace

MatchFigures PlayMatches(MatchSetup setup, int matches) {
    MatchFigures figures{.Matches = matches};
    const std::uint64_t firstSeed = setup.Seed;
    for (int match = 0; match < matches; ++match) {
        // Consecutive seeds make the matches differ yet keep each repeatable: from seed 1, the
        // third match can be played again alone with seed 3.
        setup.Seed = firstSeed + static_cast<std::uint64_t>(match);
        // No break between the halves and no kept writes, as only the facts are read here.
        MatchEngine engine(setup, 0, false);
        engine.PlayToEnd();
        const MatchFacts& facts = engine.Facts();
        const auto possession = engine.Possession();
        for (const int side : {0, 1}) {
            const SideFacts& ours = facts[side];
            SideFigures& sum = figures.Sides[side];
            sum.Goals += ours.Score();
            sum.Shots += ours.Total(&PlayerFacts::ShotAttempts);
            sum.ShotsOnTarget += ours.Total(&PlayerFacts::ShotsOnGoal);
            sum.Passes += ours.Total(&PlayerFacts::PassAttempts);
            // Holds the number of completed passes until the loop below turns it into a
            // percentage.
            sum.PassAccuracy += ours.Total(&PlayerFacts::PassCompleted);
            sum.Tackles += ours.Total(&PlayerFacts::Tackles);
            sum.Fouls += ours.Total(&PlayerFacts::Fouls);
            sum.Corners += ours.Total(&PlayerFacts::Corners);
            sum.Offsides += ours.Total(&PlayerFacts::Offsides);
            sum.Possession += possession[side];
            sum.Wins += ours.Score() > facts[1 - side].Score() ? 1 : 0;
        }
        figures.Draws += facts[0].Score() == facts[1].Score() ? 1 : 0;
    }

    // At least 1, so that a run of no matches yields zeros instead of a division by zero. As a
    // double it also keeps the fractions.
    const double count = std::max(matches, 1);
    for (SideFigures& side : figures.Sides) {
        // Must come before Passes is averaged, since both are still totals here: 720 completed of
        // 900 give 80. Each pass weighs the same, whichever match it was played in.
        side.PassAccuracy = side.Passes > 0 ? 100 * side.PassAccuracy / side.Passes : 0;
        for (double* figure : {&side.Goals, &side.Shots, &side.ShotsOnTarget, &side.Passes, &side.Tackles, &side.Fouls,
                               &side.Corners, &side.Offsides, &side.Possession})
            *figure /= count;
        // From a count to a percentage: 13 wins in 40 matches become 32.5.
        side.Wins *= 100 / count;
    }
    figures.Draws *= 100 / count;
    return figures;
}

std::string FiguresTable(int matches) {
    struct Variant {
        const char* Name;
        // A plain function pointer is enough, because none of the changes captures anything.
        void (*Change)(LineUp& home, LineUp& away);
    };
    const Variant variants[] = {{"Even sides", [](LineUp&, LineUp&) {}},
                                {"Home rated 82, away 75", [](LineUp& home, LineUp&) { home = AverageLineUp(82); }},
                                {"Home attacking (mentality 5)", [](LineUp& home, LineUp&) { home.Mentality = 5; }},
                                {"Home defensive (mentality 1)", [](LineUp& home, LineUp&) { home.Mentality = 1; }},
                                {"Home keeps the ball", [](LineUp& home, LineUp&) { home.Style.OffensiveStyle = 0; }},
                                {"Home plays long balls", [](LineUp& home, LineUp&) { home.Style.OffensiveStyle = 2; }},
                                {"Home presses high",
                                 [](LineUp& home, LineUp&) {
                                     home.Style.DefensiveStyle = 4;
                                     home.Style.DefensiveDepth = 8;
                                 }},
                                {"Home 4-2-2-2, away 5-2-3", [](LineUp& home, LineUp& away) {
                                     using enum Game::PlayerPosition;
                                     Arrange(home, {GK, RB, RCB, LCB, LB, RDM, LDM, RAM, LAM, RS, LS});
                                     Arrange(away, {GK, RWB, RCB, CB, LCB, LWB, RCM, LCM, RW, ST, LW});
                                 }}};

    // Each row on a thread of its own.
    std::vector<std::future<MatchFigures>> rows;
    for (const Variant& variant : variants) {
        // The thread refers to an entry of variants, which outlives it: rows is declared later and
        // so destroyed first, and a future from std::async waits for its thread when destroyed.
        rows.push_back(std::async(std::launch::async, [&variant, matches] {
            MatchSetup setup{.Sides = {AverageLineUp(), AverageLineUp()}, .Seed = 1};
            variant.Change(setup.Sides[0], setup.Sides[1]);
            return PlayMatches(setup, matches);
        }));
    }

    std::string table = "| Home side | Goals | Shots | On target | Passes | Accuracy | Tackles | Fouls | Corners | "
                        "Offsides | Possession | Won |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Variant& variant = variants[row];
        // Waits for the row if it is still being played, and throws here whatever its thread
        // threw.
        const MatchFigures figures = rows[row].get();
        // With the unit " %", 51.2 and 48.8 become "51.2 % – 48.8 %".
        const auto cell = [](double home, double away, const char* unit = "") {
            return fmt::format("{:.1f}{} – {:.1f}{}", home, unit, away, unit);
        };
        const auto& [home, away] = figures.Sides;
        // The twelve fields must keep the order of the headings above. The last is the home side's
        // share of wins alone, so draws and away wins make up the rest.
        table += fmt::format(
            "| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {:.0f} % |\n", variant.Name,
            cell(home.Goals, away.Goals), cell(home.Shots, away.Shots), cell(home.ShotsOnTarget, away.ShotsOnTarget),
            cell(home.Passes, away.Passes), cell(home.PassAccuracy, away.PassAccuracy, " %"),
            cell(home.Tackles, away.Tackles), cell(home.Fouls, away.Fouls), cell(home.Corners, away.Corners),
            cell(home.Offsides, away.Offsides), cell(home.Possession, away.Possession, " %"), home.Wins);
    }
    return table;
}

} // namespace VEXO::Sandbox
