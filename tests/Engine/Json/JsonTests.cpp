/*
 * Checks the JSON layer from text to records and back. Text becomes a Json value through a whole
 * parse, through one done in slices, or through a SlicedParser that reads while the text still
 * arrives; the whole parse is the yardstick for the other two, errors included. Records declare
 * their keys in a schema, by which they are read, written, copied and compared. The sliced tests
 * also use the shared worker pool and the frame loop's posted jobs, so they wait for the workers
 * to fall idle before they judge what is left over.
 */
#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/Strings.h"
#include "Engine/Json/Alike.h"
#include "Engine/Json/Record.h"
#include "Engine/Json/SlicedParse.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/WorkerPool.h"

#include <gmock/gmock.h>

#include <functional>

namespace VEXO {
namespace {

// Left follows Right and is 2. The tests read members by name in either case, and find them
// written as numbers.
VEXO_ENUM(Foot, Right = 1, Left, Unknown = -1);

// A contract may hold an earlier one, so reading, copying and comparing must follow references to
// any depth.
struct Contract {
    std::string Club;
    Ref<Contract> Previous;
    static const Schema& Keys();
};
VEXO_RECORD(Contract, Key("club", &Contract::Club), Key("previous", &Contract::Previous))

struct Person {
    // An empty optional is left out when written, whereas the plain Key is written with its
    // default of 7.
    std::optional<std::string> Name;
    int Key = 7;
    static const Schema& Keys();
};
VEXO_RECORD(Person, Key("name", &Person::Name), Key("key", &Person::Key))

struct Footballer : Person {
    Foot Preferred = Foot::Right;
    std::optional<BigInteger> Price;
    std::optional<DateTime> Born;
    std::optional<TimeSpan> Rest;
    std::optional<std::vector<bool>> Days;
    OrderedMap<std::int64_t, Ref<Contract>> Contracts;
    Json Extra;
    // It has no key below, so it is neither read nor written: a deep copy must carry it over, and
    // WritesAlike must overlook it.
    int Unkeyed = 0;
    static const Schema& Keys();
};
// The base's keys come first in the written text, then these in the order given.
VEXO_DERIVED_RECORD(Footballer, Person, Key("foot", &Footballer::Preferred), Key("price", &Footballer::Price),
                    Key("born", &Footballer::Born), Key("rest", &Footballer::Rest), Key("days", &Footballer::Days),
                    Key("contracts", &Footballer::Contracts), Key("extra", &Footballer::Extra))

TEST(Json, TextSurvivesParsingAndWriting) {
    // Keys keep their order, even "10" before "2", and integers beyond 64 bits keep every digit
    // instead of passing through a double.
    for (const char* text :
         {R"({"b":1,"a":[null,true,{}],"10":"","2":[]})", "123456789012345678901234567890", "-9223372036854775809",
          "18446744073709551615", "[0.29,0.57,1.0,1e+300]", R"("a\"b\\\n\u0001한")", R"(["\t\u001f",""," \"\" "])"})
        EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    // The byte 0xff is not UTF-8, and the hundred thousand open brackets must end in an error
    // rather than exhaust the stack.
    for (const std::string& text : {std::string("{\"a\":"), std::string("[1,]"), std::string("{} x"),
                                    std::string("<html>"), std::string("\"\xff\""), std::string(100'000, '[')})
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
    // Blank text is no error but a missing value.
    EXPECT_TRUE(Json::Parse(" ").IsMissing());
}

TEST(Json, RefusesEveryNumberBeyondADoubleAlike) {
    for (const char* text : {"[1e400]", "[-123123e100000]", "1.8e308", "[1e99999999999999999999]", "-1e309"})
        EXPECT_THAT([&] { Json::Parse(text); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("exponent overflow")))
            << text;
    // A number too small for a double becomes zero and keeps its sign; the largest double still
    // passes.
    EXPECT_EQ(Json::Parse("[1e-400,-1e-400,1.7976931348623157e308]").Dump(), "[0.0,-0.0,1.7976931348623157e+308]");
}

/// The text that a parse gives, or its error.
std::string Outcome(const std::function<Json()>& parse) {
    // Values and errors both become text, so one comparison covers both. No written JSON starts
    // with "error: ", so the two cannot be confused.
    try {
        return parse().Dump();
    } catch (const JsonError& error) {
        return std::string("error: ") + error.what();
    }
}

/// A reply with a long list of small records, whose strings hold brackets, commas and escaped quotes.
std::string LongReply(int count, std::string_view itemsPrefix = "") {
    // The prefix is put before the counted cards without a comma between, so callers give either a
    // prefix or a count above zero.
    std::string cards(itemsPrefix);
    for (int index = 0; index < count; ++index) {
        cards += index == 0 ? "" : ",";
        cards += R"({"_id":)" + std::to_string(index) + R"(,"name":"c\"],[{\\","tags":[1,{"x":null}],"n":-1.5e2})";
    }
    return R"({"result":0,"resources":[{"resource":"Players","body":[)" + cards +
           R"(]},{"resource":"Items","body":[1,2]}],"more":[{"a":[[],[1]]},"x"],"timestamp":5})";
}

// Each case is parsed whole first, and every other way of parsing must give the same value or the
// same error message.
TEST(Json, ASlicedParseGivesWhatAWholeOneGivesAndFailsAsItDoes) {
    const std::string reply = LongReply(40);
    // Edits that start well after this offset fall inside the list of cards, past its first slices
    // when these are small.
    const std::size_t firstCard = reply.find(R"({"_id":0)");
    const auto changed = [&](std::string_view from, std::string_view to, std::size_t after = 0) {
        // Replaces the first match at or after the given place. A piece that is not found makes
        // replace throw, so a case cannot silently stay unchanged.
        std::string text = reply;
        return text.replace(text.find(from, after), from.size(), to);
    };
    // A depth of 3 gives [[[]]].
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // A second long list beside the cards, and one whose items are long lists themselves.
    std::string items;
    // Sixty lists, each of its own number and twenty small objects, such as
    // [0,{"v":0},...,{"v":19}].
    std::string lists;
    for (int index = 0; index < 60; ++index) {
        items += (index == 0 ? "" : ",") + std::string(R"({"code":)") + std::to_string(index) + R"(,"n":"a],\"b"})";
        lists += (index == 0 ? "[" : ",[") + std::to_string(index);
        for (int inner = 0; inner < 20; ++inner)
            lists += ",{\"v\":" + std::to_string(inner) + "}";
        lists += "]";
    }
    const std::string twoLists = changed(R"("body":[1,2])", R"("body":[)" + items + "]");
    const std::string listsOfLists = changed(R"("body":[1,2])", R"("body":[)" + lists + "]");
    // The list lies four containers deep, and its items' tags a further two.
    std::string deepest = reply;
    // The tags are the sixth container, so 58 more make 64, which still parses; the 59 below make
    // 65, which is refused. A slice starts inside the text, so its parse has to count the
    // containers around it to fail at the same depth. The 10 is the length of the piece replaced.
    deepest.replace(deepest.find(R"("tags":[1,)", firstCard + 900), 10, R"("tags":[)" + nested(58) + ",");
    std::string tooDeep = reply;
    tooDeep.replace(tooDeep.find(R"("tags":[1,)", firstCard + 900), 10, R"("tags":[)" + nested(59) + ",");

    // The flag says whether the text is valid. The broken ones have commas missing, doubled or
    // stray, an escape cut short, or a list closed too soon, in places where a scan for slices
    // could misjudge an item's end.
    const std::vector<std::pair<std::string, bool>> cases = {
        {reply, true},
        {"[" + reply + "," + LongReply(80) + "]", true},
        {"[" + Json::Parse(reply)["resources"][0]["body"].Dump() + "]", true},
        {changed(R"("more")", R"("resources")"), true},
        {deepest, true},
        {tooDeep, false},
        {changed(R"(},{"_id":7,)", R"(}{"_id":7,)"), false},
        {changed(R"(},{"_id":9,)", R"(},,{"_id":9,)"), false},
        {changed(R"([{"_id":0,)", R"([,{"_id":0,)"), false},
        {changed(R"(}]},{"resource":"Items")", R"(},]},{"resource":"Items")"), false},
        {changed(R"(c\"],[{\\")", R"(c\"],[{\")", firstCard + 1500), false},
        {changed(R"(},{"_id":30,)", R"(]},{"_id":30,)"), false},
        {changed(R"("timestamp":5)", R"("timestamp":5,)"), false},
        {reply + " x", false},
        {twoLists, true},
        {listsOfLists, true},
        {"[" + twoLists + "," + listsOfLists + "]", true},
        {Strings::Replace(twoLists, R"(},{"code":41,)", R"(},{"code":41,,)"), false},
        {Strings::Replace(listsOfLists, R"(,[33,)", R"(,[33,]],)"), false},
    };
    for (const auto& [text, isJson] : cases) {
        const std::string whole = Outcome([&] { return Json::Parse(text); });
        // Guards the cases themselves: an edit that fails to break a text, or breaks one by
        // mistake, shows here.
        EXPECT_EQ(whole.starts_with("error: "), !isJson) << whole.substr(0, 200);
        // From slices smaller than any item up to one larger than each whole text.
        for (const std::size_t sliceBytes : {1, 100, 1000, 1 << 20}) {
            EXPECT_EQ(Outcome([&] { return ParseInSlices(text, sliceBytes); }), whole)
                << sliceBytes << " " << text.substr(0, 80);
            // Its long lists kept as text, which they give when read.
            const auto owner = std::make_shared<const std::string>(text);
            // The owner handed over holds the text for as long as the result refers to it.
            EXPECT_EQ(Outcome([&] { return ParseInSlices(*owner, sliceBytes, owner); }), whole)
                << sliceBytes << " " << text.substr(0, 80);
            // The same text read as it arrives, in pieces that cut strings, escapes and numbers, with its slices
            // parsed ahead.
            for (const std::size_t piece : {7, 300}) {
                // Each reading gets the whole text so far, not just the new piece. The loop stops
                // short of the end, so Finish is the first to see the last bytes.
                SlicedParser parser(sliceBytes);
                for (std::size_t end = piece; end < text.size(); end += piece)
                    parser.Read(std::string_view(text).substr(0, end));
                EXPECT_EQ(Outcome([&] { return parser.Finish(text); }), whole)
                    << sliceBytes << " " << piece << " " << text.substr(0, 80);
                // Read from a room whose keeper keeps it, until `keptUntil`, then copied, as a room outgrown is.
                for (const std::size_t keptUntil : {std::size_t{0}, text.size() / 2, text.size()}) {
                    // With 0 no reading comes with a keeper, with the full size each one does, and
                    // with half the keeper is withdrawn midway, when the parser can no longer
                    // count on the room.
                    SlicedParser keeping(sliceBytes, /*keepsText=*/true);
                    for (std::size_t end = piece; end < text.size(); end += piece)
                        keeping.Read(std::string_view(*owner).substr(0, end), end <= keptUntil ? owner : nullptr);
                    bool keptAsText = false;
                    EXPECT_EQ(Outcome([&] {
                                  Json parsed = keeping.Finish(*owner, owner);
                                  // Asked for the unchanged reply alone, as the path to the cards
                                  // need not exist in the other cases.
                                  keptAsText = text == reply && parsed["resources"][0]["body"].KeptText();
                                  return parsed;
                              }),
                              whole)
                        << sliceBytes << " " << piece << " " << keptUntil << " " << text.substr(0, 80);
                    // The reply's cards stay in the slices that the scan found as the text came, not left to a whole
                    // parse, which would give the same value.
                    if (text == reply && sliceBytes < (1 << 20))
                        EXPECT_TRUE(keptAsText) << sliceBytes << " " << piece << " " << keptUntil;
                }
            }
        }
    }

    // A text that begins again, as after a redirect, is read afresh.
    SlicedParser parser(100);
    // The abandoned text opens with a bracket and the reply with a brace, so anything carried over
    // from the first 3000 bytes would spoil the result.
    parser.Read(std::string_view(cases[1].first).substr(0, 3000));
    parser.Read({});
    for (std::size_t end = 50; end < reply.size(); end += 50)
        parser.Read(std::string_view(reply).substr(0, end));
    EXPECT_EQ(Outcome([&] { return parser.Finish(reply); }), Outcome([&] { return Json::Parse(reply); }));

    // Parsers let go before their end, while their pieces are being scanned, leave nothing behind that runs on; a room
    // that one read where its keeper kept it stays as long as its worker reads there.
    for (std::size_t end = 1000; end < reply.size(); end += 1000) {
        SlicedParser dropped(100);
        dropped.Read(std::string_view(reply).substr(0, end / 2));
        dropped.Read(std::string_view(reply).substr(0, end));
        auto room = std::make_shared<const std::string>(reply);
        SlicedParser droppedKeeping(100, /*keepsText=*/true);
        droppedKeeping.Read(std::string_view(*room).substr(0, end), room);
        // The test gives up its own hold while the parser may still be read for by a worker, so
        // the room must live on through the holds taken by the parsing.
        room = nullptr;
    }
    // Waiting here makes a job that outlives its parser do its harm within this test, not in a
    // later one.
    WorkerPool::Shared().WaitUntilIdle();
}

/// A parse that has ended, or a parser let go before its end, leaves nothing of itself behind: once the workers are
/// idle, none of its jobs waits for the main thread, whose turn a worker's parse may never come to, and nothing holds
/// the text's room. Its slices begun ahead are either read by `Finish` or dropped with the parser.
TEST(Json, ASlicedParseLeavesNothingBehindOnceEndedOrLetGo) {
    // This is the one hold on the text outside the parsers, so the count below must come back to
    // 1.
    const auto room = std::make_shared<const std::string>(LongReply(400));
    const std::string& text = *room;
    const std::string whole = Json::Parse(text).Dump();
    // Clears what was posted earlier, so that a job found below comes from the parser under test.
    FrameLoop::RunPosted();
    for (const bool keepsText : {false, true}) {
        for (const bool finishes : {true, false}) {
            for (const std::size_t readUntil : {text.size() / 3, text.size()}) {
                {
                    // The parser ends with this block, before anything is checked.
                    SlicedParser parser(500, keepsText);
                    // The last step is cut to the goal: up to 1500 the readings end at 700, 1400
                    // and 1500.
                    for (std::size_t end = 700; end < readUntil + 700; end += 700)
                        parser.Read(std::string_view(text).substr(0, std::min(end, readUntil)), room);
                    // Finish is given the whole text even when just a third was read before, and
                    // has to parse the rest itself.
                    if (finishes)
                        EXPECT_EQ(parser.Finish(text).Dump(), whole);
                }
                // Jobs still running may hold the text or post something, so the checks mean
                // nothing before the workers are idle.
                WorkerPool::Shared().WaitUntilIdle();
                EXPECT_TRUE(FrameLoop::NothingPosted()) << keepsText << finishes << readUntil;
                EXPECT_EQ(room.use_count(), 1) << keepsText << finishes << readUntil;
                FrameLoop::RunPosted();
            }
        }
    }
}

// Has a member of each kind that can be read straight from kept text: numbers, text, an enum, a
// date, a nested record, a map, a list with gaps and a free value.
struct Card {
    std::int64_t Id = 0;
    std::optional<std::string> Name;
    double N = 0;
    Foot Preferred = Foot::Right;
    std::optional<BigInteger> Price;
    std::optional<DateTime> Born;
    Ref<Contract> Signed;
    OrderedMap<std::int64_t, int> Marks;
    std::vector<std::optional<int>> Scores;
    Json Tags;
    static const Schema& Keys();
};
VEXO_RECORD(Card, Key("_id", &Card::Id), Key("name", &Card::Name), Key("n", &Card::N), Key("foot", &Card::Preferred),
            Key("price", &Card::Price), Key("born", &Card::Born), Key("signed", &Card::Signed),
            Key("marks", &Card::Marks), Key("scores", &Card::Scores), Key("tags", &Card::Tags))

/// The cards that a reply's first resource gives, or the error that reading them gives.
std::string CardsOutcome(const Json& reply) {
    // Reading into records and writing them back drops unknown keys and evens out spellings, so
    // what is compared is what the records hold.
    try {
        return ToJson(FromJson<std::vector<Ref<Card>>>(reply["resources"][0]["body"])).Dump();
    } catch (const JsonError& error) {
        return std::string("error: ") + error.what();
    }
}

TEST(Json, RecordsReadFromKeptTextAreThoseOfATreeAndFailAsTheyDo) {
    std::string cards;
    // Each card has a key that no member knows, its id twice, brackets and quotes inside its name,
    // and a score given as text, all of which reading must take without error.
    for (int index = 0; index < 60; ++index) {
        cards += index == 0 ? "" : ",";
        cards += R"({"_id":)" + std::to_string(index) + R"(,"name":"c\"],[{\\","unknown":{"a":[1,{"b":2}]},)" +
                 R"("n":-1.5e2,"foot":"left","price":123456789012345678901234567890,"born":"2001-02-03T04:05:06Z",)" +
                 R"("signed":{"club":"A","previous":{"club":"B","previous":null}},"marks":{"3":1,"-4":2},)" +
                 R"("scores":[1,null,"2"],"tags":[18446744073709551616,{"x":null},1e-400],"_id":)" +
                 std::to_string(index) + "}";
    }
    const std::string reply = LongReply(0, cards);
    // Looks for the piece from the start of the given card onwards, so that this card is changed
    // and not an earlier one with the same text.
    const auto changed = [&](std::string_view from, std::string_view to, int card) {
        std::string text = reply;
        const std::size_t at = text.find(from, text.find(R"({"_id":)" + std::to_string(card) + ","));
        return text.replace(at, from.size(), to);
    };
    // Each with a piece of what the tree's reading gives, so that the cases fail as meant.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {reply, R"("price":123456789012345678901234567890,)"},
        {changed(R"("name":)", R"("name":null,"x":)", 3), R"({"_id":3,"n":-150.0,)"},
        {changed(R"("_id":7})", R"("_id":null})", 7), "error: 7: _id: Expected a 64-bit integer"},
        {changed(R"("n":-1.5e2)", R"("n":"many")", 41), "error: 41: n: "},
        {changed(R"("signed":{)", R"("signed":[1],"s":{)", 12), "error: 12: signed: Expected an object"},
        {changed(R"("marks":{"3")", R"("marks":{"three")", 20), "error: 20: marks: "},
        {changed(R"("scores":[1,null,"2"])", R"("scores":[1,[],"2"])", 33), "error: 33: scores: 1: "},
        {changed(R"("previous":null)", R"("previous":{"club":7,"previous":[]})", 50),
         "error: 50: signed: previous: previous: previous: Expected an object"},
        {changed(R"("born":"2001)", R"("born":"20x1)", 58) + " ", "error: 58: born: "},
        // Of two cards that do not fit, the first tells.
        {changed(R"("foot":"left")", R"("foot":"none")", 44).replace(reply.find(R"("foot")"), 13, R"("foot":true)"),
         "error: 0: foot: "},
        {changed(R"(},{"_id":9,)", R"(},,{"_id":9,)", 8), "malformed: "},
        {reply.substr(0, reply.size() / 2), "malformed: "},
    };
    for (const auto& [text, fragment] : cases) {
        // Text that cannot be parsed is marked "malformed: ", and parsed text that does not fit
        // the records "error: ", so a failure at the wrong stage is noticed.
        const std::string whole = [&] {
            try {
                return CardsOutcome(Json::Parse(text));
            } catch (const JsonError& error) {
                return std::string("malformed: ") + error.what();
            }
        }();
        EXPECT_THAT(whole, testing::HasSubstr(fragment));
        const auto owner = std::make_shared<const std::string>(text);
        for (const std::size_t sliceBytes : {1, 100, 1000}) {
            const std::string kept = [&] {
                try {
                    const Json parsed = ParseInSlices(*owner, sliceBytes, owner);
                    // Without this the test could pass on an ordinary tree and say nothing about
                    // reading from text.
                    EXPECT_NE(parsed["resources"][0]["body"].KeptText(), nullptr);
                    return CardsOutcome(parsed);
                } catch (const JsonError& error) {
                    return std::string("malformed: ") + error.what();
                }
            }();
            EXPECT_EQ(kept, whole) << sliceBytes << " " << text.substr(0, 80);
        }
    }
    // Appended to a list that holds cards already, as a delta appends them, after those.
    const auto owner = std::make_shared<const std::string>(reply);
    const Json kept = ParseInSlices(*owner, 100, owner)["resources"][0]["body"];
    ASSERT_NE(kept.KeptText(), nullptr);
    const auto appended = [](const Json& body) {
        // Two cards with ids of their own stand in the list beforehand, so a reading that replaced
        // them or came before them would show.
        auto cards = FromJson<std::vector<Ref<Card>>>(Json::Parse(R"([{"_id":-1},{"_id":-2}])"));
        ShapeOf<std::vector<Ref<Card>>>().Read(&cards, body, Merge::Delta);
        return ToJson(cards).Dump();
    };
    EXPECT_EQ(appended(kept), appended(Json::Parse(reply)["resources"][0]["body"]));
    // Long integers keep their digits, as a record's money and as any value.
    EXPECT_THAT(CardsOutcome(Json::Parse(reply)), testing::HasSubstr(R"("tags":[18446744073709551616,)"));
}

TEST(Json, LiteralsLeaveOutWhatIsAbsent) {
    // An empty optional drops its key altogether, while an explicit null is written.
    Json body{{"ids", std::vector{1, 2}}, {"none", std::optional<int>()}, {"null", nullptr}, {"opts", {{"a", "b"}}}};
    body["opts"]["foot"] = Foot::Left;
    // Appending to a key that is not there yet makes it a list, and the array goes in as one item:
    // [[1]].
    body["nested"].Append(Json::Array{1});
    EXPECT_EQ(body.Dump(), R"({"ids":[1,2],"null":null,"opts":{"a":"b","foot":2},"nested":[[1]]})");
    EXPECT_TRUE(body.Get("null").IsNull());
    // Looking further into an absent value gives a missing one at each step instead of failing,
    // and a written null is not the same as missing.
    EXPECT_TRUE(body.Get("absent")["deeper"][0].IsMissing());
}

TEST(Json, CopiesAreIndependent) {
    Json original = Json::Parse(R"({"a":{"b":[1]}})");
    const Json parsed = original;
    // This reference is taken before the next copy and written through after it. A copy that
    // shared its content with the original would change along with it, so the order of these lines
    // matters.
    Json& item = original["a"]["b"][0];
    const Json edited = original;
    item = 2;
    EXPECT_EQ(original.Dump(), R"({"a":{"b":[2]}})");
    EXPECT_EQ(parsed.Dump(), R"({"a":{"b":[1]}})");
    EXPECT_EQ(edited, parsed);
}

TEST(Json, AFrozenValueStaysIndependentOfItsCopiesAtEveryDepth) {
    Json built{{"a", Json::Object{{"b", Json(Json::Array{1})}}}, {"c", "x"}};
    // Freezing does not make the value read-only: below, both it and a copy are edited deep
    // inside, and each of the three must end up with its own content.
    built.Freeze();
    const Json kept = built;
    Json edited = built;
    edited["a"]["b"][0] = 2;
    edited["c"] = "y";
    built["a"]["b"].Append(3);
    EXPECT_EQ(kept.Dump(), R"({"a":{"b":[1]},"c":"x"})");
    EXPECT_EQ(edited.Dump(), R"({"a":{"b":[2]},"c":"y"})");
    EXPECT_EQ(built.Dump(), R"({"a":{"b":[1,3]},"c":"x"})");
}

TEST(Record, RoundTripsEveryKindOfMember) {
    // The keys stand in the order in which they are written, so the text can be compared as it is.
    // A null contract in the map is kept, but an empty Previous is left out.
    const std::string text =
        R"({"name":"","key":0,"foot":-1,"price":123456789012345678901234567890,"born":"1999-12-31T23:59:59.123Z",)"
        R"("rest":"1.02:03:04.5000000","days":[true,false],"contracts":{"10":{"club":"A","previous":{"club":"B"}},)"
        R"("2":null},"extra":[99999999999999999999]})";
    const auto footballer = ParseJson<Footballer>(text);
    EXPECT_EQ(footballer.Contracts.at(10)->Previous->Club, "B");
    // One day and two hours make 26 hours; 4.5 seconds are 4500 ms.
    EXPECT_EQ(footballer.Rest, 26_h + 3_min + 4500_ms);
    EXPECT_EQ(ToJson(footballer).Dump(), text);
    EXPECT_EQ(MemberByKey(footballer, "foot"), -1);
}

TEST(Record, KeepsDefaultsAndSkipsUnknownKeys) {
    // Keys are matched by case, so "Name" is unknown and skipped. A null price stays empty, null
    // contracts give an empty map, and the foot may be given by name.
    const auto footballer = ParseJson<Footballer>(R"({"Name":"x","price":null,"contracts":null,"foot":"Left"})");
    EXPECT_EQ(ToJson(footballer).Dump(), R"({"key":7,"foot":2,"contracts":{}})");
}

TEST(Record, RefusesValuesThatDoNotFit) {
    // Among them: null for a plain int, 2^31, a fraction, a foot that does not exist, and 25
    // hours, which would have to be written with a day.
    for (const char* text :
         {"[]", R"({"key":null})", R"({"key":2147483648})", R"({"key":1.5})", R"({"name":{}})", R"({"foot":"Both"})",
          R"({"born":"soon"})", R"({"rest":"25:00:00"})", R"({"price":"1x"})", R"({"contracts":{"one":{}}})"})
        EXPECT_THROW(ParseJson<Footballer>(text), JsonError) << text;
    // The message leads from the outer key through the map's key to the member that does not fit.
    EXPECT_THAT([] { ParseJson<Footballer>(R"({"contracts":{"3":{"club":[]}}})"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("contracts: 3: club: ")));
}

TEST(Record, ALongListReadsAsItemByItemAndNamesItsFirstMisfit) {
    Json::Array items;
    // A list long enough that reading it in parts would have to keep the order of its items.
    for (int index = 0; index < 3000; ++index)
        items.push_back(Json{{"name", std::to_string(index)}, {"key", index}, {"contracts", {{"1", {{"club", "A"}}}}}});
    const auto footballers = FromJson<std::vector<Ref<Footballer>>>(Json(items));
    ASSERT_EQ(footballers.size(), items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
        ASSERT_EQ(ToJson(footballers[index]), ToJson(FromJson<Ref<Footballer>>(items[index]))) << index;

    // Three items are spoilt, and the one earliest in the list must be named, even if another were
    // come upon first. Two of them are neighbours.
    items[2345] = Json{{"key", "many"}};
    items[1500] = Json{{"foot", "Both"}};
    items[1499] = Json{{"key", 1.5}};
    EXPECT_THAT([&] { FromJson<std::vector<Footballer>>(Json(items)); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("1499: key: ")));
}

TEST(Record, DeepCopySharesNothingAndKeepsUnkeyedMembers) {
    auto original = ParseJson<Ref<Footballer>>(R"({"contracts":{"1":{"previous":{"club":"B"}}}})");
    // A copy made by way of JSON would lose this member, as it has no key.
    original->Unkeyed = 5;
    const auto copy = DeepCopy(original);
    // The change is made two references deep, where a shallow copy would still share the contract.
    copy->Contracts.at(1)->Previous->Club = "C";
    EXPECT_EQ(original->Contracts.at(1)->Previous->Club, "B");
    EXPECT_EQ(copy->Unkeyed, 5);
}

TEST(Record, ComparesAsItWouldBeWrittenAtEveryDepth) {
    const std::string text =
        R"({"name":"A","foot":-1,"price":12345678901234567890,"born":"1999-12-31T23:59:59.123Z","rest":"01:00:00",)"
        R"("days":[true],"contracts":{"10":{"club":"A","previous":{"club":"B"}},"2":null},"extra":{"a":[1]}})";
    const auto original = ParseJson<Footballer>(text);
    auto same = ParseJson<Footballer>(text);
    // A difference that would not be written must not count.
    same.Unkeyed = 3;
    EXPECT_TRUE(WritesAlike(original, same));
    EXPECT_TRUE(WritesAlike(original, original));

    // Each edit changes one thing, from a plain member down to a contract within a contract, so a
    // member that the comparison passes over is found by its index.
    const std::vector<std::function<void(Footballer&)>> edits = {
        [](auto& footballer) { footballer.Name.reset(); },
        [](auto& footballer) { footballer.Key = 8; },
        [](auto& footballer) { footballer.Preferred = Foot::Left; },
        [](auto& footballer) { footballer.Price = BigInteger(1); },
        [](auto& footballer) { footballer.Born = footballer.Born.value() + 1_ms; },
        [](auto& footballer) { footballer.Rest.reset(); },
        [](auto& footballer) { footballer.Days->push_back(false); },
        [](auto& footballer) { footballer.Contracts.at(10)->Previous->Club = "C"; },
        [](auto& footballer) { footballer.Contracts.at(10)->Previous = nullptr; },
        [](auto& footballer) { footballer.Contracts.at(2) = MakeRef<Contract>(); },
        [](auto& footballer) { footballer.Contracts.erase(2); },
        [](auto& footballer) { footballer.Extra["a"].Append(2); },
    };
    for (std::size_t index = 0; index < edits.size(); ++index) {
        // A plain copy would share the contracts with the original, and the deeper edits would
        // then change both sides alike.
        auto edited = DeepCopy(original);
        edits[index](edited);
        EXPECT_FALSE(WritesAlike(original, edited)) << "edit " << index;
        // Confirms by the written form that the edit makes a difference, so the comparison is held
        // to what writing gives.
        EXPECT_NE(ToJson(original), ToJson(edited)) << "edit " << index;
    }
}

} // namespace
} // namespace VEXO
