import QtQuick
import Engine
import "../../kit"

// The manager's dialogs for unlocking and strengthening the seven stars.
Item {
    Later {
        Dialog {
            name: "阳七星解锁面板"; title: "解锁星位"; closeName: ""; cardWidth: 800
            Label { width: parent.width; centred: true; text: "是否使用1个七星令解锁槽位？" }
            Actions {
                Button { name: "取消解锁按钮"; label: "取消"; plain: true }
                Button { name: "确认解锁按钮"; label: "解锁" }
            }
        }
    }
    Later {
        Dialog {
            name: "阴七星解锁面板"; title: "解锁星位"; closeName: ""; cardWidth: 800
            Label { name: "T阴七星解锁需求"; width: parent.width; centred: true }
            Actions {
                Button { name: "取消解锁阴按钮"; label: "取消"; plain: true }
                Button { name: "确认解锁阴按钮"; label: "解锁" }
            }
        }
    }
    Later {
        Dialog {
            name: "阳七星强化面板"; title: "强化星位"; closeName: "关闭强化槽位"
            Caption { width: parent.width; centred: true; text: "当前加成系数" }
            Label { name: "T槽位加成"; width: parent.width; centred: true; size: Theme.hugeText; color: Theme.good }
            Caption { name: "T免费次数"; width: parent.width; centred: true }
            Actions {
                spacing: Theme.gap
                Button { name: "强化槽位说明"; label: "说明"; plain: true; width: 180 }
                Button { name: "看广告强化槽位"; label: "看广告强化"; quiet: true }
                Button { name: "七星令强化槽位"; label: "七星令强化" }
            }
        }
    }
    Later { StrengthenResult {} }
    Later {
        Dialog {
            name: "阳七星强化说明详情"; title: "强化说明"; closeName: "关闭阳七星强化说明详情按钮"
            HelpText { text: "每次强化消耗一枚七星令。每个星位每天还可以观看一次广告，免费强化。\n\n强化会改变星位的加成系数，结果有高有低，最高为50%。\n\n系数属于星位，更换灵兽后依然保留。" }
        }
    }
    Later {
        Dialog {
            name: "阳七星说明详情"; title: "阳七星说明"; closeName: "关闭阳七星说明详情按钮"
            HelpText { text: "阳七星上的灵兽不出战，而是把自身属性按加成系数赋予每一只出战的灵兽。\n\n星位须依次上阵。未开启的星位可用一枚七星令解锁。\n\n七个星位全部开启后，阴七星随之显现。" }
        }
    }
    Later {
        Dialog {
            name: "阴七星说明详情"; title: "阴七星说明"; closeName: "关闭阴七星说明详情按钮"
            HelpText { text: "阴七星上的灵兽不出战，但能为出战的伙伴激活羁绊。\n\n星位须依次解锁、依次上阵，七个星位分别需要2、4、6、8、10、15、20枚七星令。\n\n七星令可通过参拜获得。" }
        }
    }
}
