import Vexo
import QtQuick.Layouts

CardButton {
    property bool shouldOnlyUseOwnersData

    Script { type: "WebClubButton" }

    Picture { id: webClubLogo; implicitWidth: 104; implicitHeight: 104 }
    ColumnLayout {
        spacing: 4

        Overline { Layout.fillWidth: true; key: "$M_CLUB_INFO_008" }
        Label { id: webClubName; Layout.fillWidth: true; size: Theme.fontButton; weight: Font.Bold }
    }
    HStack {
        Layout.fillWidth: false
        spacing: Theme.gapSmall

        Icon { name: "groups"; color: Theme.muted }
        Label { id: memberCount; weight: Font.Bold }
    }
}
