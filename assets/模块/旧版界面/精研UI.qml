import QtQuick
import "../../kit"

// 仙法精研: not open yet.
Placeholder {
    title: "仙法精研"
    icon: "book-aura"
    blurb: "甲级Buff仙法可在此精研。"
}
