import QtQuick
import Engine
import "../../kit"

// The shop of the first generation: its goods for 灵石, and the panel that a purchase opens.
Page {
    title: "商店"
    closeName: "BTN_返回"

    Card {
        OlderList {
            name: "VSCR_商店"
            dataId: "新商店列表"
            width: parent.width
            height: 1300
            cellLength: 170
            点击监听方法: ["购买这个商品"]
            emptyText: "暂无商品"
            cell: Component {
                Well {
                    radius: Theme.radius
                    anchors.fill: parent
                    // The row's mark: gold when it is the chosen one.
                    Picture { name: "icon0"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
                    Column {
                        x: 24; y: 18
                        width: parent.width - 300
                        spacing: 8
                        Label { name: "name0"; tag: ""; color: Theme.brightGold }
                        Caption { name: "name1"; tag: ""; width: parent.width }
                        Label { name: "name2"; tag: "" }
                    }
                    Button { name: "点击0"; tag: ""; label: "购买"; width: 200; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "IMG_购买成功窗口"
            title: "购买成功"
            closeName: "BTN_关闭购买成功窗口1"

            Label { name: "TEXT_购买成功描述"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.brightGold }
            Paragraph { name: "TEXT_购买成功描述1"; align: Text.AlignHCenter }
            Actions { Button { name: "BTN_关闭购买成功窗口"; label: "确定" } }
        }
    }
}
