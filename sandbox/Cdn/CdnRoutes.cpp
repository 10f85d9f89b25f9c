#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "sandbox/Cdn/Gallery.h"
#include "sandbox/Cdn/HelpPages.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/World/World.h"

#include <fmt/format.h>
#include <mutex>
#include <unordered_map>

namespace VEXO::Sandbox {

namespace {

constexpr int NotModified = 304;
constexpr int NotFound = 404;

std::string HashOf(std::string_view bytes) {
    return Encoding::ToHex(Encoding::Sha256(bytes));
}

SavedText Whole(std::shared_ptr<const std::string> bytes) {
    const std::size_t size = bytes->size();
    return {.Whole = std::move(bytes), .Size = size};
}

/// Answers 304 to a client that already holds this version, without making the body. The body is kept text, which
/// every answer shares however many clients leave it unread.
void AnswerVersion(Call& call, const std::string& hash, const char* contentType,
                   const std::function<SavedText()>& makeBody) {
    const std::string tag = '"' + hash.substr(0, 24) + '"';
    const auto& headers = call.Request.Headers;
    const bool isHeld = headers.contains("if-none-match") && Strings::Contains(headers.at("if-none-match"), tag);
    HttpReply reply{.Status = NotModified, .ContentType = contentType, .Headers = {{"ETag", tag}}};
    if (!isHeld) {
        reply.Status = 200;
        reply.Tail = {makeBody()};
    }
    call.AnswerRaw(std::move(reply));
}

/// A file that is the same for as long as the process runs.
struct Document {
    explicit Document(std::string bytes)
        : Bytes(std::make_shared<const std::string>(std::move(bytes))), Hash(HashOf(*Bytes)) {}

    void Serve(Call& call, const char* contentType) const {
        AnswerVersion(call, Hash, contentType, [this] { return Whole(Bytes); });
    }

    std::shared_ptr<const std::string> Bytes;
    std::string Hash;
};

/// Written directly: the paths are many, and have nothing in them to escape.
const Document& Manifest() {
    static const Document manifest(R"({"changeNumber":"1","externalAssets":{")" +
                                   Strings::Join(Gallery::ListedPaths(), R"(":"1",")") + R"(":"1"}})");
    return manifest;
}

/// One line of JSON that gives each entry's name and size, then the entries' bytes in that order.
std::string PackClassBadges() {
    Json sizes;
    std::string files;
    for (const World::CardClass& cardClass : World::Classes()) {
        const std::string png = Gallery::Find(fmt::format("common/classes/{}.png", cardClass.ClassId)).value().ToPng();
        sizes[fmt::format("Icon_Class_{}.png", cardClass.ClassId)] = png.size();
        files += png;
    }
    return sizes.Dump() + '\n' + files;
}

const Document& ClassBundle() {
    static const Document bundle(PackClassBadges());
    return bundle;
}

/// The sounds of content/sounds/ whose names start with the prefix, packed as one bundle.
std::string PackSounds(const std::string& prefix) {
    Json sizes;
    std::string files;
    for (const std::string& path : Files::Find(Paths::Content() + "/sounds", ".wav")) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (!name.starts_with(prefix))
            continue;
        const std::string wav = Files::Read(path).value();
        sizes[name] = wav.size();
        files += wav;
    }
    return sizes.Dump() + '\n' + files;
}

/// The region's music, fetched with the other regional content before login, and the stadium's sounds.
const Document& MusicBundle() {
    static const Document bundle(PackSounds("bgm_kr_"));
    return bundle;
}

const Document& SoundsBundle() {
    static const Document bundle(PackSounds("sfx_"));
    return bundle;
}

/// What the content says of itself: its revision, which changes with any bundle.
const Document& GameInfoBundle() {
    static const Document bundle = [] {
        const std::string revision = HashOf(ClassBundle().Hash + MusicBundle().Hash + SoundsBundle().Hash).substr(0, 8);
        const std::string info = Json{{"revision", revision}}.Dump();
        return Document(Json{{"GameInfo.json", info.size()}}.Dump() + '\n' + info);
    }();
    return bundle;
}

Json CatalogEntry(const char* name, const Document& bundle, Json::Array labels) {
    return Json{{"name", name},
                {"path", fmt::format("content/{}.bundle", name)},
                {"labels", std::move(labels)},
                {"size", bundle.Bytes->size()},
                {"sha256", bundle.Hash}};
}

void GetCatalog(Call& call) {
    Json catalog;
    catalog["bundles"].Append(CatalogEntry("classes", ClassBundle(), {"preload"}));
    catalog["bundles"].Append(CatalogEntry("music_kr", MusicBundle(), {"preload_regional", "region_kr", "bgm"}));
    catalog["bundles"].Append(CatalogEntry("sounds", SoundsBundle(), {"preload", "sfx"}));
    catalog["bundles"].Append(CatalogEntry("gameinfo", GameInfoBundle(), {"preload"}));
    Document(catalog.Dump()).Serve(call, "application/json");
}

/// Drawing a picture takes milliseconds, and every login asks for a few dozen: each version is drawn once for as long
/// as the process runs, as a real CDN keeps its files.
SavedText DrawnPng(const Gallery::Image& image, const std::string& hash) {
    static std::mutex guard;
    static std::unordered_map<std::string, std::shared_ptr<const std::string>> drawn;
    {
        const std::scoped_lock lock(guard);
        if (const auto found = drawn.find(hash); found != drawn.end())
            return Whole(found->second);
    }
    auto png = std::make_shared<const std::string>(image.ToPng());
    const std::scoped_lock lock(guard);
    return Whole(drawn.try_emplace(hash, std::move(png)).first->second);
}

void GetImage(Call& call) {
    const std::optional<Gallery::Image> image = Gallery::Find(call.Param("path"));
    if (!image) {
        call.AnswerRaw({NotFound, "No such image", "text/plain"});
        return;
    }
    std::string drawing = std::to_string(image->PixelWidth);
    for (const SvgPicture::Layer& layer : image->Picture.Layers)
        drawing += layer.Elements;
    const std::string hash = HashOf(drawing);
    AnswerVersion(call, hash, "image/png", [&] { return DrawnPng(*image, hash); });
}

void GetHelpPage(Call& call) {
    static const auto pages = [] {
        std::unordered_map<std::string, Document> found;
        for (auto& [name, html] : HelpPages::All())
            found.emplace(name, Document(std::move(html)));
        return found;
    }();
    const auto page = pages.find(call.Param("name"));
    if (page == pages.end())
        return call.AnswerRaw({.Status = NotFound});
    page->second.Serve(call, "text/html");
}

const Feature feature([](Routes& routes) {
    routes.Get(
        "/cdn/externalAssets.json", [](Call& call) { Manifest().Serve(call, "application/json"); }, Access::Public);
    routes.Get("/cdn/externalAssets/{path...}", GetImage, Access::Public);
    routes.Get("/cdn/content/catalog.json", GetCatalog, Access::Public);
    routes.Get("/cdn/pages/{name}", GetHelpPage, Access::Public);
    routes.Get(
        "/cdn/content/classes.bundle", [](Call& call) { ClassBundle().Serve(call, "application/octet-stream"); },
        Access::Public);
    routes.Get(
        "/cdn/content/music_kr.bundle", [](Call& call) { MusicBundle().Serve(call, "application/octet-stream"); },
        Access::Public);
    routes.Get(
        "/cdn/content/sounds.bundle", [](Call& call) { SoundsBundle().Serve(call, "application/octet-stream"); },
        Access::Public);
    routes.Get(
        "/cdn/content/gameinfo.bundle", [](Call& call) { GameInfoBundle().Serve(call, "application/octet-stream"); },
        Access::Public);
});

} // namespace

} // namespace VEXO::Sandbox
