import QtQuick
import "../../kit"

Page {
    title: "灵兽觉醒"

    Shrine { height: 540; halo: Theme.violet }
    Repeater { model: 3; NatureEntry {} }
    footer: Well {
        height: 72
        color: Theme.shade

        Label { name: "现有觉醒令"; anchors.centerIn: parent }
    }
}
