#pragma once

#include "Core/Database/DatabaseProvider.h"
#include "Game/ConstantData/PlayerConstants.h"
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

    /// A query that names none of the weekly tables reads shipped ones only, which may go beside the weekly work.
    template <class T>
    Task<Rows<T>> Query(Sql query) const {
        using Lane = Core::Database::IDatabaseProvider::Lane;
        const bool isWeekly = query.Text.find(PlayerConstants::PlayerLivePerformanceTableName) != std::string::npos;
        return _databaseProvider->GetObjectsByQuery<T>(std::move(query), isWeekly ? Lane::InOrder : Lane::Shipped);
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
