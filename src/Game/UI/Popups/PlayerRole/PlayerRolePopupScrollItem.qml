import Vexo
import QtQuick.Layouts

// A field player who may take the role: his position, his name, the roles that he holds and his skill at this one.
Item {
    id: row

    property bool selected

    implicitHeight: 160

    Script {
        type: "PlayerRolePopupScrollItem"
        property list<Item> roleIcons: [captainIcon, leftCornerIcon, rightCornerIcon, leftFreeKickIcon, rightFreeKickIcon, penaltyIcon, midrangeIcon]
        property string leadershipSprite: "icon:military_tech"
        property string noLeadershipSprite: "icon:remove"
        property color circleColor: Theme.gold
        property color lineColor: Theme.faint
    }

    Item {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: row.selected ? Theme.wash(Theme.accent, 0.12) : rowButton.pressed ? Theme.raised : Theme.background
            border { color: Theme.accent; width: row.selected ? Theme.stroke : 0 }
        }
        Pressable { id: rowButton; anchors.fill: parent }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            PlayerPortrait { size: 104 }
            VStack {
                spacing: 6

                PlayerClassNameDisplay { id: nameDisplay; size: Theme.fontSmall; shrinks: true }
                HStack {
                    spacing: Theme.gapSmall

                    PlayerPositionDisplay { id: positionDisplay; showsOvr: false; size: 40 }
                    Label { id: ovrText; size: Theme.fontSmall; weight: Font.Bold }
                    RoleMark { id: captainIcon }
                    RoleMark { id: leftCornerIcon }
                    RoleMark { id: rightCornerIcon }
                    RoleMark { id: leftFreeKickIcon }
                    RoleMark { id: rightFreeKickIcon }
                    RoleMark { id: penaltyIcon }
                    RoleMark { id: midrangeIcon }
                    Spacer {}
                }
            }
            Picture { id: leadershipMark; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
            CompetencyContainer { id: competency }
        }
    }

    component RoleMark: Picture {
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        color: Theme.gold
        visible: false
    }
}
