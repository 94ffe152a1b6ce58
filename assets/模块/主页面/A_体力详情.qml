import QtQuick
import "../../kit"

Popup {
    title: "体力详情"

    Pool { kind: "体力"; source: "pic/道具图/4" }
    Pool { kind: "元气"; source: "pic/道具图/5" }
    Pool { kind: "精力"; source: "pic/道具图/54" }
    Actions { Stat { label: "岚誉点"; name: "T侠义点"; size: Theme.largeText; color: Theme.brightGold } }
    Actions { Button { name: "增加体力"; tag: "UI大功能按钮"; label: "补充体力" } }
}
