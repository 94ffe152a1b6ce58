import QtQuick
import Engine
import "../../kit"

// The newest lines of the world chat. A tap unfolds them all.
Group {
    name: "世界消息"
    tag: "UI不检查"
    components: "世界消息C"
    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Pressable {
        name: "小聊天框"
        call: "打开大图"
        x: 150; y: 1645; width: 780; height: 125
        scale: 1

        Well { anchors.fill: parent; color: Theme.shade; border { width: 2; color: Theme.hairline } }
        Caption { visible: !rows.height; anchors.centerIn: parent; text: "世界频道静悄悄的" }
        Item {
            anchors { fill: parent; margins: 7; leftMargin: 16 }
            clip: true
            // 世界消息C places emojis for rows 1010 wide, in type of size 40, 15 above the row's centre.
            Stack { id: rows; name: "聊天父物体"; y: 15 * scale; width: 1010; spacing: 0; scale: 0.74; transformOrigin: Item.TopLeft }
        }
    }
    Prototype {
        Group {
            name: "聊天行"; shown: false; width: 1010; height: words.height - 9
            Paragraph { id: words; name: "文字"; y: -19; size: Theme.largeText; literal: true }
        }
    }
    Prototype { Picture { name: "表情"; shown: false; size: 46 } }

    Dialog {
        name: "大图"
        title: "世界频道"
        closeName: ""

        Well {
            height: 900
            EmptyNote { visible: !lines.height; text: "还没有人发言" }
            ScrollView {
                anchors { fill: parent; margins: Theme.gap }
                Stack {
                    id: lines
                    name: "大聊天组"
                    Repeater { model: 30; Paragraph { name: "大聊天行"; shown: false; width: lines.width; literal: true } }
                }
            }
        }
        Actions {
            Button { name: "关闭大图"; call: name; label: "返回"; plain: true }
            Button { name: "打开传音页面"; call: name; label: "千里传音" }
        }
    }
    Dialog {
        name: "传音页面"
        title: "千里传音"
        closeName: ""

        Input { name: "传音输入框"; hint: "想对全服训练师说些什么？" }
        Caption { text: "限50字，每次消耗一枚千里传音令" }
        Actions {
            Button { name: "关闭传音页面"; call: name; label: "返回"; plain: true }
            Button { name: "发送传音"; call: "发送传音方法"; label: "发送" }
        }
    }
}
