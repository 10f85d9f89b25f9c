/*
 * Checks how command-line arguments are turned into variables, and how a program's body is run
 * with its errors reported. Parse binds option names to the fields of a fresh Parsed and returns
 * it, so no case sees values left by another. Errors in the arguments arrive as ArgumentError,
 * which Run turns into an exit status and a line on the error stream.
 */
#include "Engine/Base/CommandLine.h"
#include "Engine/Base/Errors.h"

#include <gtest/gtest.h>

namespace VEXO {
namespace {

struct Parsed {
    bool Help = false;
    bool Developer = false;
    std::string Server;
    std::string Folder;
};

Parsed Parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    // Options write straight into the bound fields, so parsed has to outlive the parser. Both
    // spellings of help share one field.
    CommandLine()
        .Flag("--help", parsed.Help)
        .Flag("-h", parsed.Help)
        .Flag("--developer", parsed.Developer)
        .Value("--server", parsed.Server)
        .Value("--data-dir", parsed.Folder)
        .Parse(arguments);
    return parsed;
}

TEST(CommandLineTest, SetsFlagsAndValuesInAnyOrder) {
    const struct {
        std::vector<std::string> Arguments;
        Parsed Expected;
    } cases[] = {
        {{}, {}},
        {{"-h"}, {.Help = true}},
        {{"--developer", "--server", "http://a", "--help"}, {.Help = true, .Developer = true, .Server = "http://a"}},
        {{"--data-dir", "/tmp/x", "--server", "s"}, {.Server = "s", .Folder = "/tmp/x"}},
        // A value is taken as it stands, even one that looks like an option; the last one given holds.
        {{"--server", "--help", "--server", "b"}, {.Server = "b"}},
    };
    for (const auto& item : cases) {
        const Parsed parsed = Parse(item.Arguments);
        const std::string shown = testing::PrintToString(item.Arguments);
        EXPECT_EQ(parsed.Help, item.Expected.Help) << shown;
        EXPECT_EQ(parsed.Developer, item.Expected.Developer) << shown;
        EXPECT_EQ(parsed.Server, item.Expected.Server) << shown;
        EXPECT_EQ(parsed.Folder, item.Expected.Folder) << shown;
    }
}

TEST(CommandLineTest, RefusesUnknownNamesAndMissingValues) {
    const struct {
        std::vector<std::string> Arguments;
        // The whole text is compared. A bare word such as "extra" is refused like an unknown
        // option, and a value option in last place has nothing to take.
        const char* Message;
    } cases[] = {
        {{"--pictures", "x"}, "unknown option --pictures (see --help)"},
        {{"--help", "extra"}, "unknown option extra (see --help)"},
        {{"--developer", "--data-dir"}, "--data-dir needs a value (see --help)"},
    };
    for (const auto& item : cases) {
        try {
            Parse(item.Arguments);
            // Reached only if Parse accepts the arguments. Without it, a case that wrongly parsed
            // would pass unnoticed.
            ADD_FAILURE() << item.Message;
        } catch (const ArgumentError& error) {
            EXPECT_STREQ(error.what(), item.Message);
        }
    }
}

TEST(CommandLineTest, RunAnswersTheExitStatusAndNamesTheProgramInItsError) {
    // Named strings supply the writable characters that argv points to, and must live as long as
    // it does.
    std::string first = "vexo";
    std::string second = "--x";
    char* argv[] = {first.data(), second.data()};
    std::vector<std::string> seen;
    EXPECT_EQ(CommandLine::Run("vexo", 2, argv, [&](const std::vector<std::string>& arguments) { seen = arguments; }),
              0);
    EXPECT_EQ(seen, std::vector<std::string>{"--x"}) << "the program's own name is left out";

    // Capturing begins just before the failing run, so the text compared below is that run's
    // output alone.
    testing::internal::CaptureStderr();
    const int status =
        CommandLine::Run("vexo", 2, argv, [](const std::vector<std::string>&) { throw ArgumentError("bad"); });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vexo: bad\n");
}

} // namespace
} // namespace VEXO
