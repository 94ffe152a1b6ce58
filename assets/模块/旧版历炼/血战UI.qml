import QtQuick
import Engine
import "../../kit"

// The first generation's tower: thirty stages a climb, two climbs a day, and ingots for every five stages won.
Page {
    id: page
    title: "血战"
    time: "night"
    closeName: "BTN_返回"

    // The day so far, above both pages.
    Card {
        width: parent.width
        Actions {
            spacing: 80
            Label { name: "T今日血战次数"; color: Theme.brightGold }
            Label { name: "T今日最好成绩" }
        }
    }

    Panel {
        name: "血战页obj"
        width: parent.width
        height: entry.height

        Column {
            id: entry
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 560
                Picture { anchors.centerIn: parent; size: parent.height * 1.2; source: "story/glow"; opacity: 0.6 }
                Icon { anchors.centerIn: parent; size: parent.height - 30; icon: "pagoda"; tint: Theme.gold }
            }
            Actions { Button { name: "BTN_血战"; label: "开始爬塔"; size: Theme.titleText; width: 420; height: 108 } }
            Card {
                width: parent.width
                Heading { text: "塔规" }
                Paragraph {
                    text: "每日可爬塔两次，每次从第1关起步，共三十关。每关可在三星、二星、一星三队对手中任选其一，胜则得其星数。\n\n每过五关，按这五关所得星数奖励元宝：十五星最丰，十星以上次之。"
                }
            }
        }
    }

    Later {
        width: parent.width
        Panel {
            name: "血战战斗页obj"
            shown: false
            width: parent.width
            height: battle.height

            Column {
                id: battle
                width: parent.width
                spacing: Theme.gap

                Card {
                    width: parent.width
                    Heading { name: "T当前关卡"; size: Theme.hugeText; anchors.horizontalCenter: parent.horizontalCenter }
                    Actions { Chip { name: "T血战得星"; width: 300; source: "icon/round-star" } }
                }
                Item {
                    width: parent.width
                    height: 620

                    Row {
                        spacing: 18
                        Repeater {
                            model: 3
                            Plate {
                                id: team
                                readonly property int stars: 3 - index
                                width: 324
                                height: 620

                                Column {
                                    y: Theme.padding
                                    width: parent.width
                                    spacing: 16
                                    Label { width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold; text: ["三星", "二星", "一星"][index] }
                                    Stars { anchors.horizontalCenter: parent.horizontalCenter; count: 3; lit: team.stars }
                                    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 150; icon: "daemon-skull"; tint: [Theme.alarm, Theme.gold, Theme.muted][index] }
                                    Stack {
                                        name: "敌人Grid" + index
                                        width: parent.width
                                        spacing: 6
                                        Repeater {
                                            model: 3
                                            Label { name: "名字"; tag: ""; width: parent.width; centred: true }
                                        }
                                    }
                                }
                                Button { name: "BTN战斗" + index; label: "挑战"; quiet: index > 0; x: 32; y: 510; width: 260 }
                            }
                        }
                    }

                    // Over the three groups, so that none is chosen while a stage's result is shown.
                    Plate {
                        name: "关卡胜利obj"
                        shown: false
                        anchors.fill: parent
                        blocks: true

                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 2 * Theme.padding
                            spacing: Theme.gap
                            Actions { Icon { size: 220; icon: "laurel-crown"; tint: Theme.brightGold } }
                            Heading { text: "胜利"; anchors.horizontalCenter: parent.horizontalCenter }
                            Label { name: "T得星"; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
                            Label { name: "T胜利关卡提示"; width: parent.width; centred: true; color: Theme.good }
                            Actions { Button { name: "BTN_关闭胜利obj"; label: "继续" } }
                        }
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "通关obj"; title: "登顶"; closeName: ""
            Actions { Icon { size: 260; icon: "pagoda"; tint: Theme.brightGold } }
            Label { name: "T通关显示"; width: parent.width; centred: true; size: Theme.largeText }
            Actions { Button { name: "BTN_通关按钮"; label: "确定" } }
        }
    }
    Later {
        Dialog {
            name: "失败obj"; title: "败北"; closeName: ""
            Actions { Icon { size: 260; icon: "broken-shield"; tint: Theme.muted } }
            Label { name: "T失败显示"; width: parent.width; centred: true; size: Theme.largeText }
            Actions { Button { name: "BTN_失败按钮"; label: "确定" } }
        }
    }
}
