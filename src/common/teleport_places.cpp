// The teleport places and captions (the game's own choice of names).
#include "common/teleport_places.h"

// By category, as the look-up input's tabs show them: 22 towns, 21 schools, 8 headquarters, 9 training
// caves and 15 famous places.
constinit const TextTable<1, 75> TeleportPlaceNames{
    "洛阳",       "开封",       "长安",     "扬州",     "苏州",         "杭州",       "成都",
    "大理",       "襄阳",       "泉州",     "福州",     "北京",         "南京",       "武昌",
    "桂林",       "兰州",       "太原",     "济南",     "长沙",         "广州",       "西宁",
    "拉萨",       "少林寺",     "武当派",   "峨眉派",   "华山派",       "昆仑派",     "点苍派",
    "丐帮",       "明教",       "天山派",   "逍遥派",   "全真教",       "古墓派",     "唐门",
    "五毒教",     "星宿派",     "大理段氏", "日月神教", "青城派",       "衡山派",     "泰山派",
    "嵩山派",     "天地会总坛", "丐帮总坛", "明教总坛", "日月神教总坛", "五毒教总坛", "白莲教总坛",
    "血刀门总坛", "神龙教总坛", "蝙蝠洞",   "毒蛇洞",   "猛虎洞",       "冰火洞",     "黑风洞",
    "水帘洞",     "白骨洞",     "蜘蛛洞",   "狼牙洞",   "光明顶",       "侠客岛",     "桃花岛",
    "绝情谷",     "黑木崖",     "燕子坞",   "万劫谷",   "无量山",       "雁门关",     "烟雨楼",
    "终南山",     "灵鹫宫",     "聚贤庄",   "华山之巅", "神龙岛"};

constinit const TextTable<0, 4> TeleportCaptions{"神行百变", "缩地成寸", "乾坤挪移阵", "凌波微步"};

int32_t TeleportPlaceNumber(std::string_view name) {
  for (int32_t n = TeleportPlaceNames.Low(); n <= TeleportPlaceNames.High(); ++n) {
    if (TeleportPlaceNames[n] == name) return n;
  }
  return 0;
}
