// The demo's installation.
#include "support/demo_installation.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "battle/presentation/battle_pictures.h"
#include "common/format.h"
#include "hud/choice_forms.h"
#include "hud/command_menu.h"
#include "platform/files.h"
#include "support/battle_file_writer.h"
#include "support/block_canvas.h"
#include "support/byte_builder.h"
#include "support/child_route_writer.h"
#include "support/client_folder.h"
#include "support/demo_battle.h"
#include "support/demo_dice.h"
#include "support/demo_drink.h"
#include "support/demo_sea.h"
#include "support/demo_slot.h"
#include "support/demo_team_battle.h"
#include "support/demo_transport.h"
#include "support/demo_world.h"
#include "support/font_glyphs.h"
#include "support/font_order_writer.h"
#include "support/house_piece_files.h"
#include "support/interface_picture_census.h"
#include "support/item_file_writer.h"
#include "support/jpeg_writer.h"
#include "support/login_screen.h"
#include "support/mall_bulletin_writer.h"
#include "support/scene_map_writer.h"
#include "support/sea_ship_files.h"
#include "support/test_dirs.h"
#include "support/word_list_writer.h"

namespace {

// The martial-arts window's categories: the background it draws by its id at its corner once the
// character has learnt an art of the category, and the picture of its tab with the tab's hint.
struct DemoArtsCategory {
  const char* background;
  const char* tab;
  const char* hint;
  bool simplifiedTab;  // the tab has a simplified variant (the name with "s")
};
constexpr DemoArtsCategory kDemoArtsCategories[] = {
    {"wug001", "wug021", "刀法", true},     {"wug002", "wug022", "枪法", true},
    {"wug003", "wug023", "剑法", true},     {"wug004", "wug024", "鞭法", true},
    {"wug005", "wug025", "棍法", true},     {"wug009", "wug029", "内功", true},
    {"wug010", "wug030", "刺术", true},     {"wug011", "wug031", "轻功", true},
    {"wug012", "wug032", "毒术", true},     {"wug013", "wug033", "医术", true},
    {"wug015", "wug035", "阵法", true},     {"wug006", "wug026", "搏击格斗", true},
    {"wug007", "wug027", "闪躲纵跃", true}, {"wug008", "wug028", "拆招卸力", true},
    {"wug014", "wug034", "暗器", true},     {"wug009", "wuspec", "特殊技巧", false},
    {"wug036", "wuonly", "绝学", false}};

constexpr Rgb kBarWood{96, 64, 40};
constexpr Rgb kInset{24, 16, 12};

// A part of the control panel's short-cut bar, 384 pixels wide from x 162: wood in a gold frame.
std::string BarPart(int height) {
  Canvas c(384, height, kBarWood);
  c.Frame(0, 0, 384, height, 2, kGold);
  return c.PictureEntry();
}

// A battle button sheet `width` wide: three rows of 48-pixel faces (normal, pressed, pointed), one every
// 48 pixels.
std::string ButtonSheet(int width) {
  Canvas c(width, 3 * 48, Rgb{0, 0, 0});
  const Rgb looks[3] = {{170, 110, 50}, {110, 60, 25}, {190, 130, 60}};
  for (int row = 0; row < 3; ++row) {
    for (int x = 0; x + 48 <= width + 2; x += 48) {
      const int w = std::min(48, width - x);
      c.Fill(x + 1, row * 48 + 1, w - 2, 46, looks[row]);
      c.Frame(x + 1, row * 48 + 1, w - 2, 46, 2, kGold);
    }
  }
  return c.PictureEntry();
}

// The bar's bottom row under the chat line: the channel list button (x 164), the channel button (182)
// and the chat input line (259..536) sit in sunken boxes.
std::string ChatBar() {
  Canvas c = Canvas(384, 22, kBarWood);
  c.Frame(0, 0, 384, 22, 1, kGold);
  for (const auto& [from, to] : {std::pair{2, 20}, std::pair{20, 96}, std::pair{97, 374}}) {
    c.Fill(from, 2, to - from, 20, kInset);
    c.Frame(from, 2, to - from, 20, 1, kGold);
  }
  return c.PictureEntry();
}

// A ground texture of the tile maps: 480 x 384 pixels, each pixel's colour from its position.
std::string TileTexture(const std::function<Rgb(int x, int y)>& colour) {
  constexpr int kWidth = 480, kHeight = 384;
  std::vector<uint8_t> pixels(size_t{kWidth} * kHeight * 3);
  uint8_t* at = pixels.data();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x, at += 3) {
      const Rgb c = colour(x, y);
      at[0] = c.r;
      at[1] = c.g;
      at[2] = c.b;
    }
  }
  const std::vector<uint8_t> jpeg = EncodeJpeg(pixels, kWidth, kHeight, 3, 85);
  return std::string(jpeg.begin(), jpeg.end());
}

// A mottle of 0..18 that repeats with the texture, so that its tiles join without seams.
int Mottle(int x, int y) {
  return ((x / 16 + y / 16) % 2) * 8 + (x * 7 + y * 13) % 11;
}

// The ground textures of the demo's tile maps (pic/Lir_J5.mrg): grass and a sandy road for the public
// transport's scene, three frames of waves for the sea; the fallback earth in pic/Lir_J.mrg.
void WriteDemoTileTextures(const ScratchDir& resources) {
  const auto grass = [](int x, int y) {
    const int m = Mottle(x, y);
    return Rgb{static_cast<uint8_t>(60 + m), static_cast<uint8_t>(130 + m), 50};
  };
  const auto road = [](int x, int y) {
    const int m = Mottle(x, y);
    return Rgb{static_cast<uint8_t>(190 + m), static_cast<uint8_t>(170 + m), 110};
  };
  const auto earth = [](int x, int y) {
    const int m = Mottle(x, y);
    return Rgb{static_cast<uint8_t>(130 + m), static_cast<uint8_t>(100 + m), 60};
  };
  // Light crests run diagonally across the blue and move on by a sixteenth of their spacing per frame.
  const auto water = [](int frame) {
    return [frame](int x, int y) {
      const bool crest = (x + 2 * y + 16 * frame) % 96 < 6;
      const int m = Mottle(x, y) / 2;
      return crest ? Rgb{150, 190, 230}
                   : Rgb{30, static_cast<uint8_t>(80 + m), static_cast<uint8_t>(160 + m)};
    };
  };
  // Maps of the second coast style ask for the waves as "water7" to "water9".
  std::vector<MrgFixtureEntry> textures = {{"Grass1", TileTexture(grass)}, {"Road1", TileTexture(road)}};
  for (int frame = 0; frame < 3; ++frame) {
    const std::string waves = TileTexture(water(frame));
    textures.push_back({"Water" + std::to_string(frame + 1), waves});
    textures.push_back({"water" + std::to_string(frame + 7), waves});
  }
  resources.Write("pic/Lir_J5.mrg", MakeMrgArchive(textures));
  resources.Write("pic/Lir_J.mrg", MakeMrgArchive({{"Dirt1", TileTexture(earth)}}));
}

// The newcomer guide's pages (both scripts' names), which it draws by their ids over the whole screen
// once a topic is chosen and OK pressed, each titled with its topic and what a click does.
std::vector<std::pair<std::string, std::string>> DemoGuidePages() {
  static const char* const kTopics[] = {"注意事项", "新手说明", "门派介绍", "武功介面", "装备介面",
                                        "指令介面", "系统介面", "学习武功", "生活技能", "安全交易",
                                        "商店买卖", "物品拍卖", "组织说明"};
  constexpr int32_t kSchoolTopic = 2, kSchoolPages = 3;
  std::vector<std::pair<std::string, std::string>> pages;
  for (int32_t topic = 0; topic < static_cast<int32_t>(std::size(kTopics)); ++topic) {
    const int32_t count = topic == kSchoolTopic ? kSchoolPages : 1;
    for (int32_t page = 0; page < count; ++page) {
      std::string caption = std::string("新手指南: ") + kTopics[topic];
      if (count > 1) caption += Format(" %d/%d", page + 1, count);
      caption += page + 1 < count ? " (点一下翻页)" : " (点一下关闭)";
      for (const bool simplified : {false, true})
        pages.push_back({Tqo_NewInfoForm::PictureName(topic, page, simplified), caption});
    }
  }
  return pages;
}

// The captions the game's own pictures carry, by picture name: the dialogs' OK and Cancel, the shops'
// trade and clear buttons (the shop's clears its pending list; the stall's closes) and their buy and sell
// tabs, the six main buttons along the right edge (both
// scripts' names), the system menu's ten entries (both scripts' names), the windows' titles and the
// further buttons and tabs of the demo's windows (words of our own where the game's picture is all
// that names them).
const std::vector<std::pair<std::string, std::string>>& DemoCaptionTexts() {
  static const std::vector<std::pair<std::string, std::string>> captions = [] {
    std::vector<std::pair<std::string, std::string>> list = {
        {"yes001", "确定"}, {"yes002", "取消"}, {"buy002", "确定"}, {"buy003", "清空"},
        {"buy004", "买"},   {"buy004s", "买"},  {"buy005", "卖"},   {"buy005s", "卖"}};
    const char* const main[] = {"武功", "人物", "物品", "指令", "系统"};
    for (int i = 0; i < 5; ++i) {
      list.push_back({"zav0" + std::to_string(36 + i), main[i]});
      list.push_back({"zav0" + std::to_string(31 + i), main[i]});
    }
    // The system menu's entries k = 0..9: the simplified picture "add031s" + k's offset and the traditional
    // "sys002" + k's offset, in the menu's order.
    const std::pair<int, const char*> menu[] = {
        {0, "在线时间"}, {6, "更改密码"}, {2, "新手指南"}, {8, "音乐开关"}, {4, "收听设定"},
        {5, "音效开关"}, {1, "清除记录"}, {9, "选项设定"}, {3, "聊天显示"}, {7, "离开游戏"}};
    for (const auto& [offset, text] : menu) {
      list.push_back({Format("add0%02ds", 31 + offset), text});
      list.push_back({Format("sys0%02d", 2 + offset), text});
    }
    // The windows' titles along the top of their frames, for the frames whose windows draw none of their
    // own: the system menu, the character sheet, the shop, the organisation ranks and rules, the attribute
    // points, the bags (of the bag window and the safe box's storage window, which share the frame), the
    // commands and the martial arts; the world map's says how it closes: any key or a click (the map has no
    // close box, and Ctrl+M shows it again: its Ctrl closes the map, its M opens it anew).
    const std::pair<const char*, const char*> titles[] = {
        {"sys001", "系统"},     {"inf007", "人物"},
        {"buy001", "商店"},     {"buy001s", "商店"},
        {"org004", "组织职位"}, {"org004s", "组织职位"},
        {"org001", "组织规则"}, {"org001s", "组织规则"},
        {"bne001", "属性点数"}, {"frm004", "包裹"},
        {"frm001", "指令"},     {"frm002", "武功"},
        {"frm002s", "武功"},    {"map031", "世界地图 (按任意键或点一下关闭)"}};
    for (const auto& [name, text] : titles) list.push_back({name, text});
    for (const auto& page : DemoGuidePages()) list.push_back(page);
    // The martial-arts window's backgrounds carry its title, its tabs the first character of their hint.
    for (const DemoArtsCategory& category : kDemoArtsCategories) {
      if (std::none_of(list.begin(), list.end(),
                       [&](const auto& e) { return e.first == category.background; }))
        list.push_back({category.background, "武功"});
      const std::string first = std::string(category.hint).substr(0, 3);  // one character in UTF-8
      list.push_back({category.tab, first});
      if (category.simplifiedTab) list.push_back({category.tab + std::string("s"), first});
    }
    // Buttons: the OK and reset of the attribute points (whose reset the face-change windows take for their
    // cancel), the OK and Cancel of the forms, the mall's buy and clear buttons, its five category tabs
    // and its goods' buy buttons, the rank and rules windows' two buttons each, the attribute window's plus
    // and minus, the previous and next arrows (categories, pages), the tab-strip arrows, the close boxes, the
    // recharge choice's three ways and the payment window's refresh, the radar's apply and cancel; then
    // the bag's four tabs.
    const std::pair<const char*, const char*> buttons[] = {
        {"saf001", "确定"},      {"saf002", "重置"},     {"flw002", "确定"},      {"flw002s", "确定"},
        {"flw003", "取消"},      {"flw003s", "取消"},    {"famark24", "确定"},    {"moxb001", "购买"},
        {"moxb002", "清空"},     {"moxb003", "分类一"},  {"moxb004", "分类二"},   {"moxb005", "分类三"},
        {"moxb006", "分类四"},   {"moxb007", "分类五"},  {"moxb008", "购买"},     {"org005", "查看规则"},
        {"org005s", "查看规则"}, {"org006", "更改职位"}, {"org006s", "更改职位"}, {"org002", "查看职位"},
        {"org002s", "查看职位"}, {"org003", "修改规则"}, {"org003s", "修改规则"}, {"new005", "+"},
        {"new006", "-"},         {"arr201", "上一"},     {"arr202", "下一"},      {"arr003", "上"},
        {"arr004", "下"},        {"cls002", "×"},        {"dianka", "点卡"},      {"an_zhifubao", "支付宝"},
        {"an_weixin", "微信"},   {"shuaxin", "刷新"},    {"appres", "申请"},      {"appres_s", "申请"},
        {"canser", "取消"},      {"canser_s", "取消"},   {"map011", "←"},         {"map012", "→"},
        {"map013", "↑"},         {"map014", "↓"}};
    for (const auto& [name, text] : buttons) list.push_back({name, text});
    const char* const bags[] = {"包裹一", "包裹二", "包裹三", "包裹四"};
    for (int bag = 1; bag <= 4; ++bag) {
      list.push_back({Format("tab%03d", bag), bags[bag - 1]});
      list.push_back({Format("tab%03ds", bag), bags[bag - 1]});
    }
    // The command window's six tabs, in its order of pages, and each command button with its hint.
    const std::pair<const char*, const char*> commandTabs[] = {{"tab006", "交谈"}, {"tab005", "动作"},
                                                               {"tab007", "武功"}, {"tab008", "表情"},
                                                               {"tab021", "组织"}, {"tab009", "服务"}};
    for (const auto& [name, text] : commandTabs) {
      list.push_back({name, text});
      list.push_back({name + std::string("s"), text});
    }
    for (int32_t tab = 1; tab <= kCommandTabs; ++tab) {
      for (const TCommandButtonEntry& entry : CommandPageEntries(tab)) {
        if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.first == entry.picture; }))
          list.push_back({entry.picture, entry.hint});
      }
    }
    return list;
  }();
  return captions;
}

// A numbered family of archives: stem + n (written with at least `digits` digits) + extension for
// n = first..last, or stem + extension alone where `digits` is 0. The folders are spelt as the demo's
// other writers spell them (the client matches them case-insensitively, the disk does not).
struct StandInArchiveFamily {
  const char* stem;
  int first;
  int last;
  int digits;
  const char* extension;
};

// The archives, each family in the order the client opens it.
constexpr StandInArchiveFamily kStandInArchives[] = {
    // The player figures' parts and the non-player figures.
    {"role/girl", 0, 0, 0, ".mrg"},
    {"role/girl", 2, 14, 2, ".mrg"},
    {"role/boy", 1, 15, 2, ".mrg"},
    {"role/NPC", 2, 13, 2, ".mrg"},
    {"pic/npc14", 0, 0, 0, ".mrg"},
    {"role/npc", 15, 33, 1, ".mrg"},
    {"role/npc", 101, 102, 1, ".mrg"},
    {"role/Horse", 0, 0, 0, ".mrg"},
    // The martial arts' effect and picture archives.
    {"dat/KKF", 0, 0, 0, ".dat"},
    {"dat/KKF", 2, 10, 1, ".dat"},
    {"pic/KongFu", 0, 0, 0, ".mrg"},
    {"pic/KongFu", 2, 9, 1, ".mrg"},
    // The interface picture store's further archives.
    {"pic/menu", 2, 10, 1, ".mrg"},
    {"pic/add", 2, 10, 1, ".mrg"},
    {"pic/KComMrg", 0, 0, 0, ".mrg"},
    {"pic/KComMrg", 2, 4, 1, ".mrg"},
    {"pic/rtmenu", 1, 2, 1, ".mrg"},
    {"pic/newinfo2", 0, 0, 0, ".mrg"},
    {"pic/smap", 0, 0, 0, ".mrg"},
    {"pic/TextMrg", 0, 0, 0, ".mrg"},
    {"pic/TextMrg2", 0, 0, 0, ".mrg"},
    {"pic/EvtMrg2", 0, 0, 0, ".mrg"},
    {"pic/NpcMrg2", 0, 0, 0, ".mrg"},
    // The scenes: tile textures, tile maps, scene maps and their pictures and grounds.
    {"pic/Lir_Com", 0, 0, 0, ".mrg"},
    {"pic/Lir_Com", 2, 12, 1, ".mrg"},
    {"pic/Lir_J4", 0, 0, 0, ".mrg"},
    {"pic/MapMrg", 7, 15, 1, ".mrg"},
    {"pic/workpic2", 0, 0, 0, ".mrg"},
    {"dat/SeaBK", 0, 0, 0, ".mrg"},
    {"dat/SeaBK1", 0, 0, 0, ".mrg"},
    {"dat/WSG", 0, 0, 0, ".dat"},
    {"dat/WSG", 2, 11, 1, ".dat"},
    {"dat/WSG99", 0, 0, 0, ".dat"},
    {"pic/ScenePic", 0, 0, 0, ".mrg"},
    {"pic/Scene", 3, 12, 1, ".mrg"},
    {"pic/SceneBG", 4, 14, 1, ".mrg"},
    // The battle's pictures and effects.
    {"FightPic/FightPic", 0, 0, 0, ".mrg"},
    {"FightPic/FightP", 2, 3, 1, ".mrg"},
    {"FightPic/FightM", 0, 0, 0, ".mrg"},
    {"FightPic/Fight3t", 0, 0, 0, ".mrg"},
    {"FightPic/Chip2g", 0, 0, 0, ".mrg"},
    {"pic/FightN", 0, 0, 0, ".mrg"},
    {"pic/FightO", 0, 0, 0, ".mrg"},
    {"pic/Tenth", 0, 0, 0, ".mrg"},
    {"pic/Twelve", 0, 0, 0, ".mrg"},
    {"pic/twelve2", 0, 0, 0, ".mrg"},
    {"pic/Thirteen", 0, 0, 0, ".mrg"},
    {"pic/Kormaviel", 0, 0, 0, ".mrg"},
    // The persons' marks and flashes, and the ships' lights.
    {"pic/king", 0, 0, 0, ".mrg"},
    {"pic/EP15", 0, 0, 0, ".mrg"},
    {"pic/GenFlash01", 0, 0, 0, ".mrg"},
    {"pic/FlashPic", 1, 2, 2, ".mrg"},
    {"pic/BWFire", 0, 0, 0, ".mrg"},
};

// Writes `bytes` as `name` unless the client would already find a file of that name.
void WriteStandInUnlessPresent(const ScratchDir& resources, const std::string& name,
                               const std::string& bytes) {
  if (!FileExists(resources / name)) resources.Write(name, bytes);
}

// The data files of a full installation that the demo's scenes open without drawing from them: the
// character-part, figure, effect, interface, scene and battle archives, and the tables of suit stones,
// forbidden words, battle chances, flash pictures, scene objects, children's routes, headquarters pieces
// and ships. Each is a small valid stand-in (an archive without entries, a table of no or a few records),
// written where the demo's other writers have left no file of its name, so that a run finds every file
// it asks for.
void WriteDemoStandInFiles(const ScratchDir& resources) {
  // An archive without entries is what the client itself makes of a missing one.
  const std::string emptyArchive = MakeMrgArchive({});
  for (const StandInArchiveFamily& family : kStandInArchives) {
    for (int n = family.first; n <= family.last; ++n) {
      const std::string name = family.digits == 0
                                   ? family.stem + std::string(family.extension)
                                   : family.stem + Format("%0*d", family.digits, n) + family.extension;
      WriteStandInUnlessPresent(resources, name, emptyArchive);
    }
  }
  // The tables: no suit stones, one forbidden word, the battle's whole chance table, no flash pictures,
  // no scene objects, no children's routes, the house set's pieces for the headquarters and no ships.
  WriteStandInUnlessPresent(resources, "dat/SuitStone.dat", SuitStoneFileBytes(std::vector<uint16_t>{}));
  WriteStandInUnlessPresent(resources, "dat/DirtyWord.Dat", WordListBytes({GB("笨蛋")}));
  WriteStandInUnlessPresent(resources, "FightDat/RandomTab.Dat",
                            MakeRandomTable(size_t{kRandomTableRecords} * kRandomTableRecordBytes));
  WriteStandInUnlessPresent(resources, "dat/SingleFlashPic.dat", Le32(0));
  WriteStandInUnlessPresent(resources, "pic/Comt2.Pos", "");
  WriteStandInUnlessPresent(resources, "pic/S02.pak", "");
  WriteStandInUnlessPresent(resources, "dat/ChildLine.dat", ChildLineFixture({}));
  WriteStandInUnlessPresent(resources, "dat/CityChild.dat", CityChildFixture({}));
  WriteStandInUnlessPresent(resources, "pic/Lir_Kbjs.pkb", MakePieceAttributeFile(HousePieceAttributes()));
  WriteStandInUnlessPresent(resources, "pic/lir_Kcbs.pkb", MakePieceDefinitionFile(HousePieceDefinitions()));
  WriteStandInUnlessPresent(resources, "dat/SerShip.Dat", ServerShipFileBytes({}));
  WriteStandInUnlessPresent(resources, "dat/ShipItem.dat", ShipItemFileBytes({}));
}

}  // namespace

namespace {

// A caption's ink: one line at 16 pixels where it fits `room` pixels of width, else lines of three
// characters at 10 pixels (a command button's hint on its small face), at most three of them.
std::vector<std::string> CaptionInk(const std::string& fontFile, const std::string& text, int room) {
  std::vector<std::string> ink = TextInkRows(fontFile, text, 16);
  if (ink.empty() || static_cast<int>(ink.front().size()) <= room) return ink;
  std::vector<std::string> characters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    characters.push_back(text.substr(at, length));
    at += length;
  }
  std::vector<std::vector<std::string>> lines;
  size_t width = 0;
  for (size_t first = 0; first < characters.size() && lines.size() < 3; first += 3) {
    std::string line;
    for (size_t c = first; c < characters.size() && c < first + 3; ++c) line += characters[c];
    lines.push_back(TextInkRows(fontFile, line, 10));
    if (lines.back().empty()) return {};
    width = std::max(width, lines.back().front().size());
  }
  ink.clear();
  for (const std::vector<std::string>& line : lines) {
    for (const std::string& row : line) {
      const size_t pad = (width - row.size()) / 2;
      ink.push_back(std::string(pad, '.') + row + std::string(width - row.size() - pad, '.'));
    }
  }
  return ink;
}

}  // namespace

StandInCaptions DemoStandInCaptions(const std::string& fontFile,
                                    const std::vector<InterfacePictureNeed>& needs) {
  StandInCaptions captions;
  if (fontFile.empty()) return captions;
  std::map<std::string, int> rooms;
  for (const InterfacePictureNeed& need : needs) {
    std::string lower = need.name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    rooms[lower] = (need.width > 0 ? need.width : 32) - 4;  // a picture of unknown size is a 32-pixel tile
  }
  for (const auto& [name, text] : DemoCaptionTexts()) {
    const auto room = rooms.find(name);
    std::vector<std::string> ink = CaptionInk(fontFile, text, room != rooms.end() ? room->second : 800);
    if (!ink.empty()) captions[name] = std::move(ink);
  }
  return captions;
}

StandInLabels DemoStandInLabels(const std::string& fontFile) {
  StandInLabels labels;
  if (fontFile.empty()) return labels;
  // The attribute point window draws its seven attributes and the free points as bare numbers from
  // x 175, one row of 34 pixels each from y 68: their names stand left of them.
  const char* const attributes[] = {"臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨", "剩余点数"};
  for (int row = 0; row < 8; ++row) {
    std::vector<std::string> ink = TextInkRows(fontFile, attributes[row], 14);
    if (ink.empty()) continue;
    const int x = 175 - 10 - static_cast<int>(ink.front().size());
    labels["bne001"].push_back({x, 68 + 34 * row, std::move(ink)});
  }
  // The shop draws the purchase or sale total and the own money right-aligned in boxes 100 wide from
  // x 343 and x 154: the words stand at the boxes' left ends.
  for (const char* shop : {"buy001", "buy001s"}) {
    for (const auto& [x, y, text] : {std::tuple{343, 74, "总计"}, std::tuple{154, 324, "金钱"}}) {
      std::vector<std::string> ink = TextInkRows(fontFile, text, 14);
      if (!ink.empty()) labels[shop].push_back({x, y, std::move(ink)});
    }
  }
  // The organisation rank window draws its three figures as bare numbers ending at x 623, rows of 17
  // pixels from y 71 (its border of 8 and its labels' places): their names stand left of the widest.
  for (const char* ranks : {"org004", "org004s"}) {
    const char* const figures[] = {"组织声望", "组织资金", "成员人数"};
    for (int row = 0; row < 3; ++row) {
      std::vector<std::string> ink = TextInkRows(fontFile, figures[row], 14);
      if (ink.empty()) continue;
      const int x = 623 - 8 * 7 - 12 - static_cast<int>(ink.front().size());
      labels[ranks].push_back({x, 71 + 17 * row, std::move(ink)});
    }
  }
  return labels;
}

std::vector<MrgFixtureEntry> DemoInterfacePictures(int* standIns, std::string* census) {
  std::vector<MrgFixtureEntry> pictures = LoginScreenPictures();
  // The shared box's OK is the demo's captioned stand-in rather than the login screen's plain button.
  std::erase_if(pictures, [](const MrgFixtureEntry& entry) { return entry.name == "yes001"; });
  const std::vector<MrgFixtureEntry> panel = DemoPanelPictures();
  pictures.insert(pictures.end(), panel.begin(), panel.end());
  // The short-cut bar's three parts, which the control panel draws by their ids (the middle one is also
  // the panel's own picture, whose element size is not the picture's).
  pictures.push_back({"zav002", BarPart(31)});
  pictures.push_back({"zav003", BarPart(86)});
  pictures.push_back({"zav001", ChatBar()});
  // The battle's command buttons, which the command bar draws by their sheet's name, and the sheets of
  // its further buttons (plain faces, in their three looks one row each).
  pictures.push_back({"Table2", DemoCommandButtonSheet()});
  for (const auto& [sheet, width] :
       {std::pair{"Table4", 194}, std::pair{"Table7", 290}, std::pair{"Table8", 98}})
    pictures.push_back({sheet, ButtonSheet(width)});
  // The prospecting radar's disc, arrows and signal strips, which it draws by their ids.
  for (MrgFixtureEntry& entry : DemoRadarPictures()) pictures.push_back(std::move(entry));
  const std::string cjkFont = FindCjkFontFile();
  // What the radar draws in place of its hidden apply and cancel buttons: greyed faces whose words say
  // why ("not there yet", "locked"), which no one takes for the live buttons.
  for (const auto& [name, text] : {std::pair{"UnApp", "未到"}, std::pair{"UnCan", "锁定"}}) {
    Canvas face(40, 20, Rgb{92, 92, 92});
    face.Frame(0, 0, 40, 20, 1, Rgb{60, 60, 60});
    const std::vector<std::string> ink =
        cjkFont.empty() ? std::vector<std::string>{} : TextInkRows(cjkFont, text, 16);
    DrawCaptionInk(face, 2, 1, 36, 18, ink, Rgb{168, 168, 168});
    pictures.push_back({name, face.PictureEntry()});
  }
  // The scroll track the lists draw by its id in pieces of up to 15 x 300 (a list's top piece and its
  // bottom piece): a sunken groove for the thumb.
  {
    Canvas track(15, 300, kInset);
    track.Frame(0, 0, 15, 300, 1, Rgb{90, 60, 30});
    track.Fill(9, 0, 1, 300, Rgb{90, 60, 30});
    pictures.push_back({"scr004", track.PictureEntry()});
  }
  // The mall's full-screen frame, which it draws by its id, with its name written in the system's CJK font
  // where one is installed.
  const std::vector<std::string> mallTitle =
      cjkFont.empty() ? std::vector<std::string>{} : TextInkRows(cjkFont, "商城", 24);
  for (MrgFixtureEntry& entry : DemoMallPictures(mallTitle)) pictures.push_back(std::move(entry));
  // The cannon balls of the sea, which they draw by their sprite strip's id.
  for (MrgFixtureEntry& entry : DemoSeaPictures()) pictures.push_back(std::move(entry));
  // The team battle panel's frame, bars, icons and buttons, which it draws by their ids.
  for (MrgFixtureEntry& entry : DemoTeamBattlePictures()) pictures.push_back(std::move(entry));
  // The online slot machine's frame, light and buttons, which it draws by their ids.
  for (MrgFixtureEntry& entry : DemoSlotPictures()) pictures.push_back(std::move(entry));
  std::vector<InterfacePictureNeed> needs = InterfacePictureCensus(pictures);
  // The pictures asked for at start-up outside the registered windows: the money buttons' second
  // button, the particles' sheets, the persons' fight, emote and rank marks, the guardian gods' marks.
  const InterfacePictureNeed outsideWindows[] = {
      {"Btn212", 44, 44, 3},  {"cfb001", 16, 16, 1}, {"cfb002", 16, 16, 1}, {"cfb003", 16, 16, 1},
      {"cfb004", 16, 16, 1},  {"cfb005", 16, 16, 1}, {"cfb006", 16, 16, 1}, {"fgt001", 16, 16, 1},
      {"anm001", 16, 16, 1},  {"anm008", 16, 16, 1}, {"anm012", 16, 16, 1}, {"anm014", 16, 16, 1},
      {"anm021", 16, 16, 1},  {"anm022", 16, 16, 1}, {"seaf68", 16, 16, 1}, {"org1st", 16, 16, 1},
      {"god004", 16, 16, 1},  {"god005", 16, 16, 1}, {"god006", 16, 16, 1}, {"xztg001", 16, 16, 1},
      {"xztd001", 16, 16, 1}, {"xztw001", 16, 16, 1}};
  // The shop's background holds its four groups of 36-pixel cells, which the shop draws itself: the own
  // bag and the goods (5 x 4 from (72, 128) and (320, 128)) and the pending list (2 x 6 from (572, 71)).
  for (InterfacePictureNeed& need : needs) {
    if (need.name != "buy001" && need.name != "buy001s") continue;
    for (const auto& [x, y, columns, rows] :
         {std::tuple{72, 128, 5, 4}, std::tuple{320, 128, 5, 4}, std::tuple{572, 71, 2, 6}}) {
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) need.wells.push_back({x + 40 * c, y + 40 * r, 36, 36});
    }
  }
  // The world map's nine pieces, which it draws by their ids page by page: the middle two 800 x 600,
  // those above and below them 300 high, those left and right of them 400 wide.
  const InterfacePictureNeed worldMapPieces[] = {
      {"Map031", 800, 600, 1}, {"Map030", 800, 600, 1}, {"Map024", 400, 600, 1},
      {"Map027", 400, 600, 1}, {"Map025", 800, 300, 1}, {"Map028", 800, 300, 1},
      {"Map026", 800, 300, 1}, {"Map029", 800, 300, 1}, {"Map032", 800, 300, 1}};
  const auto setNeed = [&needs](const InterfacePictureNeed& need) {
    const auto held = std::find_if(needs.begin(), needs.end(),
                                   [&](const InterfacePictureNeed& n) { return n.name == need.name; });
    if (held != needs.end()) {
      *held = need;
    } else {
      needs.push_back(need);
    }
  };
  for (const InterfacePictureNeed& piece : worldMapPieces) setNeed(piece);
  for (const auto& page : DemoGuidePages()) setNeed({page.first, 800, 600, 1});
  // The radar draws its unavailable apply and cancel pictures by their ids where the 40 x 20 buttons stand.
  setNeed({"UnApp", 40, 20, 1});
  setNeed({"UnCan", 40, 20, 1});
  // The world map's guild-hall marks, drawn by their ids at their points just left of the place names.
  setNeed({"Map018", 10, 10, 1});
  // The list frame "add011" is drawn whole at the corner of the 260-wide jail list, whose scroll track,
  // arrows and close box stand right of that width (to 280): the frame is as wide as the widest window
  // that draws it, the 290 of the effect list.
  for (InterfacePictureNeed& need : needs) {
    if (need.name == "add011") need.width = std::max(need.width, 290);
    // The frames "add001" and "add002" are drawn whole at the corner of windows whose children lie in
    // different places (the text inputs, the verification prompt, the selection box and the level
    // picker; the recharge choice's three buttons, the point card's editors, the payment window's code):
    // wells of one of them would stand in the others as blank boxes, so they carry none.
    if (need.name == "add001" || need.name == "add002") need.wells.clear();
    // The character window's background "inf007" stands behind all eleven pages of both character
    // windows, whose values are texts on it: wells of one page's labels would stand as dark strips
    // behind the others' lines (and empty on pages without that label), so it carries none.
    if (need.name == "inf007") need.wells.clear();
    // The frame "add010" is drawn whole at the corner of the 260 x 350 lists (the name lists, the house
    // list, the zone store, the cart schedule, the wedding invitations), whose buttons and boxes lie in
    // different places: wells of one would stand in the others as stray boxes.
    if (need.name == "add010") need.wells.clear();
    // The bag's bag-of-plenty button stands at (260, 345) only while the character holds that bag, over
    // the place where the bonus panel writes its last value (星防): its well would stand under that value.
    if (need.name == "frm004" || need.name == "frm004s")
      std::erase_if(need.wells, [](const InterfacePictureNeed::Well& w) { return w.x == 260 && w.y == 345; });
    // The bag frame "frm004" is shared by the bag window and the safe box's storage window, whose close
    // box stands 8 pixels right of and 5 above the bag's: the bag's close box well would stand beside the
    // storage window's close box as a dark square. A close box draws its own picture and needs no well.
    if (need.name == "frm004") {
      std::erase_if(need.wells, [](const InterfacePictureNeed::Well& well) {
        return well.width == 16 && well.height == 16;
      });
    }
    // The attribute point window's OK and reset buttons (30 high at y 347) reach 9 pixels below its
    // 368-high rectangle: its background reaches below them, so that they stand on it.
    if (need.name == "bne001") need.height = std::max(need.height, 347 + 30 + 8);
  }
  // The martial-arts window's backgrounds, which it draws by their ids in place of its empty frame (the
  // frame's size and wells), and its tabs, the size of the tab buttons, which take them by their ids.
  const auto emptyFrame = std::find_if(needs.begin(), needs.end(),
                                       [](const InterfacePictureNeed& n) { return n.name == "frm002"; });
  if (emptyFrame != needs.end()) {
    // Their tabs, arrows and art rows draw themselves and hide where the character has no art for them:
    // wells in their places would stand as empty boxes (the previous arrow's beside the tabs at the first
    // category; all of them in the empty frame), and the rows' dark text reads on the plain background.
    emptyFrame->wells.clear();
    const InterfacePictureNeed frame = *emptyFrame;
    for (const DemoArtsCategory& category : kDemoArtsCategories) {
      InterfacePictureNeed background = frame;
      background.name = category.background;
      setNeed(background);
      setNeed({category.tab, 24, 24, 3});
      if (category.simplifiedTab) setNeed({category.tab + std::string("s"), 24, 24, 3});
    }
  }
  for (const InterfacePictureNeed& need : outsideWindows) {
    if (std::none_of(needs.begin(), needs.end(),
                     [&](const InterfacePictureNeed& n) { return n.name == need.name; }))
      needs.push_back(need);
  }
  if (census != nullptr) {
    for (const InterfacePictureNeed& need : needs)
      *census += need.name + " " + std::to_string(need.width) + " x " + std::to_string(need.height) + " " +
                 std::to_string(need.frames) + "\n";
  }
  const std::vector<MrgFixtureEntry> made = InterfaceStandInPictures(
      needs, pictures, DemoStandInCaptions(FindCjkFontFile(), needs), DemoStandInLabels(FindCjkFontFile()));
  if (standIns != nullptr) *standIns = static_cast<int>(made.size());
  pictures.insert(pictures.end(), made.begin(), made.end());
  return pictures;
}

DemoInstallationReport WriteDemoInstallation(const std::string& folder) {
  DemoInstallationReport report;
  const ScratchDir root(folder);
  const ScratchDir resources(root / "share");
  WriteClientInstallation(resources, root / "rarir/");

  WriteLoginScreen(resources, root / "rarir/");
  std::string census;
  resources.Write("pic/menu.mrg", MakeMrgArchive(DemoInterfacePictures(&report.standInPictures, &census)));
  // The mall's bulletin, shown on its first tab.
  WriteMallBulletin(resources.Path());
  root.Write("interface-pictures.txt", census);

  // The block font's Latin letters, with the Chinese characters of the system font beside them.
  GlyphFontWriter small = DemoBlockGlyphs(GlyphFontKind::Small);
  GlyphFontWriter large = DemoBlockGlyphs(GlyphFontKind::Large);
  report.fontFile = FindCjkFontFile();
  if (!report.fontFile.empty()) report.chineseGlyphs = DrawCjkGlyphs(report.fontFile, small, large);
  WriteGlyphFiles(resources, 0, small, large);

  // The font-order tables (empty: the glyph files are in the renderer's own order) and the server list,
  // which names the demo's one server in the screenshots' names.
  resources.Write("dat/FontAr.dat", FontOrderFileBytes({}));
  resources.Write("dat/FontAr_BIG5.dat", FontOrderFileBytes({}));
  ScratchDir(root / "rarir").Write("server.ini", "Loopback*127.0.0.1*Demo\r\n");

  WriteArrivalSceneMaps(resources);
  WriteDemoWorld(resources);
  WriteDemoBattle(resources);
  WriteDemoTileTextures(resources);
  WriteDemoSea(resources);
  WriteDemoTransport(resources);
  WriteDemoDice(resources);
  WriteDemoTeamBattle(resources);
  WriteDemoDrink(resources);
  // After the demo world, whose item file it adds the slot machine's prizes to.
  WriteDemoSlot(resources);
  // Last, the further files of a full installation the scenes above open.
  WriteDemoStandInFiles(resources);
  return report;
}
