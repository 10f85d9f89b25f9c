import Vexo
import QtQuick.Layouts

// A chain's steps side by side; fewer than four share the whole width.
Item {
    id: strip

    // Set by code.
    property bool wide

    implicitHeight: 170
    Script {
        type: "ShopChainPackagesScroll"
        property Component stepTemplate: ShopChainPackagesScrollItem { wide: strip.wide }
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        vertical: false
        content: packagesContainer
        contentWidth: strip.wide ? width : packagesContainer.implicitWidth
        elastic: contentWidth > width + 1

        RowLayout {
            id: packagesContainer
            width: strip.wide ? scroll.width : implicitWidth
            height: parent.height
            spacing: Theme.gapSmall
        }
    }
}
