#include "Game/UI/Crafting/CraftingPlayerInfo.h"

#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Rest/Crafting/CraftingApi.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Players/PlayerCard.h"

namespace VEXO::Game::UI {
namespace {

template <class State>
const State& StateOf() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<State>();
}

std::string PriceText(const std::optional<std::string>& price) {
    const auto value = price ? BigInteger::TryParse(*price) : std::nullopt;
    return value ? CurrencyFormatHandler::FormatCurrency(*value, true) : "-";
}

std::int64_t TraitSlotsAt(std::int64_t grade) {
    const auto& rewards = StateOf<StaticDataState>().PlayerCraftReward;
    const auto row = rewards ? rewards->TryGet(std::to_string(grade)) : nullptr;
    return row ? (*row)->TraitSlot : 0;
}

} // namespace

void CraftingPlayerInfo::SetupDefaultData() const {
    _nameText->SetText("-");
    _ovrText->SetText("-");
    _priceText->SetText("-");
    _gradeIcon->SetData(0);
    _nextContainer->SetActive(false);
    _traitText->GetNode().SetActive(false);
}

void CraftingPlayerInfo::ShowPlayer(const PlayerExpanded& player) const {
    _nameText->SetText(player.Name);
    const int ovr = Core::ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(
        player, player.PreferredPosition1(), {.Level = 1});
    _ovrText->SetText(std::to_string(ovr));
    _priceText->SetText(PriceText(player.BasePrice()));
    _gradeIcon->SetData(player.Grade());
}

void CraftingPlayerInfo::ShowNext(std::optional<std::int64_t> grade, const std::string& price) const {
    _nextContainer->SetActive(grade.has_value());
    if (grade)
        _nextGradeIcon->SetData(*grade);
    _nextPriceText->SetText(price);
}

void CraftingPlayerInfo::SetupPlayerData(const Ref<PlayerExpanded>& player) const {
    ShowPlayer(*player);
    ShowNext(std::nullopt, {});
    _traitText->GetNode().SetActive(false);
}

void CraftingPlayerInfo::SetupUpgradePlayerData(const Ref<PlayerExpanded>& player,
                                                const std::optional<std::string>& previewPrice) const {
    ShowPlayer(*player);
    ShowNext(player->Grade() + 1, PriceText(previewPrice));
    _traitText->GetNode().SetActive(false);
}

void CraftingPlayerInfo::SetupSuccessView(const Ref<PlayerExpanded>& before, const Ref<PlayerExpanded>& after,
                                          const PlayerCraftResultData&) const {
    ShowPlayer(*before);
    ShowNext(after->Grade(), PriceText(after->BasePrice()));
    // A jump over several grades gains the slots of each of them.
    const std::int64_t gained = TraitSlotsAt(after->Grade()) - TraitSlotsAt(before->Grade());
    _traitText->GetNode().SetActive(gained > 0);
    if (gained > 0)
        _traitText->SetKey("$M_PLAYERCRAFT_RESULT_TRAIT_INCREASE", {gained});
}

void CraftingPlayerInfo::SetupFailureView(const Ref<PlayerExpanded>& after) const {
    ShowPlayer(*after);
    ShowNext(std::nullopt, {});
    _traitText->GetNode().SetActive(false);
}
VEXO_COMPONENT(CraftingPlayerInfo)

/// The target's card, or room for one while none is chosen. It follows the preparation by itself.
class CraftingPlayerCard final : public Core::UI::ComponentEx {
    void Start() override {
        _playerCardContainer->SetActive(false);
        _emptyContainer->SetActive(true);
        Subscribe<CraftingPreparationState>(&CraftingPlayerCard::OnPreparationChanged);
    }

    void OnPreparationChanged() const {
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        const auto card = target ? FindPlayer(GetState<PlayersState>().Cards(), *target) : nullptr;
        _emptyContainer->SetActive(!card);
        _playerCardContainer->SetActive(card != nullptr);
        if (card)
            _playerCard->Setup(card, {.Overrides = {.Level = 1}, .ForCraft = true}).Forget();
    }

    Bound<Node> _emptyContainer{this, "emptyContainer"};
    Bound<Node> _playerCardContainer{this, "playerCardContainer"};
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
};
VEXO_COMPONENT(CraftingPlayerCard)

} // namespace VEXO::Game::UI
