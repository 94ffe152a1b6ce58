import QtQuick
import "../../kit"

// 传书: not open yet.
Placeholder {
    title: "传书"
    icon: "scroll-unfurled"
    blurb: "同道寄来的书信都送到这里。"
}
