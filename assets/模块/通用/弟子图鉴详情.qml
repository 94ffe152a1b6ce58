import QtQuick
import "../../kit"

Popup {
    title: "灵兽图鉴"

    DetailHeader {
        sealName: "品质头像"
        titleName: "弟子名字"
        Stat { label: "类型"; name: "弟子标签" }
        Stat { label: "性别"; name: "弟子性别" }
    }
    DiscipleSheet {}
}
