/*
 * Lists the surveys from the popup's config as rows built from one template, and opens the one
 * that is tapped. A row only shows its texts and hands the tap back; the popup decides what
 * follows. Whether a survey is active is checked at the tap, and both outcomes end by closing the
 * popup.
 */
#include "Core/UI/Popup.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/MainMenuPopups.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Survey/SurveyInfoState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

namespace VEXO::Game::UI {
namespace {

class SurveyPopupItem final : public Component {
public:
    void Setup(const Server::Survey& survey, std::function<void()> onOpen) const {
        GetNode().SetName("SurveyPopupItem: " + survey.Name);
        _name->SetText(survey.Name);
        _description->SetText(survey.Desc);
        _openButton->OnClick(std::move(onOpen));
    }

private:
    Bound<Text> _name{this, "surveyName"};
    Bound<Text> _description{this, "surveyDescription"};
    Bound<Button> _openButton{this, "openButton"};
};
VEXO_COMPONENT(SurveyPopupItem)

/// The open surveys. Each is answered in the system's browser, or in the platform's web view where there is none.
class SurveyPopup final : public Core::UI::PopupOf<SurveyPopupConfig> {
    void Start() override {
        _closeButton->OnClick([] { Close(); });
        for (const auto& survey : GetConfig()->Surveys)
            _itemTemplate->Instantiate<SurveyPopupItem>(_list->Content())->Setup(*survey, [this, survey] {
                // The lambda holds its own copy of the Ref, since the loop variable is gone by the
                // time of a tap.
                OpenSurvey(survey).Forget();
            });
    }

    void OnAndroidBackButton() override { Close(); }

    Task<> OpenSurvey(Ref<Server::Survey> survey) {
        // Checked against the synchronized date at the tap, so a survey that became inactive while
        // the list was open leads to the error popup, not its page.
        if (SurveyHandler::IsSurveyActive(*survey, GetStore<SyncTimeState::Store>().SynchronizedDate())) {
            Dispatch(SurveyStartedAction{survey->Id});
            Dispatch(PubWebPageAction{survey->Url});
        } else {
            auto message = GenericInfoPopupConfig::Message("$M_SURVEY_ERROR_POPUP_DESC");
            message.PopupTitle = "$M_SURVEY_ERROR_POPUP_TITLE";
            co_await OpenPopup(std::move(message));
            Dispatch(SurveyPopupInactiveSurveyErrorShowedAction{});
            // Holds Close() back until no navigation is running.
            co_await WaitWhile(IsNavigating);
        }
        Close();
    }

    Bound<Template> _itemTemplate{this, "itemTemplate"};
    Bound<ScrollRect> _list{this, "list"};
    Bound<Button> _closeButton{this, "closeButton"};
};
VEXO_SCREEN(SurveyPopup)

} // namespace

} // namespace VEXO::Game::UI
