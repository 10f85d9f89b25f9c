import Vexo
import QtQuick.Layouts

CardButton {
    Script { type: "SquadManagementButton" }

    TeamFormationPitch { id: pitch; Layout.preferredWidth: 250; Layout.preferredHeight: 274; showsName: false }
    VStack {
        spacing: 4

        Overline { Layout.fillWidth: true; key: "$M_SQUAD_TITLE" }
        Label { id: formation; Layout.fillWidth: true; size: Theme.fontDisplay; weight: Font.ExtraBold }
        Caption { Layout.fillWidth: true; key: "$M_SQUAD_BUTTON_DETAIL" }
    }
    Icon { name: "chevron_right"; color: Theme.muted }
}
