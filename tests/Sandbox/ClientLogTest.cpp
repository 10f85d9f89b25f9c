/*
 * Posts bodies to the log route and reads the stored file back to see what was kept. The tests
 * cover which records are accepted, a record that arrives before any account exists, and how a
 * full log gives way to a new one while the space used stays bounded.
 */
#include "Engine/Base/Files.h"
#include "sandbox/Endpoints/ServerInfo.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace VEXO::Sandbox {
namespace {

class ClientLogTest : public testing::Test {
protected:
    // The body is passed as raw text and not as Json, so that malformed input can be sent too.
    Json Post(const std::string& body) {
        return Json::Parse(Sandbox.Ask({"POST", "/sarel/mobilelogs", {}, body}).Body);
    }

    // The suffix ".1" selects the previous log. A file that cannot be read counts as empty.
    std::string Stored(const char* suffix = "") {
        return Files::Read(Sandbox.DataDirectory() + "/" + ClientLogLimits::FileName + suffix).value_or("");
    }

    TestSandbox Sandbox;
};

TEST_F(ClientLogTest, OnlyALogRecordIsKept) {
    const std::string record =
        R"({"platform":"Android","store":"google","clientVersion":"1.0.0","clientVersionCode":1,"owner":"1001",)"
        R"("type":"match_state_request","extra":"none"})";
    EXPECT_EQ(Post(record)["result"], Json(true));
    EXPECT_EQ(Post(R"({"type":"action_purchase_error","code":7,"reason":null,"restoreButtonClicked":true})")["result"],
              Json(true));

    // Each body breaks the format in its own way, such as a missing or numeric type, a nested
    // value, a field that is not known or a record that is too long.
    for (const std::string& junk :
         {std::string("[1,2]"), std::string(R"("text")"), std::string(R"({"owner":"1001"})"),
          std::string(R"({"type":1})"), std::string(R"({"type":"x","extra":{"a":1}})"),
          std::string(R"({"type":"x","extra":[1]})"), std::string(R"({"type":"x","password":"1234"})"),
          std::string("not json"),
          R"({"type":"x","extra":")" + std::string(ClientLogLimits::LargestRecord, 'a') + "\"}"})
        EXPECT_EQ(Post(junk)["result"], Json(false)) << junk.substr(0, 40);
    // The accepted records are stored as they were sent, one to a line, and none of the refused
    // ones leaves a line.
    EXPECT_EQ(Stored(), record + "\n" +
                            R"({"type":"action_purchase_error","code":7,"reason":null,)"
                            R"("restoreButtonClicked":true})" +
                            "\n");
}

TEST_F(ClientLogTest, ARecordFromBeforeTheFirstAccountIsKept) {
    Sandbox.Stop();
    // The folder is removed while the sandbox is stopped, and no account is seeded before the
    // post.
    Files::Remove(Sandbox.DataDirectory());
    Sandbox.Start();
    const std::string record = R"({"type":"mobile_login_error","owner":"1001","extra":"7, 9"})";
    EXPECT_EQ(Post(record)["result"], Json(true));
    EXPECT_EQ(Stored(), record + "\n");
}

TEST_F(ClientLogTest, AFullLogBecomesThePreviousOneAndNothingMoreIsKept) {
    // The text around the filler is 23 characters, so the record ends 7 below the largest size
    // allowed.
    const std::string record =
        R"({"type":"x","extra":")" + std::string(ClientLogLimits::LargestRecord - 30, 'a') + "\"}";
    // The added one is the newline that ends each stored record.
    const std::size_t perFile = ClientLogLimits::LargestFile / (record.size() + 1);
    // Three files' worth is sent while two may be kept, so the oldest records have to go.
    for (std::size_t index = 0; index < 3 * perFile; ++index)
        ASSERT_EQ(Post(record)["result"], Json(true));

    const std::string folder = Sandbox.DataDirectory();
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Matching by prefix also counts any further log file, which the two named reads below
        // would miss.
        if (entry.path().filename().string().starts_with("client-log"))
            total += entry.file_size();
    }
    EXPECT_LE(Stored().size(), ClientLogLimits::LargestFile);
    EXPECT_LE(Stored(".1").size(), ClientLogLimits::LargestFile);
    // The previous log must have been filled before it was set aside: it has no more room left
    // than one line takes.
    EXPECT_GT(Stored(".1").size(), ClientLogLimits::LargestFile - record.size() - 1);
    EXPECT_LE(total, 2 * ClientLogLimits::LargestFile);
}

} // namespace
} // namespace VEXO::Sandbox
