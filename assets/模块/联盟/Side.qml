import QtQuick
import "../../kit"

Item {
    id: side
    property string s
    property bool mirrored: false
    width: 404
    height: parent.height

    Pressable {
        name: "查看" + side.s + "侧对阵者"
        x: side.mirrored ? parent.width - width : 0; y: 16; width: 404; height: 150
        Seal { name: side.s + "侧头像"; tag: ""; details: false; size: 130; x: side.mirrored ? parent.width - width : 0; y: 10 }
        Column {
            x: side.mirrored ? 0 : 148; y: 8; width: 256; spacing: 4
            Label { name: side.s + "侧对阵者"; width: parent.width; height: 48; align: side.mirrored ? Text.AlignRight : Text.AlignLeft; color: Theme.brightGold }
            Caption { name: side.s + "侧等级"; width: parent.width; align: side.mirrored ? Text.AlignRight : Text.AlignLeft }
            Caption { name: side.s + "侧区服"; width: parent.width; size: Theme.smallText; align: side.mirrored ? Text.AlignRight : Text.AlignLeft }
        }
    }
    Picture { name: "自己" + (side.mirrored ? "右" : "左"); shown: false; source: "pic/紫禁之巅/自己"; size: 52; x: side.mirrored ? parent.width - 136 : 84; y: 8 }
    Picture { name: (side.mirrored ? "右" : "左") + "胜利"; shown: false; source: "pic/紫禁之巅/胜"; size: 72; x: side.mirrored ? 0 : parent.width - 72; y: 100 }
    Bar {
        name: (side.mirrored ? "右" : "左") + "剩余血量"; y: 184; width: parent.width; height: 36; color: Theme.cinnabar
        Label { name: "血量"; tag: ""; anchors.centerIn: parent; size: Theme.smallText }
    }
    Label { name: (side.mirrored ? "右" : "左") + "胜率"; x: side.mirrored ? 0 : 220; y: 252; width: 184; centred: true; size: Theme.captionText; color: Theme.muted }
    Picture { name: "押注结果" + (side.mirrored ? "右" : "左"); shown: false; size: 88; x: side.mirrored ? 50 : 266; y: 234 }
    Button { name: "押注" + (side.mirrored ? "右" : "左"); label: "押注"; quiet: true; shown: false; x: side.mirrored ? parent.width - width : 0; y: 234; width: 200 }
    Picture { name: "已押注" + (side.mirrored ? "右" : "左"); shown: false; source: "pic/紫禁之巅/已押注"; size: 88; x: side.mirrored ? parent.width - 144 : 56; y: 234 }
    Button { name: "领取押注" + (side.mirrored ? "右" : "左"); label: "领奖"; shown: false; x: side.mirrored ? parent.width - width : 0; y: 234; width: 200 }
}
