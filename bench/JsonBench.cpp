#include "Core/DataBroker/ResourceSerializer.h"
#include "Engine/Json/SlicedParse.h"
#include "Server/PlayerRecords.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include <chrono>

namespace VEXO {
namespace {

using Cards = std::vector<Ref<Server::Player>>;

constexpr int CardCount = 5000;

std::string IdOf(int number) {
    return fmt::format("{:024x}", 0x65f0'0000'0000 + number);
}

std::string MakeCardsText() {
    Json cards;
    for (int number = 0; number < CardCount; ++number) {
        cards.Append({{"_id", IdOf(number)},
                      {"aid", IdOf(-1)},
                      {"squads", Json::Array{IdOf(-2)}},
                      {"state", "reserve"},
                      {"spid", 101'000'000 + number},
                      {"jersey", number % 99},
                      {"grade", 1 + number % 10},
                      {"traits", Json::Array{number % 40, -1, -1}},
                      {"skill_moves", number % 2},
                      {"leaguepenalty", {{"red", 0}, {"yellow", number % 3}, {"injured", 0}}},
                      {"stamina", 100},
                      {"locked", 0},
                      {"is_new", number % 7 == 0},
                      {"is_time_limited", false},
                      {"lockinfo", {{"locked_at", "2025-03-01T12:30:45.123Z"}}},
                      {"bound", false},
                      {"level", 1 + number % 5},
                      {"exp", number * 13},
                      {"ovrboost", 0},
                      {"base_price", std::to_string(number * 1'000'003LL)}});
    }
    return cards.Dump();
}

/// The yardstick: decoding may take 2.5 times as long as this, and patching a twentieth of decoding.
void CardsBareBoostParse(benchmark::State& state) {
    const std::string text = MakeCardsText();
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::json::parse(text));
}
BENCHMARK(CardsBareBoostParse)->Unit(benchmark::kMillisecond);

void CardsDecode(benchmark::State& state) {
    const std::string text = MakeCardsText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJson<Cards>(text));
}
BENCHMARK(CardsDecode)->Unit(benchmark::kMillisecond);

/// As a large reply's cards are read: parsed in slices on the workers into a tree, and read from it; or kept as text,
/// checked in slices, and read from the text.
void CardsDecodeInSlices(benchmark::State& state) {
    const auto text = std::make_shared<const std::string>(MakeCardsText());
    const bool keepsText = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FromJson<Cards>(ParseInSlices(*text, 256 * 1024, keepsText ? text : nullptr)));
}
BENCHMARK(CardsDecodeInSlices)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// A large reply read as it arrives, from its first piece to `Finish`, the workers' work included: each piece is handed
/// on as it comes, workers scan it and parse the slices found meanwhile, and `Finish` parses what is left and puts the
/// value together. `hand_over_ms` is the share of the thread that receives the pieces, which must stay a small part of
/// the bare parse. With `kept`, the reply's room is kept for the workers, which copy nothing. Each iteration ends with
/// nothing of its parse left queued or held, so that no work piles up behind the timed one.
void CardsReadAsTheyArrive(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t Piece = 64 * 1024;
    const auto kept = std::make_shared<const std::string>(MakeCardsText());
    const std::string& text = *kept;
    const std::shared_ptr<const void> keeper = state.range(0) != 0 ? kept : nullptr;
    Clock::duration handOver{};
    for (auto _ : state) {
        SlicedParser parser;
        for (std::size_t end = Piece; end < text.size() + Piece; end += Piece) {
            const auto handed = Clock::now();
            parser.Read(std::string_view(text).substr(0, std::min(end, text.size())), keeper);
            handOver += Clock::now() - handed;
        }
        benchmark::DoNotOptimize(parser.Finish(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["hand_over_ms"] = benchmark::Counter(std::chrono::duration<double, std::milli>(handOver).count(),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(CardsReadAsTheyArrive)->ArgName("kept")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The last card, which is the slowest to find.
void CardsPatchOne(benchmark::State& state) {
    const auto cards = ParseJson<Cards>(MakeCardsText());
    const std::string record = Json{{"path", "$" + IdOf(CardCount - 1) + ".grade"}, {"body", 5}}.Dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(Core::ResourceSerializer::DeserializeResource(cards, Json::Parse(record)));
}
BENCHMARK(CardsPatchOne)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
