import QtQuick
import "../../kit"

Notice {
    title: "装备已满"
    closeName: "关闭按钮"
    icon: "anvil-impact"
    text: "训练师,装备已达200件上限。\n熔炼一些闲置的装备,再继续历练吧。"

    Button { name: "跳转按钮"; label: "前往熔炼" }
}
