import QtQuick
import Engine
import "../../kit"

Pressable {
    id: leader
    property string place
    property int position
    name: "查看" + place + "阵容"; call: "查看门派阵容方法"; argument: position
    width: 320; height: position === 0 ? 400 : 350
    anchors.bottom: parent.bottom
    Lacquer {}
    Label { y: 14; width: leader.width; centred: true; text: leader.place; color: leader.position === 0 ? Theme.brightGold : Theme.muted }
    Picture {
        y: 64; size: leader.height - 180; anchors.horizontalCenter: parent.horizontalCenter
        source: "图集/品质框图/" + leader.position + "/round"
        Picture { name: leader.place + "头像"; anchors.centerIn: parent; size: parent.size * 0.7 }
    }
    Label { name: "T" + leader.place + "名字"; x: 12; y: leader.height - 110; width: leader.width - 24; centred: true }
    Actions {
        y: leader.height - 58; spacing: 12
        Badge { name: "T" + leader.place + "区"; visible: text; edged: false }
        Badge { name: leader.place + "称号"; textColor: Theme.brightGold }
    }
}
