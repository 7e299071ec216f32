// The team battle panel's drawing: frame, mini-map overlays, the displayed hero's name, attributes,
// bars, gold, state icons and item cells, the command and skill buttons, and the hover hints.
#include <algorithm>
#include <string>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/teambattle/hero_definitions.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_panel.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/state_file.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "services/actor_services.h"
#include "services/event_battle_services.h"
#include "services/item_services.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// Paints the panel in two passes: Paint draws the frame, the overlays and the displayed hero, and
// PaintHints adds the texts for whatever lies under the mouse once the child controls are drawn.
// LearnMode switches the button area between commands and learning, for painting and hints alike.
// The button positions are written out separately in PaintCommands and PaintCommandHint, so they
// have to be changed together. Painting also has effects beyond the screen: Paint hands the armed
// command to the battle, and PaintHints shows and hides the item tooltip.
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kGreen = 0x07E0, kRed = 0xF800, kBlue = 0x001F;
// Almost black but not 0, because PanelText takes a background of 0 to mean no box.
constexpr uint16_t kImeBack = 0x0841;
constexpr uint16_t kHintBack = 0x0540;
constexpr int32_t kLine = 20;
constexpr int32_t kWrap = 192;

// Text on the back surface: no box when `back` is 0.
void PanelText(int32_t x, int32_t y, uint16_t colour, const std::string& text, uint16_t back = 0,
               int32_t wrap = kWrap, int32_t line = kLine, uint8_t style = 0) {
  DrawWidgetText(0, x, y, back != 0 ? 0 : 1, colour, back, wrap, line, text, style);
}

int32_t PanelMap() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

bool TeamBattleRuns() {
  return QM_Fight != nullptr && QM_Fight->WarKind == kWarKindHeroBattle;
}

bool StoreOpen() {
  // Without event services the store counts as closed, so the item cells are painted.
  return EventBattleServices != nullptr && EventBattleServices->TeamBattleStoreOpen();
}

// The room marks of the dungeon maps: map, picture and place.
struct RoomMark {
  int32_t map;
  const char* picture;
  int32_t x, y;
};
// Map numbers are unique in this table, so one mark at most is drawn. Paint tests for the same
// eleven maps before it reads the table; a new room needs a change in both places.
constexpr RoomMark kRoomMarks[] = {
    {17164, "Dota_J1", 630, 9},   {17165, "Dota_J2", 669, 9},   {17166, "Dota_J3", 708, 9},
    {17167, "Dota_J4", 747, 9},   {17129, "Dota_J5", 615, 47},  {17168, "Dota_J6", 688, 47},
    {17128, "Dota_J7", 763, 47},  {17169, "Dota_J8", 630, 86},  {17170, "Dota_J9", 669, 86},
    {17171, "Dota_J10", 708, 86}, {17172, "Dota_J11", 747, 86},
};

// "+bonus" beside a value, only for a bonus above 0.
std::string BonusText(int16_t bonus) {
  return bonus > 0 ? Format("+%d", bonus) : std::string();
}

}  // namespace

// Columns count from 1, so the first cell starts at x 517. Cell 5 is column 2 of the bottom row: x
// 553..589, y 532..568. Painting and hover both use this rectangle.
TRect TeamItemCellRect(int32_t cell) {
  const int32_t column = (cell - 1) % 3 + 1;
  const int32_t top = cell <= 3 ? 486 : 532;
  return TRect{481 + 36 * column, top, 517 + 36 * column, top + 36};
}

void Tzeb_Warkind_19_Form::Paint() {
  // Watched runs keep what the panel shows and whether the control panel stands beside it.
  NoteStateLine("team-panel",
                Format("hero %d own %d mode %d learn %d control %d", DisplayedHero, OwnHero, CommandMode,
                       LearnMode, qo_ControlForm != nullptr && qo_ControlForm->visible ? 1 : 0));
  DrawInterfacePicture(pictureId, left, top, true);
  const TeamBattleHero* hero = Displayed();
  // Without a displayed hero only the frame appears, and no command is fired.
  if (DisplayedHero == 0 || hero == nullptr) return;
  const int32_t map = PanelMap();
  if (TeamMapFamily(map) == TTeamMapFamily::A) {
    DrawInterfacePicture(Picture("war19_05"), 718, 0, true);
    DrawInterfacePicture(Picture("Dota112"), 729, 19, true);
    for (int32_t m = 1; m <= kTeamMemberMarkers; ++m) {
      const TeamMemberMarker& marker = MemberMarkers[static_cast<size_t>(m - 1)];
      // A marker without a person is skipped. Each member has its own 12-pixel column in the
      // picture: member 3 takes x 24..36.
      if (marker.PersonId > 0)
        DrawInterfacePicturePart(Picture("DotaGroup"), marker.ScreenX, marker.ScreenY,
                                 TRect{12 * (m - 1), 0, 12 * m, 12}, true);
    }
  }
  // No input method is kept on this system: the panel names the plain one.
  PanelText(170, 484, kWhite, GB("英数"), kImeBack, 200);
  if (TeamBattleRuns() && (map == 17128 || map == 17129 || Within(map, 17164, 17172))) {
    DrawInterfacePicture(Picture("Dota_Jm"), 607, 0, true);
    for (const RoomMark& mark : kRoomMarks)
      if (mark.map == map) DrawInterfacePicture(Picture(mark.picture), mark.x, mark.y, true);
  }
  // Marks the watching state, in which the command buttons below are neither painted nor fired.
  if (!OwnHeroDisplayed()) PanelText(250, 466, kRed, GB("(锁定观看)"));
  PaintHero(*hero);
  if (OwnHeroDisplayed()) {
    // Painting is what drives the armed command here, once per call of Paint. It comes before
    // PaintCommands, so a change it makes to the mode or the slots is visible in the same frame.
    FireArmedCommand();
    PaintCommands(*hero);
  }
}

void Tzeb_Warkind_19_Form::PaintHero(const TeamBattleHero& hero) {
  const HeroDefinition* definition = HeroDefinitionOf(hero.HeroKind);
  const std::string name = definition != nullptr ? definition->Name.str() : std::string();
  // The name and the "  Lv:" label share 13 bytes, so a name of up to 8 bytes leaves the label
  // whole. A longer one cuts into the label, but the level is appended after the cut and is not
  // lost.
  PanelText(328, 466, kWhite, CutAtCharacter(name + "  Lv:", 13) + std::to_string(hero.Level), 0, kWrap,
            kLine, 1);

  DrawInterfacePicture(Picture("Dota57"), 256, 488, true);
  PanelText(291, 490, kYellow, GB("伤害:"));
  const std::string damage = Format("%d~%d", hero.DamageMin, hero.DamageMax);
  PanelText(296, 506, kWhite, damage);
  // The bonus follows the value at 12 pixels per character: "12~20" has 5 characters, which puts
  // it at 276 + 60 = 336. The attribute and armour bonuses below use the same step.
  PanelText(276 + 12 * static_cast<int32_t>(damage.size()), 506, kGreen, BonusText(hero.DamageBonus));
  DrawInterfacePicture(Picture("Dota58"), 256, 528, true);
  PanelText(291, 530, kYellow, GB("装甲:"));
  const std::string armour = std::to_string(hero.Armour);
  PanelText(296, 546, kWhite, armour);
  PanelText(296 + 12 * static_cast<int32_t>(armour.size()), 546, kGreen, BonusText(hero.ArmourBonus));
  // Main attribute 1..3 selects Dota54..Dota56; another value draws no mark.
  if (definition != nullptr && Within(definition->MainAttribute, 1, 3))
    DrawInterfacePicture(Picture(Format("Dota%d", 53 + definition->MainAttribute)), 392, 506, true);
  struct Attribute {
    const std::string& label;
    uint16_t value;
    int16_t bonus;
    int32_t y;
  };
  const Attribute attributes[] = {{GB("力量:"), hero.Strength, hero.StrengthBonus, 490},
                                  {GB("灵活:"), hero.Agility, hero.AgilityBonus, 518},
                                  {GB("智慧:"), hero.Intelligence, hero.IntelligenceBonus, 546}};
  for (const Attribute& a : attributes) {
    const std::string value = std::to_string(a.value);
    PanelText(428, a.y, kYellow, a.label);
    PanelText(433, a.y + 14, kWhite, value);
    PanelText(433 + 12 * static_cast<int32_t>(value.size()), a.y + 14, kGreen, BonusText(a.bonus));
  }
  PanelText(266, 572, kWhite, GB("状态:"));
  const TTeamMapFamily family = Family();
  for (int32_t i = 1; i <= 12; ++i) {
    const int32_t n = StateIcons[static_cast<size_t>(i - 1)];
    // An empty icon leaves its place blank and the later ones do not move up: the first stands at
    // x 289, the twelfth at x 443.
    if (n > 0) DrawInterfacePicture(Picture(TeamStateIconName(family, n)), 275 + 14 * i, 554, true);
  }
  PanelText(58, 485, kYellow, std::to_string(hero.Gold));
  const struct {
    const char* picture;
    int32_t y;
    int64_t value, maximum;
  } bars[] = {{"war19_02", 512, hero.Experience, hero.ExperienceMax},
              {"war19_04", 540, hero.Hp, hero.HpMax},
              {"war19_03", 566, hero.Mp, hero.MpMax}};
  for (const auto& bar : bars) {
    const int32_t w = TeamBarWidth(bar.value, bar.maximum);
    // The bar is cut from the right end of its picture and drawn from a fixed left edge, so its
    // tip stays visible at any fill. A width of 60 copies columns 125..185 to x 18..78.
    if (w > 0) DrawInterfacePicturePart(Picture(bar.picture), 18, bar.y, TRect{185 - w, 0, 185, 17}, true);
  }
  // The item cells have to stay the last thing painted here, because an open store ends the
  // method. PaintHints applies the same test, so the tooltips stop as well.
  if (StoreOpen()) return;
  for (int32_t cell = 1; cell <= 6; ++cell) {
    const HeroItemSlot& item = hero.Items[static_cast<size_t>(cell - 1)];
    if (item.ItemId == 0) continue;
    const TRect r = TeamItemCellRect(cell);
    if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemIcon(r.Left, r.Top, item.ItemId, true);
    // An item with a count of 0 still shows its icon, just without a number.
    if (item.Count != 0)
      PanelText(r.Left + 22, r.Top + (cell <= 3 ? 15 : 16), kYellow, std::to_string(item.Count));
  }
}

void Tzeb_Warkind_19_Form::PaintCommands(const TeamBattleHero& hero) {
  if (LearnMode == 0) {
    static constexpr const char* kButtons[] = {"Dota50", "Dota114", "Dota53", "Dota51"};
    for (int32_t j = 1; j <= 4; ++j) {
      // The first button is left out on reduced maps while the others keep their places at x 681,
      // 719 and 757. PaintCommandHint excludes the same button.
      if (j == 1 && IsReducedTeamMap(PanelMap())) continue;
      DrawInterfacePicture(Picture(kButtons[j - 1]), 605 + 38 * j, 482, true);
    }
    if (hero.FreePoints > 0) PanelText(781, 502, kWhite, std::to_string(hero.FreePoints));
    for (int32_t i = 1; i <= 4; ++i) {
      const HeroSkillSlot& slot = SkillSlots[static_cast<size_t>(i - 1)];
      // Unlearnt skills leave a gap, so a skill's place always matches its slot number.
      if (hero.SkillLevels[static_cast<size_t>(i - 1)] == 0 || slot.Picture < 0) continue;
      const int32_t x = 643 + 38 * (i - 1);
      DrawInterfacePicture(slot.Picture, x, 530, true);
      // Active skills are timed, passive ones only if they have a cooldown. LastUseTick 0 stands
      // for never used, so such a skill skips the cooldown calculation.
      const bool timed = slot.Kind == 2 || (slot.Kind == 1 && slot.Cooldown > 0);
      const auto frame = timed && slot.LastUseTick != 0
                             ? CooldownFrame(FrameTick - slot.LastUseTick, slot.Cooldown)
                             : std::nullopt;
      if (frame) {
        // Frames begin 32 pixels apart and 36 are copied: frame 3 takes x 96..132 of the strip.
        // When there is no frame, the other picture is drawn in its place.
        const int32_t s = *frame;
        DrawInterfacePicturePart(Picture("Dota49"), x + 2, 528, TRect{32 * s, 0, 32 * s + 36, 36}, true);
      } else {
        DrawInterfacePicture(Picture("Dota116"), x, 529, true);
      }
    }
    return;
  }
  // In learning mode the lower row holds just two buttons, the attribute bonus on the left and
  // cancel on the right, while the four skills move to the upper row.
  DrawInterfacePicture(Picture("Dota52"), 643, 530, true);
  DrawInterfacePicture(Picture("Dota113"), 757, 530, true);
  for (int32_t i = 1; i <= 4; ++i) {
    const HeroSkillSlot& slot = SkillSlots[static_cast<size_t>(i - 1)];
    const int32_t x = 643 + 38 * (i - 1);
    DrawInterfacePicture(slot.Picture, x, 482, true);
    // The first cooldown frame covers a skill whose required level is above the hero's. Reaching
    // the level is enough: with 6 required it is covered at level 5 and free at 6.
    if (slot.RequiredLevel > hero.Level)
      DrawInterfacePicturePart(Picture("Dota49"), x, 480, TRect{0, 0, 36, 36}, true);
  }
}

void Tzeb_Warkind_19_Form::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  ClaimWindowArea(manager);
  // The children come before the hints, so the talk controls cannot cover a hint text.
  PaintChildren(manager);
  if (const TeamBattleHero* hero = Displayed(); hero != nullptr && DisplayedHero != 0)
    PaintHints(*hero, mx, my);
}

bool Tzeb_Warkind_19_Form::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // Where the frame is opaque; without a frame picture, over the panel's whole rectangle.
  const int32_t mx = manager.MouseX(), my = manager.MouseY();
  const bool over = pictureId < 0 ? TRect{left, top, left + width, top + height}.Contains(mx, my)
                                  : InterfacePictureOpaqueAt(pictureId, mx - left, my - top);
  if (over) manager.ClaimHover(this);
  // Returned whether or not the mouse was over the panel; the claim itself is made through
  // ClaimHover.
  return true;
}

void Tzeb_Warkind_19_Form::PaintHints(const TeamBattleHero& hero, int32_t mx, int32_t my) {
  const struct {
    TRect area;
    std::string text;
    uint16_t back;
  } values[] = {
      {{58, 482, 208, 499}, GB("金") + std::to_string(hero.Gold), 0x0540},
      {{18, 512, 205, 529}, GB("经验值 ") + Format("%d/%d", hero.Experience, hero.ExperienceMax), 0xAD60},
      {{18, 540, 205, 557}, GB("气 ") + Format("%d/%d", hero.Hp, hero.HpMax), 0xA800},
      {{18, 566, 205, 583}, GB("内力 ") + Format("%d/%d", hero.Mp, hero.MpMax), 0x0015},
  };
  for (const auto& v : values) {
    if (!v.area.Contains(mx, my)) continue;
    PanelText(mx, my - 15, kWhite, v.text, v.back, 160);
    // The areas do not overlap, so the first match is the only one.
    break;
  }
  const int32_t base = TeamFamilyBase(Family());
  // A base of 0 means RebuildStateIcons stored no icons, so the whole search is skipped.
  for (int32_t i = 1; i <= 12 && base != 0; ++i) {
    if (!TRect{293 + 14 * i, 574, 307 + 14 * i, 588}.Contains(mx, my)) continue;
    // Undoes the subtraction made in RebuildStateIcons: with a base of 4000, icon 7 becomes state
    // 4007 again. The name then comes from the skill of any hero kind whose level-1 id equals that
    // state.
    const int32_t id = StateIcons[static_cast<size_t>(i - 1)] + base;
    for (int32_t kind = 1; kind <= kHeroKinds; ++kind) {
      const HeroSkillLevel* found = nullptr;
      for (int32_t skill = 1; skill <= 4 && found == nullptr; ++skill) {
        const HeroSkillLevel* entry = HeroSkillLevelOf(kind, skill, 1);
        if (entry != nullptr && entry->SkillId == id) found = entry;
      }
      if (found != nullptr) {
        PanelText(293 + 14 * i, 552, kBlue, found->Name.str(), kGreen);
        // Ends the outer loop: its increment takes kind past kHeroKinds, so the first match is the
        // only one drawn.
        kind = kHeroKinds;
      }
    }
    break;
  }
  if (!StoreOpen()) {
    for (int32_t cell = 1; cell <= 6; ++cell) {
      // Called on each frame while the mouse rests on the item; ShowItemTooltip itself filters out
      // the repeats.
      if (hero.Items[static_cast<size_t>(cell - 1)].ItemId != 0 && TeamItemCellRect(cell).Contains(mx, my))
        ShowItemTooltip(cell);
    }
    // The hide call goes out once, because HoverItemCell is then -1. That reset also lets the same
    // cell show its tooltip again when the mouse comes back.
    if (!TRect{516, 484, 621, 559}.Contains(mx, my) && HoverItemCell != -1) {
      HoverItemCell = -1;
      if (ItemServices != nullptr) ItemServices->HideItemTooltip();
    }
  }
  if (OwnHeroDisplayed()) PaintCommandHint(hero, mx, my);
}

namespace {

// A hint block at x 640: a title line (blue), optional key letter (yellow) inside its brackets, further
// lines and the white description, lifted 15 pixels for every 20 bytes of the description.
struct HintLine {
  int32_t x, y;
  uint16_t colour;
  std::string text;
};

void DrawHintLines(const std::vector<HintLine>& lines) {
  // The line step of 15 is the one the lift calculation in PaintCommandHint assumes, and the wrap
  // width of 160 holds 20 bytes at 8 pixels each. Changing one of these numbers means changing the
  // others.
  for (const HintLine& line : lines) PanelText(line.x, line.y, line.colour, line.text, kHintBack, 160, 15);
}

// Returned by reference, which requires GB to hand out strings that outlive the call.
const std::string& CommandDescription(int32_t j) {
  switch (j) {
    case 1:
      return GB("普攻。如果你指定攻击一个部队，你的部队会忽视其他敌方部队，并攻击指定部队直到目标摧毁为止。");
    case 2:
      return GB("号令你的部队前往指定地区，并忽略敌方部队与攻击。");
    case 3:
      return GB("停止目前的命令。不管你的部队先前得到什么命令，都可以让它们停下来。");
    default:
      return GB("打开能力选单，让你分派尚未使用的点数，到英雄们的能力上面。");
  }
}

const std::string& CommandTitle(int32_t j) {
  switch (j) {
    case 1:
      return GB("攻击( )");
    case 2:
      return GB("移动( )");
    case 3:
      return GB("停止( )");
    default:
      return GB("英雄能力( )");
  }
}

// The x of the key letter inside a title's brackets: one half-width step before its end.
int32_t KeyLetterX(const std::string& title) {
  // Titles end in "( )", so the letter falls on the blank between the brackets. A 16-byte title
  // gives 640 + 8 * 14 = 752, the position written out for the "I" key further down.
  return 640 + 8 * (static_cast<int32_t>(title.size()) - 2);
}

// A title that may take two lines: at `y` when short, else the first 20 bytes one line higher.
void AddTitle(std::vector<HintLine>& lines, const std::string& title, int32_t y, const char* key) {
  // 20 bytes fill the 160-pixel width. A 26-byte title cut at 20 puts 6 bytes on the second line
  // and the key at 640 + 8 * 4 = 672. The sizes come from the cut text itself, since the cut may
  // fall short of 20.
  if (title.size() > 20) {
    const std::string first = CutAtCharacter(title, 20);
    lines.push_back({640, y - 15, kBlue, first});
    lines.push_back({640, y, kBlue, title.substr(first.size())});
    lines.push_back({640 + 8 * (static_cast<int32_t>(title.size() - first.size()) - 2), y, kYellow, key});
    return;
  }
  lines.push_back({640, y, kBlue, title});
  lines.push_back({KeyLetterX(title), y, kYellow, key});
}

}  // namespace

// Collects the lines of a single hint and draws them at the end. Texts are placed upwards from a
// fixed bottom, so a longer description moves the lines above it by the same amount.
void Tzeb_Warkind_19_Form::PaintCommandHint(const TeamBattleHero& hero, int32_t mx, int32_t my) {
  static constexpr const char* kCommandKeys[] = {"A", "W", "B", "O"};
  static constexpr const char* kSkillKeys[] = {"S", "D", "F", "G"};
  const bool reduced = IsReducedTeamMap(PanelMap());
  const TTeamMapFamily family = Family();
  std::vector<HintLine> lines;
  const auto lift = [](const std::string& description) {
    // Whole lines only: 50 bytes give 50 / 20 = 2 steps, a lift of 30 pixels.
    return 15 * (static_cast<int32_t>(description.size()) / 20);
  };
  // The loop stops as soon as one button has produced lines, so two hints cannot mix.
  for (int32_t j = 1; j <= 4 && lines.empty(); ++j) {
    const HeroSkillSlot& slot = SkillSlots[static_cast<size_t>(j - 1)];
    const TRect upper{605 + 38 * j, 482, 643 + 38 * j, 520};
    const TRect lower{605 + 38 * j, 530, 643 + 38 * j, 568};
    if (LearnMode == 0 && upper.Contains(mx, my) && !(j == 1 && reduced)) {
      const std::string& description = CommandDescription(j);
      const int32_t l = lift(description);
      AddTitle(lines, CommandTitle(j), 446 - l, kCommandKeys[j - 1]);
      lines.push_back({640, 464 - l, kWhite, description});
    } else if (LearnMode == 0 && lower.Contains(mx, my) &&
               hero.SkillLevels[static_cast<size_t>(j - 1)] != 0) {
      const std::string text = TeamSkillText(family, slot.SkillId);
      // Passive skills are marked as such; the others state their range in front of the text. The
      // prefix counts towards the lift, so the lift is taken from the finished description.
      const std::string description =
          slot.Kind == 1 ? GB("(被动技) ") + text : GB("范围") + std::to_string(slot.Range) + " " + text;
      const int32_t l = lift(description);
      // The title sits 15 pixels higher than for a command, which frees the row at 446 for the
      // cost and level line.
      AddTitle(lines, slot.Name.str() + "( )", 431 - l, kSkillKeys[j - 1]);
      lines.push_back({640, 446 - l, kYellow,
                       GB("内力:") + std::to_string(slot.MpCost) + "  " + GB("等级") + ":" +
                           std::to_string(hero.SkillLevels[static_cast<size_t>(j - 1)])});
      lines.push_back({640, 464 - l, kWhite, description});
    } else if (LearnMode == 1 && upper.Contains(mx, my) && slot.Picture >= 0) {
      const uint8_t learnt = hero.SkillLevels[static_cast<size_t>(j - 1)];
      // Level 0 is replaced by 1, so an unlearnt skill shows the note of its first level.
      const std::string description = SkillNoteOf(hero.HeroKind, j, learnt == 0 ? 1 : learnt);
      const int32_t l = lift(description);
      const bool lacking = hero.Level < slot.RequiredLevel;
      // Makes room for the two requirement lines between title and description. With a lift of 15
      // the title is at 401, the requirement at 416 and 431, and the description at 449.
      const int32_t r = lacking ? 30 : 0;
      AddTitle(lines, GB("学习 ") + slot.Name.str() + "( )", 446 - l - r, kSkillKeys[j - 1]);
      if (lacking) {
        lines.push_back({640, 431 - l, kYellow, GB("需求:")});
        lines.push_back({640, 446 - l, kYellow, GB(" - 英雄等级: ") + std::to_string(slot.RequiredLevel)});
      }
      lines.push_back({640, 464 - l, kWhite, description});
    }
  }
  if (lines.empty() && LearnMode == 1) {
    // The attribute hint needs a free point, although the button is painted without one; the
    // cancel hint has no such condition.
    if (TRect{643, 530, 681, 568}.Contains(mx, my) && hero.FreePoints > 0) {
      lines.push_back({640, 446, kBlue, GB("学习 属性加成( )")});
      lines.push_back({752, 446, kYellow, "I"});
      lines.push_back({640, 464, kWhite, GB("永久的全能力+2")});
    } else if (TRect{757, 530, 795, 568}.Contains(mx, my)) {
      lines.push_back({640, 416, kBlue, GB("取消(   )")});
      lines.push_back({680, 416, kYellow, "ESC"});
      lines.push_back({640, 434, kWhite, GB("放弃目前尚未执行的命令，并让你选择不同的命令。")});
    }
  }
  // With no button under the mouse the list is empty and nothing is drawn.
  DrawHintLines(lines);
}
