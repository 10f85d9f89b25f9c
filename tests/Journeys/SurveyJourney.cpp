/*
 * Walks the survey popup from the hub's button to the opened page, checking both the address that
 * the simulated device was given and the requests that the local server received. Two tests take
 * the list that the server already offers, while the other two push a survey of their own through
 * `OpenListOf`. An `ASSERT` in that helper leaves only the helper, so its callers check
 * `HasFatalFailure` before they go on.
 */
#include "Engine/Device/Device.h"
#include "Game/Store/Survey/SurveyInfoState.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Server/Call.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class SurveyJourney : public Journey {
protected:
    /// Signs in, and has the server push one survey that opened a day ago, in place of its own list; then opens the
    /// list from the hub.
    void OpenListOf(Server::Survey survey, TimeSpan openFor) {
        const auto user = EnterHub();
        ASSERT_TRUE(RunUntil([&] { return LocalServer.IsConnected(user.Id); }));
        const DateTime now = LocalServer.Now();
        survey.StartAt = now.AddDays(-1);
        survey.EndAt = now + openFor;
        // Copied before the survey is moved from, as the wait below still compares against it.
        const std::string id = survey.Id;
        Server::SurveyInfo info{.Surveys = {RefOf(std::move(survey))}};
        LocalServer.Push(user.Id, Sandbox::ResourceList().Send(Server::ResourceEnums::SurveyInfo, info));
        // The popup must not be opened on the earlier list, so both the count and the id have to
        // match first.
        ASSERT_TRUE(RunUntil([&] {
            const auto& surveys = Stores().GetState<SurveyInfoState>().SurveyInfo->Surveys;
            return surveys.size() == 1 && surveys.front()->Id == id;
        }));
        Tap("surveyButton");
        // Not `WaitForScreen`, whose picture would stand for the popup in the tour.
        ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == "SurveyPopup" && IsReadyForInput(); }));
    }
};

TEST_F(SurveyJourney, ASurveyFromTheHubOpensItsPageAndItsStartIsReportedOnce) {
    EnterHub();
    ASSERT_TRUE(RunUntil([&] { return IsShown("surveyButton"); }));
    Tap("surveyButton");
    WaitForScreen("SurveyPopup");
    EXPECT_EQ(TextOf("surveyName"), "First impressions");
    Tap("openButton");
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, LocalServer.Url() + "/survey/page");
    ASSERT_TRUE(RunUntil([&] { return !IsShown("surveyButton"); }));
    // Further steps give a second report time to arrive, so that a count of one means once and not
    // merely once so far.
    Step(10);
    EXPECT_EQ(LocalServer.Requests("POST /survey/start/first-impressions").size(), 1u);
}

TEST_F(SurveyJourney, WithoutABrowserTheSurveyOpensInThePlatformsPage) {
    EnterHub();
    SimulatedDevice.HasBrowser = false;
    ASSERT_TRUE(RunUntil([&] { return IsShown("surveyButton"); }));
    Tap("surveyButton");
    WaitForScreen("SurveyPopup");
    Tap("openButton");
    WaitForText("Thank you. The sandbox has no questions to ask.");
}

TEST_F(SurveyJourney, APageThatIsNoWebPageIsNotOpenedAndTheIdIsEncodedInThePath) {
    OpenListOf({.Id = "a/b c", .Name = "<b>Bold</b> $M_HUB_SURVEYS", .Url = "file:///etc/passwd"}, 24_h);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TextOf("surveyName"), "<b>Bold</b> $M_HUB_SURVEYS") << "a survey's texts show as they are";
    Tap("openButton");
    Step(10);
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, "");
    TakeLogs("Refused to open");
    // The start is reported although the page was refused. Unencoded, the slash in "a/b c" would
    // split the id into two path segments.
    EXPECT_EQ(LocalServer.Requests("POST /survey/start/a%2Fb%20c").size(), 1u);
}

TEST_F(SurveyJourney, ASurveyThatEndsWhileItsListIsOpenSaysSoOpensNothingAndTheListIsAskedForAgain) {
    OpenListOf({.Id = "closing", .Name = "Closing soon", .Url = LocalServer.Url() + "/survey/page"}, 1_min);
    ASSERT_FALSE(HasFatalFailure());
    // Counted before the tap, since earlier fetches are in the total and only growth shows a new
    // one.
    const std::size_t fetches = LocalServer.Requests("GET /survey").size();

    // The survey had one minute left when pushed, so two minutes carry the clock past its end with
    // the popup still open.
    Skip(2_min);
    Tap("openButton");
    WaitForText("This survey has just ended. Thank you all the same.");
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, "");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests("GET /survey").size() > fetches; }));
    ASSERT_TRUE(RunUntil([&] { return !Screens().IsAnyPopupOpened() && IsReadyForInput(); }));
    EXPECT_EQ(LocalServer.Requests("POST /survey/start/closing").size(), 0u);
}

} // namespace
} // namespace VEXO::Tests
