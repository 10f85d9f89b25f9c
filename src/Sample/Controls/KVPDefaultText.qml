import Vexo

// The sample kit's text: it wraps within the width it is given.
Label {
    property bool bold

    color: "#323232"
    size: 14
    weight: bold ? Font.Bold : Font.Normal
    wrapMode: Text.Wrap
    elide: Text.ElideNone
}
