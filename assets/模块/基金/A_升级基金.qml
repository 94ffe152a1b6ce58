FundPage { title: "升级基金"; icon: "upgrade"; motto: "修为渐长,步步有赏"; prices: [30, 98] }
