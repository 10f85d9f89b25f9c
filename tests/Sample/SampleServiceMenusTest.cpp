/*
 * Drives the service and share menus by their labels and checks both what they print and which
 * calls the recording platform received. A choice goes from the menu through the SDK to that
 * platform, and its answer comes back as log lines a few steps later, so the tests step or wait
 * before they read. Codes set on the platform decide how a call ends. The last test leaves the
 * menus aside and asks the platform and the SDK directly which pages are signed on.
 */
#include "Sample/AlertDialog.h"
#include "Sample/Menus/SectionMenus.h"
#include "tests/Sample/SampleJourney.h"

#include <gmock/gmock.h>

namespace VEXO::Sample {
namespace {

using testing::ElementsAre;

class SampleServiceMenusTest : public SampleJourneyTest {
protected:
    // Counts recorded calls with exactly this name since the fixture began, so a test that makes
    // two shares expects 2.
    std::size_t Count(const std::string& call) { return std::ranges::count(platform->Calls(), call); }
};

TEST_F(SampleServiceMenusTest, CountriesAndLocalesAreSetAndReadBack) {
    demo->OpenSection(KVPMoxDemo::Section::Service);
    Choose("Country & Locale");
    const auto menu = KVPMenuController::Instance().CurrentMenu();
    const std::vector<std::tuple<const char*, const char*, std::string, std::string>> cases{
        {"Set Country", "KR (Korea)", "410", "Country : KR"},
        {"Set Country", "GB (UnitedKingdom)", "826", "Country : GB"},
        {"Set Locale", "th_TH (Thailand)", "26", "Locale : th_TH"},
        {"Set Locale", "pt_BR (Portuguese)", "74", "Locale : pt_BR"},
        {"Set Locale", "en_US (English)", "114", "Locale : en_US"},
    };
    for (const auto& [subMenu, label, value, letters] : cases) {
        // Choosing an entry leaves another menu current, so each case returns to the menu held
        // from the start.
        KVPMenuController::Instance().ShowMenu(menu);
        Choose(subMenu);
        Choose(label);
        const Texts log = Log();
        // The choice prints its label first and the stored number second, so the last two lines
        // are checked as a pair.
        EXPECT_THAT(Texts(log.end() - 2, log.end()), ElementsAre(label, value));
        KVPMenuController::Instance().ShowMenu(menu);
        Choose(std::string(subMenu) == "Set Country" ? "Get Country Letter Code" : "Get Locale Letter Code");
        EXPECT_EQ(Log().back(), letters);
    }
    // Reads the number the final case stored, en_US as 114. Reordering the cases changes this
    // expectation.
    Again("Get Locale");
    EXPECT_EQ(Log().back(), "Locale: 114");
}

TEST_F(SampleServiceMenusTest, ExecutionInfoPlatesAndTheCustomLog) {
    for (const auto& [mode, name] : std::vector<std::pair<Json, std::string>>{
             {0, "KVH"}, {1, "Direct"}, {2, "Direct"}, {3, "Launcher"}, {Json(), "Direct"}})
        EXPECT_EQ(LaunchModeName(mode), name) << mode.Dump();

    Texts printed;
    const PrintHandler print = [&](const std::string& line) { printed.push_back(line); };
    SendCustomKVLog("", print);
    SendCustomKVLog("{not json", print);
    SendCustomKVLog(R"({"type":"Stage","Stage":{"level":3}})", print);
    EXPECT_THAT(printed, ElementsAre("Custom KVLog : ", "Custom KVLog : {not json", " Invalid json format",
                                     R"(Custom KVLog : {"type":"Stage","Stage":{"level":3}})"));
    // The empty entry is echoed without an error line, the malformed one is echoed and refused,
    // and neither reaches the platform.
    EXPECT_EQ(Count("SendKVLog"), 1u) << "only the entry that parsed is sent";

    demo->OpenSection(KVPMoxDemo::Section::Service);
    Choose("[Windows] Execution Info");
    Choose("Get Execution Info From Key");
    const auto dialog = KVPAlertController::Instance().Top();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsCancelable());
    dialog->PressPositive();
    Step(3);
    // The key field was left untouched, hence the empty brackets.
    EXPECT_EQ(Log().back(), "Execution Info From Key () : ");
    EXPECT_FALSE(KVPAlertController::Instance().Top());

    demo->OpenSection(KVPMoxDemo::Section::Service);
    Choose("Customer Center");
    Choose("Show Plate");
    const Texts labels = KVPMenuController::Instance().Labels();
    EXPECT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels.front(), "Plate Group Code 0");
    EXPECT_EQ(labels.back(), "Plate Group Code 5");
    Choose("Plate Group Code 5");
    ASSERT_TRUE(WaitFor("ShowPlate closeResult : "));
}

TEST_F(SampleServiceMenusTest, ASharePrintsItsResultOnlyWhenAskedFor) {
    demo->OpenSection(KVPMoxDemo::Section::Etc);
    Choose("Target Share");
    Choose("Facebook");
    Step(5);
    // The label is still the last line after five steps, so no result was printed. The count of 2
    // below shows that this share reached the platform all the same.
    EXPECT_EQ(Log().back(), "Facebook");
    platform->Answers().SetCode("Share", 4001);
    Again("Line with Result");
    ASSERT_TRUE(WaitFor("Share result : "));
    EXPECT_EQ(Count("Share"), 2u);
    EXPECT_EQ(std::string(ShareTest::Content).find('\n'), 31u);
}

TEST_F(SampleServiceMenusTest, ThePlatformSignsOnlyItsOwnHostsOn) {
    // The host has to match exactly. A port, path or query makes no difference, but a longer name
    // that begins with the host, or the host placed before an @, is refused, and so is an address
    // without a scheme.
    const std::vector<std::pair<std::string, bool>> cases{
        {"http://pages.sample.invalid/home.html", true},      {"https://pages.sample.invalid:8443/a?b", true},
        {"http://pages.sample.invalid.evil.example/", false}, {"http://pages.sample.invalid@evil.example/", false},
        {"http://links.sample.invalid/portal", false},        {"pages.sample.invalid", false}};
    for (const auto& [url, signedOn] : cases) {
        EXPECT_EQ(platform->IsSignOnHost(url), signedOn) << url;
        Sdk::KVPWebInfo info;
        info.Url = url;
        // Requested in every case, so the host alone decides the outcome.
        info.MemberSSO = true;
        Json closed;
        Sdk::Mox::Instance().ShowWeb(info, [&](const Sdk::KVPMoxCloseResult& result) { closed = result.resultJson(); });
        Step(2);
        EXPECT_EQ(closed["result"]["signedOn"], Json(signedOn)) << url;
    }
}

} // namespace
} // namespace VEXO::Sample
