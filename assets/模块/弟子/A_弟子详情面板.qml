import QtQuick
import "../../kit"
import "../通用"

Popup {
    title: "灵兽详情"
    closeName: "关闭弟子详情按钮"
    cardWidth: 960
    spacing: 16

    DetailHeader {
        sealName: "品质头像"
        titleName: "弟子名字"
        Stat { name: "弟子等级"; label: "等级" }
        Stat { name: "突破数"; label: "进化" }
        Stat { name: "T经脉"; label: "经脉" }
    }
    Slider {
        name: "S_经验条"
        width: parent.width
        height: 36
        Row {
            anchors.centerIn: parent
            Label { name: "弟子经验值"; size: Theme.smallText }
            Label { text: "/"; size: Theme.smallText }
            Label { name: "max经验"; size: Theme.smallText }
        }
    }
    Item {
        width: parent.width
        height: 100
        Grid {
            columns: 2
            rowSpacing: 10
            Stat { name: "T成长"; label: "成长"; width: 270 }
            Stat { name: "T类型"; label: "类型" }
            Stat { name: "敏捷"; label: "敏捷" }
            Label { name: "气势" }
        }
        Button { name: "天性按钮"; label: "天性"; quiet: true; width: 180; anchors.right: parent.right; y: 6 }
    }
    DiscipleSheet {
        talentFacts: [
            Stat { name: "天赋武功等级"; label: "等级"; anchors.verticalCenter: parent.verticalCenter },
            Caption { name: "T天赋武功目标数"; anchors.verticalCenter: parent.verticalCenter },
            Button { name: "参悟按钮"; call: "参悟天赋武功"; label: "参悟"; width: 160 }
        ]
    }
}
