import QtQuick
import "../../kit"

// 仙法进阶: not open yet.
Placeholder {
    title: "仙法进阶"
    icon: "spell-book"
    blurb: "甲级Buff仙法可在此进阶。"
}
