import QtQuick
import Engine
import "../../kit"

Page {
    title: "基金"

    Fund { name: "升级基金"; title: "升级基金"; icon: "upgrade"; face: Theme.jade; motto: "修为渐长,步步有赏"; promise: "训练师每到一个等级,领一份奖励" }
    Fund { name: "主线基金"; title: "主线基金"; icon: "mountain-road"; face: Theme.azure; motto: "踏遍三界,处处有礼"; promise: "每通关一张主线地图,领一份奖励" }
    Fund { name: "血战基金"; title: "爬塔基金"; icon: "pagoda"; face: Theme.cinnabar; motto: "更上层楼,层层有宝"; promise: "爬塔每到一个高度,领一份奖励" }
}
