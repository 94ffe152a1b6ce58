import QtQuick
import Engine
import "../../kit"

Dialog {
    id: exchange
    property bool empty: false

    name: "兑换页面"; title: "兑换"; closeName: "关闭兑换页面"; cardWidth: 980

    Actions {
        Tab { name: "兑换tab"; label: "兑换" }
        Tab { name: "奖励tab"; label: "奖励" }
    }
    Item {
        width: parent.width; height: 1060
        ScrollView { name: "兑换列表父物体"; height: parent.height }
        EmptyNote { visible: exchange.empty; text: "暂时没有可兑换的物品" }
        Prototype {
            Plate {
                name: "兑换模板"; tag: "UI不检查"; shown: false; height: 160
                Picture { name: "徽记"; x: 20; y: 18; size: 124 }
                Seal { name: "品质图"; x: 20; y: 18; size: 124 }
                Badge { name: "T数量"; x: 156 - width; y: 110 }
                Label { name: "T名字"; x: 180; y: 28; width: 460 }
                Stat { name: "T价格"; label: "血战碎片"; x: 180; y: 88; color: Theme.brightGold }
                Button { name: "兑换按钮"; tag: ""; call: "兑换奖励方法"; label: "兑换"; x: parent.width - 210; y: 36; width: 186 }
            }
        }
    }
}
