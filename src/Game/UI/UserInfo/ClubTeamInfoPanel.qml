import Vexo
import QtQuick.Layouts

Card {
    id: panel

    property color noRosterLeagueColor: Theme.line
    property list<Item> fieldLabels: [label0, label1, label2, label3, label4, label5]
    property list<Item> fieldValues: [value0, value1, value2, value3, value4, value5]
    // The details of a team that is not there would only end in an error.
    property list<Item> roosterUpdateIncompletedToHideObjects: [rows, clubValueRow, detailsButton]

    Script { type: "ClubTeamInfoPanel" }

    HStack {
        spacing: Theme.gap

        Picture { id: teamLogo; Layout.preferredWidth: 112; Layout.preferredHeight: 112 }
        VStack {
            spacing: 4

            Overline { Layout.fillWidth: true; key: "$M_UESRINFO_PROFILE_INFO_CLUB_TITLE"; color: Theme.muted }
            Heading { id: teamName; Layout.fillWidth: true; elide: Text.ElideRight }
            HStack {
                id: clubValueRow
                Caption { key: "$M_UESRINFO_PROFILE_CLUB_VALUE"; color: Theme.muted }
                Label { id: clubValue; Layout.fillWidth: true; weight: Font.Bold; color: Theme.gold }
            }
        }
        Item {
            implicitWidth: 104
            implicitHeight: 104

            Picture { id: leagueEmblem; anchors.fill: parent }
            Item { id: emblemContainer; anchors.fill: parent }
        }
    }
    GridLayout {
        id: rows
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapSmall

        Label { id: label0; Layout.fillWidth: true; color: Theme.muted }
        Label { id: value0; weight: Font.Bold }
        Label { id: label1; Layout.fillWidth: true; color: Theme.muted }
        Label { id: value1; weight: Font.Bold }
        Label { id: label2; Layout.fillWidth: true; color: Theme.muted }
        Label { id: value2; weight: Font.Bold }
        Label { id: label3; Layout.fillWidth: true; color: Theme.muted }
        Label { id: value3; weight: Font.Bold }
        Label { id: label4; Layout.fillWidth: true; color: Theme.muted }
        Label { id: value4; weight: Font.Bold }
        Label { id: label5; Layout.fillWidth: true; color: Theme.muted }
        Label { id: value5; weight: Font.Bold }
    }
    VStack {
        id: roosterUpdateIncompletedShowObject
        visible: false
        spacing: Theme.gapSmall

        Label { id: roosterUpdateIncompletedTitleText; Layout.fillWidth: true; weight: Font.Bold }
        Paragraph { id: roosterUpdateIncompletedDescText; color: Theme.muted }
    }
    SecondaryButton { id: detailsButton; key: "$M_UESRINFO_PROFILE_DETAILS"; icon: "chevron_right" }
}
