import QtQuick
import "../../kit"

// A token's three force affixes, and its reinforcement, which opens them.
Page {
    title: "劲力强化"
    time: "dusk"

    Card {
        Heading { text: "劲力词条" }
        Affix { name: "T洗练词条1"; lock: "锁定词条1" }
        Affix { name: "T洗练词条2"; lock: "锁定词条2" }
        Affix { name: "T洗练词条3"; lock: "锁定词条3" }
        Row { spacing: 40; Label { name: "T剩余洗炼石" } Stat { label: "每次洗炼"; name: "T洗炼所需"; size: Theme.captionText } }
        Caption { width: parent.width; centred: true; text: "洗炼暂未开放，可先加固令牌开启更多词条" }
        Actions { Button { name: "升级"; label: "加固令牌" } }
    }
}
