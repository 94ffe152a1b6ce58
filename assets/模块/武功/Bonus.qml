import QtQuick
import "../../kit"

Panel {
    property alias kind: kind.name
    property alias value: value.name
    width: line.width
    height: line.height

    Row {
        id: line
        Caption { id: kind; size: Theme.smallText }
        Label { id: value; size: Theme.smallText; color: Theme.good }
    }
}
