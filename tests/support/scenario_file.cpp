// Scenario files of the scripted server and its built-in login scenario.
#include "support/scenario_file.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/message_fields.h"
#include "platform/clock.h"
#include "support/hex_bytes.h"
#include "support/safe_box_clerk.h"
#include "support/scene_map_writer.h"
#include "support/scripted_server.h"
#include "support/sea_helm_reply.h"
#include "support/team_battle_referee.h"

namespace {

// What the lines of one scenario share: the helm of its sail line, where the aimed sends look, and the
// clerk of its safe-box line, whose box a safe-box-list line fills.
struct ScenarioContext {
  std::shared_ptr<SeaHelm> helm;
  std::shared_ptr<SafeBoxClerk> safeBox;
  std::shared_ptr<TeamBattleReferee> referee;  // of its team-referee line
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// The trigger of a standing reply: the hex pairs before the colon at `colon`, "??" standing for any byte
// (marked in `anyByte`).
std::string TriggerBefore(std::string_view rest, size_t colon, std::string& anyByte) {
  std::string triggerHex(Trim(rest.substr(0, colon == std::string_view::npos ? rest.size() : colon)));
  for (size_t at = 0; (at = triggerHex.find_first_not_of(" \t", at)) != std::string::npos; at += 2) {
    const bool any = triggerHex.compare(at, 2, "??") == 0;
    if (any) triggerHex.replace(at, 2, "00");
    anyByte.push_back(any ? '\1' : '\0');
  }
  const std::optional<std::string> trigger = ParseHexBytes(triggerHex);
  if (colon == std::string_view::npos || !trigger || trigger->empty())
    throw std::runtime_error("no trigger before ':'");
  return *trigger;
}

std::optional<uint32_t> Decimal(std::string_view word, uint32_t limit) {
  if (word.empty() || word.size() > 9) return std::nullopt;
  uint32_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > limit) return std::nullopt;
  return value;
}

// One piece of an aimed send's body: bytes as they stand, or the word of where the helm's ship is on one
// axis plus an offset.
struct AimedPiece {
  std::string bytes;
  char axis = 0;  // 'x' or 'y' for a word of the ship's place, 0 for the bytes
  int32_t offset = 0;
};

// "@x", "@y", "@x+N" or "@y-N" (N decimal): a word of the ship's place.
std::optional<AimedPiece> PlaceWord(std::string_view word) {
  if (word.size() < 2 || word[0] != '@' || (word[1] != 'x' && word[1] != 'y')) return std::nullopt;
  AimedPiece piece{.axis = word[1]};
  if (word.size() == 2) return piece;
  const std::optional<uint32_t> offset = Decimal(word.substr(3), 65535);
  if ((word[2] != '+' && word[2] != '-') || !offset) return std::nullopt;
  piece.offset = word[2] == '+' ? static_cast<int32_t>(*offset) : -static_cast<int32_t>(*offset);
  return piece;
}

// "send-aimed MS TYPE HEX": a send whose @x and @y words are where the helm has the ship MS milliseconds
// after the step runs, on the course it sails then.
void AddAimedSend(ScriptedServer& server, const ScenarioContext& context, std::string_view rest) {
  if (!context.helm) throw std::runtime_error("no helm to aim at (a sail line before it)");
  std::vector<std::string_view> words;
  for (size_t end = 0; !rest.empty();
       rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end))) {
    end = rest.find_first_of(" \t");
    words.push_back(rest.substr(0, end));
  }
  const std::optional<uint32_t> ahead = words.size() > 0 ? Decimal(words[0], 600000) : std::nullopt;
  const std::optional<uint32_t> type = words.size() > 1 ? Decimal(words[1], 255) : std::nullopt;
  if (!ahead || !type || *type == 0)
    throw std::runtime_error("no milliseconds and message type (send-aimed MS TYPE HEX)");
  std::vector<AimedPiece> pieces;
  for (size_t i = 2; i < words.size(); ++i) {
    if (words[i].front() == '@') {
      const std::optional<AimedPiece> piece = PlaceWord(words[i]);
      if (!piece) throw std::runtime_error("not a place word (@x, @y, @x+N, @y-N)");
      pieces.push_back(*piece);
      continue;
    }
    const std::optional<std::string> bytes = ParseHexBytes(words[i]);
    if (!bytes) throw std::runtime_error("not whole hex pairs");
    pieces.push_back({.bytes = *bytes});
  }
  server.SendMade(static_cast<uint8_t>(*type), [helm = context.helm, pieces, ahead = *ahead] {
    const auto [x, y] = helm->PositionAt(Clock().MonotonicMs() + ahead);
    std::string body;
    for (const AimedPiece& piece : pieces) {
      if (piece.axis == 0) {
        body += piece.bytes;
      } else {
        body += Int16ToLeBytes(static_cast<uint16_t>((piece.axis == 'x' ? x : y) + piece.offset));
      }
    }
    return body;
  });
}

// The decimal words of a line, each at most `limit`; none when a word is no such number or the count is
// not `count`.
std::optional<std::vector<uint32_t>> DecimalWords(std::string_view words, size_t count, uint32_t limit) {
  std::vector<uint32_t> values;
  while (!words.empty()) {
    const size_t end = words.find_first_of(" \t");
    const std::optional<uint32_t> value = Decimal(words.substr(0, end), limit);
    if (!value) return std::nullopt;
    values.push_back(*value);
    words = end == std::string_view::npos ? std::string_view() : Trim(words.substr(end));
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

// The lines of the team battle's referee (team_battle_referee.h); false for any other command.
bool AddTeamBattleStep(ScriptedServer& server, ScenarioContext& context, std::string_view command,
                       std::string_view rest) {
  if (command == "team-referee") {
    // "team-referee OWN TURN_MS": the referee of the own hero OWN, whose turn lasts TURN_MS.
    const auto values = DecimalWords(rest, 2, 100000000);
    if (!values) throw std::runtime_error("no own id and turn (team-referee OWN TURN_MS)");
    context.referee = std::make_shared<TeamBattleReferee>(static_cast<int32_t>((*values)[0]), (*values)[1]);
    AddTeamBattleReferee(server, context.referee);
    return true;
  }
  if (command != "team-hero" && command != "team-art" && command != "team-verdict" &&
      command != "team-turn" && command != "await-team-verdict")
    return false;
  if (!context.referee) throw std::runtime_error("no referee (a team-referee line before it)");
  if (command == "team-hero") {
    // "team-hero ID TEAM ROW COLUMN HP MP REACH BLOW"
    const auto v = DecimalWords(rest, 8, 100000000);
    if (!v || (*v)[1] > 255 || (*v)[2] > 250 || (*v)[3] > 250 || (*v)[6] > 255)
      throw std::runtime_error("no hero (team-hero ID TEAM ROW COLUMN HP MP REACH BLOW)");
    context.referee->AddHero({.id = static_cast<int32_t>((*v)[0]),
                              .team = static_cast<uint8_t>((*v)[1]),
                              .row = static_cast<uint16_t>((*v)[2]),
                              .column = static_cast<uint16_t>((*v)[3]),
                              .hp = static_cast<int32_t>((*v)[4]),
                              .mp = static_cast<int32_t>((*v)[5]),
                              .reach = static_cast<uint8_t>((*v)[6]),
                              .blow = static_cast<int32_t>((*v)[7])});
  } else if (command == "team-art") {
    // "team-art ART DAMAGE MP AREA"
    const auto v = DecimalWords(rest, 4, 100000);
    if (!v || (*v)[0] > 65535 || (*v)[3] > 255)
      throw std::runtime_error("no art (team-art ART DAMAGE MP AREA)");
    context.referee->AddArt({.art = static_cast<uint16_t>((*v)[0]),
                             .damage = static_cast<int32_t>((*v)[1]),
                             .mp = static_cast<int32_t>((*v)[2]),
                             .area = static_cast<uint8_t>((*v)[3])});
  } else if (command == "team-verdict") {
    // "team-verdict won|lost TYPE HEX": a message of that verdict.
    const size_t end = rest.find_first_of(" \t");
    const std::string_view verdict = rest.substr(0, end);
    const std::string_view message =
        end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
    const size_t gap = message.find_first_of(" \t");
    const std::optional<uint32_t> type = Decimal(message.substr(0, gap), 255);
    const std::optional<std::string> body =
        ParseHexBytes(gap == std::string_view::npos ? std::string_view() : Trim(message.substr(gap)));
    if ((verdict != "won" && verdict != "lost") || !type || *type == 0 || !body)
      throw std::runtime_error("no verdict message (team-verdict won|lost TYPE HEX)");
    context.referee->AddVerdict(verdict == "won", static_cast<uint8_t>(*type), *body);
  } else if (!rest.empty()) {
    throw std::runtime_error("no words after it");
  } else if (command == "team-turn") {
    AddTeamBattleFirstTurn(server, context.referee);
  } else {
    server.AwaitWhen([referee = context.referee] { return referee->Decided(); });
  }
  return true;
}

void AddStep(ScriptedServer& server, ScenarioContext& context, std::string_view line) {
  const size_t blank = line.find_first_of(" \t");
  const std::string_view command = line.substr(0, blank);
  std::string_view rest = blank == std::string_view::npos ? std::string_view() : Trim(line.substr(blank));
  // The type, for the steps that start with one.
  std::optional<uint32_t> type;
  if (command == "send" || command == "expect-type" || command == "await-type") {
    const size_t end = rest.find_first_of(" \t");
    type = Decimal(rest.substr(0, end), 255);
    if (!type || *type == 0) throw std::runtime_error("no message type (1..255)");
    rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  }
  if (AddTeamBattleStep(server, context, command, rest)) return;
  if (command == "reply") {
    // "reply TRIGGER : TYPE HEX": the trigger's hex pairs, then the reply as a send line has it.
    const size_t colon = rest.find(':');
    std::string anyByte;
    const std::string trigger = TriggerBefore(rest, colon, anyByte);
    const std::string_view reply = Trim(rest.substr(colon + 1));
    const size_t end = reply.find_first_of(" \t");
    const std::optional<uint32_t> replyType = Decimal(reply.substr(0, end), 255);
    const std::optional<std::string> body =
        ParseHexBytes(end == std::string_view::npos ? std::string_view() : Trim(reply.substr(end)));
    if (!replyType || *replyType == 0 || !body) throw std::runtime_error("no reply message after ':'");
    server.ReplyTo(trigger, static_cast<uint8_t>(*replyType), *body, anyByte);
    return;
  }
  if (command == "sail") {
    // "sail SHIP X Y" in decimal: the helm of ship SHIP, which lies at (X, Y), answers its courses.
    std::string_view words = rest;
    std::optional<uint32_t> values[3];
    for (std::optional<uint32_t>& value : values) {
      const size_t end = words.find_first_of(" \t");
      value = Decimal(words.substr(0, end), 100000000);
      words = end == std::string_view::npos ? std::string_view() : Trim(words.substr(end));
    }
    if (!values[0] || !values[1] || !values[2] || !words.empty() || *values[1] >= 12800 || *values[2] >= 9600)
      throw std::runtime_error("no ship id and point (sail SHIP X Y)");
    context.helm = AddSeaHelmReply(server, static_cast<int32_t>(*values[0]), static_cast<int32_t>(*values[1]),
                                   static_cast<int32_t>(*values[2]));
    return;
  }
  if (command == "send-many") {
    // "send-many COUNT TYPE HEX": the same message COUNT times, one step after another (a flood).
    const size_t end = rest.find_first_of(" \t");
    const std::optional<uint32_t> count = Decimal(rest.substr(0, end), 100000);
    if (!count || end == std::string_view::npos) throw std::runtime_error("no count (0..100000) and message");
    const std::string line = "send " + std::string(Trim(rest.substr(end)));
    for (uint32_t i = 0; i < *count; ++i) AddStep(server, context, line);
    return;
  }
  if (command == "safe-box") {
    // "safe-box CODE MONEY FEE": the clerk of a safe box guarded by CODE (its letters and digits), for a
    // character holding MONEY, storing at FEE a piece (both decimal).
    const size_t end = rest.find_first_of(" \t");
    const std::string code(rest.substr(0, end));
    std::string_view words = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
    const size_t gap = words.find_first_of(" \t");
    const std::optional<uint32_t> money = Decimal(words.substr(0, gap), 2000000000);
    const std::optional<uint32_t> fee =
        gap == std::string_view::npos ? std::nullopt : Decimal(Trim(words.substr(gap)), 1000000);
    if (code.empty() || code.size() > 10 || !money || !fee)
      throw std::runtime_error("no code, money and fee (safe-box CODE MONEY FEE)");
    context.safeBox = AddSafeBoxClerkReplies(server, code, *money, *fee);
    return;
  }
  if (command == "safe-box-list") {
    // "safe-box-list TRIGGER : HEX": the box of the safe-box line before it holds HEX's 7-byte records,
    // and TRIGGER (as a reply line's) is answered with the withdrawal list as the box then stands.
    if (!context.safeBox) throw std::runtime_error("no safe box (a safe-box line before it)");
    const size_t colon = rest.find(':');
    std::string anyByte;
    const std::string trigger = TriggerBefore(rest, colon, anyByte);
    const std::optional<std::string> records = ParseHexBytes(Trim(rest.substr(colon + 1)));
    if (!records) throw std::runtime_error("not whole hex pairs after ':'");
    AddSafeBoxListReply(server, context.safeBox, trigger, anyByte, *records);
    return;
  }
  if (command == "send-aimed") {
    AddAimedSend(server, context, rest);
    return;
  }
  if (command == "wait") {
    // Milliseconds in decimal, not hex pairs ("wait 300").
    const std::optional<uint32_t> ms = Decimal(rest, 600000);
    if (!ms) throw std::runtime_error("no milliseconds (0..600000)");
    server.Wait(*ms);
    return;
  }
  const std::optional<std::string> bytes = ParseHexBytes(rest);
  if (!bytes) throw std::runtime_error("not whole hex pairs");
  if (command == "expect" || command == "await") {
    if (bytes->empty()) throw std::runtime_error("an empty message");
    if (command == "expect") {
      server.Expect(*bytes);
    } else {
      server.Await(*bytes);
    }
  } else if (command == "expect-type" && bytes->empty()) {
    server.ExpectType(static_cast<uint8_t>(*type));
  } else if (command == "await-type" && bytes->empty()) {
    server.AwaitType(static_cast<uint8_t>(*type));
  } else if (command == "send") {
    server.Send(static_cast<uint8_t>(*type), *bytes);
  } else if (command == "handshake" && bytes->size() == 4) {
    server.SendHandshake(*bytes);
  } else if (command == "hangup" && rest.empty()) {
    server.Hangup();
  } else if (command == "await-close" && rest.empty()) {
    server.AwaitClose();
  } else {
    throw std::runtime_error("not a step");
  }
}

}  // namespace

void AddScenarioSteps(ScriptedServer& server, std::string_view text) {
  ScenarioContext context;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    try {
      AddStep(server, context, line);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error("scenario line " + std::to_string(lineNumber) + ": " + e.what() + ": " +
                               std::string(line));
    }
  }
}

namespace {

// One 5-byte record of a bag or equipment list: item id, second value, uses.
std::string ListedItem(uint16_t item, uint16_t valueWord, uint8_t uses) {
  return Int16ToLeBytes(item) + Int16ToLeBytes(valueWord) + static_cast<char>(uses);
}

}  // namespace

namespace {

// The attribute block (559 bytes) of a first login: the character's values at their places, the two
// values sent with 2000 added (good and evil, martial tendency) at 0, and the money.
std::string AttributeBlock(const std::optional<OwnCharacterValues>& character) {
  std::string block(559, '\0');
  block.replace(87, 4, Int32ToLeBytes(kWorldEntryMoney));
  if (!character) return block;
  const OwnCharacterValues& c = *character;
  const auto put16 = [&block](size_t at, uint16_t value) { block.replace(at, 2, Int16ToLeBytes(value)); };
  const auto put32 = [&block](size_t at, int32_t value) { block.replace(at, 4, Int32ToLeBytes(value)); };
  put16(0, c.energy);  // the maximum, then the current value
  put16(2, c.energyNow != 0 ? c.energyNow : c.energy);
  put32(4, c.health);
  put32(8, c.healthNow != 0 ? c.healthNow : c.health);
  put16(12, c.spirit);
  put16(14, c.spiritNow != 0 ? c.spiritNow : c.spirit);
  put32(16, c.innerForce);  // the current value, then the maximum
  put32(20, c.innerForce);
  const uint8_t attributes[] = {c.strength,  c.courage, c.insight,     c.fortune,
                                c.composure, c.agility, c.constitution};
  for (size_t i = 0; i < sizeof attributes; ++i) block[24 + i] = static_cast<char>(attributes[i]);
  put32(34, c.attack);
  put32(38, c.defence);
  put16(66, c.load);
  block[70] = static_cast<char>(c.satiety);
  put16(71, c.maxLoad);
  block[73] = static_cast<char>(c.thirst);
  // The login block: bytes 4 and 5 the birthday's month and day.
  block[137 + 4] = static_cast<char>(c.birthMonth);
  block[137 + 5] = static_cast<char>(c.birthDay);
  block[145] = static_cast<char>(c.sex);
  put16(160, 2000);
  put16(171, 2000);
  return block;
}

}  // namespace

std::string WorldEntryBody(uint32_t clockValue, uint8_t featureSwitch) {
  LoginScenarioValues values;
  values.clockValue = clockValue;
  values.featureSwitch = featureSwitch;
  return WorldEntryBody(values);
}

std::string WorldEntryBody(const LoginScenarioValues& values) {
  // The bag list: the worn sword (listed in the bag too, so the equipment takes it out) and two stacks
  // of antidotes.
  std::string record = Int16ToLeBytes(3) + ListedItem(kWorldEntrySword, 0, 30) +
                       ListedItem(kWorldEntryAntidote, 0, 5) + ListedItem(kWorldEntryAntidote, 0, 3);
  // The equipment list: the sword in slot 6 (the weapon), the other eight empty.
  for (int32_t slot = 1; slot <= 9; ++slot) {
    record += slot == 6 ? ListedItem(kWorldEntrySword, 0, 30) : ListedItem(0, 0, 0);
  }
  // The own person's block: id, name, second name, scene, x, y (each 16-bit value followed by 2 unused
  // bytes).
  std::string block(50, '\0');
  const std::string name = "Wanderer";
  block[4] = static_cast<char>(name.size());
  block.replace(5, name.size(), name);
  const std::string secondName = values.secondName.substr(0, 16);
  block[21] = static_cast<char>(secondName.size());
  block.replace(22, secondName.size(), secondName);
  block.replace(38, 2, Int16ToLeBytes(kWorldEntryScene));
  block.replace(42, 2, Int16ToLeBytes(400));
  block.replace(46, 2, Int16ToLeBytes(300));
  // The attribute block and the trailing fields.
  const std::string attributes = AttributeBlock(values.character);
  std::string trailing(22, '\0');
  trailing[0] = static_cast<char>(values.featureSwitch);
  trailing.replace(15, 4, Int32ToLeBytes(static_cast<int32_t>(kWorldEntryServerNumber)));
  trailing[21] = static_cast<char>(kWorldEntryStageByte);
  return Int32ToLeBytes(static_cast<int32_t>(values.clockValue)) + record + block + attributes + trailing;
}

std::string CharacterLoginReply(const LoginScenarioValues& v) {
  // The part of the login reply behind a character's name: the account text, seven login bytes, the
  // login id and the server group.
  return std::string(1, '\x01') + v.challenge + static_cast<char>(v.characterName.size()) + v.characterName +
         static_cast<char>(v.replyAccount.size()) + v.replyAccount +
         std::string("\x01\x02\x03\x04\x05\x06\x07", 7) + Int32ToLeBytes(static_cast<int32_t>(v.loginId)) +
         '\0' + static_cast<char>(v.serverGroup);
}

std::string LoginScenarioText(const LoginScenarioValues& v) {
  const std::string reply = CharacterLoginReply(v);
  std::string text;
  text += "# The login, with any account and password; the answer names the account's character.\n";
  text += "expect-type 1\n";
  text += "handshake " + ToHex(v.challenge) + "\n";
  text += "send 1 " + ToHex(reply) + "\n";
  text += "# The version report and the choice of character 1.\n";
  text += "expect-type 24\n";
  text += "expect-type 25\n";
  text += "# The world entry; the client reports its switches (channels, then the others).\n";
  text += "send 30 " + ToHex(WorldEntryBody(v)) + "\n";
  text += "expect-type 42\n";
  text += "expect-type 36\n";
  text += "# The scene is ready.\n";
  text += "send 49\n";
  return text;
}

std::string SceneArrivalText(uint16_t scene, uint16_t x, uint16_t y, uint8_t facing) {
  const std::string body =
      Int16ToLeBytes(scene) + Int16ToLeBytes(x) + Int16ToLeBytes(y) + static_cast<char>(facing);
  return "# The own scene change into scene " + std::to_string(scene) + ", then the scene is ready.\n" +
         "send 8 " + ToHex(body) + "\nsend 49\n";
}
