import QtQuick
import "../../kit"

// A beast in a chooser.
ChoiceRow {
    sealName: "品质头像"; titleName: "弟子名字"; noteName: "T上阵情况"
    action: "操作0"; label: "上阵"; secondAction: "操作1"

    Stat { name: "弟子等级"; label: "等级" }
    Stat { name: "突破数"; label: "突破" }
}
