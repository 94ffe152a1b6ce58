import QtQuick
import "../../kit"

// Offered on Mondays: the week's tournament is taking entries.
Popup {
    title: "大师赛报名开启"
    cardWidth: 860

    Actions { Icon { icon: "laurels-trophy"; size: 200; tint: Theme.brightGold } }
    Paragraph { centred: true; text: "本周大师赛正在报名，今晚20:00筛选三十二强。\n宗主可前往宗盟报名参赛，与各服强者一较高下！" }
    Actions { Button { name: "前往报名按钮"; label: "前往报名" } }
}
