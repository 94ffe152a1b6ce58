import QtQuick
import "../../kit"

// Advice after a lost battle.
Dialog {
    name: "名山失败面板"
    title: "挑战失利"
    closeName: ""
    cardWidth: 840

    Icon { icon: "shattered-sword"; size: 150; tint: Theme.muted; x: (parent.width - width) / 2 }
    Paragraph { centred: true; text: "山高路险,不妨先提升灵兽等级、\n强化装备与仙法,再来一试。" }
    Actions { Button { name: "确认失败按钮"; label: "知道了"; width: 320 } }
}
