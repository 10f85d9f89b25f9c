#include "Core/Database/Rows.h"

#include "Core/Database/Sqlite.h"
#include "Engine/Json/Shape.h"

namespace VEXO::Core::Database {

namespace {

Json CellAsJson(SqlValue cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell))
        return *number;
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    if (auto* text = std::get_if<std::string>(&cell))
        return std::move(*text);
    return {};
}

} // namespace

void ReadRecords(Connection& connection, const Sql& query, const Schema& keys,
                 const std::function<void*()>& addRecord) {
    Statement statement = connection.Prepare(query);
    std::vector<std::pair<int, const Field*>> mappedColumns;
    for (int column = 0; column < statement.ColumnCount(); ++column) {
        if (const Field* field = keys.FindIgnoringCase(statement.ColumnName(column)))
            mappedColumns.emplace_back(column, field);
    }

    while (statement.Step()) {
        void* record = addRecord();
        for (const auto& [column, field] : mappedColumns) {
            if (const Json cell = CellAsJson(statement.Cell(column)); !cell.IsMissing())
                field->Read(record, cell);
        }
    }
}

} // namespace VEXO::Core::Database
