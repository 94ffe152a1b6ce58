import QtQuick
import Engine
import "../../kit"

Popup {
    closeName: ""
    cardWidth: 960

    // The crest rises over the card's upper edge.
    Item {
        width: parent.width
        height: 150
        Picture { x: (parent.width - width) / 2; y: -44 - height; width: 800; height: 400; source: "pic/奖励/霞光" }
        Picture { x: (parent.width - width) / 2; y: -150; size: 200; source: "pic/奖励/宝箱" }
        Heading { anchors.bottom: parent.bottom; text: "获得奖励"; size: 56 }
    }
    ScrollView {
        name: "奖励展示页面"
        // Part of a further row shows that there is more.
        height: Math.min(cells.height, 900)
        Cells { id: cells; name: "道具奖励父物体"; spacing: 16 }
    }
    Caption { visible: cells.height === 0; width: parent.width; centred: true; text: "这次什么也没有得到" }
    Actions { Button { name: "关闭按钮"; label: "收下"; width: 340 } }

    Prototype {
        RewardCell {
            name: "道具模板"
            amountName: "奖励数量"
            titleName: "奖励名字"
            title: "神秘奖励"
            Seal { name: "品质图"; anchors.fill: parent }
            Picture { name: "徽记"; anchors.fill: parent; shown: false }
        }
    }
    Prototype { CurrencyCell { name: "元宝模板"; title: "紫灵石"; figure: "pic/yuanbao" } }
    Prototype { CurrencyCell { name: "金叶子模板"; title: "蓝灵石"; figure: "pic/jinyezi" } }
    Prototype { CurrencyCell { name: "银两模板"; title: "碧玉"; figure: "pic/玄玉" } }
    Prototype { CurrencyCell { name: "体力模板"; title: "体力"; ground: "pic/奖励/33" } }
}
