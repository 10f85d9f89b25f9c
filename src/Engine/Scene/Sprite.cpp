#include "Engine/Scene/Sprite.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Scene/DrawnArt.h"
#include "Engine/Scene/Qt/Internals.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSvgRenderer>
#include <QThreadPool>

#include <deque>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace VEXO::inline Engine {
namespace {

constexpr std::string_view IconPrefix = "icon:";
constexpr int IconSize = 96;

QFont IconFont() {
    QFont font("Material Icons");
    font.setPixelSize(IconSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::optional<SpriteData> ReadIcon(std::string_view name) {
    // The font draws a name that it knows as one square ligature.
    const QString glyph = QString::fromUtf8(name);
    if (glyph.size() < 2 || qRound(QFontMetricsF(IconFont()).horizontalAdvance(glyph)) != IconSize)
        return std::nullopt;
    return SpriteData{.Glyph = glyph, .Size = {IconSize, IconSize}};
}

std::optional<SpriteData> ReadArt(const std::string& name) {
    if (name.find("..") != std::string::npos)
        return std::nullopt;
    const std::string path = Paths::Content() + "/art/" + name;
    if (const auto bytes = Files::Read(path + ".svg")) {
        const QByteArray svg = QByteArray::fromStdString(*bytes);
        return SpriteData{.Svg = svg, .Size = QSvgRenderer(svg).defaultSize()};
    }
    if (const Sprite decoded = Sprite::Decode(Files::Read(path + ".png").value_or("")))
        return *decoded.Data();
    return std::nullopt;
}

QImage DrawVectors(const SpriteData& sprite, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (sprite.Glyph.isEmpty()) {
        QSvgRenderer(sprite.Svg).render(&painter);
        return image;
    }
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, IconSize, IconFont(), sprite.Glyph);
    painter.scale(size.width() / qreal(IconSize), size.height() / qreal(IconSize));
    painter.fillPath(outline, Qt::white);
    return image;
}

/// Vector art drawn at a size, shared by every picture that shows it at that size. What no picture holds any more is
/// kept up to `IdleBytes`, the latest used first, for a screen that opens again; the rest is let go. A cache by total
/// size kept the splash's backdrop and the art of every closed screen for the life of the process.
class ShownArt {
public:
    static constexpr qsizetype IdleBytes = 1 << 20;

    const QImage* object(const QString& key) {
        const auto found = _index.find(key);
        if (found == _index.end())
            return nullptr;
        _latestFirst.splice(_latestFirst.begin(), _latestFirst, found->second);
        return &found->second->second;
    }

    bool contains(const QString& key) const { return _index.contains(key); }

    void insert(const QString& key, const QImage& image) {
        if (contains(key))
            return;
        LetGoOfIdle();
        _latestFirst.emplace_front(key, image);
        _index[key] = _latestFirst.begin();
    }

    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const auto& entry : _latestFirst)
            bytes += entry.second.sizeInBytes();
        return bytes;
    }

private:
    void LetGoOfIdle() {
        qsizetype idle = 0;
        for (auto entry = _latestFirst.begin(); entry != _latestFirst.end();) {
            // Held by the cache alone: no picture's texture shares its pixels.
            if (entry->second.isDetached() && (idle += entry->second.sizeInBytes()) > IdleBytes) {
                _index.erase(entry->first);
                entry = _latestFirst.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    std::list<std::pair<QString, QImage>> _latestFirst;
    std::unordered_map<QString, std::list<std::pair<QString, QImage>>::iterator> _index;
};

/// Vector art drawn at the sizes that pictures asked for, and art being drawn ahead on workers. Pictures draw on the
/// render thread, and the art drawn ahead is asked for on the main thread.
struct DrawnArt {
    /// Art drawn ahead for the pictures that asked for it and have not been drawn since: waiting for a drawer, being
    /// drawn, or drawn into `Image`.
    struct AheadArt {
        Sprite Art;
        QSize Size;
        /// Set once a drawer or the picture's own frame has taken it, or nothing wants it any more.
        bool IsTaken = false;
        std::promise<QImage> Drawing;
        std::future<QImage> Image = Drawing.get_future();
        int Wanted = 0;
    };

    /// So many threads draw art ahead, each taking what waits in turn. A drawing for each picture of a screen on Qt's
    /// shared pool took all of that pool: the render thread's own fills waited behind the art, and under load the
    /// drawers crowded the main and render threads off the cores and held the heaps' locks that those waited for.
    static constexpr int Drawers = 2;

    std::mutex Mutex;
    ShownArt Images;
    std::map<QString, std::shared_ptr<AheadArt>> Ahead;
    std::deque<std::shared_ptr<AheadArt>> Waiting;
    int Busy = 0;
    int Holds = 0;
    /// Threads of its own, not of Qt's shared pool, whose threads each came to draw and took a heap of the allocator's
    /// for it (`Platform`), which kept what the drawing had used: the client's peak grew by 8–10 MB. They end with the
    /// application, before Qt lets go of what each thread keeps, such as its fonts.
    QPointer<QThreadPool> Threads;

    static DrawnArt& Shared() {
        static DrawnArt drawn;
        return drawn;
    }

    static QString Key(const SpriteData& sprite, QSize size) {
        return QString("%1x%2 ").arg(size.width()).arg(size.height()) + QString::fromStdString(sprite.Name);
    }

    /// A drawer's work: the waiting art, in the order asked for, until none is left. Art that a picture took to draw
    /// itself, or that nothing wants any more, is passed over.
    void Draw() {
        std::unique_lock lock(Mutex);
        while (!Waiting.empty()) {
            const std::shared_ptr<AheadArt> art = std::move(Waiting.front());
            Waiting.pop_front();
            if (std::exchange(art->IsTaken, true))
                continue;
            lock.unlock();
            art->Drawing.set_value(DrawVectors(*art->Art.Data(), art->Size));
            lock.lock();
        }
        --Busy;
    }

    /// Starts drawers for the waiting art, as many as it needs and are allowed. Called with `Mutex` held.
    void StartDrawers() {
        if (!Threads && QCoreApplication::instance()) {
            Threads = new QThreadPool(QCoreApplication::instance());
            Threads->setMaxThreadCount(Drawers);
        }
        for (; Threads && Holds == 0 && Busy < Drawers && Busy < static_cast<int>(Waiting.size()); ++Busy)
            Threads->start([this] { Draw(); });
    }
};

/// The art's size scaled down until it just covers the box on both sides, whatever the picture's fill, and rounded as
/// a picture rounds the size that it draws its art at.
QSize KeptPixels(QSize art, PixelSize shown) {
    if (shown.IsEmpty())
        return art;
    const QSize kept = QSizeF(art)
                           .scaled(QSizeF(shown.Width, shown.Height), Qt::KeepAspectRatioByExpanding)
                           .toSize()
                           .expandedTo({1, 1});
    return kept.width() < art.width() && kept.height() < art.height() ? kept : art;
}

} // namespace

Sprite Sprite::Decode(std::span<const std::uint8_t> bytes) {
    return Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Sprite Sprite::Decode(std::string_view bytes) {
    return Decode(bytes, {});
}

Sprite Sprite::Decode(std::string_view bytes, PixelSize shown) {
    // Downloaded bytes reach no other decoder than these two.
    const char* format = bytes.starts_with("\x89PNG") ? "PNG" : bytes.starts_with("\xFF\xD8") ? "JPEG" : nullptr;
    QImage pixels = format ? QImage::fromData(QByteArrayView(bytes), format) : QImage();
    if (pixels.isNull())
        return {};
    const QSize size = pixels.size();
    // In place where the depth allows, as it does for the usual formats: a copy was a second picture of full size.
    pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Scaled as a picture scales its art when it draws it, so that one shown at the box looks the same either way.
    if (const QSize kept = KeptPixels(size, shown); kept != size)
        pixels = pixels.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Sprite(std::make_shared<SpriteData>(SpriteData{.Pixels = std::move(pixels), .Size = size}));
}

Sprite Sprite::TryLoad(const std::string& name) {
    static std::unordered_map<std::string, Sprite> loaded;
    const auto [entry, isNew] = loaded.try_emplace(name);
    if (isNew) {
        if (auto data = name.starts_with(IconPrefix) ? ReadIcon(name.substr(IconPrefix.size())) : ReadArt(name)) {
            data->Name = name;
            entry->second = Sprite(std::make_shared<SpriteData>(std::move(*data)));
        }
    }
    return entry->second;
}

std::size_t DrawnArtBytes() {
    DrawnArt& drawn = DrawnArt::Shared();
    const std::lock_guard lock(drawn.Mutex);
    return drawn.Images.Bytes();
}

Sprite Sprite::Load(const std::string& name) {
    const Sprite sprite = TryLoad(name);
    if (!sprite)
        Console::Write(LogType::Error, "[Sprite] There is no art named '" + name + "'");
    return sprite;
}

int Sprite::Width() const {
    return _data ? _data->Size.width() : 0;
}

int Sprite::Height() const {
    return _data ? _data->Size.height() : 0;
}

PixelSize Sprite::Decoded() const {
    if (!_data)
        return {};
    const QSize pixels = _data->Pixels.isNull() ? _data->Size : _data->Pixels.size();
    return {pixels.width(), pixels.height()};
}

std::size_t Sprite::ByteSize() const {
    return _data ? _data->Pixels.sizeInBytes() : 0;
}

std::string Sprite::Name() const {
    return _data ? _data->Name : std::string();
}

/// Never waits for art that no drawer has started: a frame that shows a picture before a drawer has come to its art
/// draws the art itself, as it would without drawing ahead. Art under way is waited for, which is never longer than
/// drawing it again.
QImage Rasterize(const SpriteData& sprite, QSize size) {
    if (!sprite.Pixels.isNull())
        return sprite.Pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    DrawnArt& drawn = DrawnArt::Shared();
    const QString key = DrawnArt::Key(sprite, size);
    std::unique_lock lock(drawn.Mutex);
    if (const QImage* image = drawn.Images.object(key))
        return *image;
    const auto ahead = drawn.Ahead.extract(key);
    const bool drawsItself = !ahead || !std::exchange(ahead.mapped()->IsTaken, true);
    lock.unlock();
    const QImage image = drawsItself ? DrawVectors(sprite, size) : ahead.mapped()->Image.get();
    lock.lock();
    drawn.Images.insert(key, image);
    return image;
}

void DrawAhead(const Sprite& sprite, QSize size) {
    if (!sprite || (sprite.Data()->Svg.isEmpty() && sprite.Data()->Glyph.isEmpty()))
        return;
    DrawnArt& drawn = DrawnArt::Shared();
    const QString key = DrawnArt::Key(*sprite.Data(), size);
    const std::lock_guard lock(drawn.Mutex);
    auto& ahead = drawn.Ahead[key];
    if (ahead) {
        ++ahead->Wanted;
        return;
    }
    ahead = std::make_shared<DrawnArt::AheadArt>();
    ahead->Art = sprite;
    ahead->Size = size;
    ahead->Wanted = 1;
    // Art drawn already is held here until it is taken, so that the art drawn for other pictures meanwhile does not
    // push it out of the cache.
    if (const QImage* image = drawn.Images.object(key)) {
        ahead->IsTaken = true;
        ahead->Drawing.set_value(*image);
        return;
    }
    drawn.Waiting.push_back(ahead);
    drawn.StartDrawers();
}

void ForgetDrawnAhead(const Sprite& sprite, QSize size) {
    if (!sprite)
        return;
    DrawnArt& drawn = DrawnArt::Shared();
    const std::lock_guard lock(drawn.Mutex);
    // A drawing under way finishes into its promise, which nothing waits for any more; one not started never starts.
    if (const auto ahead = drawn.Ahead.find(DrawnArt::Key(*sprite.Data(), size));
        ahead != drawn.Ahead.end() && --ahead->second->Wanted <= 0) {
        ahead->second->IsTaken = true;
        drawn.Ahead.erase(ahead);
    }
}

ArtDrawersHeld::ArtDrawersHeld() {
    DrawnArt& drawn = DrawnArt::Shared();
    const std::lock_guard lock(drawn.Mutex);
    ++drawn.Holds;
}

ArtDrawersHeld::~ArtDrawersHeld() {
    DrawnArt& drawn = DrawnArt::Shared();
    const std::lock_guard lock(drawn.Mutex);
    --drawn.Holds;
    drawn.StartDrawers();
}

QSize DrawnSize(QSizeF cell, QSize pixels, Qt::AspectRatioMode fill) {
    return cell.scaled(pixels, fill).toSize().expandedTo({1, 1});
}

} // namespace VEXO::inline Engine
