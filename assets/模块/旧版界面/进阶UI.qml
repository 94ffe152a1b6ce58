import QtQuick
import "../../kit"

// 装备进阶: not open yet.
Placeholder {
    title: "装备进阶"
    icon: "anvil"
    blurb: "甲级装备可在此进阶。"
}
