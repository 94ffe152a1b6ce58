import QtQuick
import "../../kit"

// A slot's eight qi, in a ring.
Item {
    anchors.fill: parent

    Icon { anchors.centerIn: parent; size: 130; icon: "lotus"; tint: Theme.hairline }
    Repeater {
        model: 8
        Pressable {
            readonly property real angle: index * Math.PI / 4

            name: "真气槽位" + (index + 1)
            call: "点击真气槽位"; argument: index + 1
            x: 222 + 156 * Math.sin(angle) - width / 2
            y: 262 - 186 * Math.cos(angle) - height / 2
            width: 120; height: width
            Picture {
                name: "底图"; tag: ""
                anchors.fill: parent
                source: "图集/真气底图/2"
                opacity: qiName.text ? 1 : 0.55
                Label { id: qiName; name: "名字"; tag: ""; anchors.centerIn: parent; width: 72; wrap: true; centred: true; size: Theme.captionText; rimmed: true }
            }
            Label { visible: !qiName.text; anchors.centerIn: parent; text: "＋"; size: Theme.titleText }
        }
    }
}
