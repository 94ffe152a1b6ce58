import QtQuick
import Engine
import "../../kit"

// The dunjia array: enter it, break it further or pay for help inside it, then collect the chests it holds. The
// chances and the day's entries come from the server.
Page {
    id: page
    title: "遁甲符"
    closeName: "BTN_返回"

    component Chance: Column {
        property alias label: caption.text
        property alias name: value.name
        property alias source: seal.source
        spacing: 8
        Picture { id: seal; size: 110; anchors.horizontalCenter: parent.horizontalCenter }
        Caption { id: caption; anchors.horizontalCenter: parent.horizontalCenter }
        Label { id: value; text: "0%"; size: Theme.titleText; color: Theme.brightGold; anchors.horizontalCenter: parent.horizontalCenter }
    }

    // A paid help's confirmation: its price, and the two ways out.
    component Prompt: Dialog {
        property alias text: words.text
        property string 确认
        property string 取消
        closeName: ""
        Paragraph { id: words }
        Actions {
            spacing: 24
            Button { name: "确定"; tag: ""; call: 确认; label: "确定" }
            Button { name: "取消"; tag: ""; call: 取消; label: "取消"; plain: true }
        }
    }

    Card {
        width: parent.width
        Heading { text: "宝箱概率" }
        Row {
            spacing: 120
            anchors.horizontalCenter: parent.horizontalCenter
            Chance { label: "金宝箱"; name: "T金概率"; source: "pic/遁甲/0" }
            Chance { label: "银宝箱"; name: "T银概率"; source: "pic/遁甲/1" }
            Chance { label: "铜宝箱"; name: "T铜概率"; source: "pic/遁甲/2" }
        }
        Label { name: "T今日剩余闯阵次数"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.good }
        Paragraph { text: "每日可闯阵五次。一键拜帖直接收取一阵宝箱，一键破阵连破数重，各需灵石120。" }
    }

    Later {
        width: parent.width
        Card {
            name: "星宿阵obj"
            shown: false
            width: parent.width
            Heading { text: "星宿阵" }
            // Each cell's first child is its number.
            Cells {
                name: "阵Content"
                columns: 4
                spacing: 36
                Repeater {
                    model: 8
                    Group {
                        name: "格" + index
                        width: 180; height: 170
                        Well { anchors.fill: parent; radius: Theme.radius }
                        Label { name: "数"; tag: ""; text: "0"; size: Theme.titleText; color: Theme.brightGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 } }
                        Picture { source: "icon/chest"; size: 90; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } }
                    }
                }
            }
            Paragraph { text: "破阵可令宝箱之数再长；递上拜帖、谋定后动须花费灵石。收取之后，本阵宝箱尽归宗门。" }
            Actions { Button { name: "BTN_收取"; call: "收取方法"; label: "收取宝箱" } }
        }
    }

    footer: [
        Actions {
            spacing: 24
            Button { name: "BTN_闯阵"; call: "闯阵方法"; label: "闯阵" }
            Button { name: "BTN_一键拜帖"; call: "点击一键拜帖"; label: "一键拜帖"; quiet: true }
            Button { name: "BTN_一键破阵"; call: "点击一键破阵"; label: "一键破阵"; quiet: true }
        },
        Actions {
            spacing: 24
            Button { name: "BTN_破阵"; call: "破阵方法"; label: "破阵"; shown: false }
            Button { name: "BTN_递上拜贴"; call: "点击递上拜帖"; label: "递上拜帖"; quiet: true; shown: false }
            Button { name: "BTN_谋后而动"; call: "点击谋定后动"; label: "谋定后动"; quiet: true; shown: false }
        }
    ]

    Later {
        Prompt { name: "递上拜帖提示"; title: "递上拜帖"; text: "花费灵石40，向阵主递上拜帖？"; 确认: "确认递上拜帖"; 取消: "取消递上拜帖" }
    }
    Later {
        Prompt { name: "谋定后动提示"; title: "谋定后动"; text: "花费灵石15，谋定而后动？"; 确认: "确认谋定后动"; 取消: "取消谋定后动" }
    }
    Later {
        Prompt { name: "一键拜帖提示"; title: "一键拜帖"; text: "花费灵石120，一键拜帖并收取宝箱？"; 确认: "确认一键拜帖"; 取消: "取消一键拜帖" }
    }
    Later {
        Prompt { name: "一键破阵提示"; title: "一键破阵"; text: "花费灵石120，一键连破此阵？"; 确认: "确认一键破阵"; 取消: "取消一键破阵" }
    }
}
