import QtQuick
import "../../kit"

// 阅历: not open yet.
Placeholder {
    title: "阅历"
    icon: "hiking"
    blurb: "灵兽下山游历所得的阅历，可在此化为修为。"
}
