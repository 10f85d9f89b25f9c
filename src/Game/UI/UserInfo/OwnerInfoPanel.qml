import Vexo
import QtQuick.Layouts

HeroCard {
    id: panel

    property real oneRowSpacing: 22
    property real twoRowsSpacing: 34

    Script { type: "OwnerInfoPanel" }

    HStack {
        spacing: Theme.padding

        Item {
            implicitWidth: 200
            implicitHeight: 200

            Picture { id: teamLogo; anchors.fill: parent }
            // In the crest's corner, where a crest is narrow, clear of its initials.
            IconButton {
                id: changeProfileImageButton
                anchors { right: parent.right; bottom: parent.bottom; margins: -2 * Theme.gapSmall }
                implicitWidth: 72
                implicitHeight: 72
                glyph.size: 40
                icon: "edit"
                color: Theme.raised
                visible: false
            }
        }
        VStack {
            Layout.fillHeight: false
            spacing: Theme.gapSmall

            Overline { Layout.fillWidth: true; key: "$M_UESRINFO_PROFILE_OWNER"; color: Theme.wash(Theme.text, 0.7) }
            Title { id: ownerName; Layout.fillWidth: true; elide: Text.ElideRight }
            HStack {
                spacing: Theme.gapSmall

                Badge { key: "$M_UESRINFO_PROFILE_LEVEL"; color: Theme.blue }
                Label { id: levelText; weight: Font.Bold }
                ProgressBar { id: barFill }
                Caption { id: percentageText; color: Theme.muted }
            }
        }
    }
    Divider {}
    HStack {
        id: row1
        spacing: panel.oneRowSpacing

        VStack {
            spacing: 4
            Caption { key: "$M_UESRINFO_PROFILE_STARTINGDAY"; color: Theme.muted }
            Label { id: createDate; weight: Font.Bold }
        }
        VStack {
            spacing: 4
            Caption { key: "$M_UESRINFO_PROFILE_LASTLOGIN"; color: Theme.muted }
            Label { id: lastAccessDate; weight: Font.Bold }
        }
        Rectangle { id: row1LastDivider; implicitWidth: Theme.stroke; Layout.fillHeight: true; color: Theme.line }
        VStack {
            id: tacticalCopyContainer
            spacing: 4
            Caption { key: "$M_UESRINFO_PROFILE_COPYTACTIC"; color: Theme.muted }
            Label { id: formationCopyCount; weight: Font.Bold }
        }
    }
    HStack {
        id: row2
        spacing: panel.oneRowSpacing
        visible: false

        TextButton { id: provinceButton; icon: "place"; compact: true }
        Label { id: province; Layout.fillWidth: true }
    }
}
