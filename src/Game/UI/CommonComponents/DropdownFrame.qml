import Vexo

// The layout of a `DropdownController`; add the `Script` of yours.
Item {
    property alias dropdownButton: dropdownButton
    property alias dropdown: dropdown
    property alias key: dropdownButton.key
    property alias icon: dropdownButton.icon
    property alias itemTemplate: dropdown.itemTemplate
    property alias columns: dropdown.columns
    property alias bodyWidth: dropdown.bodyWidth
    property alias spareItemCount: dropdown.spareItemCount

    implicitWidth: dropdownButton.implicitWidth
    implicitHeight: dropdownButton.implicitHeight

    DropdownButton { id: dropdownButton; anchors.fill: parent }
    Dropdown { id: dropdown }
}
