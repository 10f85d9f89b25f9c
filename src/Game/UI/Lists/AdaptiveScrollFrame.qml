import Vexo

// What a list and a grid have in common.
Item {
    id: frame

    // A row is as long as its template's implicit size.
    property Component itemTemplate
    property bool vertical: true
    property real leftPadding
    property real rightPadding
    property real topPadding
    property real bottomPadding
    // How far beyond the viewport rows are kept.
    property real visibilityThreshold: 500
    property bool elastic: true
    property bool alwaysApplyElasticity
    // Without a key, an empty list shows nothing.
    property alias emptyKey: emptyState.key
    property alias emptyDetailKey: emptyState.detailKey
    property alias emptyIcon: emptyState.icon
    property alias scrollView: scrollView
    // Rows of the template made with the layout, which the list takes before it makes any: a screenful, for a list
    // that its screen shows as it opens. Each is built in steps of its own after the screen's layout.
    property alias spareRowCount: spares.count
    property alias spareRows: spares.data

    // Set by code.
    property bool loading
    property bool empty

    Layout.fillWidth: true
    Layout.fillHeight: vertical

    ScrollView { id: scrollView; anchors.fill: parent; vertical: frame.vertical }
    HidableScrollBar { view: scrollView; z: 1 }
    EmptyState { id: emptyState; anchors.fill: parent; visible: frame.empty && key !== "" }
    LoadingState { anchors.fill: parent; visible: frame.loading }
    Stock { id: spares; source: frame.itemTemplate; visible: false }
}
