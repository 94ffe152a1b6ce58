import QtQuick

// A darker hollow within a card. With `color: Theme.shade` it is a plate for text on a landscape.
Rectangle {
    implicitWidth: parent?.width ?? 0
    radius: Theme.smallRadius
    color: Theme.well
}
