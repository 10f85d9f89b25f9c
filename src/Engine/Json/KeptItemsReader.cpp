#include "Engine/Json/JsonBuilder.h"
#include "Engine/Json/Shape.h"
#include "Engine/Tasks/WorkerPool.h"

#include <numeric>

namespace VEXO::inline Engine {

namespace {

/// Reads the items of a list straight from the parser's events into their places, as `Shape::Read` would read them
/// from their tree: records member by member, lists item by item, optionals and `Ref`s opened on the way. Any other
/// value, and a value of a kind that its shape does not take, is built as a `Json` and handed to its shape's `Read`,
/// so that it reads and fails exactly as it would from a tree, and its error names the same places.
class ItemsReader : public ParserEvents {
public:
    /// The items go to `list`'s places from `first` on, and are named in errors from `index` on.
    ItemsReader(const ListShape& list, void* value, std::size_t first, std::size_t index, std::size_t depth)
        : _list(list), _value(value), _first(first), _index(index), _wrappers(depth - 1) {}

    /// What stopped the reading.
    std::exception_ptr Failure() const { return _failure; }

    bool on_array_begin(Error& error) {
        if (Frame* building = Building())
            return ++building->Open, building->Built->on_array_begin(error);
        if (_wrappers > 0 && _frames.empty()) {
            --_wrappers;
            return true;
        }
        if (_frames.empty())
            return Push({.Kind = Frame::Items});
        return Begin(Event::Array, error, [] { return Json(); });
    }
    bool on_array_end(std::size_t size, Error& error) {
        return End(error, [&](Json::Builder& built, Error& failure) { return built.on_array_end(size, failure); });
    }
    bool on_object_begin(Error& error) {
        if (Frame* building = Building())
            return ++building->Open, building->Built->on_object_begin(error);
        return Begin(Event::Object, error, [] { return Json(); });
    }
    bool on_object_end(std::size_t size, Error& error) {
        return End(error, [&](Json::Builder& built, Error& failure) { return built.on_object_end(size, failure); });
    }

    bool on_key_part(Text part, std::size_t size, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_key_part(part, size, error);
        if (Top().Kind == Frame::Skip)
            return true;
        _parts.append(part.data(), part.size());
        return true;
    }
    bool on_key(Text last, std::size_t size, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_key(last, size, error);
        Frame& frame = Top();
        if (frame.Kind == Frame::Skip)
            return true;
        std::string key = Finish(last);
        if (frame.Kind == Frame::Record) {
            frame.Member = FieldOf(frame, key);
            frame.Label = std::move(key);
            return true;
        }
        // A map: the entry is made before its value is read, and a key that does not fit is named by the places
        // around the map alone.
        return Try(error, /*named=*/false, [&] {
            frame.Entry = static_cast<const MapShape*>(frame.Type)->Entry(frame.Place, key);
            frame.Label = std::move(key);
        });
    }

    bool on_string_part(Text part, std::size_t size, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_string_part(part, size, error);
        _parts.append(part.data(), part.size());
        return true;
    }
    bool on_string(Text last, std::size_t, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_string(last, 0, error);
        return Scalar(error, [&] { return Json(Finish(last)); });
    }

    bool on_number_part(Text part, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_number_part(part, error);
        _parts.append(part.data(), part.size());
        return true;
    }
    bool on_int64(std::int64_t number, Text last, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_int64(number, last, error);
        _parts.clear();
        return Scalar(error, [&] { return Json(number); });
    }
    bool on_uint64(std::uint64_t number, Text last, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_uint64(number, last, error);
        return Scalar(error, [&] { return Json::Builder::LongDigits(Finish(last)); });
    }
    bool on_double(double estimate, Text last, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_double(estimate, last, error);
        // The items were checked, so the number fits.
        return Scalar(error, [&] { return Json::Builder::Number(estimate, Finish(last)).value(); });
    }
    bool on_bool(bool flag, Error& error) {
        if (Frame* building = Building())
            return building->Built->on_bool(flag, error);
        return Scalar(error, [&] { return Json(flag); });
    }
    bool on_null(Error& error) {
        if (Frame* building = Building())
            return building->Built->on_null(error);
        return Scalar(error, [] { return Json(nullptr); }, Event::Null);
    }

private:
    enum class Event { Null, Other, Array, Object };

    struct Frame {
        enum Kinds { Items, Record, List, Map, Skip, Build } Kind;
        const Shape* Type = nullptr;
        void* Place = nullptr;
        /// The items read so far, of the list or of the slice's items; the record's next field to try.
        std::size_t Next = 0;
        /// How this container names its current member or item in an error.
        std::string Label;
        const Field* Member = nullptr;
        void* Entry = nullptr;
        /// A value that is built as a tree for its shape, and how many containers are open in it.
        std::unique_ptr<Json::Builder> Built;
        std::size_t Open = 0;
    };

    Frame& Top() { return _frames.back(); }

    Frame* Building() {
        if (_frames.empty() || _frames.back().Kind != Frame::Build)
            return nullptr;
        return &_frames.back();
    }

    bool Push(Frame frame) {
        _frames.push_back(std::move(frame));
        return true;
    }

    std::string Finish(Text last) {
        if (_parts.empty())
            return std::string(last.data(), last.size());
        _parts.append(last.data(), last.size());
        return std::exchange(_parts, {});
    }

    /// The field that `RecordShape::Populate` would choose: the search starts behind the last match.
    static const Field* FieldOf(Frame& frame, std::string_view key) {
        const std::vector<Field>& fields = static_cast<const RecordShape*>(frame.Type)->Keys().Fields();
        for (std::size_t tried = 0; tried < fields.size(); ++tried) {
            frame.Next = frame.Next == fields.size() ? 0 : frame.Next;
            if (const Field& field = fields[frame.Next++]; field.Key == key)
                return &field;
        }
        return nullptr;
    }

    /// Runs `work`, and on failure keeps the error, named by the places of the containers open around it (and by the
    /// innermost's current label when `named`), as `Shape::Read` names them, and stops the parser.
    template <class Work>
    bool Try(Error& error, bool named, Work&& work) {
        try {
            work();
            return true;
        } catch (const FormatError& failure) {
            std::string places;
            const std::size_t labelled = _frames.size() - (named ? 0 : 1);
            for (std::size_t index = 0; index < labelled; ++index) {
                if (_frames[index].Kind != Frame::Build)
                    places += _frames[index].Label + ": ";
            }
            _failure =
                places.empty() ? std::current_exception() : std::make_exception_ptr(JsonError(places + failure.what()));
        } catch (...) {
            _failure = std::current_exception();
        }
        error = boost::json::error::extra_data;
        return false;
    }

    /// Where the value that begins now goes, and under what label; none when it is skipped.
    std::pair<const Shape*, void*> Slot() {
        Frame& frame = Top();
        switch (frame.Kind) {
        case Frame::Items:
            frame.Label = std::to_string(_index + frame.Next);
            return {&_list.Item(), _list.At(_value, _first + frame.Next++)};
        case Frame::List: {
            const auto& list = *static_cast<const ListShape*>(frame.Type);
            frame.Label = std::to_string(frame.Next);
            list.Resize(frame.Place, frame.Next + 1);
            return {&list.Item(), list.At(frame.Place, frame.Next++)};
        }
        case Frame::Record:
            if (!frame.Member)
                return {nullptr, nullptr};
            return {&frame.Member->GetShape(), frame.Member->In(frame.Place)};
        case Frame::Map:
            return {&static_cast<const MapShape*>(frame.Type)->Item(), frame.Entry};
        default:
            return {nullptr, nullptr};
        }
    }

    /// A value begins: opens its optionals and `Ref`s, and reads it as its shape reads its tree.
    template <class Make>
    bool Begin(Event event, Error& error, Make&& scalar) {
        if (Top().Kind == Frame::Skip) {
            if (event == Event::Array || event == Event::Object)
                ++Top().Open;
            return true;
        }
        auto [type, place] = Slot();
        if (!type)
            return event == Event::Array || event == Event::Object ? Push({.Kind = Frame::Skip, .Open = 1}) : true;
        bool isRead = false;
        const bool isFine = Try(error, true, [&] {
            while (type->GetForm() == Shape::Form::Nullable) {
                const auto& nullable = static_cast<const NullableShape&>(*type);
                nullable.Clear(place);
                if (event == Event::Null) {
                    isRead = true;
                    return;
                }
                place = nullable.Open(place);
                type = &nullable.Inner();
            }
            const Shape::Form form = type->GetForm();
            if (form == Shape::Form::Leaf)
                return;
            const auto& composite = static_cast<const CompositeShape&>(*type);
            if (event == Event::Null) {
                composite.Clear(place);
                isRead = true;
                return;
            }
            const bool fits =
                event == Event::Array ? form == Shape::Form::List : event == Event::Object && form != Shape::Form::List;
            if (fits) {
                composite.Clear(place);
                const auto kind = form == Shape::Form::List     ? Frame::List
                                  : form == Shape::Form::Record ? Frame::Record
                                                                : Frame::Map;
                Push({.Kind = kind, .Type = type, .Place = place});
                isRead = true;
            }
        });
        if (!isFine || isRead)
            return isFine;
        if (event == Event::Array || event == Event::Object) {
            Frame built{.Kind = Frame::Build,
                        .Type = type,
                        .Place = place,
                        .Built = std::make_unique<Json::Builder>(),
                        .Open = 1};
            Error ignored;
            event == Event::Array ? built.Built->on_array_begin(ignored) : built.Built->on_object_begin(ignored);
            return Push(std::move(built));
        }
        return Try(error, true, [&] { type->Read(place, scalar(), Merge::Replace); });
    }

    template <class Make>
    bool Scalar(Error& error, Make&& make, Event event = Event::Other) {
        return Begin(event, error, std::forward<Make>(make));
    }

    template <class Close>
    bool End(Error& error, Close&& close) {
        if (_frames.empty())
            return true;
        Frame& frame = Top();
        if (frame.Kind == Frame::Skip) {
            if (--frame.Open == 0)
                _frames.pop_back();
            return true;
        }
        if (frame.Kind == Frame::Build) {
            if (!close(*frame.Built, error))
                return false;
            if (--frame.Open > 0)
                return true;
            const Frame built = std::move(frame);
            _frames.pop_back();
            return Try(error, true, [&] { built.Type->Read(built.Place, built.Built->TakeResult(), Merge::Replace); });
        }
        _frames.pop_back();
        return true;
    }

    const ListShape& _list;
    void* _value;
    std::size_t _first;
    std::size_t _index;
    std::size_t _wrappers;
    std::vector<Frame> _frames;
    std::string _parts;
    std::exception_ptr _failure;
};

} // namespace

void Detail::ReadKeptItems(const ListShape& list, void* value, std::size_t first, const Json::KeptItems& kept) {
    std::vector<std::size_t> starts(kept.Counts.size());
    std::exclusive_scan(kept.Counts.begin(), kept.Counts.end(), starts.begin(), std::size_t(0));
    const std::size_t count = kept.Counts.empty() ? 0 : starts.back() + kept.Counts.back();
    list.Resize(value, first + count);
    // Each slice on a thread of its own; the first item that fails tells the error, as a reading in order would.
    std::vector<std::exception_ptr> failures(kept.Slices.size());
    WorkerPool::Shared().ForEachRange(kept.Slices.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t slice = begin; slice < end; ++slice) {
            boost::json::basic_parser<ItemsReader> parser(JsonParseOptions(), list, value, first + starts[slice],
                                                          starts[slice], kept.Depth);
            if (!WriteWrapped(parser, kept.Slices[slice], kept.Depth))
                failures[slice] = parser.handler().Failure()
                                      ? parser.handler().Failure()
                                      : std::make_exception_ptr(JsonError("Malformed JSON in items kept as text."));
        }
    });
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace VEXO::inline Engine
