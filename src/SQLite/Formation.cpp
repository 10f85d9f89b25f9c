/*
 * Turns a formation's flat, numbered columns into arrays with one element for each of the eleven
 * slots. The column helpers gather the optional values in slot order, and `ValuesOf` unwraps them
 * after checking the entire row. The public getters are thin calls to that pair, and `ToString` is
 * built on the getters, so a row with any gap throws `FormatError` from all of them.
 */
#include "SQLite/Formation.h"

#include "Engine/Json/Record.h"

#include <fmt/format.h>

#include <algorithm>

namespace VEXO::SQLite {

namespace {

template <class T>
using Columns = Formation::Slots<std::optional<T>>;

// The place in the list is the slot number, so the order here must stay 0 to 10; a swap would
// compile and move players silently. The same holds for the two helpers below.
Columns<float> XColumns(const Formation& row) {
    return {row.Offset0x, row.Offset1x, row.Offset2x, row.Offset3x, row.Offset4x, row.Offset5x,
            row.Offset6x, row.Offset7x, row.Offset8x, row.Offset9x, row.Offset10x};
}

Columns<float> YColumns(const Formation& row) {
    return {row.Offset0y, row.Offset1y, row.Offset2y, row.Offset3y, row.Offset4y, row.Offset5y,
            row.Offset6y, row.Offset7y, row.Offset8y, row.Offset9y, row.Offset10y};
}

Columns<std::int64_t> PositionColumns(const Formation& row) {
    return {row.Position0, row.Position1, row.Position2, row.Position3, row.Position4, row.Position5,
            row.Position6, row.Position7, row.Position8, row.Position9, row.Position10};
}

template <class T>
bool AreAllPresent(const Columns<T>& columns) {
    // Tests presence, not value: an offset of 0 counts as present.
    return std::ranges::all_of(columns, &std::optional<T>::has_value);
}

template <class T>
Formation::Slots<T> ValuesOf(const Formation& row, const Columns<T>& columns) {
    // Checks the whole row and not just the given columns, so a missing `Position3` makes
    // `OffsetX` throw too. It also ensures that no empty optional is dereferenced below.
    if (!row.IsValid())
        throw FormatError(fmt::format("Formation {} lacks an offset or a position", row.FormationId));
    Formation::Slots<T> values{};
    std::ranges::transform(columns, values.begin(), [](const std::optional<T>& column) { return *column; });
    return values;
}

} // namespace

// Ties column names to members by pointer, so the order of entries need not follow the struct. A
// mistyped name still compiles and leaves its member empty, which makes `IsValid` false.
VEXO_RECORD(Formation, Key("formationid", &Formation::FormationId), Key("formationname", &Formation::FormationName),
            Key("offset0x", &Formation::Offset0x), Key("offset0y", &Formation::Offset0y),
            Key("offset1x", &Formation::Offset1x), Key("offset1y", &Formation::Offset1y),
            Key("offset2x", &Formation::Offset2x), Key("offset2y", &Formation::Offset2y),
            Key("offset3x", &Formation::Offset3x), Key("offset3y", &Formation::Offset3y),
            Key("offset4x", &Formation::Offset4x), Key("offset4y", &Formation::Offset4y),
            Key("offset5x", &Formation::Offset5x), Key("offset5y", &Formation::Offset5y),
            Key("offset6x", &Formation::Offset6x), Key("offset6y", &Formation::Offset6y),
            Key("offset7x", &Formation::Offset7x), Key("offset7y", &Formation::Offset7y),
            Key("offset8x", &Formation::Offset8x), Key("offset8y", &Formation::Offset8y),
            Key("offset9x", &Formation::Offset9x), Key("offset9y", &Formation::Offset9y),
            Key("offset10x", &Formation::Offset10x), Key("offset10y", &Formation::Offset10y),
            Key("position0", &Formation::Position0), Key("position1", &Formation::Position1),
            Key("position2", &Formation::Position2), Key("position3", &Formation::Position3),
            Key("position4", &Formation::Position4), Key("position5", &Formation::Position5),
            Key("position6", &Formation::Position6), Key("position7", &Formation::Position7),
            Key("position8", &Formation::Position8), Key("position9", &Formation::Position9),
            Key("position10", &Formation::Position10))

bool Formation::IsValid() const {
    return AreAllPresent(XColumns(*this)) && AreAllPresent(YColumns(*this)) && AreAllPresent(PositionColumns(*this));
}

Formation::Slots<float> Formation::OffsetX() const {
    return ValuesOf(*this, XColumns(*this));
}

Formation::Slots<float> Formation::OffsetY() const {
    return ValuesOf(*this, YColumns(*this));
}

Formation::Slots<std::int64_t> Formation::Positions() const {
    return ValuesOf(*this, PositionColumns(*this));
}

std::string Formation::ToString() const {
    // Both arrays are fetched before any text is built, so an incomplete row throws here.
    const Slots<float> xs = OffsetX();
    const Slots<float> ys = OffsetY();
    std::string text = fmt::format("FormationId: {}, FormationName: {}, ", FormationId, FormationName);
    // Slot 0 at 0.5 and 0.05 adds "Player: 0(0.5, 0.05), ". The last slot leaves its comma and
    // space too, and positions are not printed.
    for (std::size_t slot = 0; slot < xs.size(); ++slot)
        text += fmt::format("Player: {}({}, {}), ", slot, xs[slot], ys[slot]);
    return text;
}

} // namespace VEXO::SQLite
