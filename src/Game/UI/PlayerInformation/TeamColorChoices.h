#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace VEXO::Game::UI {

/// The team-colour buttons of the preview: "none" first, one for each value of the static compare table, and the
/// squad's own colours last. A button stands for an override: 0, that value, or none.
class TeamColorChoices {
public:
    explicit TeamColorChoices(std::vector<std::int64_t> compareValues) : _compareValues(std::move(compareValues)) {}

    std::size_t Count() const { return _compareValues.size() + 2; }
    std::size_t CurrentSquadIndex() const { return Count() - 1; }
    const std::vector<std::int64_t>& CompareValues() const { return _compareValues; }

    /// The button whose override this is; none for a value that the table lacks.
    std::optional<std::size_t> IndexOf(const std::optional<std::int64_t>& boostOverride) const;
    /// Throws `ArgumentError` for an index beyond the buttons.
    std::optional<std::int64_t> OverrideOf(std::size_t index) const;

private:
    std::vector<std::int64_t> _compareValues;
};

} // namespace VEXO::Game::UI
