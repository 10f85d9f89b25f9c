#pragma once

#include "Engine/Base/Errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace VEXO::Core::VexNetwork {

using ByteView = std::span<const std::uint8_t>;

/// A read asked for more bytes than remain.
struct EndOfStreamError : FormatError {
    EndOfStreamError() : FormatError("Unable to read beyond the end of the stream.") {}
};

/// A growable block of bytes that keeps its storage when it shrinks, so a reused block stops allocating.
class MemBlock {
public:
    explicit MemBlock(std::size_t allocSize = 0) { Allocate(allocSize); }

    std::size_t Size() const { return _size; }
    std::size_t AllocSize() const { return _data.size(); }
    /// The bytes in use, until the block next changes its size. A block that never allocated has none, which is no
    /// error: a view can be empty.
    std::span<std::uint8_t> GetData() { return {_data.data(), _size}; }
    ByteView GetData() const { return {_data.data(), _size}; }

    /// Makes the capacity at least `allocSize`: it doubles up to 64 KiB, then grows by that much at a time.
    void Allocate(std::size_t allocSize);
    /// Bytes that come into use have no particular value.
    void Resize(std::size_t size);
    /// Sets both the size and the capacity.
    void ForceResize(std::size_t size);
    void Grow(std::size_t count) { Resize(_size + count); }
    /// Opens a gap of `count` bytes at `offset`.
    void Insert(std::size_t offset, std::size_t count);
    void Delete(std::size_t offset, std::size_t count);
    void Clear() { _size = 0; }

private:
    std::size_t GetGrowAllocSize() const;

    std::vector<std::uint8_t> _data;
    std::size_t _size = 0;
};

/// What travels on the wire is a number, an enumeration, an array or a record. A record lists its members in wire
/// order with `auto Fields() { return std::tie(...); }`; they follow one another without padding.
template <class T>
concept WireRecord = requires(T record) { record.Fields(); };

template <class T>
concept WireNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// The number of bytes that a `T` takes on the wire.
template <class T>
consteval std::size_t WireSize() {
    if constexpr (WireNumber<T>) {
        return sizeof(T);
    } else if constexpr (WireRecord<T>) {
        using Fields = decltype(std::declval<T&>().Fields());
        return []<class... Field>(std::tuple<Field&...>*) {
            return (WireSize<Field>() + ... + std::size_t{0});
        }(static_cast<Fields*>(nullptr));
    } else {
        return std::tuple_size_v<T> * WireSize<typename T::value_type>();
    }
}

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the wire as they lie in memory");

/// Takes a `T` off the front of `bytes`. Throws `EndOfStreamError`, taking nothing, when they are too few.
template <class T>
T TakeT(ByteView& bytes) {
    if (bytes.size() < WireSize<T>())
        throw EndOfStreamError();
    T value{};
    if constexpr (std::is_same_v<T, bool>) {
        value = TakeT<std::uint8_t>(bytes) != 0;
    } else if constexpr (WireNumber<T>) {
        std::memcpy(&value, bytes.data(), sizeof(T));
        bytes = bytes.subspan(sizeof(T));
    } else if constexpr (WireRecord<T>) {
        std::apply([&bytes]<class... Field>(Field&... field) { ((field = TakeT<Field>(bytes)), ...); }, value.Fields());
    } else {
        for (auto& element : value)
            element = TakeT<typename T::value_type>(bytes);
    }
    return value;
}

/// A positioned stream over a block of its own: every message, packet and feed packet of the relay link is one.
///
/// Numbers are little-endian and unaligned. A write past the end grows the stream, one inside it overwrites. A read
/// past the end throws `EndOfStreamError` and leaves the position where it was.
class VexMemoryStream {
public:
    enum class PositionOrigin { Begin, Current, End };

    std::size_t GetSize() const { return _memBlock.Size(); }
    std::size_t GetPosition() const { return _position; }
    std::size_t Remaining() const { return GetSize() - _position; }
    std::span<std::uint8_t> GetData() { return _memBlock.GetData(); }
    ByteView GetData() const { return _memBlock.GetData(); }

    /// Pulls the position back when it lay beyond the new size.
    void SetSize(std::size_t size);
    void Reserve(std::size_t capacity) { _memBlock.Allocate(capacity); }
    void Clear() { SetSize(0); }
    /// From `End` the distance counts backwards. The position is clamped to the stream, and returned.
    std::size_t SetPosition(std::ptrdiff_t distance, PositionOrigin origin = PositionOrigin::Begin);
    /// Replaces the content and moves to its end.
    void Assign(ByteView bytes);

    /// The next `count` bytes, until the stream is next written.
    ByteView Read(std::size_t count);
    /// The bytes must not be the stream's own.
    void Write(ByteView bytes);

    template <class T>
    T ReadT() {
        ByteView bytes = Read(WireSize<T>());
        return TakeT<T>(bytes);
    }

    template <class T>
    void WriteT(T value) {
        if constexpr (WireNumber<T>) {
            Write(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value));
        } else if constexpr (WireRecord<T>) {
            std::apply([&](const auto&... field) { (WriteT(field), ...); }, value.Fields());
        } else {
            for (const auto& element : value)
                WriteT(element);
        }
    }

protected:
    /// Reads a header or one of its fields without moving the position.
    template <class T>
    T PeekAt(std::size_t offset) const {
        ByteView bytes = View(offset, WireSize<T>());
        return TakeT<T>(bytes);
    }

    /// Rewrites a header or one of its fields without moving the position.
    template <class T>
    void PatchAt(std::size_t offset, T value) {
        const std::size_t position = std::exchange(_position, std::min(offset, GetSize()));
        WriteT(value);
        _position = position;
    }

private:
    ByteView View(std::size_t offset, std::size_t count) const;

    MemBlock _memBlock;
    std::size_t _position = 0;
};

} // namespace VEXO::Core::VexNetwork
