// The teleport places and captions (the game's own choice of names).
#include "common/teleport_places.h"

constinit const TextTable<1, 75> TeleportPlaceNames{
    "洛阳",     "开封",     "长安",     "杭州",     "扬州",     "苏州",     "成都",     "大理",
    "襄阳",     "泉州",     "太原",     "燕京",     "嘉兴",     "福州",     "嵩阳城",   "泉州港",
    "杏花村",   "柳溪村",   "桃源村",   "石泉村",   "青竹村",   "枫林村",   "白沙村",   "梅岭村",
    "清水村",   "落霞村",   "蝙蝠洞",   "白虎洞",   "青龙洞",   "黑风洞",   "水帘洞",   "冰火洞",
    "少林寺",   "武当山",   "峨嵋山",   "华山",     "丐帮总舵", "昆仑山",   "全真教",   "天山",
    "明教",     "桃花岛",   "逍遥谷",   "唐门",     "五毒教",   "青城山",   "点苍山",   "铁掌峰",
    "星宿海",   "万花谷",   "断肠谷",   "绝情谷",   "蝴蝶谷",   "神农谷",   "落雁谷",   "洛阳市集",
    "开封市集", "长安市集", "杭州市集", "扬州市集", "苏州市集", "成都市集", "大理市集", "襄阳市集",
    "雁门关",   "玉门关",   "潼关",     "剑门关",   "山海关",   "居庸关",   "嘉峪关",   "函谷关",
    "武夷山",   "黄山",     "泰山"};

constinit const TextTable<0, 4> TeleportCaptions{"神行百变", "缩地成寸", "乾坤挪移阵", "凌波微步"};

int32_t TeleportPlaceNumber(std::string_view name) {
  for (int32_t n = TeleportPlaceNames.Low(); n <= TeleportPlaceNames.High(); ++n) {
    if (TeleportPlaceNames[n] == name) return n;
  }
  return 0;
}
