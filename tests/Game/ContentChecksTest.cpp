/*
 * Guards the shipped JSON configuration with validation attributes, so that a blank field, an
 * empty list or a reference to an absent sound or icon fails here. ReadConfig parses a file from
 * the content folder, small helpers build reusable checks, and a table pairs each file with checks
 * on its root object and on the elements of its arrays. Shapes that do not fit the table are
 * walked by hand afterwards. A second test goes through the loaders of the game configuration and
 * the server registry and pins their debug defaults.
 */
#include "Core/Utils/CustomValidation/ValidationAttributes.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"
#include "Game/DevServersRegistry.h"
#include "Game/GameConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace VEXO::Tests {
namespace {

using namespace Core::CustomValidation;

Json ReadConfig(const std::string& name) {
    return Json::Parse(Files::Read(Paths::Content() + "/config/" + name).value());
}

// A directory of the same name does not count as shipped content.
bool IsFile(const std::string& path) {
    return std::filesystem::is_regular_file(Paths::Content() + "/" + path);
}

ValidateInsideAttribute::Field Text(std::string key) {
    return {std::move(key), {Check<NonEmptyStringAttribute>()}};
}

// The hand-written configuration passes the checks of its fields, and what it refers to is shipped.
TEST(ContentChecks, TheShippedConfigurationPassesItsChecks) {
    const auto server = Check<ValidateInsideAttribute>(std::vector{Text("name"), Text("url"), Text("port")});
    // The configuration holds bare names; the folder and extension are added here, so a key "x"
    // needs the file sounds/x.wav.
    const auto sound =
        Check<CantBeNullAttribute>([](const std::string& key) { return IsFile("sounds/" + key + ".wav"); });
    const auto icon = Check<CantBeNullAttribute>([](const std::string& key) { return IsFile("art/" + key + ".svg"); });
    const auto icons = Check<ValidateInsideAttribute>(
        std::vector<ValidateInsideAttribute::Field>{{"small", {icon}}, {"medium", {icon}}, {"large", {icon}}});

    // Checks applies to the root object of the file, while EachOf names an array in it and the
    // check that each of its elements must pass. Both are needed because ValidateInsideAttribute
    // looks into a single object.
    const struct {
        const char* File;
        ValidateInsideAttribute Checks;
        std::vector<std::pair<const char*, std::shared_ptr<const ValidationAttribute>>> EachOf;
    } files[] = {
        {"GameConfig.json",
         ValidateInsideAttribute({Text("appVersion"), Text("resVersion"), Text("store"), Text("defaultRegion")}),
         {}},
        {"DevServers.json",
         ValidateInsideAttribute({{"dev", {Check<ArrayCantBeEmptyAttribute>()}}}),
         {{"dev", server}}},
        {"Tutorials.json",
         ValidateInsideAttribute({{"tutorials", {Check<ArrayCantBeEmptyAttribute>()}}}),
         {{"tutorials", Check<ValidateInsideAttribute>(std::vector<ValidateInsideAttribute::Field>{
                            Text("name"), {"guides", {Check<ArrayCantBeEmptyAttribute>()}}})}}},
        {"ScrollableLists.json",
         ValidateInsideAttribute({{"ScrollableListConfigurations", {Check<ArrayCantBeEmptyAttribute>()}}}),
         {{"ScrollableListConfigurations", Check<ValidateInsideAttribute>(std::vector<ValidateInsideAttribute::Field>{
                                               {"Names", {Check<ArrayCantBeEmptyAttribute>()}}})}}},
        {"Audio.json",
         ValidateInsideAttribute({{"backgroundMusicLabel", {Check<NonEmptyStringAttribute>()}}, {"cheer", {sound}}}),
         {}},
    };
    for (const auto& [file, checks, eachOf] : files) {
        const Json content = ReadConfig(file);
        std::string message;
        // The expectation is not fatal, so one bad file does not hide the faults of the next.
        EXPECT_TRUE(checks.Validate(content, message)) << file << ": " << message;
        for (const auto& [key, check] : eachOf) {
            for (const auto& item : content[key].Items())
                EXPECT_TRUE(check->Validate(item, message)) << file << " " << key << ": " << message;
        }
    }

    // Icons are keyed by currency instead of listed in an array, and the regional music sits in
    // arrays within array elements, so neither fits the table above.
    std::string message;
    const Json currencies = ReadConfig("CurrencyIcons.json");
    for (const auto& [currency, sizes] : currencies["icons"].Members())
        EXPECT_TRUE(icons->Validate(sizes, message)) << currency << ": " << message;
    const Json audio = ReadConfig("Audio.json");
    for (const auto& entry : audio["regionPriorityBackgroundMusic"].Items()) {
        for (const auto& music : entry["priorityBackgroundMusic"].Items())
            EXPECT_TRUE(sound->Validate(music, message)) << music.Dump();
    }
}

TEST(ContentChecks, TheBuildNamesItsPublisherAndShipsNoDeveloperPresets) {
    const auto config = Game::GameConfig::Load();
    // Fatal on purpose, because the next line dereferences the result.
    ASSERT_TRUE(config->PublisherConfig());
    EXPECT_EQ(config->PublisherConfig()->Name, "Kalvor");
    EXPECT_FALSE(config->DebugAutoLogin);
    EXPECT_EQ(config->DebugGameMode, Game::GameMode::None);
    EXPECT_EQ(config->DebugBannerEventLink(), "");

    // Parsing a record directly shows the defaults of absent fields. Its only publisher entry has
    // a different name, so none is selected: an entry must match, not merely exist.
    auto other = FromJson<Game::GameConfig>(Json{{"publisherConfigs", Json::Array{{{"name", "Dorvane"}}}}});
    EXPECT_FALSE(other.PublisherConfig());
    EXPECT_EQ(other.DebugUserName, "unknown");

    const auto servers = Game::DevServersRegistry::Load();
    EXPECT_FALSE(servers.AutomationTestServers.empty());
    // The registry offers test servers but preselects none of them.
    EXPECT_FALSE(servers.SelectedServer);
}

} // namespace
} // namespace VEXO::Tests
