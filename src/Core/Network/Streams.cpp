/*
 * Implements a reusable byte block and the positioned stream on top of it. In the block, the
 * vector's length is the capacity and `_size` is the part in use. The stream keeps its position
 * within that size, and its reads and writes rely on this.
 */
#include "Core/Network/Streams.h"

namespace VEXO::Core::VexNetwork {

namespace {

constexpr std::size_t MinAllocSize = 64;
constexpr std::size_t MaxAllocGrowSize = 65536;

} // namespace

std::size_t MemBlock::GetGrowAllocSize() const {
    const std::size_t capacity = AllocSize();
    // Gives 64 from 0, 128 from 64, 131,072 from 65,536 and then 196,608.
    return std::max(capacity <= MaxAllocGrowSize ? capacity * 2 : capacity + MaxAllocGrowSize, MinAllocSize);
}

void MemBlock::Allocate(std::size_t allocSize) {
    if (allocSize <= AllocSize())
        return;
    const std::size_t capacity = std::max(GetGrowAllocSize(), allocSize);
    _data.reserve(capacity);
    _data.resize(capacity);
}

void MemBlock::Resize(std::size_t size) {
    Allocate(size);
    _size = size;
}

void MemBlock::ForceResize(std::size_t size) {
    _data.resize(size);
    _data.shrink_to_fit();
    _size = size;
}

void MemBlock::Insert(std::size_t offset, std::size_t count) {
    if (offset > _size)
        throw ArgumentError("The gap lies outside the block");
    Grow(count);
    // The tail moves up from its last byte because the ranges may overlap. With 5 bytes, a gap of
    // 3 at offset 2 moves bytes 2 to 4 to 5 to 7; the gap keeps its old content.
    std::copy_backward(_data.data() + offset, _data.data() + _size - count, _data.data() + _size);
}

void MemBlock::Delete(std::size_t offset, std::size_t count) {
    if (_data.empty())
        return;
    // Testing the offset first keeps the subtraction from wrapping.
    if (offset > _size || count > _size - offset)
        throw ArgumentError("The bytes to delete lie outside the block");
    std::memmove(_data.data() + offset, _data.data() + offset + count, _size - offset - count);
    _size -= count;
}

void VexMemoryStream::SetSize(std::size_t size) {
    _memBlock.Resize(size);
    _position = std::min(_position, size);
}

std::size_t VexMemoryStream::SetPosition(std::ptrdiff_t distance, PositionOrigin origin) {
    const auto size = static_cast<std::ptrdiff_t>(GetSize());
    std::ptrdiff_t target = distance;
    // Signed arithmetic lets the target fall below 0 before it is clamped. In 28 bytes, 5 from
    // `End` gives 23.
    if (origin == PositionOrigin::Current)
        target = static_cast<std::ptrdiff_t>(_position) + distance;
    else if (origin == PositionOrigin::End)
        target = size - distance;
    _position = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(target, 0, size));
    return _position;
}

void VexMemoryStream::Assign(ByteView bytes) {
    Clear();
    Write(bytes);
}

ByteView VexMemoryStream::Read(std::size_t count) {
    const ByteView bytes = View(_position, count);
    _position += count;
    return bytes;
}

void VexMemoryStream::Write(ByteView bytes) {
    if (bytes.size() > Remaining())
        _memBlock.Resize(_position + bytes.size());
    // The storage is fetched after the resize, which may have moved it.
    std::copy(bytes.begin(), bytes.end(), GetData().data() + _position);
    _position += bytes.size();
}

ByteView VexMemoryStream::View(std::size_t offset, std::size_t count) const {
    if (offset > GetSize() || count > GetSize() - offset)
        throw EndOfStreamError();
    return GetData().subspan(offset, count);
}

} // namespace VEXO::Core::VexNetwork
