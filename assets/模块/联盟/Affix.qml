import QtQuick
import "../../kit"

Plate {
    property alias name: words.name
    property alias lock: lock.name
    height: 130
    Label { id: words; x: Theme.padding; width: parent.width - 260; height: parent.height; middle: true; wrap: true }
    Caption { x: Theme.padding; height: parent.height; middle: true; visible: !words.text; text: "尚未洗炼出词条" }
    Button {
        id: lock; label: "锁定"; plain: true; x: parent.width - width - Theme.padding; y: 21; width: 180
        Panel { name: "锁定标记"; tag: ""; shown: false; x: parent.width - 80; y: -10; Badge { text: "已锁" } }
    }
}
