import QtQuick
import Engine
import "../../kit"

// What the last sweep brought, a row for each stage that it rolled.
Popup {
    title: "扫荡奖励"
    closeName: "BTN_返回"

    OlderList {
        name: "VSCR_闯江湖奖励"
        dataId: "闯江湖奖励列表"
        width: parent.width
        height: 1180
        cellLength: 320
        emptyText: "体力不足，未能扫荡"
        cell: Component {
            Well {
                anchors.fill: parent
                radius: Theme.radius
                clip: true

                // The title, sect experience, silver, then up to eight disciples and eight drops.
                Label { name: "name0"; tag: ""; x: Theme.padding; y: 10; color: Theme.brightGold }
                Grid {
                    x: Theme.padding; y: 62
                    width: parent.width - 2 * Theme.padding
                    columns: 2
                    columnSpacing: 24
                    rowSpacing: 0
                    Repeater {
                        model: 18
                        Label { name: "name" + (index + 1); tag: ""; size: Theme.smallText; width: (parent.width - 24) / 2 }
                    }
                }
            }
        }
    }
    Actions { Button { name: "BTN_返回"; tag: ""; label: "收下"; width: 300 } }
}
