import QtQuick
import Engine
import "../../kit"

// What a chest holds, filled by 显示奖励预览. Further content goes beneath the cells.
Dialog {
    name: "奖励展示页面"
    title: "宝箱奖励"
    closeName: "关闭奖励展示页面"
    cardWidth: 960

    Cells { name: "奖励父物体"; spacing: 16 }

    Prototype {
        RewardCell {
            name: "道具奖励Prefab"
            amountName: "num"
            titleName: "name"
            Seal { name: "品质图"; anchors.fill: parent }
        }
    }
    Prototype { CurrencyCell { name: "银两奖励Prefab"; title: "碧玉"; figure: "pic/玄玉" } }
    Prototype { CurrencyCell { name: "元宝奖励Prefab"; title: "紫灵石"; figure: "pic/yuanbao" } }
    Prototype { CurrencyCell { name: "金叶子奖励Prefab"; title: "蓝灵石"; figure: "pic/jinyezi" } }
}
