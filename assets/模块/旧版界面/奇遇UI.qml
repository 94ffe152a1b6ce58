import QtQuick
import "../../kit"

// The encounters of the older row: each seal opens its activity.
Page {
    title: "奇遇"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Paragraph { text: "江湖之大，处处有奇遇。许愿求缘、供奉财神、对弈棋阵，各有所得。" }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            columnSpacing: 48
            rowSpacing: 28
            Medallion { name: "BTN_许愿"; label: "许愿"; icon: "candle-light"; size: 150 }
            Medallion { name: "BTN_迎财神"; label: "迎财神"; icon: "coins"; size: 150 }
            Medallion { name: "BTN_烂柯棋阵"; label: "烂柯棋阵"; icon: "chess-knight"; size: 150 }
            Medallion { name: "BTN_桃谷六仙"; label: "桃谷六仙"; icon: "dice-six-faces-six"; size: 150 }
            Medallion { name: "BTN_参拜"; label: "参拜"; icon: "incense"; size: 150 }
            Medallion { name: "BTN_水阁"; label: "水阁"; icon: "water-mill"; size: 150 }
            Medallion { name: "BTN_寒床炼功"; label: "寒床炼功"; icon: "meditation"; size: 150 }
        }
    }
}
