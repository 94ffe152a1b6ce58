import QtQuick
import Engine
import "../../kit"

Popup {
    title: "世界发言"

    Actions {
        spacing: 120
        Medallion { name: "发文字按钮"; label: "常用语"; icon: "chat-bubble"; size: 170; face: Theme.jade }
        Medallion { name: "发表情按钮"; label: "表情"; icon: "drama-masks"; size: 170; face: Theme.cinnabar }
    }
    Label { name: "T倒计时"; width: parent.width; height: 44; centred: true; color: Theme.brightGold }
    Heading { text: "千里传音" }
    Row {
        spacing: Theme.gap
        Input { name: "Inp发言内容"; width: 592; hint: "想对全服训练师说些什么？" }
        Button { name: "发送按钮"; label: "发送"; height: 96 }
    }
    Caption { text: "限50字，每次消耗一枚千里传音令" }

    Later {
        Dialog {
            name: "选择发言面板"
            title: "常用语"
            closeName: "关闭选择发言"

            ScrollView { height: 1130; Cells { name: "发言父物体"; columns: 2; spacing: 16 } }
            Prototype {
                Pressable {
                    name: "发言预制体"; tag: ""; shown: false; call: "选择固定发言"; width: 408; height: 92
                    Well { anchors.fill: parent; border { width: 2; color: Theme.hairline } }
                    Label { name: "文字"; tag: ""; anchors { fill: parent; margins: 8 } size: Theme.captionText; wrap: true; middle: true; centred: true }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "选择表情面板"
            title: "表情"
            closeName: "关闭选择表情"

            Cells {
                spacing: 48
                Repeater {
                    model: 12
                    Pressable { name: index + 1; tag: ""; call: "选择表情"; source: "pic/表情/" + name; width: 150; height: 150 }
                }
            }
        }
    }
}
