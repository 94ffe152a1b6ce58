import QtQuick
import Engine
import "../../kit"

RewardTab {
    id: tab
    property int amount

    name: "累赞" + amount + "奖励"
    shown: false
    condition: "累计发电满" + amount + "元可领"

    Button { name: "领取累赞" + tab.amount + "奖励"; label: tab.claimed ? "已领取" : "领取"; plain: tab.claimed }
}
