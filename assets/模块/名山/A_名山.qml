import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    // Set by the screen as it switches between the normal and the elite mode.
    property bool elite: false

    title: "云境"
    time: elite ? "night" : "day"
    header: [
        Button { name: "普通云镜按钮"; label: "普通"; width: 160 },
        Button { name: "精英云镜按钮"; label: "精英"; width: 160 }
    ]

    MountainTabs {}
    Item {
        width: parent.width
        height: 1300

        Summit {}
        Medallion { name: "限时冲关奖励按钮"; label: "冲关奖励"; icon: "flying-flag"; face: Theme.cinnabar; size: 96; x: 86; y: 264 }
        Plate {
            y: 620
            height: 190

            Caption { visible: !drops.visible; anchors.centerIn: parent; text: "依次击败四位守卫,山主方会现身" }
            Later {
                id: drops
                y: 35
                width: parent.width
                Panel {
                    name: "boss信息"
                    shown: false
                    width: parent.width
                    height: 120

                    BossDrops { name: "普通掉落"; shown: !page.elite }
                    Group {
                        name: "精英掉落"
                        shown: page.elite
                        width: parent.width

                        Actions {
                            Drop { pressable: false; tag: ""; details: true; sealName: "掉落灵珠图"; textName: "T掉落灵珠"; noteName: "T灵珠掉落概率" }
                            Item {
                                width: 340
                                height: 120

                                Picture { x: 12; y: 12; source: "pic/道具图/164" }
                                Label { name: "T掉落声望贴"; x: 136; y: 12 }
                                Caption { x: 136; y: 66; size: Theme.smallText; text: "每战必得" }
                            }
                        }
                    }
                }
            }
        }
        Panel {
            name: "普通难度面板"
            anchors.fill: parent

            FirstClear {}
            GuardianTrail { y: 830 }
            ChallengeButtons { y: 1190 }
        }
        Later {
            y: 1108
            width: parent.width
            Panel {
                name: "战斗次数"
                shown: false
                width: parent.width
                height: 64

                Attempts { name: "普通次数"; shown: !page.elite; usedName: "T今日已经挑战次数"; limitName: "T今日挑战上限次数"; cost: "(每战1点体力)" }
                Attempts { name: "精英次数"; shown: page.elite; usedName: "T今日精英已经挑战次数"; limit: "10"; cost: "(每战1点精力)" }
            }
        }
        Later {
            anchors.fill: parent
            Panel {
                name: "精英难度面板"
                shown: false
                anchors.fill: parent

                EliteChests { y: 830 }
                Actions {
                    y: 1190

                    Button { name: "重置精英次数上限"; label: "重置次数"; width: 290; height: 108; quiet: true }
                    Button { name: "十连精英按钮"; label: "十连挑战"; width: 290; height: 108; quiet: true }
                    Button { name: "精英难度战按钮"; label: "挑战"; width: 340; height: 108; size: Theme.titleText }
                }
            }
        }
    }

    Later { DefeatDialog {} }
    Later {
        Dialog {
            name: "重置精英次数面板"
            title: "重置挑战次数"
            closeName: ""
            cardWidth: 840

            Paragraph { centred: true; text: "花费5灵石,本山今日可再挑战10次" }
            Actions {
                Button { name: "取消重置精英次数按钮"; label: "取消"; width: 280; plain: true }
                Button { name: "确认重置精英次数按钮"; label: "重置"; width: 280 }
            }
        }
    }
}
