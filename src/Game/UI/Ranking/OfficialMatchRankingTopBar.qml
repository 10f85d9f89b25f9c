import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_HUB_RANKINGS"

    Script { type: "OfficialMatchRankingTopBar"; property bool consumeAndroidBackButton: true }

    TabStrip {
        TabFace { id: oneVsOneTab; key: "$M_HUB_RANKING_ONE_VS_ONE" }
        TabFace { id: twoVsTwoTab; key: "$M_HUB_RANKING_TWO_VS_TWO" }
    }
    Item { Layout.fillHeight: true }
}
