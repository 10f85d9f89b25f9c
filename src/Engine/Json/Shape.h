#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"
#include "Engine/Json/Json.h"

#include <bit>
#include <cstddef>

// The machinery behind `Record.h`. Every algorithm is written once, over untyped values; what is instantiated for a
// type is only a handful of one-line accessors.
namespace VEXO::inline Engine {

/// What reading does with a value that is already there.
enum class Merge {
    /// Builds it anew.
    Replace,
    /// Merges objects member by member, and appends to lists.
    Delta
};

/// How the values of one C++ type are read, written and copied. Every `void*` points to a value of that type.
class Shape {
public:
    virtual void Read(void* value, const Json& json, Merge merge) const = 0;
    virtual Json Write(const void* value) const = 0;
    /// Gives the value its own copy of everything that it refers to.
    virtual void Unshare(void*) const {}
    /// Whether a null can be read: true for everything but plain numbers, flags, dates and enumerations.
    virtual bool AdmitsNull() const { return true; }

    /// Which of the classes below it is; a leaf is none of them.
    enum class Form { Leaf, Nullable, List, Map, Record };
    virtual Form GetForm() const { return Form::Leaf; }
};

template <class T>
const Shape& ShapeOf();

/// One member of a record.
struct Field {
    std::string_view Key;
    std::ptrdiff_t Offset;
    /// A function, because a record may contain itself.
    const Shape& (*GetShape)();

    void* In(void* record) const { return static_cast<std::byte*>(record) + Offset; }
    const void* In(const void* record) const { return static_cast<const std::byte*>(record) + Offset; }

    void Read(void* record, const Json& json, Merge merge = Merge::Replace) const;
    Json Write(const void* record) const { return GetShape().Write(In(record)); }
};

/// The table of a record's keys. To map database rows, find each column's field once and `Read` every cell into it.
class Schema {
public:
    explicit Schema(std::initializer_list<Field> fields);
    Schema(const Schema& base, std::initializer_list<Field> fields);

    const std::vector<Field>& Fields() const { return _fields; }
    const Field* Find(std::string_view key) const;
    /// Prefers the exact spelling.
    const Field* FindIgnoringCase(std::string_view key) const;

private:
    std::vector<Field> _fields;
};

/// An optional or a `Ref`.
class NullableShape : public Shape {
public:
    void Read(void* value, const Json& json, Merge merge) const final;
    Json Write(const void* value) const final;
    void Unshare(void* value) const final;
    Form GetForm() const final { return Form::Nullable; }

    virtual const Shape& Inner() const = 0;
    /// The value inside, or null.
    virtual const void* Peek(const void* value) const = 0;
    /// The value inside, for changing: it is created when absent, and copied first when anyone else refers to it.
    virtual void* Open(void* value) const = 0;
    virtual void Clear(void* value) const = 0;
};

/// What lists, maps and records have in common: they can be emptied, and a change can be merged into them.
class CompositeShape : public Shape {
public:
    void Read(void* value, const Json& json, Merge merge) const final;

    /// Reads each entry of `change` into the value, and leaves the rest as it is.
    virtual void Populate(void* value, const Json& change, Merge merge) const = 0;
    virtual void Clear(void* value) const = 0;
};

class ListShape : public CompositeShape {
public:
    void Populate(void* list, const Json& change, Merge merge) const final;
    Json Write(const void* list) const final;
    void Unshare(void* list) const final;
    Form GetForm() const final { return Form::List; }

    virtual const Shape& Item() const = 0;
    virtual std::size_t Size(const void* list) const = 0;
    virtual void Resize(void* list, std::size_t size) const = 0;
    virtual void* At(void* list, std::size_t index) const = 0;
    virtual void Erase(void* list, std::size_t index) const = 0;
};

class MapShape : public CompositeShape {
public:
    void Populate(void* map, const Json& change, Merge merge) const final;
    Json Write(const void* map) const final;
    void Unshare(void* map) const final;
    Form GetForm() const final { return Form::Map; }

    virtual const Shape& Item() const = 0;
    virtual std::size_t Size(const void* map) const = 0;
    virtual std::string KeyAt(const void* map, std::size_t index) const = 0;
    virtual void* At(void* map, std::size_t index) const = 0;
    /// The key's value, which is added when it is missing.
    virtual void* Entry(void* map, const std::string& key) const = 0;
};

class RecordShape : public CompositeShape {
public:
    void Populate(void* record, const Json& change, Merge merge) const final;
    Json Write(const void* record) const final;
    void Unshare(void* record) const final;
    Form GetForm() const final { return Form::Record; }

    virtual const Schema& Keys() const = 0;
};

namespace Detail {

/// A number, text, date or other value without parts. `Shape.cpp` instantiates it for each of them.
template <class T>
const Shape& LeafShape();

std::int64_t ReadEnum(const Json& json, const EnumTable* names);

/// Reads items kept as text into a list's places from `first` on, as `ListShape::Populate` reads parsed ones.
void ReadKeptItems(const ListShape& list, void* value, std::size_t first, const Json::KeptItems& kept);

template <class T>
struct ShapeFor;

template <class T>
    requires std::is_enum_v<T>
struct ShapeFor<T> final : Shape {
    void Read(void* value, const Json& json, Merge) const override {
        const EnumTable* names = nullptr;
        if constexpr (NamedEnum<T>)
            names = &EnumTableOf(T{});
        *static_cast<T*>(value) = static_cast<T>(ReadEnum(json, names));
    }
    Json Write(const void* value) const override { return static_cast<std::int64_t>(*static_cast<const T*>(value)); }
    bool AdmitsNull() const override { return false; }
};

template <Record T>
struct ShapeFor<T> final : RecordShape {
    const Schema& Keys() const override { return T::Keys(); }
    void Clear(void* record) const override { *static_cast<T*>(record) = T(); }
};

template <class T>
struct ShapeFor<std::optional<T>> final : NullableShape {
    using Optional = std::optional<T>;

    const Shape& Inner() const override { return ShapeOf<T>(); }
    const void* Peek(const void* value) const override {
        const auto& optional = *static_cast<const Optional*>(value);
        return optional ? &*optional : nullptr;
    }
    void* Open(void* value) const override {
        auto& optional = *static_cast<Optional*>(value);
        return optional ? &*optional : &optional.emplace();
    }
    void Clear(void* value) const override { static_cast<Optional*>(value)->reset(); }
};

template <class T>
struct ShapeFor<Ref<T>> final : NullableShape {
    using Value = std::remove_const_t<T>;

    const Shape& Inner() const override { return ShapeOf<Value>(); }
    const void* Peek(const void* value) const override { return static_cast<const Ref<T>*>(value)->Get(); }
    void* Open(void* value) const override {
        auto& ref = *static_cast<Ref<T>*>(value);
        if (ref.UseCount() != 1)
            ref = ref ? std::make_shared<Value>(*ref) : std::make_shared<Value>();
        return const_cast<Value*>(ref.Get());
    }
    void Clear(void* value) const override { *static_cast<Ref<T>*>(value) = nullptr; }
};

template <class T>
struct ShapeFor<std::vector<T>> final : ListShape {
    static std::vector<T>& Of(void* list) { return *static_cast<std::vector<T>*>(list); }

    const Shape& Item() const override { return ShapeOf<T>(); }
    std::size_t Size(const void* list) const override { return static_cast<const std::vector<T>*>(list)->size(); }
    void Resize(void* list, std::size_t size) const override { Of(list).resize(size); }
    void* At(void* list, std::size_t index) const override { return &Of(list)[index]; }
    void Erase(void* list, std::size_t index) const override { Of(list).erase(Of(list).begin() + index); }
    void Clear(void* list) const override { Of(list).clear(); }
};

template <class Key, class T>
struct ShapeFor<OrderedMap<Key, T>> final : MapShape {
    using Map = OrderedMap<Key, T>;

    const Shape& Item() const override { return ShapeOf<T>(); }
    std::size_t Size(const void* map) const override { return static_cast<const Map*>(map)->size(); }
    std::string KeyAt(const void* map, std::size_t index) const override {
        return Json(static_cast<const Map*>(map)->begin()[index].first).ToString();
    }
    void* At(void* map, std::size_t index) const override { return &static_cast<Map*>(map)->begin()[index].second; }
    void* Entry(void* map, const std::string& text) const override {
        Key key{};
        ShapeOf<Key>().Read(&key, text, Merge::Replace);
        return &(*static_cast<Map*>(map))[key];
    }
    void Clear(void* map) const override { static_cast<Map*>(map)->clear(); }
};

template <class T, class Converter>
struct ConvertedShape final : Shape {
    static const Shape& Get() {
        static constexpr ConvertedShape shape;
        return shape;
    }
    void Read(void* value, const Json& json, Merge) const override { *static_cast<T*>(value) = Converter::Read(json); }
    Json Write(const void* value) const override { return Converter::Write(*static_cast<const T*>(value)); }
};

/// The `Key` of `VEXO_RECORD`. It is a local object so that a record may have a member of that name.
template <class T>
struct KeyMaker {
    static_assert(!std::is_polymorphic_v<T>, "A record is a plain struct.");

    template <class Member, class Owner>
    Field operator()(std::string_view key, Member Owner::* member) const {
        // In the C++ ABI of all our platforms, a pointer to a data member is its offset.
        return {key, std::bit_cast<std::ptrdiff_t, Member T::*>(member), &ShapeOf<Member>};
    }

    template <class Member, class Owner, class Converter>
    Field operator()(std::string_view key, Member Owner::* member, Converter) const {
        return {key, std::bit_cast<std::ptrdiff_t, Member T::*>(member), &ConvertedShape<Member, Converter>::Get};
    }
};

template <class T>
concept Leaf = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json> ||
               std::is_same_v<T, BigInteger> || std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan> ||
               std::is_same_v<T, std::vector<bool>>;

} // namespace Detail

template <class T>
const Shape& ShapeOf() {
    if constexpr (Detail::Leaf<T>) {
        return Detail::LeafShape<T>();
    } else {
        static constexpr Detail::ShapeFor<T> shape;
        return shape;
    }
}

} // namespace VEXO::inline Engine
