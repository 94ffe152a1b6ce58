import QtQuick
import "../../kit"

// A member, with the one action that the player's role allows on them.
ListRow {
    height: 170

    Picture { x: 24; y: 29; size: 112; source: "pic/联盟/宗门" }
    Label { name: "成员名字"; x: 156; y: 14; width: 430; size: Theme.largeText; color: Theme.brightGold }
    Stat { name: "成员等级"; label: "等级"; x: 156; y: 70; size: Theme.captionText }
    Stat { name: "成员贡献"; label: "贡献"; x: 340; y: 70; size: Theme.captionText }
    Stat { name: "成员论剑排名"; label: "天梯排名"; x: 156; y: 110; size: Theme.captionText }
    Deed { name: "解散" }
    Deed { name: "退出" }
    Deed { name: "除名" }
    Deed { name: "弹劾" }
    Button { name: "阵容按钮"; label: "阵容"; quiet: true; x: 764; y: 41; width: 144 }
}
