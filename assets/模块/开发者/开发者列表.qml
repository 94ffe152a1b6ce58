import QtQuick
import Engine
import "../../kit"

// A developer run's list of the older screens, which F12 opens. A row opens its screen in front of this page.
Page {
    id: page
    title: "旧版界面"

    Item {
        width: parent.width
        height: page.bodyHeight

        ScrollView {
            anchors.fill: parent

            Stack { id: rows; name: "行列"; spacing: 16 }
        }
        EmptyNote { visible: !rows.height; text: "还没有旧版界面" }
    }
    Prototype {
        Button { name: "行"; shown: false; width: 984; height: 112; labelName: "屏名"; quiet: true }
    }
    footer: Well {
        height: 52
        color: Theme.shade

        Caption { anchors.centerIn: parent; size: Theme.smallText; text: "只在开发者模式中可见，按 F12 打开" }
    }
}
