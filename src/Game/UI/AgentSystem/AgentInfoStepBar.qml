import Vexo
import QtQuick.Layouts

// The steps of a chain, the last one first.
HStack {
    Layout.fillWidth: true
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gapSmall

    Script { type: "AgentInfoStepBar"; property list<Item> stepBarViews: [view0, view1, view2, view3, view4] }

    StepBarView { id: view0 }
    StepBarView { id: view1 }
    StepBarView { id: view2 }
    StepBarView { id: view3 }
    StepBarView { id: view4 }
}
