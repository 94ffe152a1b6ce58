import QtQuick
import "../../kit"

Popup {
    title: "补充体力"
    cardWidth: 820

    Actions { Seal { figure: "pic/道具图/4"; size: 200; details: false; components: [] } }
    Paragraph { centred: true; text: "吃一串葡萄，即可恢复体力" }
    Actions { Stat { label: "现有葡萄"; name: "T库存数量"; size: Theme.largeText; color: Theme.brightGold } }
    Actions {
        Button { name: "购买按钮"; call: "购买叫花鸡"; label: "购买一串"; quiet: true }
        Button { name: "使用道具按钮"; label: "使用" }
    }
    Caption { width: parent.width; centred: true; size: Theme.smallText; text: "购买按商贾的当日售价扣除灵石" }
}
