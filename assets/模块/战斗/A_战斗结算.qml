import QtQuick
import Engine
import "../../kit"
import "effects"

FullScreen {
    id: screen
    property bool won: true

    time: "night"

    Item {
        x: parent.width / 2
        y: 540

        Motion { id: motion }
        SpriteNode {
            visible: screen.won
            source: "battle/rays"; fit: "stretch"; size: 900; tint: Hues.sun; opacity: 0.6

            RotationAnimation on rotation { from: 0; to: 360; duration: 40000; loops: Animation.Infinite; running: screen.won && motion.seen }
        }
        Picture { name: "战斗结果底"; anchors.centerIn: parent; anchors.verticalCenterOffset: screen.won ? -70 : -230; size: screen.won ? 520 : 300 }
        Picture { name: "战斗结果背景"; anchors.centerIn: parent; width: Theme.canvasWidth; height: 210; fit: "stretch" }
        Picture { name: "战斗结果文字"; anchors.centerIn: parent; width: 400; height: 170 }
        Repeater {
            model: 3

            Group {
                name: "星星位" + index
                x: 150 * (index - 1)
                y: index === 1 ? 262 : 236

                SpriteNode { source: "icon/round-star"; size: 130; tint: Theme.stone }
                Panel {
                    name: "星星" + index

                    SpriteNode { source: "battle/glow"; fit: "stretch"; size: 220; tint: Hues.sun; opacity: 0.5 }
                    SpriteNode { source: "icon/round-star"; size: 130; tint: Hues.sun }
                }
            }
        }
    }

    // A lost battle adds its advice beneath a full roster; the column rises rather than run under the buttons.
    Column {
        x: Theme.margin + 30
        y: Math.min(900, buttons.y - Theme.padding - height)
        width: parent.width - 2 * x
        spacing: Theme.padding

        Card {
            width: parent.width

            Heading { text: "战果" }
            Actions {
                spacing: 72

                Stat { name: "T回合数"; label: text ? "回合" : ""; size: Theme.largeText }
                Stat { name: "T银两获得"; label: "碧玉"; size: Theme.largeText; color: Theme.good }
                Stat { name: "T威望获得"; label: "威望"; size: Theme.largeText; color: Theme.good }
            }
            Cells {
                name: "弟子经验父物体"
                columns: 3

                Repeater {
                    model: 7

                    Group {
                        name: "弟子" + index
                        width: 284
                        height: 140

                        Well { anchors.fill: parent }
                        Seal { name: "品质图"; tag: ""; x: 10; y: 12; size: 116; details: false }
                        Column {
                            x: 136
                            anchors.verticalCenter: parent.verticalCenter

                            Caption { text: "经验"; visible: !up.shown; size: Theme.smallText }
                            Label { id: up; name: "levelup"; tag: ""; text: "升级!"; size: Theme.captionText; color: Theme.brightGold }
                            Row {
                                Label { text: "+"; size: Theme.captionText; color: Theme.good }
                                Label { name: "exp"; tag: ""; size: Theme.captionText; color: Theme.good }
                            }
                            Row {
                                height: up.shown ? implicitHeight : 0

                                Caption { name: "level"; tag: ""; size: Theme.smallText }
                                Caption { visible: up.shown; text: "→"; size: Theme.smallText }
                                Label { name: "level_new"; tag: ""; size: Theme.smallText; color: Theme.brightGold }
                            }
                        }
                    }
                }
            }
        }
        Card {
            name: "失败提示语"
            tag: ""
            width: parent.width

            Heading { text: "胜败乃修行常事" }
            Paragraph { centred: true; text: "提升灵兽等级,强化装备,参悟仙法,\n或捕捉更强的灵兽上阵,再来一战!" }
        }
    }

    Actions {
        id: buttons
        y: 1770

        Button { name: "重播按钮"; label: "重播"; quiet: true; width: 280 }
        Button { name: "查看奖励"; label: "查看奖励"; width: 280 }
        Button { name: "关闭按钮"; label: "确定"; width: 280 }
    }
}
