/*
 * Turns the result of a query into records by matching column names to a schema's keys.
 * `ReadRecords` prepares the statement, settles once for each matched column which member it fills
 * and how, then steps through the rows. A cell first tries `Column::ReadDirectly` where its
 * member's type allows; if that declines, the cell becomes JSON through `CellAsJson` and the
 * member's own `Read` takes it.
 */
#include "Core/Database/Rows.h"

#include "Core/Database/Sqlite.h"
#include "Engine/Json/Shape.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace VEXO::Core::Database {

namespace {

// A NULL matches none of the three types and gives an empty `Json`, which `ReadRecords` skips.
Json CellAsJson(SqlValue cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell))
        return *number;
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    if (auto* text = std::get_if<std::string>(&cell))
        return std::move(*text);
    return {};
}

/// How a column's cells go into its member. The members that most tables are made of take a number of the same
/// type straight from the statement; a cell of another type, and every other member, is read as JSON.
struct Column {
    enum class Direct { None, Int, OptionalInt, Int64, OptionalInt64, Double, OptionalDouble };

    // The position in the statement's result, which differs from the position in `columns` once an
    // unmatched column has been passed over.
    int Index;
    const Field* Member;
    Direct Kind;

    static Direct KindOf(const Shape& shape) {
        using enum Direct;
        constexpr std::pair<const Shape& (*)(), Direct> Kinds[] = {
            {&ShapeOf<int>, Int},
            {&ShapeOf<std::optional<int>>, OptionalInt},
            {&ShapeOf<std::int64_t>, Int64},
            {&ShapeOf<std::optional<std::int64_t>>, OptionalInt64},
            {&ShapeOf<double>, Double},
            {&ShapeOf<std::optional<double>>, OptionalDouble},
        };
        // Compares addresses, so it relies on `ShapeOf` returning the same object for a type each
        // time.
        const auto found = std::ranges::find(Kinds, &shape, [](const auto& kind) { return &kind.first(); });
        return found == std::end(Kinds) ? None : found->second;
    }

    /// False when the cell needs the general way.
    bool ReadDirectly(const Statement& statement, void* record) const {
        using enum Direct;
        void* member = Member->In(record);
        const int type = statement.CellType(Index);
        // Integer cells are taken here too: a 3 stored as an integer reaches a double member as
        // 3.0.
        if (Kind == Double || Kind == OptionalDouble) {
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
                return false;
            const double number = statement.RealCell(Index);
            Kind == Double ? void(*static_cast<double*>(member) = number)
                           : void(*static_cast<std::optional<double>*>(member) = number);
            return true;
        }
        if (type != SQLITE_INTEGER)
            return false;
        const std::int64_t number = statement.IntegerCell(Index);
        switch (Kind) {
        case Int:
        case OptionalInt:
            // An int holds up to 2,147,483,647, so 3,000,000,000 is declined rather than cut
            // short, and the member is still untouched when the JSON way takes over.
            if (!std::in_range<int>(number))
                return false;
            Kind == Int ? void(*static_cast<int*>(member) = static_cast<int>(number))
                        : void(*static_cast<std::optional<int>*>(member) = static_cast<int>(number));
            return true;
        case Int64:
            *static_cast<std::int64_t*>(member) = number;
            return true;
        case OptionalInt64:
            *static_cast<std::optional<std::int64_t>*>(member) = number;
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void ReadRecords(Connection& connection, const Sql& query, const Schema& keys,
                 const std::function<void*()>& addRecord) {
    Statement statement = connection.Prepare(query);
    std::vector<Column> columns;
    for (int column = 0; column < statement.ColumnCount(); ++column) {
        if (const Field* field = keys.FindIgnoringCase(statement.ColumnName(column)))
            columns.push_back({column, field, Column::KindOf(field->GetShape())});
    }

    while (statement.Step()) {
        void* record = addRecord();
        for (const Column& column : columns) {
            if (column.Kind != Column::Direct::None && column.ReadDirectly(statement, record))
                continue;
            // If two columns match one member, the later one wins, unless its cell is NULL: then
            // the earlier value stays.
            if (const Json cell = CellAsJson(statement.Cell(column.Index)); !cell.IsMissing())
                column.Member->Read(record, cell);
        }
    }
}

} // namespace VEXO::Core::Database
