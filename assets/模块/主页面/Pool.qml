import QtQuick
import "../../kit"

Well {
    id: pool
    property string kind
    property alias source: picture.source
    height: 190

    Picture { id: picture; x: 28; size: 120; anchors.verticalCenter: parent.verticalCenter }
    Stat { x: 176; y: 24; label: pool.kind; name: "T" + pool.kind; size: Theme.titleText; color: Theme.brightGold }
    Stat { x: 176; y: 112; label: "下一点"; name: "T下一点" + pool.kind + "恢复" }
    Stat { x: 490; y: 112; label: "全部恢复"; name: "T全部" + pool.kind + "恢复" }
}
