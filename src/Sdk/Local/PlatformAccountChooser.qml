import Vexo
import QtQuick.Layouts

SheetFrame {
    id: sheet

    property bool isLinking

    titleKey: isLinking ? "$PLATFORM_LINK_TITLE" : "$PLATFORM_SIGN_IN_TITLE"

    Script {
        type: "PlatformAccountChooser"

        property Component memberRow: CardButton {
            id: row

            property string memberName
            property bool hasClub
            // A member with a club goes by its owner's name, as the game shows it; the member's own comes second.
            property string ownerName
            readonly property string shownName: ownerName !== "" ? ownerName : memberName

            color: Theme.raised

            Rectangle {
                implicitWidth: 104
                implicitHeight: 104
                radius: 52
                color: Theme.heroTop

                Heading { anchors.centerIn: parent; text: row.shownName.charAt(0) }
            }
            ColumnLayout {
                spacing: 4

                Label { id: shownName; Layout.fillWidth: true; text: row.shownName; size: Theme.fontButton; weight: Font.Bold }
                RowLayout {
                    spacing: 0

                    Caption { Layout.maximumWidth: implicitWidth; text: row.memberName + " · "; visible: row.ownerName !== "" }
                    Caption { Layout.fillWidth: true; key: row.hasClub ? "$PLATFORM_MEMBER_WITH_CLUB" : "$PLATFORM_MEMBER_WITHOUT_CLUB" }
                }
            }
            Icon { name: "chevron_right"; color: Theme.muted }
        }
    }

    Paragraph { key: sheet.isLinking ? "$PLATFORM_LINK_INFO" : "$PLATFORM_SIGN_IN_INFO"; color: Theme.muted }
    ScrollColumn { id: members }
    Divider {}
    MenuTile { id: newMemberButton; icon: "person_add"; key: "$PLATFORM_NEW_MEMBER"; detail.key: "$PLATFORM_NEW_MEMBER_INFO"; padding: Theme.gap }
    MenuTile {
        id: guestButton
        icon: "person_outline"
        key: "$PLATFORM_GUEST"
        detail.key: "$PLATFORM_GUEST_INFO"
        padding: Theme.gap
        visible: !sheet.isLinking
    }
}
