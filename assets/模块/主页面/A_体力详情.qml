import QtQuick
import "../../kit"

Popup {
    title: "体力详情"

    component Pool: Well {
        id: pool
        property string kind
        property alias source: picture.source
        height: 190

        Picture { id: picture; x: 28; size: 120; anchors.verticalCenter: parent.verticalCenter }
        Stat { x: 176; y: 24; label: pool.kind; name: "T" + pool.kind; size: Theme.titleText; color: Theme.brightGold }
        Stat { x: 176; y: 112; label: "下一点"; name: "T下一点" + pool.kind + "恢复" }
        Stat { x: 490; y: 112; label: "全部恢复"; name: "T全部" + pool.kind + "恢复" }
    }

    Pool { kind: "体力"; source: "pic/道具图/4" }
    Pool { kind: "元气"; source: "pic/道具图/5" }
    Pool { kind: "精力"; source: "pic/道具图/54" }
    Actions { Stat { label: "岚誉点"; name: "T侠义点"; size: Theme.largeText; color: Theme.brightGold } }
    Actions { Button { name: "增加体力"; tag: "UI大功能按钮"; label: "补充体力" } }
}
