import Vexo
import QtQuick.Layouts

// Top grades and mobile grades under their labels; one row opens at a time.
Item {
    anchors.fill: parent

    Script {
        type: "VipListMobile"
        property Item contentParent: measuring
        property Component expandableVipItemTemplate: scroll.expandableVipItemTemplate
        property Component expandableListLabelItemTemplate: scroll.expandableListLabelItemTemplate
    }

    AdaptiveScroll {
        id: scroll
        anchors.fill: parent
        spacing: Theme.gapSmall
        property Component expandableVipItemTemplate: Component { ExpandableVipItem {} }
        property Component expandableListLabelItemTemplate: Component { ExpandableListLabelItem {} }
        itemTemplate: expandableVipItemTemplate
    }
    // Rows are measured here, out of sight.
    ColumnLayout { id: measuring; width: parent.width; visible: false }
}
