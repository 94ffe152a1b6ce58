import QtQuick
import Engine
import "../../kit"

Popup {
    title: "装备秘诀"
    cardWidth: 980

    Actions {
        Seal { name: "品质头像"; details: false }
        Label { name: "武功名字"; height: 150; size: Theme.titleText }
    }
    Repeater {
        model: 3

        Well {
            height: 180

            Icon { x: 24; y: 42; size: 96; icon: "scroll-unfurled"; tint: Theme.gold }
            Column {
                x: 144
                anchors.verticalCenter: parent.verticalCenter
                width: 380
                spacing: 4

                Paragraph { name: "T秘诀" + index; text: "无" }
                Label { name: "T秘诀效果" + index; visible: text; width: 420; size: Theme.smallText; color: Theme.good }
            }
            Button { name: "卸下秘诀" + index; shown: false; label: "卸下"; quiet: true; x: 576; y: 46; width: 140 }
            Button { name: "秘诀槽" + index; label: "装备"; x: 732; y: 46; width: 140 }
        }
    }
    Later {
        Dialog {
            name: "秘诀列表"
            title: "选择秘诀"
            closeName: "关闭武功秘诀列表"
            cardWidth: 1040

            PagedList {
                source: 2007
                rows: 4
                emptyText: "还没有这门仙法的秘诀"
                row: ManualRow { Button { name: "操作0"; label: "装备"; x: 764; y: 58; width: 164 } }
            }
        }
    }
}
