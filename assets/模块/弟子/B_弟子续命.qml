import QtQuick
import Engine
import "../../kit"

Page {
    title: "灵兽续命"
    header: Button { name: "查看飞升说明按钮"; label: "说明"; quiet: true }

    component Rise: Well {
        id: rise

        property string label
        property string name

        height: 120

        Caption { x: 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.text; text: rise.label }
        Label { name: rise.name; x: 260; width: 240; height: parent.height; centred: true; size: Theme.largeText }
        Label { x: 520; width: 100; height: parent.height; centred: true; size: Theme.titleText; color: Theme.gold; text: "→" }
        Label { name: rise.name + "_升级"; x: 640; width: 240; height: parent.height; centred: true; size: Theme.largeText; color: Theme.good }
    }

    Shrine { height: 680; halo: Theme.good }
    Card {
        Heading { text: "命力" }
        Rise { label: "命力等级"; name: "命力等级" }
        Rise { label: "血量加成"; name: "血量加成" }
    }
    footer: Card {
        Actions {
            spacing: 16

            Caption { text: "蝶谷仙草"; height: 60 }
            Chip { name: "T扬善令所需"; source: "pic/道具图/227"; width: 260 }
        }
        Actions { Button { name: "续命按钮"; label: "续命"; size: Theme.largeText; width: 400; height: 120 } }
    }

    Later {
        Dialog {
            name: "飞升说明详情"
            title: "续命说明"
            closeName: "关闭飞升说明详情按钮"

            HelpText {
                text: "灵兽达到70级后，可服用蝶谷仙草续命。\n\n每续命一次，命力提升一级，血量随之永久增加；命力越高，所需仙草越多。\n\n"
                    + "命力第1级以及每逢整十级，血量大幅提升。命力最高为100级。"
            }
        }
    }
}
