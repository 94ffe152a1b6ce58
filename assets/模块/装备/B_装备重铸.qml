import QtQuick
import Engine
import "../../kit"

Page {
    title: "装备重铸"
    time: "dusk"
    header: Button { name: "查看重铸说明按钮"; label: "说明"; plain: true; width: 160 }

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
    Reminder { name: "重新炼形提醒"; word: "炼形"; text: "重新炼形可能使炼形值回落，是否继续？" }
    Reminder { name: "首次锻意提醒"; word: "锻意"; text: "锻意将消耗锻意钢，是否开始？" }
    Reminder { name: "重新锻意提醒"; word: "重新锻意"; text: "重新锻意可能使锻意值回落，是否继续？" }
    Reminder { name: "首次淬精提醒"; word: "淬精"; text: "淬精将消耗淬精金，是否开始？" }
}
