import QtQuick
import "../../kit"

// 武学: not open yet.
Placeholder {
    title: "武学"
    icon: "open-book"
    blurb: "灵兽所学的武学与心得，尽在此间。"
}
