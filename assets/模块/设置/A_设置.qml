import QtQuick
import Engine
import "../../kit"

Popup {
    title: "设置"
    spacing: 16

    Actions {
        height: 72
        spacing: 48
        Stat { label: "账号"; name: "T玩家ID" }
        Stat { label: "区服"; name: "T区服" }
        Stat { label: "版本"; name: "T版本号" }
    }
    Switch { suffix: "音乐按钮"; label: "音乐"; icon: "musical-notes" }
    Switch { suffix: "音效按钮"; label: "音效"; icon: "speaker" }
    Switch { suffix: "天气特效按钮"; label: "天气特效"; icon: "raining" }
    Switch { suffix: "战斗buff加速"; label: "战斗状态加速"; icon: "fast-forward-button" }
    Switch { suffix: "战斗角色描边"; label: "战斗角色描边"; icon: "paw-print" }
    Actions { height: 112; Button { name: "兑换码按钮"; label: "兑换码" } }

    Later {
        Dialog {
            name: "兑换码页面"
            title: "兑换码"
            closeName: "关闭兑换码页面按钮"

            Input { name: "Input兑换码"; hint: "请输入兑换码"; limit: 64 }
            Actions { Button { name: "兑换按钮"; label: "兑换" } }
        }
    }
}
