#pragma once

#include "Engine/Base/DateTime.h"
#include "Sample/AlertDialog.h"
#include "Sample/Billing.h"
#include "Sample/HttpHelpers.h"
#include "Sample/Menus/SectionMenus.h"
#include "Sample/SampleConfig.h"
#include "Sample/SampleDemo.h"
#include "Sample/SampleMainThread.h"
#include "Sample/SampleServer.h"
#include "Sample/WebTestDialog.h"
#include "Sdk/Local/LocalWeb.h"
#include "Sdk/Local/ScriptedAnswers.h"
#include "Sdk/Mox.h"
#include "tests/Sample/SampleMenuTest.h"
#include "tests/Sample/SampleReset.h"

#include <gmock/gmock.h>

namespace VEXO::Sample {

/// The sample app over the scripted platform and its own game server.
class SampleJourneyTest : public SampleMenuTest {
protected:
    using Texts = std::vector<std::string>;

    SampleJourneyTest() {
        ResetSampleApp();
        SampleGameServer::ResetCache();
        BillingV1::isRunVerify = true;
        platform->Answers().Set("GetMoxSampleServerUrl", {.result = server.Url()});
    }
    ~SampleJourneyTest() override { ResetSampleApp(); }

    Texts Log() { return demo->Log().Messages(); }
    /// The index of the first line that begins with the prefix, or the log's size.
    std::size_t LineStarting(std::string_view prefix) {
        const Texts log = Log();
        return static_cast<std::size_t>(
            std::find_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(prefix); }) -
            log.begin());
    }
    bool Printed(std::string_view prefix) { return LineStarting(prefix) < Log().size(); }
    bool WaitFor(std::string_view prefix) {
        return RunUntil([&] { return Printed(prefix); });
    }
    void ExpectNoSecretAnywhere() {
        for (const std::string& line : Log())
            for (const char* secret : {"-token-", "receipt-"})
                EXPECT_THAT(line, testing::Not(testing::HasSubstr(secret))) << "shown unmasked";
        for (const LogEntry& entry : Logs())
            for (const char* secret : {"-token-", "receipt-"})
                EXPECT_THAT(entry.Message, testing::Not(testing::HasSubstr(secret))) << "logged unmasked";
    }

    SampleGameServerHost server;
    Ref<Sdk::ScriptedPlatform> platform = MakeRef<Sdk::ScriptedPlatform>();
    Subscription attachment = Sdk::Mox::Instance().Attach(platform);
    Subscription dispatcher = KVPMoxMainThread::Initialize();
    std::optional<KVPMoxDemo> demo{std::in_place};
};

} // namespace VEXO::Sample
