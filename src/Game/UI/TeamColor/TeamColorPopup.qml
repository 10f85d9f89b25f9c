import Vexo
import QtQuick.Layouts

SheetFrame {
    titleKey: "$M_SQUAD_TEAM_COLOURS"

    Script {
        type: "TeamColorPopup"
        property Component sectionTitle: Overline { Layout.fillWidth: true }
        property Component boostRow: TeamColorPopupBoostListItem {}
    }

    ScrollColumn {
        id: list

        EmptyState { id: emptyState; icon: "shield"; key: "$M_TEAMCOLOR_NONE"; detailKey: "$M_TEAMCOLOR_NONE_DETAIL" }
    }
}
