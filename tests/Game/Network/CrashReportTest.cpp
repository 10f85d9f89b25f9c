/*
 * Checks that failures and crashes reach a report server, which runs here as a local sandbox. A
 * crash is staged in a forked child, which inherits the provider's handlers and labels, dies and
 * leaves a note in the data folder that both processes share. The surviving parent then plays the
 * next start: setting the DSN after `Initialize` sends the note.
 */
#include "Core/CrashReport/CrashReportProvider.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeScreenManager.h"
#include "tests/Support/TestSandbox.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"

#include <csignal>
#include <filesystem>

#include <sys/wait.h>

namespace VEXO::Tests {
namespace {

/// Dies of a bad write, as a fault in the game would.
[[gnu::noinline]] void CrashOnPurpose() {
    // Volatile keeps the compiler from dropping the store. The function is kept out of line so
    // that its name shows up as a frame of its own in the recorded stack.
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

class CrashReportTest : public EngineTest {
protected:
    CrashReportTest() { server.Answer("POST /api/7/store", {}); }

    // The trailing 7 is the project, which puts the reports on the `/api/7/store` route answered
    // above.
    std::string Dsn() const { return "http://key@127.0.0.1:" + std::to_string(server.Port()) + "/7"; }

    /// Ends a copy of the process as an abort would.
    static void AbortACopy() {
        const pid_t child = fork();
        if (child == 0) {
            raise(SIGABRT);
            // Reached only if the signal did not end the child. It leaves without returning into
            // the test runner, and the normal exit then fails the parent's check.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }

    // Gives an empty value unless exactly one request came, so a missing report and a doubled one
    // both fail the caller's checks.
    Json OnlyReport() {
        Step();
        const auto requests = server.Requests();
        return requests.size() == 1 ? Json::Parse(requests[0].Body) : Json();
    }

    Sandbox::TestSandbox server;
    FakeScreenManager& screens = FakeScreenManager::Install();
    // Declared last, so it is destroyed first, while the server and the screens still exist.
    Core::CrashReportProvider reports;
};

TEST_F(CrashReportTest, ReportsUnhandledFailuresWithTheLabelsSetAfterTheStart) {
    // Nothing set or captured before `Initialize` may show up: the user name stays empty in the
    // report and the early message is never sent. The repeated calls must not double the report.
    reports.SetDsn(Dsn());
    reports.SetUserName("too early");
    reports.CaptureMessage("too early");
    reports.Initialize();
    reports.Initialize();
    reports.SetDsn(Dsn());
    reports.SetVersion("1.2");
    screens.Navigate("Squad");

    Console::Write(LogType::Exception, "It broke.");
    Json report = OnlyReport();
    EXPECT_TRUE(report["build"].AsString().starts_with("1.0.0 "));
    // Only the start of the build text is fixed, so it is taken out before the exact comparison.
    report.Erase("build");
    EXPECT_EQ(report.Dump(), R"({"level":"error","message":"It broke.","release":"1.2",)"
                             R"("user":{"username":""},"tags":{"top_screen":"Squad","slices":"Squad"}})");
    TakeLogs("It broke.");
}

TEST_F(CrashReportTest, ReportsACrashAtTheNextStart) {
    reports.Initialize();
    reports.SetUserName("owner");
    AbortACopy();

    reports.SetDsn(Dsn());
    // The second call must find nothing left to send, or `OnlyReport` would see two requests.
    reports.SetDsn(Dsn());
    const Json report = OnlyReport();
    EXPECT_EQ(report["level"], "fatal");
    EXPECT_EQ(report["user"]["username"], "owner");
}

/// The data folder is made once, and a crash that comes after it has been removed makes it again for its note.
TEST_F(CrashReportTest, ACrashIsReportedThoughTheDataFolderWasRemovedMeanwhile) {
    reports.Initialize();
    reports.SetUserName("owner");
    std::filesystem::remove_all(Paths::PersistentData());
    screens.Navigate("Squad");
    AbortACopy();

    reports.SetDsn(Dsn());
    const Json report = OnlyReport();
    EXPECT_EQ(report["level"], "fatal");
    EXPECT_EQ(report["tags"]["top_screen"], "Squad");
}

TEST_F(CrashReportTest, ACrashLeavesItsSignalStackLabelsAndLastLogLinesOnDisk) {
    reports.Initialize();
    reports.SetVersion("1.2");
    screens.Navigate("Squad");
    Console::Write(LogType::Warning, "The last \"words\"\n");
    const pid_t child = fork();
    if (child == 0) {
        CrashOnPurpose();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Under the sanitizers, their own handler ends the process after ours.
    EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) != 0);

    // No DSN is set in this test, so nothing is posted and the note is read straight from the
    // disk.
    const Json report = Json::Parse(Files::Read(Paths::PersistentData() + "/last-crash.json").value());
    EXPECT_EQ(report["level"], "fatal");
    EXPECT_EQ(report["signal"], "SIGSEGV");
    EXPECT_EQ(report["release"], "1.2");
    EXPECT_TRUE(report["build"].AsString().starts_with("1.0.0 "));
    EXPECT_EQ(report["tags"]["top_screen"], "Squad");
    EXPECT_EQ(report["tags"]["slices"], "Squad");
    EXPECT_FALSE(report["thread"].AsString().empty());
    EXPECT_EQ(report["log"].Items().back(), "warning: The last \"words\"\n");
    const auto& stack = report["stack"].Items();
    ASSERT_FALSE(stack.empty());
    // Symbolised, and from the frame that crashed on.
    EXPECT_NE(stack.front().AsString().find("CrashOnPurpose"), std::string::npos) << report.Dump();
    TakeLogs("The last");
}

} // namespace
} // namespace VEXO::Tests
