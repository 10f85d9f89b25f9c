import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillWidth: true
    spacing: 0

    Script { type: "PlayerInfoClubHistoryItem" }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 96
        spacing: Theme.gap

        Label { id: period; Layout.preferredWidth: 240; size: Theme.fontSmall; color: Theme.muted }
        Label { id: clubName; Layout.fillWidth: true; weight: Font.DemiBold; elide: Text.ElideRight }
        Badge { id: lease; key: "$M_PLAYERINFO_TAP_PLAYERHISTORY_LOAN" }
    }
    Divider { id: divider; Layout.fillWidth: true }
}
