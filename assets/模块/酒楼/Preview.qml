import QtQuick
import "../../kit"

// What the pools hold. The screen scrolls to fixed offsets, so the sections keep their heights.
Dialog {
    name: "怪兽详情常驻"
    titleName: "T怪物预览标题"
    closeName: "关闭灵兽预览"
    cardWidth: 980

    ScrollView {
        name: "怪物预览Content"
        height: 900
        spacing: 0

        Section { name: "橙卡预览"; title: "金色灵兽"; slots: 15; seal: 150; height: 699 }
        Section { name: "紫卡预览"; title: "紫色灵兽"; slots: 24; height: 749 }
        Section { name: "蓝卡预览"; title: "蓝色灵兽"; slots: 42 }
    }
}
