import "../../kit"

Notice {
    title: "账号数据异常"
    icon: "hazard-sign"
    text: "您的账号数据出现异常。\n请重新进入游戏；若仍未恢复，请联系客服。"

    Caption { name: "T倒计时"; height: Theme.touch }
    Button { name: "确定按钮"; label: "退出游戏" }
}
