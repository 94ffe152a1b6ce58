import QtQuick
import "../../kit"

// What a player without an alliance sees: the two ways into one.
Panel {
    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 40

        Way {
            picture: "pic/联盟/山门"
            title: "加入宗盟"
            text: "独行快，众行远。\n递上拜帖，盟主同意后即可入盟。"
            buttonName: "加入联盟按钮"
        }
        Way {
            picture: "pic/联盟/盟旗"
            title: "创建宗盟"
            text: "花费200灵石，立起自己的盟旗，\n出任盟主，广纳四方道友。"
            buttonName: "创建联盟按钮"
            quiet: true
        }
    }
}
