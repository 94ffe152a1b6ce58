import QtQuick
import "../../kit"

Page {
    title: "训练师手册"

    // Each section is a title and its text.
    component Chapter: Column {
        id: chapter
        property var sections
        width: parent.width
        spacing: Theme.gap

        Repeater {
            model: chapter.sections
            Card {
                width: chapter.width
                spacing: 12
                Heading { text: modelData[0] }
                Paragraph { size: Theme.largeText; text: modelData[1] }
            }
        }
    }

    Actions {
        spacing: 16
        Tab { id: attributes; name: "关于属性tab"; label: "关于属性"; width: 240 }
        Tab { id: firstSteps; name: "新手攻略tab"; label: "新手攻略"; width: 240 }
        Tab { id: contests; name: "关于比赛tab"; label: "关于比赛"; width: 240 }
        Tab { id: beasts; name: "关于灵兽tab"; label: "关于灵兽"; width: 240 }
    }
    Chapter {
        visible: attributes.selected
        sections: [
            ["一级属性", "血量、攻击、防御、法力是灵兽的根本。血量耗尽即告落败；攻击减去对手的防御，便是普攻的伤害；法力越高，仙法越强。"],
            ["二级属性", "命中克制闪避，破招克制格挡，防暴克制暴击。闪避可完全躲开伤害，格挡可减去一半，暴击则造成两倍以上的伤害。"],
            ["气势", "气势大的一方先手攻击。实力相近时，先出手往往就能定下胜负。"],
            ["如何提升", "升级、培养、突破都能提升灵兽自身的属性；装备、仙法、真气与缘分，则在上阵之后生效。"],
        ]
    }
    Chapter {
        visible: firstSteps.selected
        sections: [
            ["先走主线", "挑战主线可获得训练师经验与灵兽经验。等级越高，开放的玩法越多，能上阵的灵兽也越多。"],
            ["别让体力闲着", "体力、元气与精力会随时间恢复，满了便不再增长。体力不够时，吃一串葡萄即可继续挑战。"],
            ["每日必做", "签到、完成每日任务、领取任务宝箱，再到奇遇里转一转，都有不少收获。"],
            ["集中培养", "前期资源有限，先养好一两只主力灵兽。训练师升级之后，别忘了强化它们的装备。"],
        ]
    }
    Chapter {
        visible: contests.selected
        sections: [
            ["天梯", "训练师6级开启。与其他训练师的阵容一较高下，所得可在天梯商店兑换奖励。"],
            ["爬塔", "训练师11级开启。逐层挑选对手，沿途选择加成，爬得越高，排名与奖励越好。"],
            ["大师赛", "加入联盟后方可参加，每周一届。周一报名并进行预赛，周二决赛，按名次发放奖励。"],
            ["胜负规则", "双方按阵容顺序依次出手。两轮过后仍未分出胜负，则比拼存活灵兽的剩余血量与法力，大者获胜。"],
        ]
    }
    Chapter {
        visible: beasts.selected
        sections: [
            ["获得灵兽", "在捕捉中可以遇见新的灵兽；集齐足够的魂魄，也能直接招募。金色灵兽最为稀有。"],
            ["培养与突破", "培养消耗培养丹，把潜力化为属性；突破消耗魂魄，让灵兽的成长更上一层。"],
            ["缘分", "与有缘的灵兽一同上阵，或佩戴有缘的装备与仙法，可按百分比提升属性。"],
            ["灵兽还原", "想换主力也不必心疼：还原灵兽，即可取回投入的养成资源。"],
        ]
    }
}
