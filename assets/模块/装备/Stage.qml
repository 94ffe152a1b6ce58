import QtQuick
import Engine
import "../../kit"

Plate {
    id: stage
    property int number
    property string word
    property string material
    property int full
    property int affixFrom

    height: 350

    Box { visible: recast.shown; anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 6; color: Theme.brightGold } }
    Label { x: 36; y: 26; text: stage.word; size: Theme.titleText; color: Theme.brightGold }
    Bar { name: stage.word + "底"; x: 160; y: 36; width: 560; height: 40 }
    Row {
        anchors { right: parent.right; margins: 36 }
        y: 30

        Label { name: stage.word + "值"; size: Theme.largeText; color: Theme.good; height: 52 }
        Caption { text: " / " + stage.full + "%"; height: 52 }
    }
    Picture { x: 36; y: 114; size: 80; source: "pic/道具图/" + (40 + stage.number) }
    Stat { name: "T" + stage.material; label: "持有" + stage.material; x: 136; y: 132 }
    Button { name: stage.word + "按钮"; label: "选择" + stage.word; quiet: true; x: 732; y: 110; width: 240 }
    Button { id: recast; name: stage.word + "重铸按钮"; label: "重铸一次"; x: 732; y: 110; width: 240 }
    Well { x: 24; y: 218; width: parent.width - 48; height: 108 }
    Caption { x: 48; y: 218; height: 108; text: "词条" + stage.number }
    Label { name: "T词条" + stage.number; x: 160; y: 218; height: 108; size: Theme.largeText }
    Caption { name: "L激活条件" + stage.number; x: 160; y: 218; height: 108; text: stage.word + "达到" + stage.affixFrom + "%时激活" }
    Button { name: "刷新" + stage.number; label: "刷新词条"; plain: true; x: 732; y: 228; width: 240 }
}
