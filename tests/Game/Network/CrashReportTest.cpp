#include "Core/CrashReport/CrashReportProvider.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeScreenManager.h"
#include "tests/Support/TestSandbox.h"

#include <csignal>

#include <sys/wait.h>

namespace VEXO::Tests {
namespace {

class CrashReportTest : public EngineTest {
protected:
    CrashReportTest() { server.Answer("POST /api/7/store", {}); }

    std::string Dsn() const { return "http://key@127.0.0.1:" + std::to_string(server.Port()) + "/7"; }

    Json OnlyReport() {
        Step();
        const auto requests = server.Requests();
        return requests.size() == 1 ? Json::Parse(requests[0].Body) : Json();
    }

    Sandbox::TestSandbox server;
    FakeScreenManager& screens = FakeScreenManager::Install();
    Core::CrashReportProvider reports;
};

TEST_F(CrashReportTest, ReportsUnhandledFailuresWithTheLabelsSetAfterTheStart) {
    reports.SetDsn(Dsn());
    reports.SetUserName("too early");
    reports.CaptureMessage("too early");
    reports.Initialize();
    reports.Initialize();
    reports.SetDsn(Dsn());
    reports.SetVersion("1.2");
    screens.Navigate("Squad");

    Console::Write(LogType::Exception, "It broke.");
    EXPECT_EQ(OnlyReport().Dump(), R"({"level":"error","message":"It broke.","release":"1.2",)"
                                   R"("user":{"username":""},"tags":{"top_screen":"Squad"}})");
    TakeLogs("It broke.");
}

TEST_F(CrashReportTest, ReportsACrashAtTheNextStart) {
    reports.Initialize();
    reports.SetUserName("owner");
    const pid_t child = fork();
    if (child == 0) {
        raise(SIGABRT);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

    reports.SetDsn(Dsn());
    reports.SetDsn(Dsn());
    const Json report = OnlyReport();
    EXPECT_EQ(report["level"], "fatal");
    EXPECT_EQ(report["user"]["username"], "owner");
}

} // namespace
} // namespace VEXO::Tests
