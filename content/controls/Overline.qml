import Vexo

// The small capitals above a section.
Label {
    size: Theme.fontCaption
    weight: Font.Bold
    color: Theme.muted
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 2
}
