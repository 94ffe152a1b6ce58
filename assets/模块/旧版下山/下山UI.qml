import QtQuick
import Engine
import "../../kit"

// Going down the mountain: ten beasts travel for a while, and each comes back with travel experience.
Page {
    id: page
    title: "下山游历"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Paragraph { text: "山外天地广阔。遣十只灵兽结伴下山游历，归来时各有阅历在身。" }
        Label { name: "TEXT_下山元宝"; color: Theme.brightGold }
    }
    // One of the three travels: how long, what it costs, what each traveller brings back.
    component Travel: Card {
        property alias buttonName: go.name
        property alias label: go.label
        property string cost
        property string gain
        width: parent.width

        Row {
            spacing: Theme.gap
            Column {
                width: 600
                spacing: 8
                Label { text: go.label; size: Theme.largeText; color: Theme.brightGold }
                Caption { text: "花费 " + cost + " 元宝，每只灵兽阅历 +" + gain }
            }
            Button { id: go; width: 300; height: 100 }
        }
    }
    Travel { buttonName: "BTN_游历十日"; label: "游历十日"; cost: "500"; gain: "1" }
    Travel { buttonName: "BTN_游历百日"; label: "游历百日"; cost: "5000"; gain: "10" }
    Travel { buttonName: "BTN_游历千日"; label: "游历千日"; cost: "50000"; gain: "100" }
    Actions {
        Button { name: "BTN_前往弟子共修"; label: "前往灵兽共修"; quiet: true; width: 400 }
    }

    Later {
        Dialog {
            name: "IMG_获得游历页面"
            title: "游历归来"
            closeName: ""

            Group {
                name: "阅历trans"
                width: parent.width
                height: slots.height

                Grid {
                    id: slots
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: 12
                    Repeater {
                        model: 10
                        Group {
                            name: "槽"
                            width: 400; height: 96
                            Well { anchors.fill: parent }
                            Picture { name: "头像"; tag: ""; x: 8; y: 8; size: 80 }
                            Label { name: "阅历"; tag: ""; x: 100; width: 290; height: 96; color: Theme.good }
                        }
                    }
                }
            }
            Actions { Button { name: "BTN_确定获得阅历"; label: "收下" } }
        }
    }
}
