import QtQuick
import "../../kit"

Well {
    id: rise

    property string label
    property string name

    height: 120

    Caption { x: 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.text; text: rise.label }
    Label { name: rise.name; x: 260; width: 240; height: parent.height; centred: true; size: Theme.largeText }
    Label { x: 520; width: 100; height: parent.height; centred: true; size: Theme.titleText; color: Theme.gold; text: "→" }
    Label { name: rise.name + "_升级"; x: 640; width: 240; height: parent.height; centred: true; size: Theme.largeText; color: Theme.good }
}
