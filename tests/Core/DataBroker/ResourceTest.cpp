/*
 * Tests how records patch values, first as a single step and then through the broker that runs
 * handlers over time. ResourceTest gives a value and a record to
 * ResourceSerializer::DeserializeResource and mostly compares results as JSON. DataBrokerTest
 * connects getters, processors and consumers to a broker, forwards batches of records, and reads
 * the order of the consumer calls from one trace string. Its tests use Advance and Await to let
 * delayed work run, so they can look at a batch while it still waits. Card is the sample record
 * for both fixtures.
 */
#include "Core/DataBroker/DataBroker.h"
#include "Core/Serializer/Serializer.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Tests {
namespace {

using Core::ResourceSerializer;

// Every member with a key can be absent, so a test can tell a removed grade from a grade of 0.
// Spare and Forms hold further cards, which gives paths such as 'spare.grade' and
// 'forms.new.grade' something to walk through.
struct Card {
    std::optional<std::string> Id;
    std::optional<int> Grade;
    std::optional<std::vector<int>> Slots;
    Ref<Card> Spare;
    std::optional<OrderedMap<std::string, Ref<Card>>> Forms;
    // Has no key below, so JSON does not carry it. If its value survives a patch, the item was
    // copied as an object and not rebuilt from JSON.
    int SetByReducer = 0;
    static const Schema& Keys();
};
VEXO_RECORD(Card, Key("_id", &Card::Id), Key("grade", &Card::Grade), Key("slots", &Card::Slots),
            Key("spare", &Card::Spare), Key("forms", &Card::Forms))

using Cards = std::vector<Ref<Card>>;

/// JSON with ' for " and @ for an object id.
Json J(std::string_view text) {
    // Both replacements cover the whole text, so a test text cannot hold an apostrophe or an at
    // sign of its own. The path '$@.grade' becomes a dollar sign, 24 letters and '.grade'.
    return Json::Parse(Strings::Replace(Strings::Replace(text, "'", "\""), "@", std::string(24, 'a')));
}

// One patch: the value before, the record applied to it and the value expected after, all in the
// shorthand of J. Log is a text that must be found in the log once; with nullptr the case does not
// look at the log.
struct PatchCase {
    const char* Before;
    const char* Record;
    const char* After;
    const char* Log = nullptr;
};

class ResourceTest : public EngineTest {
protected:
    // T decides how a path is read: as a member of a Ref<Card>, as a key of a map, or as a choice
    // of items in Cards. The cases are plain texts, so T cannot be deduced and each call has to
    // name it.
    template <class T>
    void Check(std::initializer_list<PatchCase> cases) {
        for (const PatchCase& test : cases) {
            SCOPED_TRACE(test.Record);
            const T before = FromJson<T>(J(test.Before));
            // A snapshot for the comparison after the call. The patch has to return a new value
            // and leave the one it was given unchanged, nested cards included.
            const Json untouched = ToJson(before);
            EXPECT_EQ(ToJson(ResourceSerializer::DeserializeResource(before, J(test.Record))), J(test.After));
            EXPECT_EQ(ToJson(before), untouched);
            if (test.Log)
                EXPECT_EQ(TakeLogs(test.Log), 1);
        }
    }
};

// A body without a path replaces everything, even when delta is set: grade 1 is gone once the body
// holds just an _id. The path 'traits' behaves the same way. A null body without a path is
// different, as it keeps the old value and logs that. When there is neither a value nor a body,
// the result is an empty card and not null.
TEST_F(ResourceTest, ReplacesWholeValues) {
    Check<Ref<Card>>({
        {"{'grade':1}", "{'body':{'_id':'x'},'delta':true}", "{'_id':'x'}"},
        {"{'grade':1}", "{'path':'traits','body':{'_id':'x'},'delta':true}", "{'_id':'x'}"},
        {"{'grade':1}", "{'resource':'StaticLIVE_PERFORMANCE','path':'grade','body':null}", "{}"},
        {"{'grade':1}", "{'body':null}", "{'grade':1}", "had no body"},
        {"null", "{}", "{}", "Failed to retrieve the body"},
    });
}

// Without delta a body replaces the member; with delta a list is appended to and a card is merged,
// so [1] and [2] give [1,2]. An empty list sent as a delta clears the slots instead of adding
// nothing. A path creates a missing entry in forms, but it does not replace an entry that is there
// and null. Names are matched by their key and case, so 'Spare.grade' finds nothing.
TEST_F(ResourceTest, PatchesMembers) {
    Check<Ref<Card>>({
        {"{'_id':'x'}", "{'path':'grade','body':2}", "{'_id':'x','grade':2}"},
        {"{'slots':[1]}", "{'path':'slots','body':[2]}", "{'slots':[2]}"},
        {"{'slots':[1]}", "{'path':'slots','body':[2],'delta':true}", "{'slots':[1,2]}"},
        {"{'slots':[1]}", "{'path':'slots','body':[],'delta':true}", "{}"},
        {"{'spare':{'_id':'s'}}", "{'path':'spare','body':{'grade':2}}", "{'spare':{'grade':2}}"},
        {"{'spare':{'_id':'s'}}", "{'path':'spare','body':{'grade':2},'delta':true}",
         "{'spare':{'_id':'s','grade':2}}"},
        {"{'spare':{'_id':'s'}}", "{'path':'spare.grade','body':2}", "{'spare':{'_id':'s','grade':2}}"},
        {"{}", "{'path':'forms.new.grade','body':2}", "{'forms':{'new':{'grade':2}}}"},
        {"{'forms':{'old':null}}", "{'path':'forms.old.grade','body':2}", "{'forms':{'old':null}}", "No sub-object"},
        {"{}", "{'path':'Spare.grade','body':2}", "{}", "No sub-object"},
        {"{'grade':1}", "{'path':'$','body':{}}", "{'grade':1}"},
    });
    // Unlike a missing entry in a map, a null card is not created on the way to its member. The
    // value stays as it was.
    Check<Ref<Card>>({{"{}", "{'path':'spare.grade','body':2}", "{}", "structure which was null"}});
    // The case above writes a second message, and a PatchCase can name just one.
    EXPECT_EQ(TakeLogs("No sub-object"), 1);
    // In a map the path is a key, and a new key is added beside the old ones. Raw Json works
    // alike, and a body of false counts as a value, not as a missing body.
    Check<OrderedMap<std::string, int>>({{"{'a':1}", "{'path':'b','body':2}", "{'a':1,'b':2}"}});
    Check<Json>({{"{'a':1}", "{'path':'b','body':false}", "{'a':1,'b':false}"}});
}

// What follows the dollar sign chooses the items. With nothing there, the body names them by id;
// an id picks that item; member=value picks by content. A further part after a dot leads into the
// chosen item, so '$@.grade' with body 2 turns grade 1 into 2. In '$_id=b.c' the dot belongs to
// the value, and since no item matches, the body is appended.
TEST_F(ResourceTest, PatchesLists) {
    // The item has an id and a grade, so it can be picked by either: '$@' or '$grade=1'.
    const char* list = "[{'_id':'@','grade':1}]";
    // Under '$', a body keyed by id merges into known items and appends unknown ones: slots [3]
    // joins grade 1, and 'b' becomes a second item. A null or an empty object removes the item,
    // and removing an unknown id does nothing. Elements of an array body may be keyed by id or
    // carry their own _id, and empty ones are skipped. '$.grade' sets a member by id but adds no
    // item for 'b'. '$.forms.home' creates the missing map, while '$.forms.home.grade', one step
    // deeper, changes nothing.
    Check<Cards>({
        {list, "{'path':'$','body':{'@':{'slots':[3]},'b':{'_id':'b'}}}",
         "[{'_id':'@','grade':1,'slots':[3]},{'_id':'b'}]"},
        {list, "{'path':'$','body':{'@':null,'b':null}}", "[]"},
        {list, "{'path':'$','body':{'@':{}}}", "[]"},
        {list, "{'path':'$','body':[{'@':{'grade':2}},{},{'grade':5,'_id':'b'}]}",
         "[{'_id':'@','grade':2},{'_id':'b','grade':5}]"},
        {list, "{'path':'$','body':[{'_id':'@','grade':2}]}", "[{'_id':'@','grade':2}]"},
        {list, "{'path':'$@','body':{'grade':2}}", "[{'_id':'@','grade':2}]"},
        {list, "{'path':'$@','body':null}", "[]"},
        {list, "{'path':'$@.grade','body':2}", "[{'_id':'@','grade':2}]"},
        {list, "{'path':'$b.spare','body':{'grade':2}}", list, "has no item"},
        {list, "{'path':'$grade=1','body':{'slots':[3]}}", "[{'_id':'@','grade':1,'slots':[3]}]"},
        {list, "{'path':'$_id=b.c','body':{'_id':'b.c'}}", "[{'_id':'@','grade':1},{'_id':'b.c'}]"},
        {list, "{'path':'$grade=1=2','body':null}", list},
        {list, "{'path':'$.grade','body':{'@':2,'b':3}}", "[{'_id':'@','grade':2}]"},
        {list, "{'path':'$.forms.home','body':{'@':{'grade':2}}}",
         "[{'_id':'@','grade':1,'forms':{'home':{'grade':2}}}]"},
        {list, "{'path':'$.forms.home.grade','body':{'@':2}}", list},
    });

    // A body of the wrong shape throws, where an unknown item in a path is just logged: null or a
    // bare number instead of items, a text for a numeric grade, and an object in place of the
    // whole list.
    for (const char* record : {"{'path':'$','body':null}", "{'path':'$','body':{'@':1}}", "{'path':'$','body':[1]}",
                               "{'path':'$.grade','body':null}", "{'path':'$@.grade','body':'high'}", "{'body':{}}"})
        EXPECT_ANY_THROW(ResourceSerializer::DeserializeResource(FromJson<Cards>(J(list)), J(record))) << record;
}

// The patch names item 'a' alone. Its SetByReducer of 7 has to come through although no JSON holds
// it, and item 'b' has to come back as an equal Ref.
TEST_F(ResourceTest, APatchKeepsTheOtherItemsAndWhatReducersHaveSet) {
    const auto before = FromJson<Cards>(J("[{'_id':'a'},{'_id':'b'}]"));
    before[0]->SetByReducer = 7;
    const auto after = ResourceSerializer::DeserializeResource(before, J("{'path':'$a.grade','body':2}"));
    EXPECT_EQ(after[0]->SetByReducer, 7);
    EXPECT_EQ(after[1], before[1]);
}

// The name match respects case, so the record 'card', whose body of 1 is no card, is passed over.
TEST_F(ResourceTest, LooksRecordsUpByName) {
    const Json records = J("[{'resource':'card','body':1},{'resource':'Card','body':{'grade':1}},"
                           "{'resource':'Card','path':'p','body':{'grade':2}},{'resource':'Card','path':'q'}]");
    // Takes the record without a path, hence grade 1. The plural call below returns the two
    // records that do have a path, in their order.
    EXPECT_EQ(ResourceSerializer::GetResourceByType<Card>(records.Items(), "Card")->Grade, 1);
    EXPECT_FALSE(ResourceSerializer::GetResourceByType<Card>(records.Items(), "Other"));
    const auto withPaths = ResourceSerializer::GetResourcesByType<Card>(records.Items(), "Card");
    ASSERT_EQ(withPaths.size(), 2u);
    EXPECT_EQ(withPaths[0].Value->Grade, 2);
    EXPECT_EQ(withPaths[1].Path, "q");
    // A record without a body is still listed, with its path and a null value, so callers have to
    // test Value before using it.
    EXPECT_FALSE(withPaths[1].Value);
}

// Validation answers with a bool and looks at nested levels too. A text of digits does not pass
// for a number, a bare 1 does not pass for a list, and null is accepted in place of an inner map.
TEST_F(ResourceTest, ValidationTellsShapesApart) {
    using Flat = OrderedMap<std::string, std::int64_t>;
    using Lists = OrderedMap<std::string, OrderedMap<std::string, std::vector<std::int64_t>>>;
    EXPECT_TRUE(Core::Serializer::ValidateJsonAgainstType<Flat>(J("{'a':1}")));
    EXPECT_FALSE(Core::Serializer::ValidateJsonAgainstType<Flat>(J("{'a':'1'}")));
    EXPECT_FALSE(Core::Serializer::ValidateJsonAgainstType<Lists>(J("{'a':{'b':1}}")));
    EXPECT_TRUE(Core::Serializer::ValidateJsonAgainstType<Lists>(J("{'a':{'b':[1]},'c':null}")));
}

TEST_F(ResourceTest, TheSerializerKeepsTextsLeavesOutAbsentMembersAndLogsAFailureOnce) {
    using Core::Serializer;
    // An empty text and a JSON null both give no value instead of an error.
    EXPECT_FALSE(Serializer::Deserialize<Card>(""));
    EXPECT_FALSE(Serializer::Deserialize<Card>("null"));

    const auto card = Serializer::Deserialize<Card>(R"({"_id":"2027-01-02T10:00:00Z","grade":0,"unknown":1})");
    ASSERT_TRUE(card);
    // The text looks like a date and still has to come back letter for letter.
    EXPECT_EQ(card->Id, "2027-01-02T10:00:00Z");
    // Grade 0 is written because it is set. The unknown key was dropped on reading, and slots,
    // spare and forms are left out because they are absent.
    EXPECT_EQ(Serializer::Serialize(*card), R"({"_id":"2027-01-02T10:00:00Z","grade":0})");

    // However deep the failure, one error line tells it, with the reader's own words.
    std::string message;
    try {
        // The wrong value sits two cards down, so logging at each level on the way out would give
        // more than one line.
        Serializer::Deserialize<Card>(R"({"spare":{"spare":{"grade":"high"}}})");
        ADD_FAILURE() << "A text of the wrong shape was read.";
    } catch (const JsonError& error) {
        message = error.what();
    }
    EXPECT_EQ(TakeLogs(message), 1);
}

class DataBrokerTest : public EngineTest {
protected:
    // The getter supplies the value that a patch starts from and the consumer stores the result,
    // so each batch builds on what the last one left in values.
    void Connect(const std::string& name) { broker.ConnectToResource<Ref<Card>>(name, Getter(name), Consumer(name)); }

    /// Its processor takes a second.
    void ConnectSlow(const std::string& name) {
        // Takes the card by value, so that the coroutine owns it across the delay; a reference
        // could dangle by then. The lambda captures nothing, since it is a local that may be gone
        // when the coroutine resumes.
        const auto process = [](Ref<Card> card) -> Task<Ref<Card>> {
            co_await Delay(1_s);
            co_return card;
        };
        broker.ConnectToResource<Ref<Card>, Ref<Card>>(name, Getter(name), process, Consumer(name));
    }

    Task<> Forward(const char* records, CancellationToken token = {}, Task<> release = CompletedTask()) {
        // The Json that J returns is a temporary and dies with this statement, while the batch may
        // still be queued. By default nothing cancels the batch and nothing holds it back.
        return broker.ForwardData(J(records).Items(), std::move(token), std::move(release));
    }

    Core::DataBroker broker;
    OrderedMap<std::string, Ref<Card>> values;
    // Each consumer call appends its name and the card's slots. 'A[1,2]B[9]' means that A was
    // flushed once with both slots, and then B.
    std::string trace;

private:
    std::function<Ref<Card>()> Getter(const std::string& name) {
        // Captures a copy of the name, because the handler outlives the call that the reference
        // parameter came from.
        return [=, this] { return values[name]; };
    }

    std::function<void(Ref<Card>)> Consumer(const std::string& name) {
        return [=, this](Ref<Card> card) {
            values[name] = card;
            trace += name + Json(card->Slots).Dump();
        };
    }
};

// A is slow and comes first, so B's turn shows whether the order holds while something waits.
TEST_F(DataBrokerTest, FlushesNamesInOrderAndBatchesOneAfterAnother) {
    ConnectSlow("A");
    Connect("B");
    // The two records for A become one consumer call with [1,2], made at the place of the first. C
    // has no handler and 7 is no record, and neither stops the others.
    Forward("[{'resource':'A','body':{'slots':[1]}},{'resource':'B','path':'slots','body':[9]},{'resource':'C'},7,"
            "{'resource':'A','path':'slots','body':[2],'delta':true}]");
    const auto second = Forward("[{'resource':'B','path':'slots','body':[8],'delta':true},"
                                "{'resource':'A','path':'slots','body':[3],'delta':true}]");
    // No handler is called 'b' in lower case, so this batch has nothing to wait for and is
    // complete at once, even with two batches before it.
    EXPECT_TRUE(Forward("[{'resource':'b','body':{}}]").IsCompleted());
    EXPECT_EQ(trace, "");
    Await(second);
    // The second batch starts after the first has ended and in its own order, B before A. Its
    // deltas therefore extend the stored [9] and [1,2].
    EXPECT_EQ(trace, "A[1,2]B[9]B[9,8]A[1,2,3]");
}

// Two handlers share the name A but expect different types. The one for int cannot read a card and
// must be skipped without keeping the other from its value.
TEST_F(DataBrokerTest, SkipsAHandlerThatCannotApplyItsRecords) {
    broker.ConnectToResource<int>("A", [] { return 0; }, [](int) { FAIL(); });
    Connect("A");
    Await(Forward("[{'resource':'A','body':{'slots':[1]}}]"));
    // The slots could be applied, but the grade cannot. The card handler drops both records, so
    // the slots stay [1] and not [2].
    Await(Forward("[{'resource':'A','path':'slots','body':[2]},{'resource':'A','path':'grade','body':'x'}]"));
    EXPECT_EQ(Json(values["A"]->Slots).Dump(), "[1]");
    // The int handler is skipped in both batches and the card handler in the second, which makes
    // three.
    EXPECT_EQ(TakeLogs("skipping resource"), 3);
}

// Nothing from the first two batches may reach the consumer of A, and neither may keep the third
// one waiting.
TEST_F(DataBrokerTest, ACancelledOrFailedBatchDoesNotBlockTheNext) {
    ConnectSlow("A");
    broker.ConnectToResource<int>("Bad", [] { return 0; }, [](int) { throw std::runtime_error("reducer failed"); });

    CancellationSource logout;
    const auto canceled = Forward("[{'resource':'A','path':'slots','body':[1]}]", logout.Token());
    logout.Cancel();
    // Cancelling ends the batch at once and counts as success, so a caller that awaits it does not
    // have to catch anything.
    EXPECT_TRUE(canceled.IsSucceeded());

    // An exception from a consumer reaches the caller and is logged once. It also ends the batch,
    // so the record for A behind it is not flushed.
    EXPECT_THROW(Await(Forward("[{'resource':'Bad','body':1},{'resource':'A','body':{}}]")), std::runtime_error);
    EXPECT_EQ(TakeLogs("reducer failed"), 1);

    Await(Forward("[{'resource':'A','path':'slots','body':[2],'delta':true}]"));
    // Shows the third batch alone. A [1] from the cancelled batch would have made this [1,2].
    EXPECT_EQ(trace, "A[2]");
}

// A held batch blocks later batches that share a name with it, while batches with other names
// overtake it.
TEST_F(DataBrokerTest, HeldRecordsWaitForTheirReleaseAndTheSameNamesWaitBehindThem) {
    ConnectSlow("A");
    Connect("B");
    Connect("D");
    const CompletionSource<> release;
    const auto held = Forward("[{'resource':'A','body':{'slots':[1]}},{'resource':'B','path':'slots','body':[5]}]", {},
                              release.GetTask());
    const auto behind = Forward("[{'resource':'B','path':'grade','body':3},{'resource':'A','path':'slots','body':[2],"
                                "'delta':true}]");
    // D appears in neither waiting batch, so this one completes although it was forwarded last.
    Await(Forward("[{'resource':'D','body':{'slots':[4]}}]"));
    // Longer than the one second that A's processor needs, so an empty place for A in the trace is
    // due to the hold and not to the delay.
    Advance(5_s);
    EXPECT_EQ(trace, "D[4]");
    EXPECT_FALSE(held.IsCompleted());
    EXPECT_FALSE(behind.IsCompleted());

    release.TrySetResult();
    Await(behind);
    // The held batch goes first as A, B, and then the one behind it as B, A. B shows [5] twice
    // because its second record changes the grade and keeps the slots.
    EXPECT_EQ(trace, "D[4]A[1]B[5]B[5]A[1,2]");
    EXPECT_EQ(values["B"]->Grade, 3);

    // A session that ends first gets nothing of what it held, and lets the next batch through.
    CancellationSource logout;
    // Nothing ever completes this release, so the cancellation alone can end the wait.
    const auto abandoned =
        Forward("[{'resource':'A','body':{'slots':[7]}}]", logout.Token(), CompletionSource<>().GetTask());
    Advance(2_s);
    logout.Cancel();
    Await(abandoned);
    Await(Forward("[{'resource':'A','path':'slots','body':[3],'delta':true}]"));
    // The last delta extends [1,2] to [1,2,3]; the abandoned [7] has left no trace.
    EXPECT_EQ(trace, "D[4]A[1]B[5]B[5]A[1,2]A[1,2,3]");
}

// While a batch is held, the time can be used: a handler may start work on a whole value, and its
// processor gets the result after the release.
TEST_F(DataBrokerTest, AWholeValueThatWaitsForItsReleaseStartsItsHandlersWorkAhead) {
    std::string started;
    const auto ahead = [&](const Ref<Card>& card) {
        started += Json(card->Slots).Dump();
        return card->Grade.value_or(0) * 10;
    };
    // Writes what it received into the grade, with -1 for nothing, so the stored card tells
    // whether the early work took place.
    const auto process = [](Ref<Card> card, std::optional<int> early) -> Task<Ref<Card>> {
        card->Grade = early.value_or(-1);
        co_return card;
    };
    broker.ConnectToResource<Ref<Card>, int, Ref<Card>>(
        "A", [this] { return values["A"]; }, ahead, process, [this](Ref<Card> card) { values["A"] = card; });

    const CompletionSource<> release;
    const auto held = Forward("[{'resource':'A','body':{'slots':[1],'grade':4}}]", {}, release.GetTask());
    Advance(1_s);
    // The early work has run on the card while the batch is still held.
    EXPECT_EQ(started, "[1]");
    EXPECT_FALSE(held.IsCompleted());
    release.TrySetResult();
    Await(held);
    // Grade 4 times 10 from the early work, handed to the processor as 40.
    EXPECT_EQ(values["A"]->Grade.value_or(0), 40);

    // Nothing waited, or there was no whole value: the processor gets nothing from ahead.
    for (const char* records :
         {"[{'resource':'A','body':{'slots':[2],'grade':5}}]", "[{'resource':'A','path':'grade','body':6}]"}) {
        const CompletionSource<> released;
        // Completed before the batch is forwarded, so there is no wait to fill.
        released.TrySetResult();
        Await(Forward(records, {}, released.GetTask()));
        EXPECT_EQ(values["A"]->Grade.value_or(0), -1) << records;
    }
    const CompletionSource<> late;
    // This batch does wait, but it carries a patch to one member and no whole value, so no early
    // work starts and started still holds just '[1]'.
    const auto patched = Forward("[{'resource':'A','path':'grade','body':7}]", {}, late.GetTask());
    Advance(1_s);
    late.TrySetResult();
    Await(patched);
    EXPECT_EQ(values["A"]->Grade.value_or(0), -1);
    EXPECT_EQ(started, "[1]");
}

} // namespace
} // namespace VEXO::Tests
