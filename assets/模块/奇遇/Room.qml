import QtQuick
import Engine
import "../../kit"

// A room: its five chests along a bar, and its door.
Plate {
    id: room
    property string prefix
    property string door
    property string doorLabel

    width: parent.width
    height: 620

    Box { visible: room.prefix; anchors.fill: parent; radius: Theme.radius; color: Theme.ember; opacity: 0.18 }
    Heading { x: 0; y: 20; width: parent.width; text: room.prefix ? "内室" : "外室" }
    Row {
        x: (parent.width - width) / 2
        y: 100
        spacing: 8
        Repeater {
            model: 5
            Chest { required property int index; prefix: room.prefix; place: index; grade: room.prefix ? 5 : index + 1 }
        }
    }
    Bar {
        name: room.prefix + "进度条"
        x: Theme.padding
        y: 380
        width: parent.width - 2 * Theme.padding
        height: 44

        Label { name: "T" + room.prefix + "进度值"; anchors.centerIn: parent; size: Theme.captionText; rimmed: true }
    }
    Caption {
        x: Theme.padding; y: 446; width: parent.width - 2 * Theme.padding; wrap: true; centred: true
        text: room.prefix ? "内室宝箱全部领取后，宝箱重置，超出的赞助额度计入新一轮" : "领取外室全部宝箱后，可进入内室开启更珍贵的宝箱"
    }
    Button { name: room.door; label: room.doorLabel; quiet: true; x: (parent.width - width) / 2; y: 520; width: 300 }
}
