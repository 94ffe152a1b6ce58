import QtQuick
import "../../kit"

// What the boss of the ordinary difficulty may drop. A tap opens the details.
Group {
    width: parent.width
    height: 120

    Actions {
        Drop { name: "掉落装备"; sealName: "掉落装备图"; textName: "T奖励内容"; note: "装备·概率掉落"; call: "查看装备详情" }
        Drop { name: "掉落武功"; sealName: "掉落武功图"; textName: "T天赋武功"; note: "仙法·概率掉落"; call: "查看武功详情" }
    }
}
