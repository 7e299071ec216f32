// The command bar and its option list on the back surface: button cells by command and look, hints,
// the kill list, the option lines and the list's place.
#include "battle/presentation/command_bar.h"

#include <algorithm>

#include "battle/battle_command_table.h"
#include "battle/battle_director.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/my_image.h"
#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "media/text_renderer.h"
#include "platform/colours16.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"

namespace {

// The cells are 50 pixels wide, yet the plain "Table2" origins step by 48, so neighbouring source
// cells overlap by two pixels.
constexpr int32_t kButtonWidth = 50, kButtonHeight = 48;
constexpr uint16_t kDarkBlue = 0x0015, kDarkGreen = 0x0540, kBlack = 0;
// The status counter of a sealed fighter, who cannot use some inner-force options.
constexpr size_t kSealedStatus = 6;
// The command the inner-force list and the mercenary list belong to.
constexpr int32_t kInnerForce = kCommandInnerForce, kMercenary = kCommandMercenary;
// The fighter whose inner-force list has the two arts of its own.
constexpr int32_t kWideInnerForceFighter = 1069;
// The list's background cell on "TalkWin2".
constexpr TRect kListBackground{0, 0, 178, 227};
// The hero battle has no command bar.
constexpr uint8_t kNoBarKind = 19;

// Rows are stacked by the cell's own height and then moved by the origin: row 2 with height 48 and
// yOrigin 1 gives top 97 and bottom 145.
TRect Cell(int32_t row, int32_t xOrigin, int32_t yOrigin, int32_t width, int32_t height) {
  const int32_t top = row * height + yOrigin;
  return {xOrigin, top, xOrigin + width, top + height};
}

// Option i of the list takes text i - 1. The wide list puts its two extra arts before the cancel
// line, so cancel stays last in both. The vectors are built once and live until the program ends,
// so the returned reference stays valid.
const std::vector<std::string>& InnerForceTexts(bool wide) {
  static const std::vector<std::string> kNarrow = {
      GB("   内力逼毒   "), GB("   内力冲穴   "), GB("    传内力    "), GB("   内力攻击   "),
      GB("   吸取内力   "), GB("   化去内力   "), GB("     取消     ")};
  static const std::vector<std::string> kWide = {
      GB("   内力逼毒   "), GB("   内力冲穴   "), GB("    传内力    "),
      GB("   内力攻击   "), GB("   吸取内力   "), GB("   化去内力   "),
      GB("   菩提结界   "), GB("   大地之力   "), GB("     取消     ")};
  return wide ? kWide : kNarrow;
}

// As with the inner-force texts, the order is the option order: option 1 is the first text and
// option 10 the cancel line. Moving a text changes which option it labels.
const std::vector<std::string>& MercenaryTexts() {
  static const std::vector<std::string> kTexts = {
      GB("   主动攻击   "), GB("   弱点攻击   "), GB("   台柱攻击   "), GB("   回避攻击   "),
      GB("   完全防御   "), GB("   保护雇主   "), GB("   退后防御   "), GB("   走为上策   "),
      GB("   玩家控制   "), GB("     取消     ")};
  return kTexts;
}

// A button's command may be drawn: the ultimate arts need one known, the reinforcements their weapon.
bool ButtonShown(const TQM_Fight& fight, int32_t command) {
  if (command == kCommandUltimateArt) return UltimateArtAvailable(fight);
  // The reinforcement test takes a number counted from 1, so kCommandReinforceZ itself is passed
  // as 1.
  if (Within(command, kCommandReinforceZ, kCommandReinforceV))
    return ReinforceCommandAvailable(fight, command - kCommandReinforceZ + 1);
  return true;
}

// The button of `command` in its look at the command's place.
void DrawButton(const TQM_Fight& fight, int32_t command, TButtonLook look) {
  // Command 0 and numbers past the table are refused here, before Commands is indexed below. A bar
  // with no last command can therefore ask for its pointed button and get nothing.
  if (!Within(command, 1, TQM_Fight::kCommandCount - 1) || !ButtonShown(fight, command)) return;
  const TCommandBarSources& sources = CommandBarSources();
  // The mode only matters for command 34. Without a source it reads 0, which picks the top row of
  // that sheet.
  const int32_t mode = sources.CommandWindowMode ? sources.CommandWindowMode() : 0;
  const std::optional<TButtonCell> cell = CommandButtonCell(command, look, !IsSimplifiedChinese(false), mode);
  if (!cell) return;
  const TableStructure& entry = fight.Commands[static_cast<size_t>(command)];
  DrawInterfacePicturePart(FindInterfacePictureId(cell->Sheet), entry.ButtonX, entry.ButtonY, cell->Source,
                           true);
}

// The hint of command P beside its button.
void DrawHint(const TQM_Fight& fight, int32_t command) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || qo_Chinese == nullptr || !Within(command, 1, TQM_Fight::kCommandCount - 1)) return;
  const TableStructure& entry = fight.Commands[static_cast<size_t>(command)];
  const std::string name = entry.Name.str();
  const int32_t n = static_cast<int32_t>(name.size());
  // The name is moved left by two pixels for each byte, so longer names stay roughly centred: with
  // ButtonX 100 and 8 bytes, x is 100 - 16 + 15 = 99. The default place is just under the 48 pixel
  // high button.
  int32_t x = entry.ButtonX - 2 * n + 15, y = entry.ButtonY + 48, wrap = 100;
  int32_t text = kBlack, ground = kColourYellow;
  // These hints stand above their button instead of below it, in white on green.
  if (Within(command, kCommandRaiseAttack, kCommandRaiseDodge) || command == kCommandKillCount) {
    y = entry.ButtonY - 15;
    text = kColourWhite;
    ground = kDarkGreen;
  } else if (command == kCommandSpareBoost) {
    x = entry.ButtonX - 2 * n + 40;
    y = entry.ButtonY + 30;
    wrap = 220;
  }
  qo_Chinese->DrawText(x, y, 0, text, ground, wrap, 15, name, *back, false);
}

// The kill list beside the kill-count button.
void DrawKillList(const TQM_Fight& fight) {
  const TCommandBarSources& sources = CommandBarSources();
  // Without a list source the whole panel is left out, headings and spoils included, while a
  // missing spoils source merely shows 0.
  if (!sources.KillList) return;
  const TableStructure& at = fight.Commands[kCommandKillCount];
  const int32_t x = at.ButtonX, y = at.ButtonY;
  TQM::DrawText(2, x + 50, y + 30, GB("玩家名称:"), 150, kColourOrange);
  TQM::DrawText(2, x + 140, y + 30, GB("人斩:"), 150, kColourOrange);
  int32_t k = 0;
  for (const TKillListLine& line : sources.KillList()) {
    // Only drawn lines advance k, so empty entries leave no gap: with entries 0 and 2 filled, the
    // lines stand at y + 60 and y + 80.
    if (line.Name.empty()) continue;
    TQM::DrawText(2, x + 10, y + 60 + 20 * k, line.Name, 150, kDarkBlue);
    TQM::DrawText(2, x + 153, y + 60 + 20 * k, Format("%d", line.Count), 150, kColourRed);
    ++k;
  }
  const int64_t spoils = sources.Spoils ? sources.Spoils() : 0;
  TQM::DrawText(2, x + 40, y + 236, GB("战利金:") + Format("%lld", static_cast<long long>(spoils)) + GB("金"),
                150, kColourRed);
}

}  // namespace

// The one shared set of hooks, made on first use. It is returned by reference, so a hook assigned
// through it is the one the next drawn frame calls.
TCommandBarSources& CommandBarSources() {
  static TCommandBarSources sources;
  return sources;
}

std::optional<TButtonCell> CommandButtonCell(int32_t command, TButtonLook look, bool traditional,
                                             int32_t commandWindowMode) {
  // The look's number is the row of the sheet, so the values of TButtonLook must keep the order of
  // the rows.
  const int32_t row = static_cast<int32_t>(look);
  // Sheets whose normal look lies one row below the other two by its own origin.
  const int32_t shifted = look == TButtonLook::Normal ? 0 : 1;
  const auto pick = [traditional](int32_t simplified, int32_t other) {
    return traditional ? other : simplified;
  };
  // The 50 x 48 buttons with their own x origins, simplified and traditional; the sheets after
  // "Table2" take the pressed and pointed looks one pixel lower.
  struct WideButton {
    int32_t command;
    const char* sheet;
    int32_t simplified, traditional;
  };
  // This table is searched before the switch, so its commands never reach the default case. For
  // commands 6 and 8 the traditional origins, 240 and 336, equal the default 48 * (command - 1);
  // only the simplified cells lie elsewhere on "Table2".
  static constexpr WideButton kWide[] = {
      {6, "Table2", 720, 240}, {8, "Table2", 672, 336}, {15, "Table4", 48, 0},    {16, "Table4", 144, 96},
      {17, "Table7", 48, 0},   {18, "Table7", 144, 96}, {19, "Table7", 240, 192}, {20, "Table8", 48, 0},
      {21, "Table9", 48, 0},   {27, "Table10", 48, 0}};
  for (const WideButton& b : kWide) {
    if (b.command != command) continue;
    // From command 15 on, the rows start at 1, 48 and 97 for pressed, normal and pointed; commands
    // 6 and 8 use 0, 48 and 96.
    const int32_t yOrigin = b.command >= 15 ? shifted : 0;
    return TButtonCell{b.sheet,
                       Cell(row, pick(b.simplified, b.traditional), yOrigin, kButtonWidth, kButtonHeight)};
  }
  switch (command) {
    // These four share one sheet in steps of 44 pixels: command 32 starts at x 88. The row is
    // fixed at 0 and the origin picks the look, so pressed and pointed give the same cell, and the
    // language makes no difference.
    case 30:
    case 31:
    case 32:
    case 33:
      return TButtonCell{
          "Table30s", Cell(0, 44 * (command - 30), look == TButtonLook::Normal ? 48 : 96, 44, kButtonHeight)};
    // The command window's mode picks the row, 33 pixels each, so mode 2 starts at y 66. Pointed
    // takes the right column; pressed and normal share the left one.
    case 34:
      return TButtonCell{"m9_004",
                         Cell(0, look == TButtonLook::Pointed ? 82 : 0, 33 * commandWindowMode, 82, 33)};
    case 22:
    case 23:
    case 24:
    case 25:
    case 28:
    case 29:
      return std::nullopt;
    // The other buttons lie side by side on "Table2" in command order: command 3 takes x 96 to
    // 146.
    default:
      if (!Within(command, 1, TQM_Fight::kCommandCount - 1)) return std::nullopt;
      return TButtonCell{"Table2", Cell(row, 48 * (command - 1), 0, kButtonWidth, kButtonHeight)};
  }
}

std::vector<TOptionLine> OptionLinesOf(const TQM_Fight& fight, int32_t command) {
  std::vector<TOptionLine> lines;
  if (!Within(command, 1, TQM_Fight::kCommandCount - 1)) return lines;
  const TableStructure& entry = fight.Commands[static_cast<size_t>(command)];
  // Options are counted from 1 and slot 0 is not read, so the count is held to kOptionSlots - 1 to
  // keep Options[i] inside its array.
  const int32_t count = std::min<int32_t>(entry.OptionCount, TableStructure::kOptionSlots - 1);
  TFightSurroundings& around = BattleSurroundings();
  const Human& own = fight.CampOne[0];
  // The wide list needs both: the first fighter of camp one has that id, and it is the player's
  // own person.
  const bool wide = own.Id == kWideInnerForceFighter && own.Id == around.OwnPersonId();
  const int32_t first = entry.Options[1].Value;
  // The class value is asked for under the first option's value times 100 plus 1, so value 12 asks
  // for 1201. Only its low byte is kept as the mask.
  const uint8_t mask = command == kInnerForce && first < 9999
                           ? static_cast<uint8_t>(around.ArtClassValue(first * 100 + 1))
                           : 0;
  for (int32_t i = 1; i <= count; ++i) {
    TOptionLine line{.Colour = kColourYellow, .PointedColour = kColourWhite};
    const size_t k = static_cast<size_t>(i - 1);
    if (command == kInnerForce) {
      const std::vector<std::string>& texts = InnerForceTexts(wide);
      // An option beyond the texts becomes an empty line instead of being dropped, because
      // DrawOptionList takes the option number from the line's position.
      line.Text = k < texts.size() ? texts[k] : std::string();
      // The last option is exempt from the mask, so the list can still be left when the other
      // options are blocked.
      if (i < count && !FlagBitSet(i, mask)) {
        line.Colour = line.PointedColour = kColourBlue;
        line.Enabled = false;
      }
      if (own.Status[kSealedStatus] != 0 && (i == 1 || Within(i, 3, 6)))
        line.Colour = line.PointedColour = kColourBlue;
    } else if (command == kMercenary) {
      line.Text = k < MercenaryTexts().size() ? MercenaryTexts()[k] : std::string();
    } else {
      line.Text = around.ArtName(entry.Options[static_cast<size_t>(i)].Value);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The list moves left once the button lies beyond x 630: at 630 the difference is 170 and the
// offset 0, at 631 it is -150. The 64-bit subtraction keeps an extreme button position from
// overflowing.
int32_t OptionListOffsetX(int32_t buttonX) {
  return 800 - static_cast<int64_t>(buttonX) < 170 ? -150 : 0;
}

// The same rule for the height: a button at y 260 leaves 220 and keeps the list in place, while
// 261 lifts it by 200.
int32_t OptionListOffsetY(int32_t buttonY) {
  return 480 - static_cast<int64_t>(buttonY) < 220 ? -200 : 0;
}

void TMyImage::DrawCommandPanels(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  // This return comes before the prompt is consumed, so a pending ReadyPrompt survives until a
  // turn is granted.
  if (BattleSurroundings().IsSpecialBattleMode() && own.TurnGranted == 0) return;
  // The prompt is taken once, when the own fighter is ready, and opens the button bar
  // (CurrentOption 1). If it were not cleared, each frame would throw the player back from the
  // option list to the bar.
  if (fight.ReadyPrompt != 0 && fight.OwnFighterReady()) {
    fight.ShowDetails = 0;
    fight.CommandArmed = 1;
    fight.CurrentOption = 1;
    fight.ReadyPrompt = 0;
  }
  // Both are called, but the bar needs CurrentOption 1 and the list 2, so at most one of them
  // draws in a frame.
  DrawCommandBar(fight);
  DrawOptionList(fight);
}

void TMyImage::DrawCommandBar(TQM_Fight& fight) {
  if (fight.WarKind == kNoBarKind || fight.CommandArmed == 0 || fight.CurrentOption != 1 ||
      fight.CampOne[0].ActionKind != 0)
    return;
  const int32_t pointed = fight.LastCommand;
  const bool killList = KillCountScene(fight);
  const TableStructure& killButton = fight.Commands[kCommandKillCount];
  for (int32_t i = 1; i < TQM_Fight::kCommandCount; ++i) {
    TableStructure& entry = fight.Commands[static_cast<size_t>(i)];
    if (entry.Enabled == 0) continue;
    if (killList) {
      if (fight.KillCountShown != 0)
        DrawInterfacePicture(FindInterfacePictureId("cwugon29"), killButton.ButtonX, killButton.ButtonY + 20,
                             true);
      DrawInterfacePicture(FindInterfacePictureId("KBut28"), killButton.ButtonX, killButton.ButtonY, true);
    }
    // A button neither pressed nor pointed at clears its PanelByte, which makes its hint delay
    // start afresh the next time.
    if (entry.Pressed == 0 && i != pointed) {
      DrawButton(fight, i, TButtonLook::Normal);
      entry.PanelByte = 0;
      continue;
    }
    // PanelByte notes that the timer was already restarted for this stay. Without it the timer
    // would restart each frame and the hint would never come up.
    if (entry.PanelByte == 0 && entry.CoolTimer != nullptr) {
      entry.CoolTimer->Restart();
      entry.PanelByte = 1;
    }
    DrawButton(fight, pointed, entry.Pressed != 0 ? TButtonLook::Pressed : TButtonLook::Pointed);
    if (entry.CoolTimer != nullptr && entry.CoolTimer->ElapsedMs() > kCommandHintDelayMs &&
        fight.HintsOff == 0)
      DrawHint(fight, pointed);
  }
  // Drawn after the loop so that the list lies over the buttons.
  if (killList && fight.KillCountShown != 0) DrawKillList(fight);
}

void TMyImage::DrawOptionList(TQM_Fight& fight) {
  if (fight.CommandArmed == 0 || fight.CurrentOption != 2 || fight.CampOne[0].ActionKind != 0) return;
  const int32_t command = fight.LastCommand;
  if (!Within(command, 1, TQM_Fight::kCommandCount - 1)) return;
  const TableStructure& entry = fight.Commands[static_cast<size_t>(command)];
  // The list's place first, so that the option under the pointer is read where the list is drawn (also
  // on the list's first frame).
  fight.OptionListDX = OptionListOffsetX(entry.ButtonX);
  fight.OptionListDY = OptionListOffsetY(entry.ButtonY);
  fight.ChosenOption = static_cast<uint8_t>(CommandOptionAt(fight));
  const int32_t left = entry.ButtonX + fight.OptionListDX, top = entry.ButtonY + fight.OptionListDY;
  DrawInterfacePicturePart(FindInterfacePictureId("TalkWin2"), left, top, kListBackground, true);
  const std::vector<TOptionLine> lines = OptionLinesOf(fight, command);
  for (size_t k = 0; k < lines.size(); ++k) {
    const TOptionLine& line = lines[k];
    const int32_t i = static_cast<int32_t>(k) + 1;
    // Each byte of the text takes four pixels off the middle at left + 85: a 14-byte text starts
    // at left + 29.
    const int32_t x = left + 85 - 4 * static_cast<int32_t>(line.Text.size());
    const int32_t y = top + 15 + 20 * (i - 1);
    // Options count from 1, so a ChosenOption of 0 highlights no line.
    const bool current = i == fight.ChosenOption;
    // A disabled line keeps its plain style even under the pointer.
    if (current && line.Enabled)
      TQM::DrawText(3, x, y, line.Text, 15, line.PointedColour);
    else
      TQM::DrawText(2, x, y, line.Text, 15, line.Colour);
  }
}

// The panel methods are called on the "Table2" picture, so neither bar nor list appears while that
// sheet is absent.
void TQM::DrawCommandPanels() {
  TMyImage* sheet = Picture("Table2");
  if (fight_ != nullptr && sheet != nullptr) sheet->DrawCommandPanels(*fight_);
}
