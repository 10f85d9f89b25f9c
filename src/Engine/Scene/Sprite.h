#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace VEXO::inline Engine {

struct SpriteData;

/// A size in pixels. Empty, with either side 0, where nothing limits it.
struct PixelSize {
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// An immutable picture, cheap to copy and compared by identity; its pixels go with the last copy.
/// A sprite made by default is empty and shows as nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : _data(std::move(data)) {}

    /// Decodes a PNG or JPEG file, on any thread. Anything else gives an empty sprite.
    static Sprite Decode(std::span<const std::uint8_t> bytes);
    static Sprite Decode(std::string_view bytes);
    /// As Decode, but keeps no more pixels than a picture of `shown` pixels draws: the art scaled down until it just
    /// covers that box, never up. Its width and height stay the art's own, so that layouts see no difference.
    static Sprite Decode(std::string_view bytes, PixelSize shown);

    /// The game's own art: "crest" is content/art/crest.svg or .png, and "icon:lock" is a glyph of the
    /// icon font, in white so that it can be tinted. Unknown art is reported and gives an empty sprite.
    static Sprite Load(const std::string& name);
    /// As Load, for art that may well not exist: nothing is reported.
    static Sprite TryLoad(const std::string& name);

    explicit operator bool() const { return _data != nullptr; }
    int Width() const;
    int Height() const;
    /// The pixels decoded: the art's own size, or less for a sprite decoded for a box.
    PixelSize Decoded() const;
    /// What the decoded pixels take in memory.
    std::size_t ByteSize() const;
    /// The name it was loaded by; empty for a decoded sprite.
    std::string Name() const;
    const SpriteData* Data() const { return _data.get(); }

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    std::shared_ptr<const SpriteData> _data;
};

} // namespace VEXO::inline Engine
