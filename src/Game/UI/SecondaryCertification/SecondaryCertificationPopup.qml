import Vexo
import QtQuick.Layouts

DialogFrame {
    spacing: Theme.gap

    Script { type: "SecondaryCertificationPopup" }

    IconTile { Layout.alignment: Qt.AlignHCenter; name: "lock"; size: 128 }
    Title { id: heading; Layout.fillWidth: true; centered: true }
    Paragraph { id: description; Layout.minimumHeight: 100; centered: true; color: Theme.muted }
    VStack {
        id: keypad

        ShuffledNumpad { id: numpad }
        Caption {
            id: mismatch
            Layout.fillWidth: true
            centered: true
            key: "$M_2NDPASSWORD_MISMATCH"
            color: Theme.danger
            opacity: 0
        }
    }
    VStack {
        id: choice

        SecondaryButton { id: changePinButton; key: "$M_2NDPASSWORD_CHANGE_PIN_BUTTON"; icon: "dialpad" }
        SecondaryButton { id: changeQuestionButton; key: "$M_2NDPASSWORD_CHANGE_QUESTION_BUTTON"; icon: "help" }
    }
    VStack {
        id: question

        ChoiceList { id: questions }
        TextField { id: answer; key: "$M_2NDPASSWORD_ANSWER" }
    }
    PrimaryButton { id: pinConfirmButton; Layout.topMargin: Theme.gapSmall }
}
