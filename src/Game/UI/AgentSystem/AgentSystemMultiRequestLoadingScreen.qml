import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_AGENT_GROWTH_UX_REPEAT_017"
    navigatesBack: false
    // It waits for the run, so it offers no way back.
    hasBack: false

    Script { type: "AgentSystemMultiRequestLoadingScreen"; property bool consumeAndroidBackButton: true }

    Item { Layout.fillHeight: true }
    Spinner { id: loader; Layout.alignment: Qt.AlignHCenter }
    Paragraph { id: description; key: "$M_AGENT_GROWTH_UX_REPEAT_LOADING"; centered: true; color: Theme.muted }
    ProgressBar { id: progressIndicator }
    Title { id: progressPercentage; Layout.alignment: Qt.AlignHCenter }
    Item { Layout.fillHeight: true }
}
