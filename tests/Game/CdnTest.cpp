#include "Core/Cdn/CdnImageClient.h"
#include "Core/Cdn/CdnProvider.h"
#include "Core/UI/LoadingViews.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/LabelsDownloader.h"
#include "Game/GameInfo.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "sandbox/Cdn/Gallery.h"
#include "tests/Support/TestSandbox.h"
#include "tests/Support/TestStage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Core::Cdn;
using Core::ServiceLocator;
using Sandbox::HttpReply;

constexpr auto ImageRoute = "GET /cdn/externalAssets/{path...}";
constexpr auto BundleRoute = "GET /cdn/content/classes.bundle";
constexpr auto Box = "shop/inbox/box.png";
constexpr double MoreMemoryThanAnyDevice = 1000;

class CdnTest : public testing::Test, protected TestStage {
protected:
    CdnTest() { StartProvider(MoreMemoryThanAnyDevice); }

    void StartProvider(double memoryLimit, int maxConcurrent = 50) {
        ServiceLocator::Unregister<CdnProvider>();
        ServiceLocator::Register(CdnProvider::Create(maxConcurrent, memoryLimit)).SetBaseUrl(server.Url() + "/cdn");
        cdn->Initialize();
    }

    DownloadResult DownloadAfterRestart() {
        ServiceLocator::Unregister<ContentBundles>();
        ServiceLocator::Emplace<ContentBundles>();
        return Await(MakeRef<LabelsDownloader>(ContentLabels{"preload"}, MergeMode::Union, CancellationToken())
                         ->DownloadAsync());
    }

    static std::vector<std::string> Cached(std::string_view suffix) {
        return Files::Find(Paths::TemporaryCache(), suffix);
    }
    std::size_t ImageRequests() const { return server.Requests(ImageRoute).size(); }
    /// Whether the image was decoded for a picture of that size: no smaller than it, and fitted to one of its sides.
    static bool Covers(const Sprite& sprite, PixelSize shown) {
        const PixelSize decoded = sprite.Decoded();
        return decoded.Width >= shown.Width && decoded.Height >= shown.Height &&
               (decoded.Width == shown.Width || decoded.Height == shown.Height);
    }

    Sandbox::TestSandbox server;
    Core::Inject<CdnProvider> cdn;
};

TEST_F(CdnTest, AStoredImageIsRevalidatedAndADamagedEntryHeals) {
    const auto wasConditional = [&] { return server.Requests(ImageRoute).back().Headers.contains("if-none-match"); };
    ASSERT_TRUE(Await(cdn->GetSprite(Box)));
    EXPECT_TRUE(Await(cdn->GetSprite(Box)));
    EXPECT_TRUE(wasConditional());

    // The copy is written in a job of its own after the picture is handed over.
    Step(3);
    Files::Write(Cached("_v").at(0), "{ not json");
    EXPECT_TRUE(Await(cdn->GetSprite(Box)));
    EXPECT_FALSE(wasConditional());

    Step(3);
    std::filesystem::resize_file(Cached("_d").at(0), 40);
    EXPECT_FALSE(Await(cdn->GetSprite(Box)));
    EXPECT_TRUE(Await(cdn->GetSprite(Box)));
    EXPECT_EQ(TakeLogs("Error occured while trying to get (shop/inbox/box.png) Sprite"), 1);
}

// The copy is written after the picture is handed over, and a write that fails costs only the copy.
TEST_F(CdnTest, AnImageThatCannotBeStoredIsShownAllTheSame) {
    {
        const FullDisk full;
        EXPECT_TRUE(Await(cdn->GetSprite(Box)));
        Step(3);
    }
    EXPECT_TRUE(Cached("_v").empty()) << "no validators vouch for a copy that was not written whole";
    EXPECT_EQ(TakeLogs("could not be stored"), 1);
    EXPECT_TRUE(Await(cdn->GetSprite(Box)));
    Step(3);
    EXPECT_EQ(Cached("_v").size(), 1u);
    EXPECT_EQ(ImageRequests(), 2u);
}

TEST_F(CdnTest, WhatIsNoImageIsNeitherShownNorStored) {
    server.Answer(ImageRoute, {.Body = "<html>Sign in to the hotspot</html>", .Headers = {{"ETag", "\"1\""}}}, 1);
    EXPECT_FALSE(Await(cdn->GetSprite(Box)));
    EXPECT_TRUE(Cached("_d").empty());
    EXPECT_TRUE(Await(cdn->GetSprite(Box)));
}

TEST_F(CdnTest, AnImageThatTimesOutIsATimeOutAndKeepsItsStoredCopy) {
    CdnImageClient client(10_s, CdnWebCache(Paths::TemporaryCache() + "/WebCache/"), {});
    client.Initialize(server.Url() + "/cdn/externalAssets/");
    ASSERT_TRUE(Await(client.GetTextureAsync(Box, {}, {})));
    Step(3);

    server.Stall(ImageRoute, 1);
    const auto late = client.GetTextureAsync(Box, {}, {});
    ASSERT_TRUE(WaitFor([&] { return ImageRequests() == 2; }));
    Skip(10_s);
    EXPECT_THROW(Await(late), TimeoutError);
    EXPECT_EQ(Cached("_d").size(), 1u);

    EXPECT_TRUE(Await(client.GetTextureAsync(Box, {}, {})));
    EXPECT_TRUE(server.Requests(ImageRoute).back().Headers.contains("if-none-match")) << "the copy still counts";
}

TEST_F(CdnTest, RequestsShareADownloadAndSurviveItsCancellation) {
    StartProvider(0, 1);
    CancellationSource leader;
    const auto canceled = cdn->GetSprite(Box, CacheScope::Temporary, leader.Token());
    const auto others =
        WhenAll(std::vector{cdn->GetSprite(Box), cdn->GetSprite("shop/inbox/book.png"), cdn->GetSprite(Box)});
    leader.Cancel();

    const auto sprites = Await(others);
    EXPECT_FALSE(canceled.GetResult());
    EXPECT_TRUE(sprites[0] && sprites[1] && sprites[0] == sprites[2]);
    EXPECT_EQ(cdn->GetSprite(Box).GetResult(), sprites[0]);
    EXPECT_EQ(ImageRequests(), 2u);
    EXPECT_EQ(TakeLogs("Error occured"), 0);
}

TEST_F(CdnTest, AnImageFetchedAheadIsTakenByItsNextLoadWhichOnlyDecodesIt) {
    // No memory holds what was decoded, so that each load asks the client.
    constexpr PixelSize Shown{60, 60};
    const auto load = [&](const char* path) { return cdn->GetSprite(path, CacheScope::Temporary, {}, Shown); };

    // The load that comes while the fetch is on its way waits for it, and decodes for its own box.
    server.Stall(ImageRoute, 1);
    cdn->FetchAhead(Box);
    cdn->FetchAhead(Box);
    ASSERT_TRUE(WaitFor([&] { return ImageRequests() == 1; }));
    const auto boxed = load(Box);
    server.Heal();
    const Sprite sprite = Await(boxed);
    ASSERT_TRUE(sprite);
    EXPECT_LT(sprite.Decoded().Width, sprite.Width());
    EXPECT_EQ(ImageRequests(), 1u);
    // It was taken: the next load asks the server again, with the copy that the first one stored.
    EXPECT_TRUE(Await(load(Box)));
    EXPECT_EQ(ImageRequests(), 2u);
    EXPECT_TRUE(server.Requests(ImageRoute).back().Headers.contains("if-none-match"));

    // What failed ahead, the load fetches again; what came and is no image fails the load as it would have failed
    // it, and is not stored.
    constexpr auto Book = "shop/inbox/book.png";
    struct Case {
        HttpReply Reply;
        bool IsLoaded;
        std::size_t Requests;
    };
    for (const auto& [reply, isLoaded, requests] :
         {Case{{.Status = 500}, true, 2}, Case{{.Body = "<html>Sign in</html>"}, false, 1}}) {
        server.Answer(ImageRoute, reply, 1);
        const std::size_t before = ImageRequests();
        cdn->FetchAhead(Book);
        ASSERT_TRUE(RunUntil([&] { return ImageRequests() == before + 1; }));
        EXPECT_EQ(static_cast<bool>(Await(load(Book))), isLoaded) << reply.Status;
        EXPECT_EQ(ImageRequests(), before + requests) << reply.Status;
    }
    EXPECT_EQ(TakeLogs("Error occured while trying to get (shop/inbox/book.png) Sprite"), 1);
    Step(3);
    EXPECT_EQ(Cached("_d").size(), 2u);

    // What was forgotten, the load fetches anew.
    const std::size_t before = ImageRequests();
    cdn->FetchAhead(Box);
    ASSERT_TRUE(RunUntil([&] { return ImageRequests() == before + 1; }));
    cdn->ForgetFetchedAhead();
    EXPECT_TRUE(Await(load(Box)));
    EXPECT_EQ(ImageRequests(), before + 2);
}

// Two pictures of one image in two sizes share its download, each has it decoded for its own box, and one that is
// left does not stop the other's; once the answer has come, the next request revalidates the copy that it left.
TEST_F(CdnTest, PicturesOfOneImageInTwoSizesShareItsDownload) {
    constexpr PixelSize Sizes[] = {{60, 60}, {90, 90}, {30, 30}};
    server.Stall(ImageRoute, 1);
    CancellationSource leaving;
    const auto first = cdn->GetSprite(Box, CacheScope::Temporary, {}, Sizes[0]);
    ASSERT_TRUE(WaitFor([&] { return ImageRequests() == 1; }));
    const auto second = cdn->GetSprite(Box, CacheScope::Temporary, {}, Sizes[1]);
    const auto left = cdn->GetSprite(Box, CacheScope::Temporary, leaving.Token(), Sizes[2]);
    leaving.Cancel();
    EXPECT_FALSE(Await(left));
    server.Heal();
    const Sprite sprites[] = {Await(first), Await(second)};
    EXPECT_EQ(ImageRequests(), 1u);
    for (std::size_t index = 0; index < std::size(sprites); ++index)
        EXPECT_TRUE(Covers(sprites[index], Sizes[index])) << index;

    Step(3);
    EXPECT_EQ(Cached("_v").size(), 1u);
    EXPECT_TRUE(Await(cdn->GetSprite(Box, CacheScope::Temporary, {}, Sizes[1])));
    EXPECT_EQ(ImageRequests(), 2u);
    EXPECT_TRUE(server.Requests(ImageRoute).back().Headers.contains("if-none-match"));
}

/// Of the images that no view shows any more, those of screens left behind, the memory keeps only the newest 4 MB,
/// as the next image comes in; an image on display stays however old it is, and the permanent scope keeps everything.
TEST(CdnMemoryCacheTest, KeepsOnlyTheNewestImagesThatNoViewShows) {
    constexpr double AnyDevice = 0;
    CdnMemoryCache memory(AnyDevice);
    const Sprite art = Sprite::Decode(Sandbox::Gallery::Find(Box)->Picture.ToPng(512));
    ASSERT_EQ(art.ByteSize(), std::size_t{1} << 20);
    const auto cache = [&](const char* name) { return memory.Cache(name, {}, art, CacheScope::Temporary); };
    const auto held = [&] {
        std::vector<std::string> names;
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
            if (memory.HoldsAny(name))
                names.emplace_back(name);
        }
        return names;
    };

    std::optional<Sprite> onDisplay = cache("a");
    memory.Cache("kept", {}, art, CacheScope::Permanent);
    for (const char* left : {"b", "c", "d", "e", "f"})
        cache(left);
    EXPECT_THAT(held(), testing::ElementsAre("a", "b", "c", "d", "e", "f"));
    cache("g");
    EXPECT_THAT(held(), testing::ElementsAre("a", "c", "d", "e", "f", "g")) << "the image on display stays";
    EXPECT_EQ(memory.GetCached("a"), *onDisplay);

    onDisplay.reset();
    cache("h");
    EXPECT_THAT(held(), testing::ElementsAre("d", "e", "f", "g", "h"));
    EXPECT_TRUE(memory.HoldsAny("kept"));
}

TEST_F(CdnTest, PathsOutsideTheManifestOrTheImageRootAreNeverRequested) {
    cdn->SetValidPaths({"common/listed.png"});
    for (const auto* path : {"common/other.png", "shop/../../account", "shop/a.png?x=1", "webmall/a#b"})
        EXPECT_FALSE(Await(cdn->GetSprite(path))) << path;
    EXPECT_EQ(TakeLogs("validation failure."), 4);
    EXPECT_EQ(ImageRequests(), 0u);
}

TEST_F(CdnTest, PathsFollowTheKindOfImage) {
    using namespace CdnManager;
    using namespace CdnPathCustomizationHandler;
    cdn->SetValidPaths({"common/players/p7.png", "common/playersAction/p7_3.png"});
    const std::pair<CdnSpriteTask, const char*> cases[] = {
        {GetTeamCrestSmallDark(5), "common/crests/dark/small/dnotfound.png"},
        {{ApplyPathCustomization(GetTeamCrestMediumDark(5).RelativePath, Brightness::Light, ImageSize::Large)},
         "common/crests/light/large/l5.png"},
        // Placeholders too can be fixed to a size and a brightness.
        {{ApplyPathCustomization(GetTeamCrest(TeamCrestSize::Small, TeamCrestBrightness::Dark, 5).RelativePath,
                                 Brightness::Light, ImageSize::Large)},
         "common/crests/light/large/lnotfound.png"},
        {{ApplyPathCustomization(GetLeagueEmblemDarkCa(9).RelativePath, Brightness::Light, ImageSize::Default)},
         "common/league/light/ca/lnotfound.png"},
        {GetManager(5), "common/managers/heads_staff_1000005.png"},
        {GetManager(99999), "common/managers/notfound.png"},
        {GetUniform(10, 1), "common/uniforms/j1_10.png"},
        {GetItemSmallIcon("12345678", "b p"), "shop/items/instance/bp.png"},
        {GetItemSmallIcon("200200001", "gold"), "shop/items/playerPack/gold_s.png"},
        {GetWebmall("png"), "webmall/png.png"},
        {GetWebmall("a.jpg"), "webmall/a.jpg"},
        {GetPlayerImagePath(101000007), "common/players/p7.png"},
        {GetPlayerImagePath(101000007, ActionShot{3, true}), "common/playersAction/p7_3.png"},
        {GetPlayerImagePath(101000007, ActionShot{3, true, "headshot", 3}), "common/players/p7.png"},
        {GetPlayerImagePath(101000008), "common/players/not_found.png"},
    };
    for (const auto& [task, path] : cases)
        EXPECT_EQ(task.RelativePath, path);
}

TEST_F(CdnTest, OnlyTheLatestRequestTouchesAnImage) {
    const auto image =
        ShowSource(R"(Picture { property string fallbackSprite: "icon:lock" })").AddComponent<UI::CdnImage>();
    const auto stale = image->SetSpriteAsync({Box});
    Await(image->SetSpriteAsync({"common/nothing.png"}));
    Await(stale);
    EXPECT_EQ(image->GetSprite().Name(), "icon:lock");

    const auto overtaken = image->SetSpriteAsync({Box});
    image->SetSprite(Sprite::Load("spinner"));
    Await(overtaken);
    EXPECT_EQ(image->GetSprite().Name(), "spinner");

    const auto orphaned = image->SetSpriteAsync({Box});
    image->Destroy();
    Skip(FrameLength);
    EXPECT_TRUE(RunUntil([&] { return orphaned.IsCompleted(); }));
}

// A picture whose image did not come, as one that timed out while the server was unreachable, is asked for again when
// it is next shown.
TEST_F(CdnTest, AnImageThatFailedToComeIsAskedForAgainWhenItIsNextShown) {
    const Node picture = ShowSource(R"(Picture { property string fallbackSprite: "icon:lock" })");
    const auto image = picture.AddComponent<UI::CdnImage>();
    // The network retries a GET once on a connection closed unanswered.
    server.LoseAnswer(ImageRoute, 2);
    Await(image->SetSpriteAsync({Box}));
    ASSERT_EQ(image->GetSprite().Name(), "icon:lock");
    server.Heal();
    picture.SetActive(false);
    Step();
    picture.SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return image->GetSprite().Name() != "icon:lock"; }));

    Step(3);
    // Once it has come, showing it again asks for nothing more.
    const std::size_t asked = ImageRequests();
    picture.SetActive(false);
    Step();
    picture.SetActive(true);
    Step(3);
    EXPECT_EQ(ImageRequests(), asked);
    TakeLogs("");
}

TEST_F(CdnTest, AnImageThatAsksForASpinnerShowsOneOnlyWhileItLoads) {
    ServiceLocator::Emplace<Core::UI::SpinnersPool>();
    const Node picture = ShowSource("Picture { width: 400; height: 200; property bool hasSpinner: true }");
    const auto image = picture.AddComponent<UI::CdnImage>();
    const auto load = image->SetSpriteAsync({Box});
    ASSERT_FALSE(load.IsCompleted());
    ASSERT_EQ(picture.Children().size(), 1u);
    const Node spinner = picture.Children().front();
    EXPECT_TRUE(spinner.IsActive());
    const Vector2 middle = picture.Rect().WorldBounds().Center();
    EXPECT_NEAR(spinner.Rect().WorldBounds().Center().X, middle.X, 1);
    EXPECT_NEAR(spinner.Rect().WorldBounds().Center().Y, middle.Y, 1);

    Await(load);
    EXPECT_TRUE(image->GetSprite());
    EXPECT_TRUE(picture.Children().empty());
}

// A picture holds no more of an image than it draws: decoding at the art's own size cost the match 10 MB.
TEST_F(CdnTest, AnImageKeepsOnlyThePixelsThatItsPictureShows) {
    constexpr double AnyDevice = 0;
    StartProvider(AnyDevice);
    const Node small = ShowSource("Picture { width: 60; height: 60 }");
    const auto image = small.AddComponent<UI::CdnImage>();
    Await(image->SetSpriteAsync({Box}));
    const Sprite shown = image->GetSprite();
    ASSERT_TRUE(shown);
    EXPECT_GT(shown.Width(), shown.Decoded().Width);
    EXPECT_TRUE(Covers(shown, image->ShownPixels()));
    // The whole art is still there for a picture that takes the image's size.
    const Sprite whole = Await(cdn->GetSprite(Box));
    EXPECT_EQ(whole.Decoded(), (PixelSize{shown.Width(), shown.Height()}));

    // Another picture of that size shares the cached image; one that grew while it loaded has it decoded again.
    const auto same = ShowSource("Picture { width: 60; height: 60 }").AddComponent<UI::CdnImage>();
    Await(same->SetSpriteAsync({Box}));
    EXPECT_EQ(same->GetSprite(), shown);
    const Node growing = ShowSource("Picture { width: 70; height: 70 }");
    const auto grown = growing.AddComponent<UI::CdnImage>();
    const auto load = grown->SetSpriteAsync({Box});
    growing.Rect().SetSize({150, 150});
    Await(load);
    EXPECT_TRUE(Covers(grown->GetSprite(), grown->ShownPixels()));

    const auto fitted = ShowSource("Picture { width: 60; height: 60 }").AddComponent<UI::CdnImage>();
    Await(fitted->SetSpriteAsync({Box}, true));
    EXPECT_EQ(fitted->GetSprite(), whole);
}

TEST_F(CdnTest, ABundleIsInstalledOnlyWholeAndFetchedAgainOnceDamaged) {
    server.Answer(BundleRoute, {.Body = "{\"Icon_Class_300.png\":1}\nx"}, 1);
    EXPECT_FALSE(DownloadAfterRestart().IsSuccess);
    EXPECT_TRUE(Cached(".bundle").empty());
    EXPECT_FALSE(ServiceLocator::Get<ContentBundles>().LoadSprite("Icon_Class_300"));

    EXPECT_TRUE(DownloadAfterRestart().IsSuccess);
    EXPECT_TRUE(DownloadAfterRestart().IsSuccess);
    EXPECT_EQ(server.Requests(BundleRoute).size(), 2u);

    std::filesystem::resize_file(Cached(".bundle").at(0), 100);
    EXPECT_TRUE(DownloadAfterRestart().IsSuccess);
    EXPECT_EQ(server.Requests(BundleRoute).size(), 3u);
    EXPECT_TRUE(ServiceLocator::Get<ContentBundles>().LoadSprite("Icon_Class_300"));
}

TEST_F(CdnTest, ALabelsBundlesAreFetchedSideBySideAndCountedTogether) {
    ServiceLocator::Unregister<ContentBundles>();
    ServiceLocator::Emplace<ContentBundles>();
    server.Stall(BundleRoute);
    const auto downloader = MakeRef<LabelsDownloader>(ContentLabels{"preload"}, MergeMode::Union, CancellationToken());
    std::vector<DownloadStatus> reports;
    const Subscription tracking =
        downloader->TrackProgress([&](const DownloadStatus& status) { reports.push_back(status); });
    const Task<DownloadResult> download = downloader->DownloadAsync();

    // The first of the set is held back, and the others go all the same.
    const auto others = [&] {
        return server.Requests("GET /cdn/content/sounds.bundle").size() == 1 &&
               server.Requests("GET /cdn/content/gameinfo.bundle").size() == 1;
    };
    ASSERT_TRUE(WaitFor(others));
    EXPECT_FALSE(download.IsCompleted());
    EXPECT_FALSE(ServiceLocator::Get<ContentBundles>().LoadSprite("Icon_Class_300"));

    server.Heal();
    ASSERT_TRUE(Await(download).IsSuccess);
    EXPECT_TRUE(ServiceLocator::Get<ContentBundles>().LoadSprite("Icon_Class_300"));
    EXPECT_TRUE(ServiceLocator::Get<ContentBundles>().LoadData("GameInfo.json"));
    ASSERT_FALSE(reports.empty());
    for (std::size_t index = 0; index < reports.size(); ++index) {
        EXPECT_LE(reports[index].DownloadedBytes, reports[index].SizeBytes);
        if (index > 0)
            EXPECT_GE(reports[index].DownloadedBytes, reports[index - 1].DownloadedBytes);
    }
    EXPECT_GT(reports.back().SizeBytes, 0);
    EXPECT_EQ(reports.back().DownloadedBytes, reports.back().SizeBytes);
}

// Downloads asked for together wait for one request of the catalogue, which lasts as long as one of them waits; once
// it has come, the next download asks for it again.
TEST_F(CdnTest, DownloadsAskedForTogetherShareOneCatalogue) {
    constexpr auto CatalogRoute = "GET /cdn/content/catalog.json";
    ServiceLocator::Unregister<ContentBundles>();
    ServiceLocator::Emplace<ContentBundles>();
    const auto start = [](const std::string& label, CancellationToken token = {}) {
        return MakeRef<LabelsDownloader>(ContentLabels{label}, MergeMode::Union, std::move(token))->DownloadAsync();
    };
    server.Stall(CatalogRoute);
    CancellationSource leaving;
    const Task<DownloadResult> left = start("preload", leaving.Token());
    const Task<DownloadResult> staying = start("sfx");
    ASSERT_TRUE(WaitFor([&] { return server.Requests(CatalogRoute).size() == 1; }));
    leaving.Cancel();
    EXPECT_FALSE(Await(left).IsSuccess);
    RunWhileStalled(1, 200_ms);
    EXPECT_FALSE(staying.IsCompleted()) << "the other download still waits for the catalogue";

    server.Heal();
    EXPECT_TRUE(Await(staying).IsSuccess);
    EXPECT_TRUE(Await(start("preload")).IsSuccess);
    EXPECT_EQ(server.Requests(CatalogRoute).size(), 2u);

    // Left by all that waited for it, the request ends, and the next download does not wait for it.
    server.Stall(CatalogRoute, 1);
    CancellationSource abandoned;
    const Task<DownloadResult> alone = start("preload", abandoned.Token());
    ASSERT_TRUE(WaitFor([&] { return server.Requests(CatalogRoute).size() == 3; }));
    abandoned.Cancel();
    EXPECT_FALSE(Await(alone).IsSuccess);
    EXPECT_TRUE(Await(start("preload")).IsSuccess);
    EXPECT_EQ(server.Requests(CatalogRoute).size(), 4u);
}

TEST_F(CdnTest, TheContentsRevisionComesWithItAndIsKeptOnceItHasCome) {
    GameInfoUtil gameInfo;
    ServiceLocator::Unregister<ContentBundles>();
    ServiceLocator::Emplace<ContentBundles>();
    EXPECT_EQ(gameInfo.GetResRevision(), "dev");

    ASSERT_TRUE(DownloadAfterRestart().IsSuccess);
    const std::string revision = gameInfo.GetResRevision();
    EXPECT_THAT(revision, testing::MatchesRegex("[0-9a-f]{8}"));
    ServiceLocator::Unregister<ContentBundles>();
    ServiceLocator::Emplace<ContentBundles>();
    EXPECT_EQ(gameInfo.GetResRevision(), revision);
}

TEST_F(CdnTest, AFullDiskIsToldApartAndLeavesNothingBehind) {
    {
        const FullDisk full;
        const DownloadResult result = DownloadAfterRestart();
        ASSERT_FALSE(result.IsSuccess);
        try {
            std::rethrow_exception(result.FailureException);
        } catch (const InsufficientDiskSpaceException& failure) {
            EXPECT_STREQ(failure.what(), "Not enough disk space to download patch");
            EXPECT_THROW(std::rethrow_exception(failure.InnerError), FileError) << "the file system's error is kept";
            try {
                std::rethrow_exception(failure.InnerError);
            } catch (const FileError& inner) {
                EXPECT_TRUE(inner.IsDiskFull);
            }
        }
    }
    EXPECT_TRUE(Cached("").empty());
    EXPECT_TRUE(DownloadAfterRestart().IsSuccess);
}

} // namespace
} // namespace VEXO::Tests
