import QtQuick
import Engine
import "../../kit"

// What the ring encloses: the map's progress, the die, the latest gains, and what waits to be dealt with.
Item {
    id: centre

    component Errand: Medallion {
        property alias countName: count.name

        size: 104

        Badge { id: count; x: 72; y: -6; color: Theme.cinnabar }
    }

    Item {
        anchors.fill: parent
        clip: true

        // The main page's own night, drawn once for the whole canvas, made small here rather than drawn again.
        Landscape {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            transformOrigin: Item.Bottom
            scale: parent.width / width
            time: "night"
        }
        Box { anchors.fill: parent; color: Theme.well; border { width: 2; color: Theme.hairline } }
    }
    Column {
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16

        Bar {
            name: "探索进度条"
            height: 44

            Stat { anchors.centerIn: parent; label: "探索完成度"; name: "T完成度"; size: Theme.captionText }
        }
        Actions {
            Stat { label: "藏宝图"; name: "T藏宝图完成进度"; size: Theme.captionText }
            Stat { label: "特殊战斗"; name: "T特殊战斗完成进度"; size: Theme.captionText }
            Stat { label: "特殊事件"; name: "T特殊事件完成进度"; size: Theme.captionText }
        }
    }
    Picture { anchors.centerIn: die; size: 340; source: "pic/主线副本/光晕"; opacity: 0.6 }
    Die { id: die; y: 190; anchors.horizontalCenter: parent.horizontalCenter }
    Picture { name: "飞行目标"; x: 70; y: 205; size: 120; source: "pic/澜墟/行囊" }
    Medallion { name: "挑战boss按钮"; label: "挑战守护者"; icon: "dragon-head"; face: Theme.cinnabar; x: centre.width - 190; y: 205; size: 120; shown: false }
    Well {
        x: 24
        y: 410
        width: parent.width - 48
        height: 196
        color: Theme.shade

        Paragraph { name: "T见闻"; anchors.verticalCenter: parent.verticalCenter; centred: true; size: Theme.captionText; text: "掷骰前行，落脚之处皆有机缘\n每次探索消耗1点精力" }
    }
    Actions {
        y: 640
        spacing: 64

        Errand { name: "事件按钮"; label: "事件"; icon: "uncertainty"; face: Theme.violet; countName: "T事件数量" }
        Errand { name: "宝箱按钮"; label: "宝箱"; icon: "locked-chest"; face: Theme.gold; countName: "T宝箱数量" }
        Errand { name: "传送按钮"; label: "传送"; icon: "magic-portal"; face: Theme.azure; countName: "T传送数量" }
        Medallion { name: "今日得宝按钮"; label: "今日得宝"; icon: "scroll-unfurled"; face: Theme.jade; size: 104 }
    }
}
