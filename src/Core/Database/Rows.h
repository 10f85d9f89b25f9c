#pragma once

#include "Engine/Base/Ref.h"

#include <functional>
#include <vector>

namespace VEXO::inline Engine {
class Schema;
}

namespace VEXO::Core::Database {

class Connection;
struct Sql;

/// The result of a query, in the database's order.
template <class T>
struct Rows : std::vector<Ref<T>> {
    /// There was no connection to ask, which is not the same as finding nothing.
    bool IsMissing = false;

    /// Null when there is no row.
    Ref<T> First() const { return this->empty() ? nullptr : this->front(); }
};

/// Fills one record from `addRecord` for each row. A column goes to the member with its name as key; a NULL, like a
/// column that the query left out, leaves the member at its default.
void ReadRecords(Connection& connection, const Sql& query, const Schema& keys, const std::function<void*()>& addRecord);

/// Runs the query at once, on the calling thread.
template <class T>
Rows<T> ReadRows(Connection& connection, const Sql& query) {
    Rows<T> rows;
    ReadRecords(connection, query, T::Keys(), [&rows] { return rows.emplace_back(MakeRef<T>()).Get(); });
    return rows;
}

} // namespace VEXO::Core::Database
