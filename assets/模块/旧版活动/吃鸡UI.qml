import QtQuick
import Engine
import "../../kit"

// The meridians at a glance, with no practice of their own.
Page {
    title: "经脉"
    closeName: "BTN_关闭"
    closeCall: "CloseUI"

    Card {
        width: parent.width

        Row {
            spacing: Theme.padding
            Well {
                width: 220; height: 220; radius: 110
                Picture { anchors.centerIn: parent; source: "icon/meditation"; size: 170 }
            }
            Paragraph {
                width: parent.parent.width - 220 - Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                text: "经脉通达，内力方能周流不息。练功、收功与御寒，皆在练脉之中。"
            }
        }
    }
}
