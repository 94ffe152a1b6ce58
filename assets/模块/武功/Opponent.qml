import QtQuick
import "../../kit"

Well {
    id: opponent
    property int number
    height: 220

    Label { name: "对手" + opponent.number + "名字"; x: 28; y: 24; width: 440; size: Theme.largeText; color: Theme.brightGold }
    Stat { name: "对手" + opponent.number + "等级"; label: "等级"; x: 500; y: 30 }
    Paragraph { name: "对手" + opponent.number + "阵容详情"; x: 12; y: 96; width: 660; height: 100; size: Theme.captionText }
    Button { name: "抢夺按钮" + opponent.number; label: "抢夺"; x: 701; y: 66; width: 180 }
}
