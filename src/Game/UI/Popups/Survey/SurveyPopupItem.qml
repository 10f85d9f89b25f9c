import Vexo

Card {
    color: Theme.raised

    Script { type: "SurveyPopupItem" }

    Paragraph { id: surveyName; size: Theme.fontButton; weight: Font.Bold }
    Paragraph { id: surveyDescription; size: Theme.fontSmall; color: Theme.muted }
    PrimaryButton { id: openButton; key: "$M_HUB_SURVEY_OPEN"; icon: "open_in_new" }
}
