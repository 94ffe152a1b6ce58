import QtQuick
import "../../kit"

// A tower during a run: the floor, the bonuses and the three teams to choose from.
Stack {
    id: climb
    // Whether a team is shown by its leader's picture, or by name.
    property bool faces: true
    default property alias notes: notes.data

    name: "血战已开启页面"
    shown: false

    content: [
        Card {
            Heading { name: "T当前关卡"; size: Theme.hugeText }
            Actions {
                Chip { name: "T当前得星"; width: 300; source: "icon/round-star" }
                Chip { name: "T剩余得星"; width: 300; source: "icon/round-star" }
            }
            Divider { width: parent.width }
            Bonuses {}
        },
        Row {
            spacing: 18
            Repeater {
                model: [["血战", 3], ["力战", 2], ["战", 1]]
                Plate {
                    id: team
                    readonly property int factor: modelData[1]
                    width: 324
                    height: 560

                    Column {
                        y: Theme.padding
                        width: parent.width
                        spacing: 16
                        Label { width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold; text: "得星 ×" + team.factor }
                        Item {
                            width: parent.width
                            height: 220
                            Seal { name: "品质图x" + team.factor; shown: climb.faces; details: false; size: 220; anchors.centerIn: parent }
                            Icon { visible: !climb.faces; x: 82; size: 160; icon: "daemon-skull"; tint: [Theme.muted, Theme.gold, Theme.alarm][team.factor - 1] }
                            Label { name: "怪namex" + team.factor; y: 172; width: parent.width; centred: true }
                        }
                        GradientLabel { name: "出战人数x" + team.factor; width: parent.width; size: Theme.largeText }
                    }
                    Panel {
                        name: "额外奖励x" + team.factor
                        y: 386; width: parent.width; height: 44
                        Badge { anchors.centerIn: parent; text: "额外奖励 ?"; textColor: Theme.good }
                        Pressable { name: "打开面板_获得奖励详情_" + team.factor; anchors.centerIn: parent; width: 220 }
                    }
                    Button { name: modelData[0] + "按钮"; label: modelData[0]; quiet: team.factor < 3; x: 32; y: 444; width: 260 }
                }
            }
        },
        Card {
            Actions {
                spacing: 80
                Stat { label: "今日最高闯关"; name: "T今日最高关数1" }
                Stat { label: "今日最高得星"; name: "T今日最高得星1" }
            }
            Column { id: notes; width: parent.width; spacing: Theme.gap }
        },
        Actions { Button { name: "撤退按钮"; label: "撤退"; plain: true } }
    ]
}
