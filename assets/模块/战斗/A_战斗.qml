import QtQuick
import Engine
import "../../kit"
import "effects"
import "parts"

// The enemy stands in the upper half, the player in the lower. The field is layered, back to front: the fallen,
// the units, skill effects, and numbers.
Group {
    components: "poolMgr"
    stage: true
    blocks: true
    covers: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // Dimmed, so that light and numbers stand out by day too. The battle shows the one of its time of day.
    Group {
        name: "战斗背景"
        anchors.fill: parent

        Landscape { name: "上午"; time: "day"; tint: Qt.darker(Hues.frost, 1.8); shown: false }
        Landscape { name: "下午"; time: "dusk"; tint: Qt.darker(Hues.steel, 1.3); shown: false }
        Landscape { name: "夜晚"; time: "night"; shown: false }
    }
    SpriteNode { source: "battle/circle"; fit: "stretch"; width: 900; height: 190; dy: -35; tint: Theme.gold; opacity: 0.3 }

    Buffs { name: "右侧text组"; y: upperBar.height + 12; hue: Theme.cinnabar }
    Buffs { name: "左侧text组"; y: lowerBar.y - height - 12; hue: Theme.jade }

    Rectangle {
        id: upperBar
        width: parent.width
        height: 104
        color: Theme.ink

        SideName { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; prefix: "T右侧"; unnamed: "敌方" }
        Label { name: "T战斗回合数"; anchors { right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter } size: Theme.largeText; color: Theme.brightGold }
        Rectangle { y: parent.height; width: parent.width; height: Theme.edge; color: Theme.gold }
    }
    Rectangle {
        id: lowerBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.bottomBar
        color: Theme.ink

        Rectangle { width: parent.width; height: Theme.edge; color: Theme.gold }
        SideName { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; prefix: "T左侧"; unnamed: "我方" }
        Row {
            anchors { right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
            layoutDirection: Qt.RightToLeft
            spacing: Theme.gap

            Button { name: "加速按钮"; call: "加速"; labelName: "T当前速度"; width: 150; quiet: true }
            Button { name: "Skip"; call: "跳过"; label: "跳过"; width: 190 }
        }
    }

    Group {
        name: "战场"
        anchors.fill: parent

        Group { name: "地面层"; anchors.fill: parent }
        SkillName { name: "技能名"; x: parent.width / 2; y: 925 }
        Group {
            name: "单位层"
            anchors.fill: parent

            Formation { name: "战斗tf_右"; side: 1; front: 750; back: 430 }
            Formation { name: "战斗tf_左"; side: -1; front: 1330; back: 1660 }
        }
        Group {
            name: "特效层"
            anchors.fill: parent

            Prototype { SkillEffect { name: "技能特效模板"; shown: false } }
        }
        Group { name: "浮字层"; anchors.fill: parent }
        Group {
            name: "特效字层"
            anchors.fill: parent

            Prototype {
                Group {
                    name: "特效字模板"
                    shown: false

                    Word { name: "文字"; size: 50; dy: -60; width: Math.min(implicitWidth, 330); to: Hues.sun }
                }
            }
            Prototype {
                Group {
                    name: "闪字模板"
                    shown: false

                    SpriteNode { name: "Child"; source: "battle/streak"; fit: "stretch"; width: 320; height: 60; tint: Hues.frost }
                    Word { text: "闪避"; size: 64; to: Hues.jade }
                }
            }
        }
    }

    Group {
        name: "RoundNum"
        shown: false
        x: parent.width / 2
        y: 925

        Ribbon { height: 130 }
        Word { name: "Text"; text: "第"; size: Theme.hugeText }
        Word { name: "Text1"; text: "一"; size: Theme.hugeText }
        Word { name: "Text2"; text: "轮"; size: Theme.hugeText }
    }
    SkyCleaver { name: "盘古动画"; shown: false; anchors.fill: parent }
    DemonTide { name: "天魔技能动画"; shown: false; anchors.fill: parent }
    Contest { name: "FightWithinManaAndHp"; shown: false }
}
