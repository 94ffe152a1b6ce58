import QtQuick
import Engine
import "../../kit"

// The first generation's god of wealth: seven offerings of ingots, each bigger than the last and each repaid.
Page {
    title: "迎财神"
    closeName: "BTN_返回"

    Card {
        width: parent.width
        Item {
            width: parent.width
            height: 460
            Picture { anchors.centerIn: parent; size: parent.height * 1.2; source: "story/glow"; opacity: 0.6 }
            Icon { anchors.centerIn: parent; size: parent.height - 40; icon: "coins"; tint: Theme.brightGold }
        }
        Actions { Stat { label: "财神离开还有"; name: "T财神离开时间"; text: "00:00:00"; color: Theme.good } }
    }
    Card {
        width: parent.width
        Actions {
            spacing: 80
            Stat { label: "本次供奉元宝"; name: "T供奉财神数量"; color: Theme.brightGold }
            Stat { label: "现有元宝"; name: "T现有元宝数量" }
        }
        Actions { Button { name: "BTN_供奉财神"; label: "供奉财神"; size: Theme.titleText; width: 420; height: 108 } }
    }
    Card {
        width: parent.width
        Heading { text: "供奉" }
        Paragraph {
            text: "财神驾临两日。供奉依次为20、100、500、2000、10000、20000、50000元宝，共七次；每次供奉，财神都有回赠。"
        }
    }
}
