import QtQuick
import "../../kit"

// 每日任务: not open yet.
Placeholder {
    title: "每日任务"
    icon: "checklist"
    blurb: "每日的宗门事务，完成便有奖赏。"
}
