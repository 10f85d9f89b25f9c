#pragma once

#include "Core/Database/DatabaseProvider.h"
#include "Game/Localization/DatabaseLocalization.h"

namespace VEXO::Game {

using Core::Database::Rows;
using Core::Database::Sql;

/// The id that stands for "any" in a filter.
inline constexpr std::int64_t AnyId = -1;

/// Base of the services that query the local database. They catch nothing: a failure of the provider is the caller's.
class SqlApi : public Lifetime {
protected:
    /// The nations that have a league to choose, in display order.
    static constexpr const char* NationsWithLeaguesQuery =
        "SELECT nationid FROM creation_sortnation WHERE nationid IN (SELECT nationid FROM creation_sortleague) "
        "ORDER BY nationsortid";

    template <class T>
    Task<Rows<T>> Query(Sql query) const {
        return _databaseProvider->GetObjectsByQuery<T>(std::move(query));
    }

    /// Null when there is no row.
    template <class T>
    Task<Ref<T>> QueryFirst(Sql query) const {
        const Rows<T> rows = co_await Query<T>(std::move(query));
        co_return rows.First();
    }

    Core::Inject<Core::Database::IDatabaseProvider> _databaseProvider;
    Core::Inject<DatabaseLocalization> _databaseLocalization;
};

} // namespace VEXO::Game
