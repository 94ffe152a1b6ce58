import QtQuick
import Engine
import "../../kit"

// The first visit's hint points at "参悟按钮", 150 below the centre.
Popup {
    title: "仙法参悟"
    cardWidth: 960

    component Strength: Stat { label: "强度"; visible: children[1].shown }
    component Source: Well {
        property alias name: convert.name
        property alias text: words.text
        property alias tint: emblem.tint
        height: 150

        Icon { id: emblem; x: 24; y: 27; size: 96; icon: "scroll-unfurled" }
        Paragraph { id: words; x: 144; width: 420; anchors.verticalCenter: parent.verticalCenter }
        Button { id: convert; label: "一键转化"; x: parent.width - width - 24; y: 31 }
    }

    Item {
        width: parent.width
        height: 320

        Seal { name: "品质头像"; details: false }
        Label { name: "武功名字"; x: 176; y: 8; width: 440; size: Theme.titleText }
        Stat { name: "武功等级"; label: "等级"; anchors.right: parent.right; y: 16 }
        Row {
            x: 176; y: 90
            spacing: Theme.gap

            Caption { name: "目标数" }
            Caption { name: "释放率" }
        }
        Paragraph { name: "T武功描述"; y: 166; height: 100; size: Theme.captionText; color: Theme.muted }
        Bar {
            name: "经验条"
            y: 278
            height: 42

            Row {
                anchors.centerIn: parent

                Label { name: "now_参悟经验"; size: Theme.captionText }
                Label { text: " / "; size: Theme.captionText }
                Label { name: "max_参悟经验"; size: Theme.captionText }
            }
        }
    }
    Well {
        height: 160

        Panel {
            name: "可升级面板"
            anchors.fill: parent

            Column {
                x: 110; y: 28
                spacing: 10

                Stat { name: "武功等级2"; label: "当前等级" }
                ArtBonuses {}
                Strength { name: "当前武功强度" }
            }
            Label { anchors.centerIn: parent; text: "→"; size: Theme.hugeText; color: Theme.gold }
            Column {
                x: 540; y: 28
                spacing: 10

                Stat { name: "武功下一个等级"; label: "下一等级"; color: Theme.good }
                ArtBonuses { copy: "1"; value: "_下一级"; color: Theme.good }
                Strength { name: "下一级武功强度"; color: Theme.good }
            }
        }
        Panel {
            name: "满级面板"
            shown: false
            anchors.fill: parent

            Heading { y: 20; text: "已参悟至圆满" }
            ArtBonuses { copy: "2"; value: "2"; y: 92; anchors.horizontalCenter: parent.horizontalCenter }
            Strength { name: "满级武功强度"; y: 92; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
    Actions { Button { name: "参悟按钮"; label: "参悟"; width: 320 } }
    Heading { text: "参悟经验" }
    Well {
        height: 136

        Picture { source: "pic/道具图/参悟经验"; x: 24; y: 20; size: 96 }
        Stat { name: "T已有参悟经验"; label: "现有"; x: 144; size: Theme.largeText; anchors.verticalCenter: parent.verticalCenter }
        Button { name: "获取经验按钮"; label: "获取经验"; quiet: true; x: parent.width - width - 24; y: 24 }
    }
    Caption { width: parent.width; height: 42; centred: true; text: "转化或分解闲置的仙法，可获得参悟经验" }

    Later {
        Dialog {
            name: "分解面板"
            title: "获取参悟经验"
            closeName: "关闭转化按钮"

            Source { name: "自动转化"; text: "未装备的1级蓝色仙法"; tint: Theme.azure }
            Source { name: "神级自动转化"; text: "未装备的1级紫色仙法"; tint: Theme.violet }
            Actions { Button { name: "自动转化问号"; label: "转化说明"; plain: true } }
        }
    }
    Later {
        Dialog {
            id: confirm
            property bool purple: false
            name: "确认分解面板"
            title: "确认转化"
            closeName: ""
            cardWidth: 840

            Paragraph { centred: true; text: "将所有未装备的1级" + (confirm.purple ? "紫色" : "蓝色") + "仙法\n转化为参悟经验？转化后无法找回。" }
            Actions {
                Button { name: "取消转化"; label: "取消"; plain: true }
                Button { name: "确认转化"; label: "确认" }
            }
        }
    }
    Later {
        Dialog {
            name: "自动转化说明详情"
            title: "转化说明"
            closeName: "关闭自动转化说明详情按钮"

            HelpText { text: "一键转化会把同一品质、等级为1级的闲置仙法全部化为参悟经验，品质越高，所得越多。\n\n已装备或已升级的仙法不会被转化。想留下的仙法，请先将它参悟到2级。" }
        }
    }
}
