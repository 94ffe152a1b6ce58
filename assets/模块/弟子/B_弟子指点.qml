import QtQuick
import "../../kit"

Page {
    title: "灵兽指点"

    Showcase {
        note: "消耗经验卷，直接提升灵兽的等级\n每升一级，灵兽获得20点潜力"
        Stat { name: "弟子等级"; label: "等级" }
        Stat { name: "潜力num"; label: "潜力" }
    }
    Card {
        spacing: 32

        Heading { text: "经验" }
        Slider {
            name: "经验slider"
            height: 48
            Row {
                anchors.centerIn: parent
                Label { name: "now经验" }
                Label { text: "/" }
                Label { name: "max经验" }
            }
        }
        Actions { Stat { name: "弟子经验卷"; label: "持有经验卷"; color: Theme.brightGold } }
    }
    footer: Actions {
        height: 260
        Button { name: "提升1级"; label: "提升1级"; width: 320 }
        Button { name: "提升5级"; label: "提升5级"; width: 320; quiet: true }
    }
}
