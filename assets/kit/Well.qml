import QtQuick

import Engine
// A darker hollow within a card. With `color: Theme.shade` it is a plate for text on a landscape.
Box {
    implicitWidth: parent?.width ?? 0
    radius: Theme.smallRadius
    color: Theme.well
}
