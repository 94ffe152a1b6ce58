FundPage { title: "主线基金"; icon: "mountain-road"; motto: "踏遍三界,处处有礼" }
