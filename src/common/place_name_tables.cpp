// The place, village, cave and labelled scene names (the game's own choice of names) and the farm and sea
// maps.
#include "common/place_name_tables.h"

#include <iterator>

#include "common/format.h"
#include "common/ranges.h"

// Supplies constant name lists and classifies map numbers without any changing state.
// FarmAreaOfMap hands out positions in the region and village lists, so reordering or inserting
// names there also changes what the farm maps are called.
constinit const TextTable<0, 51> WorldRegionNames{
    "少林寺",   "洛阳",   "武当山", "开封",   "长安",   "峨嵋山", "杭州",   "华山",   "扬州",
    "丐帮总舵", "苏州",   "成都",   "大理",   "襄阳",   "昆仑山", "泉州",   "全真教", "太原",
    "燕京",     "天山",   "明教",   "嘉兴",   "桃花岛", "福州",   "逍遥谷", "雁门关", "唐门",
    "玉门关",   "五毒教", "潼关",   "青城山", "剑门关", "点苍山", "嵩阳城", "铁掌峰", "星宿海",
    "黑木崖",   "白驼山", "绝情谷", "神龙岛", "南海",   "西湖",   "太湖",   "长白山", "大漠",
    "北海",     "东市",   "西市",   "南市",   "北市",   "蛮荒"};

constinit const TextTable<0, 16> VillageTownNames{"杏花村", "柳溪村", "桃源村", "石泉村", "青竹村", "枫林村",
                                                  "白沙村", "梅岭村", "清水村", "落霞村", "松风村", "云溪村",
                                                  "黄土村", "芦苇村", "竹溪村", "双河村"};

constinit const TextTable<0, 12> CaveNames{"蝙蝠洞", "寒冰洞", "熔岩洞", "毒蛇窟", "白骨洞", "水帘洞",
                                           "古墓",   "万蛇谷", "雪狼谷", "黑森林", "迷雾林", "断魂崖"};

std::string WorldMapSceneName(int32_t entry) {
  switch (entry) {
    case 319:
      return GB("赏金猎场");
    case 320:
      return GB("试炼之地");
    case 322:
      return GB("英雄冢");
    case 323:
      return GB("武林盟");
    case 407:
      return GB("落日荒原");
    case 409:
      return GB("鬼市");
    case 410:
      return GB("塞外");
    case 411:
      return GB("天外仙境");
    case 423:
      return GB("海神庙");
    default:
      return {};
  }
}

bool IsOverseasMap(int32_t map) {
  // The gaps between the ranges do not count: 10103, for example, gives false.
  return map == 9122 || Within(map, 9801, 9825) || Within(map, 10100, 10102) || Within(map, 10200, 10201) ||
         Within(map, 10300, 10311) || Within(map, 10400, 10404);
}

bool FarmAreaOfMap(int32_t map, int32_t& index, bool& village) {
  // Indexed by the map's distance from 9501, so neighbouring maps may share a region: 9503 to 9505
  // all give 5. The first list's length also decides where the village maps begin.
  static constexpr int32_t kFarmPlaces[] = {1, 4, 5, 5, 5, 6, 11, 10, 12, 13, 13, 13, 14, 22, 22, 19, 7, 32};
  static constexpr int32_t kFarmVillages[] = {6, 11, 7};
  constexpr int32_t kFirstFarmMap = 9501;
  const int32_t at = map - kFirstFarmMap;
  village = false;
  // On this return village is already false, but index keeps the caller's value and must not be
  // used.
  if (at < 0 || at >= static_cast<int32_t>(std::size(kFarmPlaces) + std::size(kFarmVillages))) return false;
  village = at >= static_cast<int32_t>(std::size(kFarmPlaces));
  // Map 9505 gives at = 4 and region 5; map 9519 gives at = 18, just past the 18 regions, so it
  // takes the first village entry, 6.
  index = village ? kFarmVillages[at - std::size(kFarmPlaces)] : kFarmPlaces[at];
  return true;
}
