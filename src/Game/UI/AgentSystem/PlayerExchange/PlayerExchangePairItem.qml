import Vexo
import QtQuick.Layouts

CardButton {
    id: row

    // Set by code.
    property bool available: true
    property color activeNameColor: Theme.text
    property color notActiveNameColor: Theme.muted
    // The selected row of the list shows the request's own title too.
    property bool expanded: false

    padding: Theme.gap

    Script { type: "PlayerExchangePairItemWithButtonItem" }

    VStack {
        spacing: Theme.gapSmall

        // The sides share the width evenly and hang from the top, so that the portraits of every row line up
        // whatever items either side lists, and the arrows keep their place whether or not a grade can be chosen.
        HStack {
            spacing: Theme.gapSmall
            PlayerExchangePairSide { id: conditionSide; Layout.fillWidth: true; Layout.preferredWidth: 1; Layout.fillHeight: false; Layout.alignment: Qt.AlignTop; opacity: row.available ? 1 : 0.6 }
            VStack {
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: false
                Layout.preferredWidth: gradeSelectButton.implicitWidth
                spacing: Theme.gapSmall
                Icon { Layout.alignment: Qt.AlignHCenter; name: "swap_horiz"; size: 56; color: Theme.accent }
                IconButton { id: gradeSelectButton; Layout.alignment: Qt.AlignHCenter; icon: "unfold_more"; tint: Theme.muted }
            }
            PlayerExchangePairSide { id: resultSide; Layout.fillWidth: true; Layout.preferredWidth: 1; Layout.fillHeight: false; Layout.alignment: Qt.AlignTop }
        }
        Caption { id: detailText; Layout.fillWidth: true; visible: row.expanded; centered: true; color: Theme.muted }
        // Every row has one: the screen's main action is the search, so a row's request is a secondary one.
        SecondaryButton {
            id: requestButton
            Layout.fillWidth: true
            key: "$M_SPID_AGENT_LIST_REQUEST"
            enabled: row.available
        }
    }
}
