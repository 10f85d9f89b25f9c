import Vexo
import QtQuick.Layouts

// What the user's pitch and another user's have in common. Dragged tokens leave it, so it lies over its neighbours.
Item {
    id: frame

    property bool spreadPlayersOnOpen: true
    // Refuses a swap with a card that shows a salary warning.
    property bool dontAllowOverSalaryFormations
    // Shows what the match reports of each player.
    property bool isMatchupField
    // For a pitch that is drawn small.
    property real tokenScale: Math.min(1, width / 960, height / 960)
    // On the goal line, clear of every formation's back line; the grass below the line holds the keeper's name.
    property point goalkeeperSpot: Qt.point(0.5, -0.035)
    property color defaultLineColor: Theme.wash(Theme.accent, 0.8)
    property color disabledLineColor: Theme.wash(Theme.danger, 0.8)
    property Component tokenTemplate: Token {}
    property alias trapezoidField: trapezoidField
    property alias fieldPlayersParent: players
    property alias spareTokens: spareTokens
    property alias dragToken: dragToken
    property alias line: line

    Layout.fillWidth: true
    Layout.fillHeight: true
    z: 1

    // The grass goes on below the goal line, under the keeper's name, in the colour of the stripe that it continues.
    Rectangle {
        anchors { top: trapezoidField.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        color: Theme.pitch

        Rectangle { anchors.fill: parent; color: Theme.wash(Theme.text, 0.035) }
    }
    HighlightableTrapezoidField {
        id: trapezoidField
        anchors { fill: parent; topMargin: 16 + farVerge; bottomMargin: 120 * frame.tokenScale; leftMargin: sideVerge; rightMargin: sideVerge }
        topFieldWidth: width * 0.9
        // A token stands over its spot by its head, and beside it by half its plate.
        farVerge: 90 * frame.tokenScale
        sideVerge: 24 * frame.tokenScale

        UILine { id: line; anchors.fill: parent }
        Item { id: players; readonly property point pivot: Qt.point(0, 0); anchors.fill: parent }
        FieldPlayerV2 { id: dragToken; scale: 1.12 * frame.tokenScale; visible: false }
    }
    // A squad's worth of tokens, built with the pitch so that showing the first squad builds none; in a screen that
    // is built in steps, after the rest of its layout.
    Stock { id: spareTokens; source: frame.tokenTemplate; count: 11; visible: false }

    component Token: FieldPlayerV2 { inMatch: frame.isMatchupField; scale: frame.tokenScale }
}
