import QtQuick
import "../../kit"

Well {
    property alias needed: needed.name
    property alias held: held.name
    height: 120

    Label { id: needed; x: Theme.padding; height: parent.height }
    Caption { id: held; x: 560; height: parent.height }
}
