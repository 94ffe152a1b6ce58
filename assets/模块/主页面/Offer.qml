import QtQuick
import Engine
import "../../kit"

Plate {
    id: cell
    property int position

    width: 316
    height: 400

    // Empty while the offer is none of the table's.
    Panel {
        name: "观影格" + cell.position
        anchors.fill: parent

        Seal { name: "商品品质图" + cell.position; anchors.horizontalCenter: parent.horizontalCenter; y: 24; size: 150 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 188
            spacing: 10

            Caption { text: "数量" }
            Label { name: "T数量" + cell.position; color: Theme.brightGold }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 238
            spacing: 10

            Caption { text: "今日观看" }
            Label { name: "T观看次数" + cell.position }
        }
        Button { name: "观影领奖" + cell.position; label: "观看"; anchors.horizontalCenter: parent.horizontalCenter; y: 292; width: 240 }
    }
}
