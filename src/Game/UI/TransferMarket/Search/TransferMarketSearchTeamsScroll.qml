import Vexo
import QtQuick.Layouts

// The body of the clubs list: the league above the rows, its panel over them, the letter bar beside them.
Item {
    anchors.fill: parent

    Script { type: "TransferMarketSearchTeamsScroll" }

    HStack {
        id: bar
        anchors { top: parent.top; left: parent.left; right: parent.right }
        z: 10
        spacing: Theme.gapSmall

        Pressable {
            id: leaguesButton
            Layout.fillWidth: true
            implicitHeight: 96

            Surface {
                radius: height / 2
                color: Theme.raised
                border { width: leaguesPanel.visible ? Theme.stroke : 0; color: Theme.accent }

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gap }
                    spacing: Theme.gapSmall

                    Icon { name: "emoji_events"; size: 44; color: Theme.muted }
                    Label { id: leaguesTitle; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.Bold; elide: Text.ElideRight }
                    Icon { id: closedIcon; name: "expand_more"; size: 48; color: Theme.muted }
                    Icon { id: openIcon; name: "expand_less"; size: 48; color: Theme.muted }
                }
            }
        }
        PrimaryButton { id: confirmButton; compact: true; key: "$COMMON_CONFIRM"; Layout.alignment: Qt.AlignTop }
    }
    Item {
        id: leaguesDropdown
        anchors { top: bar.bottom; left: parent.left; right: parent.right; topMargin: Theme.gapSmall }
        height: Math.min(leaguesPanel.implicitHeight, 1000)
        z: 20

        Script {
            type: "TransferMarketSearchLeaguesDropdown"
            property Item title: leaguesTitle
            property Item closedIcon: closedIcon
            property Item openIcon: openIcon
            property Item panel: leaguesPanel
            property Item leaguesScroll: leaguesScroll
        }

        Item {
            id: leaguesPanel
            anchors.fill: parent
            implicitHeight: 1000

            FloatingPanel { anchors.fill: parent }
            AdaptiveScroll {
                id: leaguesScroll
                anchors { fill: parent; margins: Theme.gapSmall }
                spacing: 4
                itemTemplate: Component {
                    EmblemChoiceRow {
                        Script { type: "TransferMarketSearchLeaguesDropdownItem" }
                    }
                }
            }
        }
    }
    SortersBar { id: signBar; anchors { top: parent.top; bottom: parent.bottom; right: parent.right; topMargin: 136 } }
}
