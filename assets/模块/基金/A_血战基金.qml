FundPage { title: "爬塔基金"; icon: "pagoda"; motto: "更上层楼,层层有宝" }
