import Vexo

DialogFrame {
    titleKey: "$M_HUB_SURVEYS"

    Script { type: "SurveyPopup"; property Component itemTemplate: SurveyPopupItem {} }

    ScrollColumn { id: list }
}
