import QtQuick

// Running text, as wide as what it stands in.
Label {
    width: parent?.width ?? 0
    wrap: true
}
