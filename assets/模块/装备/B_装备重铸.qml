import QtQuick
import Engine
import "../../kit"

Page {
    title: "装备重铸"
    time: "dusk"
    header: Button { name: "查看重铸说明按钮"; label: "说明"; plain: true; width: 160 }

    component Stage: Plate {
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
    component Reminder: Dialog {
        id: reminder
        property string word
        property alias text: words.text

        title: "重铸提醒"
        closeName: ""

        Paragraph { id: words; centred: true }
        Actions {
            Button { name: "BTN取消" + reminder.word; label: "取消"; plain: true }
            Button { name: "BTN确定" + reminder.word; label: "确定" }
        }
    }

    PieceCard {
        emblem: "sword-smithing"

        Label {
            id: change
            property bool gain

            name: "T变化"
            x: 600; y: 184; size: Theme.largeText; color: gain ? Theme.good : Theme.alarm

            Label { name: "T变化值"; x: parent.width; size: change.size; color: change.color }
        }
    }
    Stage { number: 1; word: "炼形"; material: "炼形铁"; full: 55; affixFrom: 30 }
    Stage { number: 2; word: "锻意"; material: "锻意钢"; full: 35; affixFrom: 20 }
    Stage { number: 3; word: "淬精"; material: "淬精金"; full: 25; affixFrom: 15 }

    Later {
        Dialog {
            name: "确认刷新词条面板"
            title: "刷新词条"
            closeName: ""

            Paragraph { name: "T刷新文字"; centred: true }
            Paragraph { centred: true; size: Theme.captionText; color: Theme.muted; text: "新词条会直接替换原有的词条。" }
            Actions {
                Button { name: "取消刷新词条"; label: "取消"; plain: true }
                Button { name: "确认刷新词条"; label: "刷新" }
            }
        }
    }
    Later {
        Dialog {
            name: "重铸说明详情"
            title: "重铸说明"
            closeName: "关闭重铸说明详情按钮"

            HelpText {
                text: "一、重铸分炼形、锻意、淬精三段，分别消耗炼形铁、锻意钢、淬精金。\n\n" +
                      "二、每次重铸，该段的数值可能上升，也可能小幅回落。三段之和即装备主属性的加成比例。\n\n" +
                      "三、每段达到一定数值后激活一个词条，增加暴击、防暴、命中、闪避、格挡或破招。词条分绿、蓝、紫三品。\n\n" +
                      "四、词条可以单独刷新，依次消耗8个炼形铁、4个锻意钢、2个淬精金。\n\n" +
                      "五、熔炼闲置的装备可以获得重铸材料。"
            }
        }
    }
    Later { Reminder { name: "重新炼形提醒"; word: "炼形"; text: "重新炼形可能使炼形值回落，是否继续？" } }
    Later { Reminder { name: "首次锻意提醒"; word: "锻意"; text: "锻意将消耗锻意钢，是否开始？" } }
    Later { Reminder { name: "重新锻意提醒"; word: "重新锻意"; text: "重新锻意可能使锻意值回落，是否继续？" } }
    Later { Reminder { name: "首次淬精提醒"; word: "淬精"; text: "淬精将消耗淬精金，是否开始？" } }
}
