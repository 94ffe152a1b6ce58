import QtQuick
import "../../kit"

// 联盟: not open yet.
Placeholder {
    title: "联盟"
    icon: "shaking-hands"
    blurb: "与志同道合的宗门结为联盟，守望相助。"
}
