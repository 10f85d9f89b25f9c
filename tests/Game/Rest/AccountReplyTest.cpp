/*
 * Checks that two ways of reading an account reply agree: parsing the whole text into a tree, and
 * parsing it in slices while bodies keep their text to be read later. Both go through the same
 * reader, which turns records or an error into text, so that results and failures can be compared
 * as strings.
 */
#include "Core/Rest/RestProvider.h"
#include "Engine/Json/SlicedParse.h"
#include "Server/PlayerRecords.h"
#include "tests/Support/ClubTest.h"

#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using Core::ServiceLocator;
using Core::Rest::RestProvider;

/// What reading every resource's body of a reply gives, as text: the cards as their records, every other list item by
/// item as any value; or the error that it gives.
std::string ReadBodies(const std::function<Json()>& parse) {
    // Parsing happens inside the try as well, so malformed text and a field of the wrong type both
    // end up as an error text, and whatever was read before the error is dropped.
    try {
        const Json reply = parse();
        std::string read;
        for (const Json& resource : reply["resources"].Items()) {
            const Json& body = resource["body"];
            if (resource["resource"].ToString() == "Players")
                read += ToJson(FromJson<Game::ServerPlayerList>(body)).Dump();
            else if (body.IsArray())
                read += ToJson(FromJson<std::vector<Json>>(body)).Dump();
            read += "\n";
        }
        return read;
    } catch (const JsonError& error) {
        return std::string("error: ") + error.what();
    }
}

class AccountReplyTest : public ClubTest {};

TEST_F(AccountReplyTest, ItsRecordsReadFromTheTextThatItKeepsAreThoseOfItsTreeAndFailAlike) {
    SignIn();
    const std::string reply = Await(ServiceLocator::Get<RestProvider>().SendGetAsync("/account").Send()).Data();
    const std::size_t cards = reply.find(R"("resource":"Players")");
    ASSERT_NE(cards, std::string::npos);
    // Edits the first match found at least 100 characters past the start of the cards' body. A
    // missing match gives an empty text, which the loop below rejects, so a case cannot pass
    // unedited.
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string text = reply;
        const std::size_t at = text.find(from, text.find(R"("body":[{)", cards) + 100);
        return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
    };
    // The replacements move the old value to a spare key "x" to keep the JSON well formed:
    // "spid":7 becomes "spid":null,"x":7. The last case cuts the text midway through the rest:
    // with 1000 characters and cards at 400, 700 remain.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {reply, R"("spid":)"},
        {changed(R"("spid":)", R"("spid":null,"x":)"), R"(: spid: Expected a 64-bit integer)"},
        {changed(R"("squads":[)", R"("squads":{"a":1},"x":[)"), R"(: squads: Expected an array)"},
        {changed(R"(},{)", R"(},,{)"), "error: Malformed JSON"},
        {reply.substr(0, cards + (reply.size() - cards) / 2), "error: Malformed JSON"},
    };
    const auto whole = std::make_shared<const std::string>(reply);
    const Json kept = ParseInSlices(*whole, 50, whole);
    const auto players = std::ranges::find(kept["resources"].Items(), Json("Players"),
                                           [](const Json& resource) { return resource["resource"]; });
    // Proves that the cards' body really is held as text; otherwise the loop would compare one
    // tree with another.
    ASSERT_NE((*players)["body"].KeptText(), nullptr);
    for (const auto& [text, fragment] : cases) {
        ASSERT_FALSE(text.empty()) << fragment;
        const std::string fromTree = ReadBodies([&] { return Json::Parse(text); });
        EXPECT_THAT(fromTree, testing::HasSubstr(fragment));
        const auto owner = std::make_shared<const std::string>(text);
        // Two slice sizes put the breaks at different places, and neither may change the records
        // or the error message.
        for (const std::size_t sliceBytes : {50, 1000})
            EXPECT_EQ(ReadBodies([&] { return ParseInSlices(*owner, sliceBytes, owner); }), fromTree) << sliceBytes;
    }
}

} // namespace
} // namespace VEXO::Tests
