import Vexo
import QtQuick.Layouts

DialogFrame {
    Script { type: "UserInfoTacticCopyPopup" }

    Paragraph { id: subTitle; color: Theme.muted }
    Overline { key: "$M_UESRINFO_COPY_TEAM"; color: Theme.muted }
    RadioButtons {
        id: teamRadioButtons
        Choice { key: "$M_UESRINFO_PROFILE_INFO_CLUB_TITLE"; group: teamRadioButtons; implicitWidth: 300 }
        Choice { key: "$M_UESRINFO_PROFILE_INFO_FANTASY_TITLE"; group: teamRadioButtons; implicitWidth: 300 }
    }
    Overline { key: "$M_UESRINFO_COPY_SQUAD"; color: Theme.muted }
    RadioButtons {
        id: squadRadioButtons
        Choice { text: "A"; group: squadRadioButtons }
        Choice { text: "B"; group: squadRadioButtons }
        Choice { text: "C"; group: squadRadioButtons }
    }
    Overline { key: "$M_UESRINFO_COPY_SLOT"; color: Theme.muted }
    RadioButtons {
        id: formationRadioButtons
        radioButtons: formationSlots

        GridLayout {
            id: formationSlots
            columns: 5
            columnSpacing: Theme.gapSmall
            rowSpacing: Theme.gapSmall

            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
            Choice { group: formationRadioButtons }
        }
    }
    Paragraph { id: notice; color: Theme.gold }
    PrimaryButton { id: confirmButton; key: "$M_UESRINFO_COPY_CONFIRM" }

    component Choice: Chip {
        implicitWidth: 150
        implicitHeight: 88
    }
}
