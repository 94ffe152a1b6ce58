import QtQuick
import "../../kit"

// 经脉: not open yet.
Placeholder {
    title: "经脉"
    icon: "meditation"
    blurb: "打通经脉，疏导气血，灵兽方能更进一步。"
}
