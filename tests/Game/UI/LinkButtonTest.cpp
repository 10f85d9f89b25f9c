/*
 * Taps a link button and reads back the address the simulated device was last told to open. The
 * fixture launches the game and shows one button before each test; a test sets the link, then taps
 * through a shared helper, where an empty result means nothing was opened.
 */
#include "Game/UI/CommonComponents/LinkButton.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game::UI;

class LinkButtonTest : public Journey {
protected:
    void SetUp() override {
        Launch();
        ShowSource(R"(LinkButton { id: link; text: "Odds" })");
    }

    LinkButton& Link() { return *Find("link").GetComponent<LinkButton>(); }

    /// What one tap opened.
    std::string Opened() {
        // Cleared first, so that a tap which opens nothing does not return the address of the tap
        // before.
        SimulatedDevice.LastOpenedUrl.clear();
        Tap("link");
        return SimulatedDevice.LastOpenedUrl;
    }
};

TEST_F(LinkButtonTest, OpensWebPagesAndNothingElse) {
    // The scheme counts in capitals too, and an accepted link is passed on as written.
    const std::pair<std::string, std::string> cases[] = {
        {"https://vexo.example/help/odds", "https://vexo.example/help/odds"},
        {"http://127.0.0.1:8080/notice/odds/shop", "http://127.0.0.1:8080/notice/odds/shop"},
        {"HTTPS://vexo.example/a", "HTTPS://vexo.example/a"},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"intent://scan#Intent;end", ""},
        {"vexo.example/no-scheme", ""},
    };
    for (const auto& [link, opened] : cases) {
        Link().SetLink(link);
        EXPECT_EQ(Opened(), opened) << link;
    }
}

TEST_F(LinkButtonTest, AMissingLinkIsReportedAndOpensNothing) {
    for (const auto& [link, warning] : {std::pair{"", "No link set for this button!"},
                                        std::pair{"blank", R"(No link set "blank" for this button.)"}}) {
        Link().SetLink(link);
        EXPECT_EQ(Opened(), "") << link;
        EXPECT_EQ(TakeLogs(warning), 1) << link;
    }
}

TEST_F(LinkButtonTest, TakesItsLinkFromTheStringsAndGivesWayToAnActionOfItsOwn) {
    Link().SetLinkByLocalizationKey("M_CASHSHOP_CHARGE_INTRO_LOOTBOX_LINK");
    EXPECT_EQ(Opened(), "https://vexo.example/help/odds");

    int taps = 0;
    // No call clears the link, yet the tap now runs the action instead of opening it.
    Link().SetOnClickAction([&] { ++taps; });
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace VEXO::Tests
