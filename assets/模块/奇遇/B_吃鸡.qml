import QtQuick
import Engine
import "../../kit"

HubPage {
    id: page
    title: "仙园葡萄"

    // It drifts across the garden, behind the cards.
    Picture {
        name: "云彩浮动"
        parent: page
        width: 420
        height: 120
        fit: "stretch"
        x: page.width / 2 - 508 - width / 2
        y: page.height / 2 - 75.9 - height / 2
        source: "pic/吃鸡/云彩"
    }
    Card {
        Paragraph {
            align: Text.AlignHCenter
            text: "仙园葡萄每日两熟，午时与酉时各可采食一次，每次恢复体力。\n错过时辰，当日仍可花费25灵石补吃。"
        }
        Label {
            name: "T吃鸡活动"
            shown: false
            width: parent.width
            centred: true
            color: Theme.brightGold
            text: "葡萄丰收节进行中，速来采食！"
        }
    }
    footer: Row {
        spacing: Theme.gap

        MealCard { title: "午时葡萄"; hours: "12:00 - 14:00"; season: "pic/吃鸡/午时"; buttonName: "葡萄1" }
        MealCard { title: "酉时葡萄"; hours: "18:00 - 20:00"; season: "pic/吃鸡/酉时"; buttonName: "葡萄2" }
    }

    Later {
        Dialog {
            name: "补吃确认界面"
            title: "补吃葡萄"
            closeName: ""

            Paragraph { align: Text.AlignHCenter; text: "此时辰的葡萄已经错过。\n是否花费25灵石补吃，恢复体力？" }
            Actions {
                spacing: 40
                Button { name: "取消补吃"; label: "取消"; plain: true; width: 300 }
                Button { name: "确认补吃"; label: "补吃"; width: 300 }
            }
        }
    }
}
