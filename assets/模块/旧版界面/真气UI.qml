import QtQuick
import "../../kit"

// 真气: not open yet.
Placeholder {
    title: "真气"
    icon: "aura"
    blurb: "运转周天，凝练真气。"
}
