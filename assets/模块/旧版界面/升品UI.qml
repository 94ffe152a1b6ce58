import QtQuick
import "../../kit"

// 升品: not open yet.
Placeholder {
    title: "升品"
    icon: "upgrade"
    blurb: "为装备提升品阶，让它更上一层。"
}
