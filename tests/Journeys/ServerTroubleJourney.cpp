/*
 * Takes the server away from a waiting request and checks what the player sees until it is back.
 * Each test starts on the first screen, lets Call() send one request under the loading overlay,
 * and keeps its task to ask whether it has finished. A lost connection keeps the task pending
 * behind a notice whose confirm sends again; a refusal by a running server ends it.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Game/Rest/Api.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

class ServerTroubleJourney : public Journey {
protected:
    void SetUp() override {
        Launch();
        WaitForScreen(firstScreen);
    }

    static Game::ApiTask<> Call() {
        auto& provider = Core::ServiceLocator::Get<Core::Rest::RestProvider>();
        return Core::UI::WithLoadingOverlay(Game::GetResult(provider.SendGetAsync("/anything")));
    }

    const std::string firstScreen = "LoginScreenKalvor";
};

TEST_F(ServerTroubleJourney, TheNoticeReturnsUntilTheServerIsBack) {
    LocalServer.Stop();
    const auto call = Call();
    for (int attempt = 0; attempt < 2; ++attempt) {
        WaitForScreen("GenericInfoPopup");
        EXPECT_EQ(TextOf("text"), "We can't reach the server. Check your connection and try again.");
        Tap("confirmButton");
    }
    WaitForScreen("GenericInfoPopup");
    // Two confirms have not ended the call: it stays pending while the notice is up.
    EXPECT_FALSE(call.IsCompleted());

    LocalServer.Start();
    Tap("confirmButton");
    WaitForScreen(firstScreen);
    EXPECT_TRUE(call.IsCompleted());
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_TRUE(Await(Screens().NavigateAwait("TitleScreen")));
    // The first send and the two retries in the loop make three; the retry after the restart
    // connects.
    EXPECT_EQ(TakeLogs("Connection refused"), 3);
}

TEST_F(ServerTroubleJourney, AQuestionOpenWhenTheServerIsLostGivesWayToTheNotice) {
    PressBack();
    WaitForText("close the game?");
    LocalServer.Stop();
    const auto call = Call();
    WaitForText("can't reach the server");
    LocalServer.Start();
    Tap("confirmButton");
    WaitForScreen(firstScreen);
    EXPECT_TRUE(call.IsCompleted());
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    PressBack();
    WaitForText("close the game?");
    // Only the first send was refused, as the server was back before the confirm.
    EXPECT_EQ(TakeLogs("Connection refused"), 1);
}

TEST_F(ServerTroubleJourney, ARefusalShowsItsTextAndCode) {
    LocalServer.Answer("GET /anything", {.Body = R"({"result":false,"code":30000292,"hash":987})"});
    const auto call = Call();
    WaitForScreen("GenericInfoPopup");
    // The numbers for support stand on a line of their own under the words.
    EXPECT_EQ(TextOf("text"), "You don't have enough BP.");
    EXPECT_EQ(TextOf("reference"), "(30000292, 987)");
    Tap("confirmButton");
    WaitForScreen(firstScreen);
    EXPECT_TRUE(call.IsCompleted());
}

} // namespace
} // namespace VEXO::Tests
