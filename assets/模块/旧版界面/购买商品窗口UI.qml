import QtQuick
import "../../kit"

// 购买: not open yet.
Placeholder {
    title: "购买"
    icon: "shopping-bag"
    blurb: "选好数量，便可买下心仪的货物。"
}
