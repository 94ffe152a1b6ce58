import QtQuick
import Engine
import "../../kit"
import "../门派起名"

FullScreen {
    id: story
    time: "dusk"

    // `answers` are passed on counted from 1.
    component Question: Card {
        id: question
        property alias text: words.text
        property var answers: []
        property string operation
        shown: false
        x: 70
        y: 1330
        width: Theme.canvasWidth - 2 * x

        Paragraph { id: words; centred: true; size: Theme.largeText; color: Theme.brightGold }
        Repeater {
            model: question.answers
            Button { name: "回答" + (index + 1); call: question.operation; argument: index + 1; label: modelData; quiet: true; width: words.width; height: 100 }
        }
    }

    Rectangle { anchors.fill: parent; visible: scroll.shown; color: Theme.ink }
    Picture { id: scroll; name: "画卷"; y: 110; width: 2570; height: 1100; source: "story/scroll"
        Repeater {
            model: [["wolf-howl", 480, 800, 190], ["deer", 1000, 830, 180], ["sea-dragon", 1250, 130, 280], ["fox", 1700, 850, 160], ["heron", 1980, 780, 200], ["pagoda", 2300, 760, 240]]
            Icon { icon: modelData[0]; x: modelData[1]; y: modelData[2]; size: modelData[3]; tint: index === 2 ? Theme.cinnabar : Theme.ink; opacity: 0.85 }
        }
    }
    Stack {
        id: narration
        name: "旁白"
        x: Theme.margin
        y: 1280
        width: parent.width - 2 * x
        spacing: 28
        Repeater {
            model: 7
            Label { name: "旁白" + index; width: narration.width; centred: true; size: Theme.largeText; color: index === 6 ? Theme.brightGold : Theme.paper }
        }
    }

    Panel {
        name: "引导对话面板"
        shown: false
        anchors.fill: parent

        Picture { x: 210; y: 130; width: 660; height: 990; source: "story/guide" }
        Plate {
            x: 70; y: 1030; width: parent.width - 2 * x; height: 270
            Badge { x: 36; y: -28; size: Theme.text; color: Theme.cinnabar; text: " 神秘仙子 " }
            Paragraph { name: "T对话内容"; anchors { fill: parent; margins: 40; topMargin: 52 } size: Theme.largeText }
        }
        Button { name: "继续按钮"; call: "打开问题1"; label: "有劳仙子"; x: (parent.width - width) / 2; y: 1360; width: 380; height: 104; size: Theme.largeText }
    }
    Later {
        Question {
            name: "问题1"
            text: "小友踏入澜墟，所求为何？"
            answers: ["登临绝顶，问鼎天梯", "遍访山海，结识万灵", "开宗立派，桃李满门"]
            operation: "打开问题2"
        }
    }
    Later {
        Question {
            name: "问题2"
            text: "山道上遇见一只受伤的幼兽，你会？"
            answers: ["采药疗伤，悉心照料", "守在一旁，等它的亲族寻来", "循着爪印，去会会伤它的凶兽"]
            operation: "弹出初始怪兽面板"
        }
    }
    Later {
        width: parent.width
        Plate {
            name: "初始弟子选择界面"
            shown: false
            x: 70; y: 1330; width: parent.width - 2 * x; height: 520

            Label { y: 24; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold; text: "哪一只与你有缘？" }
            Panel {
                name: "初始弟子图"
                y: 96; width: parent.width; height: 400
                Actions {
                    Repeater {
                        model: [["水麒麟", "驭水仁兽"], ["蟠龙", "蛰地潜龙"], ["祸斗", "吞火灵犬"]]
                        Column {
                            spacing: 14
                            Picture {
                                x: 20; size: 220; source: "图集/抽卡品质框图/1"; variant: "round"
                                Picture { anchors.centerIn: parent; size: 152; source: "pic/怪物/怪物_抠图/紫色怪/" + modelData[0] }
                            }
                            Caption { width: 260; centred: true; text: modelData[1] }
                            Button { name: "灵兽" + (index + 1); call: "打开门派起名"; argument: index + 1; label: modelData[0]; width: 260 }
                        }
                    }
                }
            }
            Picture { name: "出现特效"; anchors.centerIn: parent; anchors.verticalCenterOffset: 30; size: 420; source: "story/glow" }
        }
    }

    Later { NamingPages { name: "门派起名面板"; shown: false; components: "门派起名C" } }
}
