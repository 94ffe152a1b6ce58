import QtQuick
import Engine
import "../../kit"

Page {
    // Seconds for the piece's first hop; each further hop of a walk is a little quicker.
    readonly property real 移动动画间隔: 0.1

    title: "澜墟"
    time: "dusk"

    Panel {
        name: "地图列表父物体"
        width: parent.width
        height: 92

        Repeater {
            model: 10

            Well {
                x: index * 102
                width: 90
                height: 92
                radius: 16
                color: Theme.shade

                Icon { anchors.centerIn: parent; size: 40; icon: "padlock"; tint: Theme.muted }
                Tab { name: index + 1; tag: ""; label: index + 1; anchors.fill: parent; shown: false; call: "选择副本方法"; argument: index + 1 }
            }
        }
    }
    Group {
        name: "棋盘"
        width: parent.width
        height: 1120

        Lacquer { anchors.margins: -10 }
        BoardCentre { anchors { fill: parent; leftMargin: 140; rightMargin: 140; topMargin: 154; bottomMargin: 154 } }
        Repeater { model: 28; BoardCell { number: index; inviting: choosing.shown } }
        Group {
            name: "棋子"
            width: 126
            height: 140

            Box { x: 28; y: 72; width: 66; height: 22; radius: 11; color: Theme.dim }
            Group { name: "身体"; anchors.fill: parent; Picture { x: 20; y: -12; width: 88; height: 104; source: "pic/澜墟/棋子" } }
        }
    }

    footer: Item {
        width: parent.width
        height: 120

        Actions {
            visible: !choosing.shown

            Button { name: "十连探索按钮"; label: "十连探索"; width: 340; height: 120; size: Theme.largeText; quiet: true }
            Button { name: "探索按钮"; label: "探索"; width: 460; height: 120; size: Theme.titleText }
        }
        Plate {
            id: choosing
            name: "传送选择面板"
            shown: false
            height: 120

            Label { x: 40; anchors.verticalCenter: parent.verticalCenter; text: "点选任意一格，即刻前往"; size: Theme.largeText; color: Theme.brightGold }
            Button { name: "取消传送按钮"; label: "取消"; plain: true; anchors { right: parent.right; margins: 16; verticalCenter: parent.verticalCenter } }
        }
    }

    LandingDialogs {}
    EventDialogs {}
}
