import QtQuick
import "../../kit"

// It has no button: it leaves by itself.
Notice {
    title: "请稍候"
    icon: "sands-of-time"
    text: "影像正在加载,马上就好……"
}
