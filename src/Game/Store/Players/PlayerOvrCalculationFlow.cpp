/*
 * When the static data has loaded, one handler gives the calculator its reward, experience and
 * maximum rating values, while another reads the formulas' table. That reading ends in an action
 * that carries either the formulas by position or the reason that there are none. The store keeps
 * what the action brings, and only good formulas are passed on to the calculator, so a failed
 * reading changes nothing there.
 */
#include "Game/Store/Players/PlayerOvrCalculationFlow.h"

#include "Core/Database/DatabaseProvider.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game {

namespace {

// Adds one row's weight to the formula of its position. A row with a missing field or an unknown
// attribute is logged and skipped, so the other rows still count, whereas a repeated attribute
// throws and so gives up the whole table.
void AddWeight(OvrFormulas& formulas, const SQLite::AttributePrefPositionFormula& row) {
    if (!row.Position || !row.Attribute || !row.Percentage) {
        Loggers::DefaultLogger.LogError(
            "While trying to generate AttributePrefPositionFormula there was missing data in SQLite database");
        return;
    }
    const auto attribute = PlayerAttributeHandler::IntegerToPlayerAttributeEnum(*row.Attribute);
    if (attribute == PlayerAttributeId::None) {
        Loggers::DefaultLogger.LogError(
            "While trying to generate AttributePrefPositionFormula Attribute was not bound correctly");
        return;
    }
    const auto position = PlayerPosition(*row.Position);
    // The position's entry is made only here, after the checks: a table of nothing but skipped
    // rows leaves `formulas` empty, which `LoadFormulas` tests for. Two rows that give one
    // attribute of a position 10 and 20 throw at the second, as neither weight can be preferred.
    if (!formulas[position].try_emplace(attribute, *row.Percentage).second)
        throw FormatError("The formula of " + EnumName(position) + " lists " + EnumName(attribute) + " twice.");
}

} // namespace

void PlayerOvrCalculationState::Store::OnActivated() {
    Register([](const PlayerOvrPositionAttributeFormulasUpdatedAction& action, PlayerOvrCalculationState& state) {
        state.PositionAttributeFormulas = action.Formulas;
        state.FormulasFailure.clear();
    });
    Register([](const PlayerOvrPositionAttributeFormulasFailedAction& action, PlayerOvrCalculationState& state) {
        // Formulas from an earlier reading stay in the state beside the reason.
        state.FormulasFailure = action.Reason;
    });
}

void PlayerOvrCalculationFlow::OnActivated() {
    Register<StaticDataLoadingFinishedAction>(&PlayerOvrCalculationFlow::LoadFormulas);
    Register<StaticDataLoadingFinishedAction>(&PlayerOvrCalculationFlow::InitializeCalculator);
    Register([this](const PlayerOvrPositionAttributeFormulasUpdatedAction& action) {
        _calculator->UpdateOvrFormulas(action.Formulas);
    });
}

void PlayerOvrCalculationFlow::InitializeCalculator() {
    const auto& staticData = GetStore<StaticDataState::Store>();
    _calculator->Initialize(staticData.State().PlayerCraftReward, staticData.State().PlayerExpAdaptationExp,
                            staticData.GetMaxPlayerOvr());
}

/// A table read without a single formula fails as a damaged one does, so that whoever waits for the formulas is told.
Task<Core::Store::AnyAction> PlayerOvrCalculationFlow::LoadFormulas() {
    auto& database = Core::ServiceLocator::Get<Core::Database::IDatabaseProvider>();
    try {
        // A shipped table, so it need not wait behind the players' copy.
        const auto rows = co_await database.GetObjectsByQuery<SQLite::AttributePrefPositionFormula>(
            {"SELECT * FROM attributeprefpositionformula"}, Core::Database::IDatabaseProvider::Lane::Shipped);

        // Filled aside and handed over whole, so a throw halfway publishes no partial formulas.
        OvrFormulas formulas;
        for (const auto& row : rows)
            AddWeight(formulas, *row);
        if (formulas.empty())
            throw FormatError("The rating formulas' table holds none");
        co_return PlayerOvrPositionAttributeFormulasUpdatedAction{std::move(formulas)};
    } catch (const OperationCanceled&) {
        // Caught ahead of the general handler, so that a cancelled reading is not announced as a
        // failed one.
        throw;
    } catch (const std::exception& error) {
        co_return PlayerOvrPositionAttributeFormulasFailedAction{error.what()};
    }
}

} // namespace VEXO::Game
