import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "TeamDetailsRecentRecordPanel"; property Component rowTemplate: RecordItem {} }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.gapSmall

        ColumnLayout { id: contentRoot; Layout.fillWidth: true; spacing: Theme.gapSmall }
    }
    EmptyState {
        id: emptyState
        anchors.fill: parent
        icon: "sports_soccer"
        key: "$M_UESRINFO_MATCHRESULT_EMPTY"
        visible: false
    }
}
