/*
 * Checks the pictures that the sandbox serves under /cdn/ and the drawings behind them. Some tests
 * go through the sandbox's HTTP handling and look at status, headers and body: the asset list,
 * conditional requests, and a bundle against its catalog entry. The others call Art::Item directly
 * and compare the joined element text of its layers, so they judge a drawing without decoding a
 * PNG.
 */
#include "Engine/Base/Encoding.h"
#include "sandbox/Cdn/Art.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

#include <set>

namespace VEXO::Sandbox {
namespace {

class SandboxCdnTest : public Tests::EngineTest {
protected:
    // An empty heldTag leaves the header out, which makes the request unconditional. The path goes
    // in as written, so escapes and dot segments reach the sandbox unchanged.
    HttpReply Get(const std::string& path, const std::string& heldTag = {}) {
        HttpRequest request{"GET", "/cdn/" + path};
        if (!heldTag.empty())
            request.Headers["if-none-match"] = heldTag;
        return _sandbox.Ask(request);
    }

    // Only the first four bytes of the PNG signature are compared, which is enough to tell a
    // picture from an empty body or an error text.
    static bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }

    TestSandbox _sandbox;
};

TEST_F(SandboxCdnTest, ListsAndDrawsEveryKindOfImageUnderTheNameThatTheClientAsksFor) {
    const Json listed = Json::Parse(Get("externalAssets.json").Body).Get("externalAssets");
    // The notfound names are ordinary entries here: they too must be listed and drawn.
    for (const std::string path : {"crests/dark/small/d101",
                                   "crests/light/large/l113715",
                                   "crests/light/small/lnotfound",
                                   "league/dark/ca/d13",
                                   "league/light/hc/l2028",
                                   "league/dark/ca/dnotfound",
                                   "managers/heads_staff_1001001",
                                   "managers/notfound",
                                   "countries/largeflags/f_75",
                                   "countries/smallflags/1",
                                   "players/p176580",
                                   "players/not_found",
                                   "uniforms/j2_101",
                                   "uniforms/j3_1301",
                                   "stadiums/large/stadium_101_1",
                                   "trainingCoachs/tc_1",
                                   "trainingCoachs/tc_not_found",
                                   "trainingTrait/finishing",
                                   "traits/leader",
                                   "teamcolorboost/icon/small/4_30000101",
                                   "teamcolorboost/icon/small/90000000",
                                   "scouters/scouter_1",
                                   "agent/specialAgent/Mobile/default",
                                   "agent/agentExchangePlayer/bg_1"}) {
        EXPECT_TRUE(listed.Contains("common/" + path + ".png")) << path;
        EXPECT_TRUE(IsPng(Get("externalAssets/common/" + path + ".png").Body)) << path;
    }
    // These need only be drawn; the list is not asked about them. The last holds percent-encoded
    // angle brackets and ends in .jpg, yet its body must still be a PNG.
    for (const std::string path :
         {"shop/items/playerPack/pack_gold_s.png", "shop/banner/sale.png", "webmall/%3Cb%3E.jpg"})
        EXPECT_TRUE(IsPng(Get("externalAssets/" + path).Body)) << path;
    for (const std::string path : {"common/players/p7.png", "shop/../../secret", "common/crests"})
        EXPECT_EQ(Get("externalAssets/" + path).Status, 404) << path;
}

TEST_F(SandboxCdnTest, DrawsMcInTheGreenOfTheGamesOwnIcon) {
    // The shop's packs of MC and the item itself, beside the header's icon of the balance.
    for (const std::string name : {"cash_100", "cash_6500", "mc"}) {
        const Art::Canvas picture = Art::Item(name);
        std::string elements;
        for (const auto& layer : picture.Picture().Layers)
            elements += layer.Elements;
        // The match is on exact text, so the same colour in lower case would fail. One layer that
        // holds it is enough.
        EXPECT_NE(elements.find(R"(fill="#2FDA98")"), std::string::npos) << name;
    }
}

TEST_F(SandboxCdnTest, DrawsAnItemsSmallIconAsTheSamePictureAsItsLargeOne) {
    // A box's pre-opening shows its key small beside the inventory's large one: both must be the same key.
    const auto elementsOf = [](std::string_view name) {
        const Art::Canvas picture = Art::Item(name);
        std::string elements;
        for (const auto& layer : picture.Picture().Layers)
            elements += layer.Elements;
        return elements;
    };
    // Only the element text is compared, so "key_chest_s" and "key_chest" may differ in whatever
    // else a layer or canvas carries.
    for (const std::string name : {"key_chest", "pack_gold", "coupon_transfer", "offer_rising_club"})
        EXPECT_EQ(elementsOf(name + "_s"), elementsOf(name)) << name;
}

TEST_F(SandboxCdnTest, DrawsEveryBundleOfTheShopAPictureOfItsOwn) {
    std::set<std::string> pictures;
    for (const std::string name : {"package_starter", "package_matchday", "package_gold", "package_elite",
                                   "package_coach", "package_wardrobe", "package_club", "package_treasure",
                                   "package_silver", "package_bronze", "package_training", "package_voucher"}) {
        const Art::Canvas picture = Art::Item(name);
        std::string elements;
        for (const auto& layer : picture.Picture().Layers)
            elements += layer.Elements;
        // insert reports false when an equal text is already in the set, so the message names the
        // later bundle of a matching pair.
        EXPECT_TRUE(pictures.insert(elements).second) << name << " looks like another bundle";
    }
}

TEST_F(SandboxCdnTest, SendsNoBodyForTheVersionThatTheClientHolds) {
    // A tag taken from a different picture: both paths must answer it with 200, which shows that
    // the tag's value counts and not just its presence.
    const std::string otherTag = Get("externalAssets/common/players/p20801.png").Headers.at("ETag");
    for (const std::string path : {"externalAssets.json", "externalAssets/common/players/p176580.png"}) {
        const HttpReply fresh = Get(path, otherTag);
        EXPECT_EQ(fresh.Status, 200);
        // The tag has to outlast a restart, so it cannot depend on anything that changes from one
        // run to the next.
        _sandbox.Restart();
        const HttpReply held = Get(path, fresh.Headers.at("ETag"));
        EXPECT_EQ(held.Status, 304);
        EXPECT_EQ(held.Body, "");
    }
}

TEST_F(SandboxCdnTest, ABundleIsWhatTheCatalogSaysAndItsIndexAccountsForEveryByte) {
    const Json entry = Json::Parse(Get("content/catalog.json").Body).Get("bundles").Items().at(0);
    // The catalog's path is relative to /cdn/, since Get puts that in front.
    const std::string bundle = Get(entry["path"].AsString()).Body;
    EXPECT_EQ(entry["size"], Json(bundle.size()));
    EXPECT_EQ(entry["sha256"].AsString(), Encoding::ToHex(Encoding::Sha256(bundle)));

    // A bundle is one line of JSON, a newline, then the pictures back to back. The offset starts
    // just past the newline.
    std::size_t offset = bundle.find('\n') + 1;
    const Json index = Json::Parse(bundle.substr(0, offset));
    EXPECT_TRUE(index.Contains("Icon_Class_300.png"));
    // Members must come in the order in which the pictures are stored. With a 40-byte first line
    // and sizes 100 and 50, pictures start at 40 and 140 and the offset ends at 190.
    for (const auto& [name, size] : index.Members()) {
        EXPECT_TRUE(IsPng(std::string_view(bundle).substr(offset))) << name;
        offset += size.AsInt();
    }
    // Bytes left over after the last picture, or sizes that add up to too much, fail here.
    EXPECT_EQ(offset, bundle.size());
}

} // namespace
} // namespace VEXO::Sandbox
