import QtQuick
import "../../kit"

// 百晓生: not open yet.
Placeholder {
    title: "百晓生"
    icon: "scroll-quill"
    blurb: "百晓生通晓江湖掌故，有问必答。"
}
