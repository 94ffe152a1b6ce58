import QtQuick
import Engine
import "../../kit"

// The first generation's home: the sect, its purses, its stamina and energy, and the bar of its seven pages.
Page {
    id: page
    title: "宗门首页"
    bottomInset: 0

    Group { components: "主页管理器" }

    Card {
        width: parent.width

        Label { name: "TEXT门派名"; size: Theme.titleText; color: Theme.brightGold; width: parent.width }
        Row {
            spacing: 48
            Label { name: "TEXT等级" }
            Label { name: "TEXT经验"; color: Theme.muted }
        }
    }
    Card {
        width: parent.width

        Heading { text: "宗门财物" }
        Grid {
            columns: 2
            columnSpacing: 48
            rowSpacing: 12
            Label { name: "TEXT元宝"; width: 440 }
            Label { name: "TEXT金叶子"; width: 440 }
            Label { name: "TEXT银两"; width: 440 }
        }
    }
    Pool { title: "体力"; valueName: "TEXT体力"; nextName: "TEXT体力倒计时"; fullName: "TEXT总体力倒计时" }
    Pool { title: "元气"; valueName: "TEXT元气"; nextName: "TEXT元气倒计时"; fullName: "TEXT总元气倒计时" }

    // The bar takes the place of the main page's own, down to the foot of the screen, where other pages leave it
    // to be seen.
    footer: Item {
        width: parent.width
        height: 150 - Theme.gap

        Plate {
            x: -Theme.margin
            width: Theme.canvasWidth
            height: 150
        }
        OlderList {
            // The screens that the rows open, in the order of the rows' ids.
            property var 页面: ["阵容UI", "江湖UI", "历炼UI", "奇遇UI", "寻访UI", "切磋UI", "联盟UI"]

            name: "首页底部按钮"
            horizontal: true
            interactive: false
            x: -Theme.margin
            width: Theme.canvasWidth
            height: 150
            cellLength: 154
            gap: 0
            dataId: "主页按钮列表"
            点击监听方法: ["打开主页页面"]
            emptyText: ""
            cell: Component {
                Pressable {
                    id: cell
                    // The row gives no picture: each page has its own seal.
                    readonly property var seals: ["", "three-friends", "mountain-road", "stairs-goal", "star-swirl",
                                                  "magnifying-glass", "sword-clash", "shaking-hands"]
                    name: "点击0"; tag: ""
                    anchors.fill: parent

                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        Box {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 84; height: 84; radius: 42
                            color: Theme.lacquer
                            border { width: Theme.edge; color: Theme.gold }
                            Icon { anchors.centerIn: parent; size: 54; icon: cell.seals[Number(number.text)] ?? "" }
                        }
                        Label { name: "name0"; tag: ""; color: Theme.brightGold; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                    Picture { name: "icon0"; tag: ""; size: 1 }
                    Label { id: number; name: "id"; tag: ""; visible: false }
                }
            }
        }
    }
}
