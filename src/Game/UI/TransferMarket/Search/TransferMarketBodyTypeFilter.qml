import Vexo
import QtQuick.Layouts

// A choice of one value in a list that opens in place.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall
    // The choices while they are open, which the search holds in view.
    readonly property Item openPicker: dropdown.visible ? dropdown : null

    Script { type: "TransferMarketBodyTypeFilter"; property list<Item> choices: [choice0, choice1, choice2, choice3, choice4, choice5, choice6] }

    Overline { key: "$TRANSFERMARKET_DETAIL_SEARCH_BODYTYPE_BODYTYPE" }
    Pressable {
        id: mainFilterButton

        property bool expanded
        property int stars

        Layout.fillWidth: true
        implicitHeight: Theme.buttonHeight

        Surface {
            radius: Theme.radius
            color: Theme.raised

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

                Label { id: filterValueText; Layout.fillWidth: true; weight: Font.Bold }
                Row {
                    Repeater {
                        model: mainFilterButton.stars
                        Icon { name: "star"; size: 40; color: Theme.gold }
                    }
                }
                Icon { name: mainFilterButton.expanded ? "expand_less" : "expand_more"; color: Theme.muted }
            }
        }
    }
    Card {
        id: dropdown

        padding: Theme.gapSmall
        color: Theme.raised

        Caption { key: "$M_TM_SEARCH_BUILD_BOTTOM_TEXT" }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            BodyTypeToggleButton { id: choice0 }
            BodyTypeToggleButton { id: choice1 }
            BodyTypeToggleButton { id: choice2 }
            BodyTypeToggleButton { id: choice3 }
            BodyTypeToggleButton { id: choice4 }
            BodyTypeToggleButton { id: choice5 }
            BodyTypeToggleButton { id: choice6 }
        }
    }
    SearchPickerDim { id: searchScreenDim }
}
