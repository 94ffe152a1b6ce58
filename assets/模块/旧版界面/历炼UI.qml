import QtQuick
import "../../kit"

// The trials of the older row.
Page {
    title: "历炼"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Paragraph { text: "每日一登血战塔，层层皆有强敌把守。登得越高，所得越丰。" }
        Medallion { name: "BTN_血战"; label: "血战"; icon: "stone-tower"; size: 180; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
