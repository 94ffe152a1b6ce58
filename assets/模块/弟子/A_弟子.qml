import QtQuick
import Engine
import "../../kit"

Page {
    title: "灵兽"

    component Grade: Tab {
        id: tab
        property string word
        property alias countName: count.name
        width: 240
        selected: mark.shown
        Group { id: mark; name: "对号"; shown: false }
        Row {
            anchors.centerIn: parent
            spacing: 8
            Label { text: tab.word }
            Label { id: count }
        }
    }
    component Growth: Medallion { tag: "UI二级功能按钮"; size: 130; width: 220; face: Theme.jade }

    Row {
        spacing: 16

        Grade { name: "查看全部"; word: "全部"; countName: "T弟子数量" }
        Grade { name: "查看甲"; word: "甲级"; countName: "T甲弟子数量" }
        Grade { name: "查看乙"; word: "乙级"; countName: "T乙弟子数量" }
        Grade { name: "查看丙"; word: "丙级"; countName: "T丙弟子数量" }
    }
    PagedList {
        source: 3007
        emptyText: "还没有这一品级的灵兽"
        row: ListRow {
            height: 204

            Pressable {
                name: "操作1"
                width: 760
                height: parent.height
                scale: 1

                Seal { name: "品质头像"; details: false; x: 24; y: 24; size: 156 }
                Badge { x: 14; y: 154; text: level.text + "级" }
                Label { id: level; name: "弟子等级"; opacity: 0 }
                Label { id: title; name: "弟子名字"; x: 206; y: 20; size: Theme.largeText }
                Label { id: evolutions; name: "突破数"; opacity: 0 }
                Stars { x: title.x + title.width + 16; y: 28; size: 34; count: 6; lit: Number(evolutions.text) }
                Grid {
                    x: 206
                    y: 88
                    columns: 2
                    rowSpacing: 10
                    Stat { name: "T基础血"; label: "血量"; width: 270 }
                    Stat { name: "T基础攻"; label: "攻击" }
                    Stat { name: "T基础防"; label: "防御" }
                    Stat { name: "T基础内"; label: "法力" }
                }
            }
            Badge { name: "T上阵情况"; anchors { right: parent.right; rightMargin: 24 } y: 20; edged: false; color: Theme.jade }
            Button { name: "操作0"; label: "养成"; x: 784; y: 84; width: 200; RedDot { tag: "UI面板" } }
        }
    }
    footer: Actions {
        Button { name: "弟子招募"; tag: "UI大功能按钮"; labelName: "招募字样"; label: "魂魄招募"; quiet: true; width: 320; RedDot {} }
        Button { name: "灵珠"; tag: "UI大功能按钮"; label: "灵珠"; quiet: true; width: 320 }
    }

    Later {
        Dialog {
            name: "操作面板"
            titleName: "弟子名字"
            closeName: "关闭操作面板"

            Actions {
                Seal { name: "品质头像"; details: false; size: 170 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Stat { name: "弟子等级"; label: "等级" }
                    Stat { name: "突破数"; label: "进化" }
                    Stat { name: "弟子剩余潜力"; label: "潜力" }
                }
            }
            Divider { width: parent.width }
            Cells {
                columns: 3
                spacing: 28

                Growth { name: "弟子培养"; label: "培养"; icon: "sprout"; face: Theme.cinnabar }
                Growth { name: "弟子突破"; label: "进化"; icon: "upgrade"; RedDot { name: "突破红点"; tag: "UI面板"; x: 145; y: 0 } }
                Growth { name: "弟子武学"; label: "根骨"; icon: "spine-arrow" }
                Growth { name: "弟子服丹"; label: "果实"; icon: "peach" }
                Growth { name: "弟子声望"; label: "声望"; icon: "laurels" }
                Growth { name: "弟子指点"; label: "指点"; icon: "scroll-unfurled" }
                Growth { name: "弟子续命"; tag: "UI按钮"; label: "增命"; icon: "heart-plus" }
                Growth { name: "弟子传功"; label: "还原"; icon: "anticlockwise-rotation"; face: Theme.stone }
                Growth { name: "弟子觉醒"; tag: "UI按钮"; label: "觉醒"; icon: "third-eye"; face: Theme.violet }
                Growth { name: "弟子飞升"; label: "飞升"; icon: "angel-wings"; face: Theme.violet }
            }
        }
    }
}
