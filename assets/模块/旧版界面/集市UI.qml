import QtQuick
import "../../kit"

// 集市: not open yet.
Placeholder {
    title: "集市"
    icon: "shop"
    blurb: "山下集市，四方货物在此买卖。"
}
