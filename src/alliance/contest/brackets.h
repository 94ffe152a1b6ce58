// The brackets of the contest's second evening: the sixteen alliances of each track, who won each of the first
// three rounds and the track, the four track winners with the two finalists, and the members of one alliance.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "alliance/contest/contest_state.h"

// One alliance in a bracket. An empty name is a vacant place.
struct 对阵表数据 {
  int 联盟ID = 0;
  std::string 联盟名字;                      // As its founder typed it.
  std::array<bool, 6> 已读取轮数联盟情况{};  // By round of the evening: whether the members were read in it.
  std::vector<std::string> 掌门名字list;
  std::vector<int> 掌门剩余血量list;  // In percent, in the order of the names.
};

class 宗盟赛对阵 : public 宗盟赛况 {
 public:
  // By track: 东, 西, 南, 北.
  std::array<std::vector<对阵表数据>, 4> 对阵表list;
  std::vector<对阵表数据> 四强对阵表list;
  std::array<std::vector<int>, 4> 第一轮晋级名单, 第二轮晋级名单, 第三轮晋级名单;  // Positions in the track's list.
  std::array<int, 4> 第四轮晋级{-1, -1, -1, -1};                                   // The track's winner.
  int 晋级决赛1 = -1, 晋级决赛2 = -1;                                              // Positions in 四强对阵表list.
  int 当前查看对阵路 = 0;                                                          // 0 东 to 3 北.
  int 查看对阵表index = 0;
  int 当前查看对阵表联盟ID = 0;
  std::array<bool, 6> 第二天晋级读取情况{};  // Entry k − 1: the advancement table was read in round k.

  static constexpr const char* 路名[] = {"东", "西", "南", "北"};

 protected:
  // True when the read was taken, so that a read-once flag is set only then: a failure is asked again next time.
  bool 查看联盟对阵表接口();
  bool 查看联盟晋级表接口();
  void 查看四强对阵表接口();
  void 查看对阵表联盟详情接口(对阵表数据& 联盟);
  void 查看四强对阵表联盟详情接口(对阵表数据& 联盟);

  // The read flags of an entry have a place for each round of the evening; once the places are out, the last.
  int 当前轮次位置() const;

 private:
  bool 查看联盟对阵表返回处理(Reply reply);
  bool 查看联盟晋级表返回处理(Reply reply);
  void 查看四强对阵表返回处理(Reply reply);
  void 联盟详情返回处理(Reply reply, 对阵表数据& 联盟, bool 首轮满血, const char* 失败提示);
};
