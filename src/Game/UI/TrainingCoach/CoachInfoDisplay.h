#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/TraitsDisplay.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game::UI {

/// A coach's card: portrait, name, grade, level and traits. It shows a candidate of a slate or a hired coach, and
/// skips whatever its layout leaves out, so that one component serves every size of card.
class CoachInfoDisplay : public Core::UI::ComponentEx {
public:
    /// A candidate is never styled as special and has no highest levels.
    virtual void SetCoachData(const Server::TrainerCandidateInfo& coachData);
    virtual void SetCoachData(const Server::Trainer& trainer);

    /// The portrait of a coach, or the not-found picture without a code or a portrait of his.
    CdnSpriteTask GetCoachSprite(std::optional<std::int64_t> coachCode) const;

protected:
    void SetData(std::optional<std::int64_t> code, const OrderedMap<std::string, std::int64_t>* traits,
                 std::optional<std::int64_t> grade, bool isSpecial);

private:
    template <class Coach>
    void ShowLevel(const Coach& coach, const OrderedMap<std::string, std::int64_t>& traits) const;

    Bound<Node> _agentCardBackground{this, "agentCardBackground", IfPresent};
    Bound<Node> _specialCardBackground{this, "specialCardBackground", IfPresent};
    Bound<Node> _normalCardBackground{this, "normalCardBackground", IfPresent};
    Bound<CdnImage> _portrait{this, "portrait", IfPresent};
    Bound<CoachNameDisplay> _nameDisplay{this, "nameDisplay", IfPresent};
    Bound<LocalizedText> _name{this, "name", IfPresent};
    Bound<TraitsDisplay> _traits{this, "traits", IfPresent};
    Bound<LocalizedText> _level{this, "level", IfPresent};
    Bound<LocalizedText> _grade{this, "grade", IfPresent};
};

/// A candidate's card with its hire button, which leads through the hire popup to its success or its failure.
class TrainerCandidateDisplay final : public CoachInfoDisplay {
public:
    using CoachInfoDisplay::SetCoachData;
    void SetCoachData(const Server::TrainerCandidateInfo& coachData) override;
    void SetCandidate(const Ref<Server::TrainerCandidateInfo>& candidate);

private:
    void OnHireButtonClicked();
    Task<> Hire(Ref<Server::TrainerCandidateInfo> candidate);

    Bound<Node> _hireButton{this, "hireButton"};
    Bound<LocalizedText> _hireCost{this, "hireCost"};
    Ref<Server::TrainerCandidateInfo> _coachInfo;
};

} // namespace VEXO::Game::UI
