import QtQuick
import "../../kit"

// 切磋: not open yet.
Placeholder {
    title: "切磋"
    icon: "sword-clash"
    blurb: "与各宗高手点到为止，切磋技艺。"
}
