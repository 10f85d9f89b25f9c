import Vexo

// A button that shows the current choice and opens the others below it.
Item {
    id: dropdown

    Layout.fillWidth: true
    implicitHeight: dropdownButton.implicitHeight

    Script { type: "SearchChoiceDropdown"; property Component choiceTemplate: SearchChoiceDropdownItem {} }

    SecondaryButton { id: dropdownButton; width: parent.width; icon: "expand_more" }
    Card {
        id: dropdownPanel

        anchors { top: dropdownButton.bottom; left: parent.left; right: parent.right; topMargin: Theme.gapSmall }
        z: 10
        color: Theme.raised
        padding: Theme.gapSmall

        ScrollView {
            Layout.fillWidth: true
            contentHeight: dropdownChoices.implicitHeight
            Layout.preferredHeight: Math.min(dropdownChoices.implicitHeight, 640)

            Flow { id: dropdownChoices; width: parent.width; spacing: Theme.gapSmall }
        }
    }
}
