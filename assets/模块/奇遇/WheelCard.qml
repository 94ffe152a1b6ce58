import QtQuick
import Engine
import "../../kit"

// A wheel's line on the page: today's spins, the next price, and a single spin.
Card {
    id: wheel
    property string kind
    property string picture
    property string spin

    Row {
        width: parent.width
        spacing: 24

        Picture { id: face; size: 150; source: wheel.picture }
        Column {
            width: parent.width - face.width - go.width - 48
            spacing: 10

            Heading { text: wheel.kind + "转盘" }
            Stat { name: "T" + wheel.kind + "转盘今日次数"; label: "今日已转" }
            Row {
                spacing: 12

                Caption { text: "本次消耗"; anchors.verticalCenter: parent.verticalCenter }
                Chip { name: "T" + wheel.kind + "本次消耗元宝"; source: "pic/yuanbao"; width: 180; height: 48 }
            }
        }
        Button { id: go; name: wheel.spin; label: "转一次"; width: 200; anchors.verticalCenter: parent.verticalCenter }
    }
}
