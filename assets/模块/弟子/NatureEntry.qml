import QtQuick
import "../../kit"

// One entry of a nature: what it does, what it costs, and the button that activates it.
Plate {
    id: entry

    required property int index

    height: 240

    Label { name: "词条标题" + entry.index; x: 32; y: 22; size: Theme.largeText; color: Theme.brightGold }
    Label { name: "词条描述" + entry.index; x: 32; y: 80; width: 700; height: entry.height - 96; wrap: true; size: Theme.captionText }
    Column {
        x: 764
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Row {
            visible: cost.shown
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Caption { text: "觉醒令"; height: cost.height }
            Label { id: cost; name: "所需觉醒" + entry.index }
        }
        Button { name: "激活按钮" + entry.index; labelName: "T激活文字" + entry.index; label: "激活"; plain: !cost.shown }
    }
}
