import Vexo
import QtQuick.Layouts

// The captain's panel: his leadership and his rating.
HStack {
    Layout.fillHeight: false
    spacing: Theme.gapSmall

    Script {
        type: "CaptainRoleContainer"
        property string leadershipSprite: "icon:military_tech"
        property string noLeadershipSprite: "icon:remove_circle_outline"
        property color leadershipColor: Theme.gold
        property color noLeadershipColor: Theme.faint
    }

    Picture { id: captainImage; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
    Label { id: leadershipText; key: "$TRAIT_10_LEADERSHIP_NAME"; size: Theme.fontSmall; weight: Font.DemiBold; Layout.fillWidth: true }
    Caption { key: "$M_PLAYERLIST_SORT_OVR" }
    Label { id: ovrText; size: Theme.fontHeading; weight: Font.Bold }
    LivePerformanceIcon { id: livePerformanceIcon }
}
