// The seed table of the server-message fuzz target and its framing.
#include "support/server_message_seeds.h"

#include <filesystem>
#include <initializer_list>

#include "common/format.h"
#include "common/message_fields.h"
#include "platform/streams.h"
#include "shell/stage_ctrl.h"
#include "support/bank_bodies.h"
#include "support/battle_message_builder.h"
#include "support/child_list_bodies.h"
#include "support/list_body_writers.h"
#include "support/org_member_bodies.h"
#include "support/person_records.h"
#include "support/scenario_file.h"
#include "support/scripted_server.h"
#include "support/second_level_seeds.h"

const std::string kSeedChallenge("\x11\x22\x33\x44", 4);

namespace {

std::string Bytes(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::string Long(uint32_t value) {
  return Int32ToLeBytes(static_cast<int32_t>(value));
}

std::string ShortText(const std::string& text) {
  return static_cast<char>(text.size()) + text;
}

// An accepted login reply: the challenge and the marker, then what follows it.
std::string LoginReply(const std::string& marker, const std::string& rest) {
  return '\x01' + kSeedChallenge + ShortText(marker) + rest;
}

// The seven login bytes and the login id.
std::string LoginBytesAndId() {
  return Bytes({1, 2, 3, 4, 5, 6, 7}) + Long(kSeedLoginId);
}

// The world entry with a record whose count is `count`: the own person's block stands at byte
// 48 + 5 x count of the record, which is `recordBytes` long.
std::string WorldEntry(uint16_t count, size_t recordBytes) {
  std::string record(recordBytes, '\0');
  record[0] = static_cast<char>(count);
  record[1] = static_cast<char>(count >> 8);
  for (size_t i = 47 + 5 * size_t{count}; i < recordBytes && i < 97 + 5 * size_t{count}; ++i) {
    record[i] = static_cast<char>(0x40 + i % 50);
  }
  return Long(9) + record;
}

std::vector<ServerMessageSeed> MakeSeeds() {
  std::vector<ServerMessageSeed> seeds;
  const auto add = [&](std::string name, uint8_t type, std::string body) {
    seeds.push_back({std::move(name), {{type, std::move(body)}}});
  };

  // 1: the login reply. Refusals by code (return to the login window, end the game, close the link),
  // the identity check's answers, an unknown code, the three-byte answer, the four accepted forms and a
  // reply cut inside its fields.
  for (uint8_t code : {1, 8, 11, 20, 30, 52, 7, 50, 51, 56, 99})
    add(Format("login_refusal_%u", code), 1, Bytes({0, code}));
  add("login_three_bytes", 1, Bytes({1, 2, 3}));
  add("login_new_account", 1,
      LoginReply(kLoginMarkerNewAccount, ShortText("") + LoginBytesAndId() + Bytes({0, 3})));
  add("login_ready_without_group", 1, LoginReply(kLoginMarkerReady, ShortText("x") + LoginBytesAndId()));
  add("login_second_password", 1,
      LoginReply(kLoginMarkerSecondPassword, ShortText("12345") + LoginBytesAndId() + Bytes({4})));
  add("login_character_named", 1, CharacterLoginReply());
  add("login_cut_short", 1, LoginReply(kLoginMarkerReady, Bytes({0, 1, 2})));
  // 3: read and ignored, whatever its body.
  add("ignored_3", 3, Bytes({1, 2}));
  add("ignored_3_empty", 3, "");
  // 5: the end of a login: another person's, the own one by reason (5 carries minutes; 99 is no known
  // reason), the id 0, and a body cut inside the id.
  add("leave_other_person", 5, Long(9) + Bytes({2}));
  for (uint8_t reason : {2, 3, 4, 10, 214, 215, 99})
    add(Format("leave_own_%u", reason), 5, Long(kSeedLoginId) + Bytes({reason}));
  add("leave_own_locked", 5, Long(kSeedLoginId) + Bytes({5, 30, 0}));
  add("leave_zero_id", 5, Long(0) + Bytes({1}));
  add("leave_own_link_broken", 5, Long(kSeedLoginId) + Bytes({99}));
  add("leave_cut_short", 5, Bytes({1}));
  // 22: the password results.
  for (uint8_t code = 0; code <= 5; ++code) add(Format("password_reply_%u", code), 22, Bytes({code}));
  // 30: the world entry, with the own block at its place, behind a counted run (a long frame) and beyond
  // a record too short for it.
  add("world_entry", 30, WorldEntryBody(9));
  add("world_entry_counted_long", 30, WorldEntry(40, 400));
  add("world_entry_short_record", 30, WorldEntry(2, 60));
  // 37: the name check; 54: the character's deletion.
  add("name_free", 37, Bytes({0}));
  add("name_taken", 37, Bytes({1}));
  for (uint8_t result = 0; result <= 2; ++result) add(Format("role_delete_%u", result), 54, Bytes({result}));
  // 148: the referrer question, without and with its flag, and cut short.
  add("referrer_value_only", 148, Long(16) + Bytes({0}));
  add("referrer_asked", 148, Long(32) + Bytes({1}));
  add("referrer_cut_short", 148, Bytes({1}));
  // 255: the length echo, short and long.
  add("length_echo", 255, std::string(17, 'x'));
  add("length_echo_long", 255, std::string(300, 'y'));
  add("length_echo_empty", 255, "");
  // 49: scene ready; 51: the game clock; 137: the on-line count set, asked for, unknown, empty.
  add("scene_ready", 49, "");
  add("scene_ready_with_bytes", 49, Bytes({1, 2}));
  add("game_clock", 51, Long(9) + Long(1234));
  add("game_clock_cut_short", 51, Bytes({9, 0}));
  add("online_count_set", 137, Bytes({1}) + Long(10));
  add("online_count_asked", 137, Bytes({2}));
  add("online_count_unknown", 137, Bytes({3}));
  add("online_count_empty", 137, "");
  add("online_count_cut_in_count", 137, Bytes({1, 10, 0}));
  // 50: the challenge family by sub-code: duel requests, the battle's sub-messages (3 to 9 only during
  // a battle), the server's events, and an empty body.
  for (uint8_t sub : {0, 1, 2, 3, 9, 10, 11, 12, 200})
    add(Format("challenge_%u", sub), 50, Bytes({sub, 1, 0, 0, 0, 2}));
  add("challenge_empty", 50, "");

  // 8: the own scene change (scene, x, y, facing) to a scene map, a tile map, a headquarters, a house,
  // a scene that ends the game for a player, and a body cut inside the point; 129: an event answer.
  for (uint16_t scene : {1001, 100, 9601, 23001, 1800})
    add(Format("own_scene_change_%u", scene), 8,
        Bytes({static_cast<uint8_t>(scene), static_cast<uint8_t>(scene >> 8), 30, 0, 40, 0, 2}));
  add("own_scene_change_cut_short", 8, Bytes({0xE9, 0x03, 30}));
  add("own_scene_change_empty", 8, "");
  // 129: success, the two failures, an answer without meaning, and none.
  add("event_answer", 129, Bytes({1}));
  add("event_answer_2", 129, Bytes({2}));
  add("event_answer_3", 129, Bytes({3}));
  add("event_answer_unknown", 129, Bytes({9}));
  add("event_answer_empty", 129, "");
  // 125: the server's answer to a confirmed map event: effects returned, a refusal, a stray byte, an
  // event and an effect outside the tables, an event number past 65535, none, and a cut number.
  add("event_reply_effects", 125, Long(1) + Bytes({10, 0, 0x2C, 0x01}));
  add("event_reply_refused", 125, Long(1));
  add("event_reply_stray_byte", 125, Long(1) + Bytes({7}));
  add("event_reply_event_2049", 125, Long(2049) + Bytes({10, 0}));
  add("event_reply_effect_3200", 125, Long(1) + Bytes({0x80, 0x0C}));
  add("event_reply_event_70000", 125, Long(70000));
  add("event_reply_empty", 125, "");
  add("event_reply_cut_short", 125, Bytes({1, 0}));
  // 63: the mail notice: the probe, system and staff mail, a full mailbox, sender 0, cut short.
  add("mail_probe", 63, Long(9) + Bytes({250}));
  add("mail_system", 63, Long(100000000) + Bytes({1}));
  add("mail_staff", 63, Long(100000007) + Bytes({1}));
  add("mail_box_full", 63, Long(9) + Bytes({255}));
  add("mail_sender_zero", 63, Long(0) + Bytes({0}));
  add("mail_cut_short", 63, Bytes({9, 0}));
  // Shop, mail and work areas. 26: result codes with texts, consigned goods (cut short), the wedding fee,
  // ignored codes and an empty body. 9: refusals, goods with a trailing part, more than 200 goods. 27:
  // prices for own items, cut inside a record. 10 and 52: refusals and trades with trailing bytes. 62 and
  // 70: list and letters, a letter shorter than its title, cut short. 100-109: results, progress (a value
  // beyond 65535), sowing, slot flags, tools, fields past slot 20, area values cut short.
  for (uint8_t code : {3, 5, 11, 16, 39, 41, 58, 62, 79, 101, 104, 106, 45, 200})
    add(Format("result_code_%u", code), 26, Bytes({code}) + "text");
  add("result_consigned", 26, Bytes({14, 2, 0x30, 0x75, 0, 0, 5}));
  add("result_consigned_cut", 26, Bytes({14, 2, 0x30}));
  add("result_chat_line", 26, Bytes({102}) + "line");
  add("result_empty", 26, "");
  add("shop_prices_changing", 9, Bytes({1}));
  add("shop_alignment", 9, Bytes({2}));
  add("shop_goods", 9,
      Bytes({0, 0x30, 0x75, 0, 0}) + Long(500) + Bytes({100, 0, 1, 0}) + Long(0) + Bytes({1, 2}));
  {
    std::string many = Bytes({0});
    for (int i = 0; i < 205; ++i) many += Bytes({100, 0, static_cast<uint8_t>(i), 0}) + Long(10);
    add("shop_goods_too_many", 9, many);
  }
  add("shop_open", 27, Bytes({100, 0, 0, 0, 1}) + Long(75) + Bytes({0x30, 0x75, 0, 0, 5}) + Long(9));
  add("shop_open_cut", 27, Bytes({100, 0, 0, 0, 1, 2}));
  add("shop_goods_negative", 9,
      Bytes({0, 0x30, 0x75, 0, 0}) + Long(500) + Bytes({100, 0, 1, 0}) + Long(0xFFFFFFFF) +
          Bytes({100, 0, 2, 0}) + Long(20));
  add("shop_open_negative", 27,
      Bytes({100, 0, 0, 0, 1}) + Long(75) + Bytes({100, 0, 1, 0, 1}) + Long(0x80000000) + Bytes({100, 0}));
  add("shop_bought", 10,
      Bytes({3, 0, 0, 0, 0}) + Long(0) + Bytes({1, 100, 0, 0, 0}) + Long(1200) + Bytes({2, 1}));
  add("shop_sold", 52,
      Bytes({1, 100, 0, 0, 0, 1}) + Long(300) + Bytes({2, 0, 0, 0, 0, 0}) + Long(0) + Bytes({7}));
  {
    const std::string title(30, 't');
    add("mail_list", 62, ShortText("Zhang") + Bytes({0}) + title + ShortText("Li") + Bytes({1}) + title);
    add("mail_list_cut", 62, ShortText("Zhang") + Bytes({0}) + title.substr(0, 9));
    add("mail_letter", 70,
        ShortText("Zhang") + Bytes({34}) + title + "dear" + ShortText("") + Bytes({30}) + title);
    add("mail_letter_shorter_than_title", 70, ShortText("Zhang") + Bytes({29}) + title);
    add("mail_letter_cut", 70, ShortText("Zhang") + Bytes({40}) + title + "abc");
    add("mail_letter_empty", 70, "");
  }
  add("work_result", 100, Bytes({0x30, 0x75, 2, 1, 5}) + Long(700));
  add("work_result_failed", 100, Bytes({0x30, 0x75, 0, 1, 5}) + Long(700));
  add("work_result_ignored", 100, Bytes({0xA7, 0x2F, 1, 1, 1}) + Long(1));
  add("work_progress", 101, Bytes({1, 2}) + Long(300) + Bytes({2, 4}) + Long(0) + Bytes({1}));
  add("work_progress_out_of_range", 101, Bytes({1, 2}) + Long(65536));
  add("work_sown", 102, Long(kSeedLoginId) + Bytes({3, 0x30, 0x75, 1}));
  add("work_sow_failed", 102, Long(9) + Bytes({25, 0x30, 0x75, 2}));
  add("work_slots", 103, Bytes({1, 1, 20, 0, 21, 1, 2}));
  add("work_tool_worn", 105, Bytes({0xA4, 0xB0, 0, 0, 5, 4}));
  add("work_tool_needle", 105, Bytes({0xA4, 0xBB, 0, 0, 5, 0}));
  add("work_tool_advanced", 105, Bytes({0x94, 0xB0, 0, 0, 5, 0}));
  {
    std::string fields;
    for (int i = 0; i < 21; ++i) fields += Bytes({1, 0x10, 0x27, 5});
    add("work_fields_past_twenty", 108, fields);
  }
  add("work_fields", 108, Bytes({1, 0x10, 0x27, 5, 0, 0, 0, 0, 9}));
  add("work_areas", 109, Bytes({1, 2, 3, 7, 4, 0, 9, 1, 1, 0}));
  add("work_areas_cut", 109, Bytes({2, 2, 1, 6, 2}));
  // 161: hunter states (number, code, 32-bit person id) for every code, the own id and an id above
  // 65,535, a record cut short, empty; 162: hunters chasing the own person, one number cut short.
  add("hunter_states", 161,
      Bytes({0, 0, 1}) + Long(kSeedLoginId) + Bytes({1, 0, 2}) + Long(0x10014) + Bytes({2, 0, 0}) + Long(0) +
          Bytes({3, 0, 3}) + Long(0) + Bytes({4, 0, 4}) + Long(0) + Bytes({0xFF, 0xFF, 9}) + Long(1));
  add("hunter_states_cut_short", 161, Bytes({0, 0, 1}) + Long(kSeedLoginId) + Bytes({1, 0, 1, 5}));
  add("hunter_states_empty", 161, "");
  add("hunters_chase", 162, Bytes({0, 0, 1, 0, 0xF4, 1}));
  add("hunters_chase_cut_short", 162, Bytes({0, 0, 1}));
  // Bodies cut inside a field, counts or lengths past the body, and empty bodies of the types above.
  add("login_marker_past_body", 1, '\x01' + kSeedChallenge + Bytes({0x40, 0x61, 0x62}));
  add("login_cut_in_login_id", 1,
      LoginReply(kLoginMarkerReady, ShortText("") + Bytes({1, 2, 3, 4, 5, 6, 7, 42, 0})));
  add("login_account_past_body", 1, LoginReply("Lin", Bytes({0xFF, 0x61})));
  add("leave_own_cut_in_minutes", 5, Long(kSeedLoginId) + Bytes({5, 30}));
  add("password_reply_unknown", 22, Bytes({9}));
  add("password_reply_empty", 22, "");
  add("world_entry_count_past_body", 30, Long(11) + Bytes({0xFF, 0xFF}) + std::string(60, '\x10'));
  add("world_entry_cut_in_clock", 30, Bytes({11, 0}));
  add("name_check_empty", 37, "");
  add("role_delete_empty", 54, "");
  // 146: the point-card recharge result: done (points and the card's number), a used card, a number
  // longer than the body, a body cut in the points.
  add("recharge_done", 146, Bytes({0, 0xF4, 1, 0, 0, 4, 0, 'A', '1', '2', '3'}));
  add("recharge_used_card", 146, Bytes({3, 0, 0, 0, 0, 0, 0}));
  add("recharge_card_past_body", 146, Bytes({0, 0xF4, 1, 0, 0, 0xFF, 0, 'A'}));
  add("recharge_cut_in_points", 146, Bytes({0, 0xF4, 1}));
  // The persons of the scene: full records (2, 48) and short ones (97), two in a row, one for the
  // transformation scene, a name whose length byte passes its field, a record cut short and a header cut
  // short; leaving (98); steps (6), one cut inside; set down (7) and moved (113), cut short; equipment put
  // on (23: the returned piece 255, a shown slot, a hidden one) and taken off (24: a slot, the group code,
  // a high slot), with a record cut inside; the first cart (134), the carried light (135), emotes (19),
  // a follower's walk order (28), the activity state (130) and the badge bytes (167).
  {
    PersonLooks walker;
    walker.x = 200;
    walker.y = 300;
    walker.facing = 2;
    walker.name = "walker";
    walker.lookCodes[0] = 11001;
    walker.firstCartKind = 43001;
    walker.lightCode = 3;
    walker.secondCartKind = 7;
    walker.secondCartName = "escort";
    walker.petKind = 3;
    walker.petName = "pet";
    PersonLooks longName = walker;
    longName.nameLengthByte = 200;
    const std::string full = AppearanceRecordBytes(walker);
    const std::string brief = ShortAppearanceRecordBytes(walker);
    add("persons_enter", 2, PersonHeaderBytes(70001, 1001) + full + PersonHeaderBytes(70002, 3345) + full);
    add("persons_enter_long_name", 2, PersonHeaderBytes(70001, 1001) + AppearanceRecordBytes(longName));
    add("persons_enter_record_cut", 2, PersonHeaderBytes(70001, 1001) + full.substr(0, 50));
    add("persons_enter_header_cut", 2, PersonHeaderBytes(70001, 1001) + full + Bytes({1, 2, 3}));
    add("persons_refresh", 48, PersonHeaderBytes(70001, 3345) + full);
    add("persons_refresh_record_cut", 48, PersonHeaderBytes(70001, 1001) + full.substr(0, 89));
    add("persons_enter_short", 97,
        PersonHeaderBytes(70001, 1001) + brief + PersonHeaderBytes(70002, 3345) + brief);
    add("persons_enter_short_record_cut", 97, PersonHeaderBytes(70001, 1001) + brief.substr(0, 20));
    add("person_leaves", 98, Long(70001));
    add("person_leaves_cut_short", 98, Bytes({1, 2}));
    seeds.push_back({"persons_enter_and_leave",
                     {{2, PersonHeaderBytes(70001, 1001) + full}, {98, Long(70001)}, {98, Long(70001)}}});
    // A whisper floats over a person of the scene: its bubble expands a whole item link and one cut short.
    seeds.push_back({"person_whispers_with_links",
                     {{97, PersonHeaderBytes(70001, 1001) + brief},
                      {4, Bytes({7}) + Long(70001) + Bytes({1, 0x65, 0, 3, 2, 9}) + "see" +
                              Bytes({0, 0x65, 0, 3, 2, 9, 0, 0x66, 0})}}});
    seeds.push_back({"persons_enter_walk_and_change",
                     {{97, PersonHeaderBytes(70001, 1001) + brief},
                      {6, Long(70001) + Bytes({10, 0, 20, 0, 100, 0, 200, 0})},
                      {7, Long(70001) + Bytes({50, 0, 60, 0, 3})},
                      {113, Long(70001) + Bytes({0xEA, 0x03, 50, 0, 60, 0, 3})},
                      {23, Long(70001) + Bytes({1, 0xF9, 0x2A, 0, 0, 5, 3, 1, 0, 0, 0, 2})},
                      {24, Long(70001) + Bytes({1, 10, 23})},
                      {134, Long(70001) + Bytes({0x1A, 0xA8})},
                      {134, Long(70001) + Bytes({0, 0})},
                      {135, Long(70001) + Bytes({4})},
                      {135, Long(70001) + Bytes({0})}}});
    seeds.push_back({"persons_enter_emote_badges_and_work",
                     {{2, PersonHeaderBytes(70001, 1001) + full + PersonHeaderBytes(70002, 1001) + full},
                      {19, Long(70001) + Long(70002) + Bytes({4})},
                      {19, Long(70002) + Long(0) + Bytes({27})},
                      {19, Long(70002) + Long(70001) + Bytes({255})},
                      {167, Long(70001) + Bytes({1, 9})},
                      {167, Long(70002) + Bytes({2, 3})},
                      {167, Long(70002) + Bytes({3, 3})},
                      {130, Long(70001) + Bytes({3, 1})},
                      {130, Long(70001) + Bytes({0, 0})}}});
  }
  // The own person's work states one after another: held, standing, after the work of state 6.
  seeds.push_back({"own_activity_states",
                   {{130, Long(kSeedLoginId) + Bytes({3, 0})},
                    {130, Long(kSeedLoginId) + Bytes({0, 0})},
                    {130, Long(kSeedLoginId) + Bytes({6, 0})},
                    {130, Long(kSeedLoginId) + Bytes({0, 0})},
                    {130, Long(kSeedLoginId) + Bytes({5, 2})}}});
  add("person_steps", 6,
      Long(70001) + Bytes({10, 0, 20, 0, 100, 0, 200, 0}) + Long(70002) +
          Bytes({10, 0, 20, 0, 100, 0, 200, 0}));
  add("person_steps_cut_short", 6, Long(70001) + Bytes({10, 0, 20, 0, 100}));
  add("person_placed", 7, Long(70001) + Bytes({50, 0, 60, 0, 3}));
  add("person_placed_cut_short", 7, Long(70001) + Bytes({50, 0}));
  add("person_scene_change", 113, Long(70001) + Bytes({0xEA, 0x03, 50, 0, 60, 0, 3}));
  add("own_person_scene_change", 113, Long(kSeedLoginId) + Bytes({0xEA, 0x03, 50, 0, 60, 0, 3}));
  add("own_equip_change", 23, Long(kSeedLoginId) + Bytes({1, 0x78, 0x2B, 0, 0, 5, 255, 0xF9, 0x2A, 0, 0, 5}));
  add("own_equip_remove", 24, Long(kSeedLoginId) + Bytes({1, 10, 11, 12}));
  add("person_scene_change_cut_short", 113, Long(70001) + Bytes({0xEA}));
  add("equip_change", 23,
      Long(70001) + Bytes({255, 0xF9, 0x2A, 0, 0, 5, 1, 0xF9, 0x2A, 0, 0, 5, 2, 1, 0, 0, 0, 2}));
  add("equip_change_record_cut", 23, Long(70001) + Bytes({1, 0xF9, 0x2A, 0}));
  add("equip_change_cut_in_id", 23, Bytes({1, 0}));
  add("equip_remove", 24, Long(70001) + Bytes({1, 10, 23, 6}));
  add("equip_remove_cut_in_id", 24, Bytes({1}));
  add("cart_change", 134, Long(70001) + Bytes({0x1A, 0xA8}));
  add("cart_change_cut_short", 134, Long(70001) + Bytes({0x1A}));
  add("light_change", 135, Long(70001) + Bytes({3}));
  add("light_change_cut_short", 135, Long(70001));
  add("emote", 19, Long(70001) + Long(70002) + Bytes({4}));
  add("emote_cut_short", 19, Long(70001) + Bytes({2}));
  add("walk_order", 28, Bytes({101, 0, 200, 0}));
  add("walk_order_cut_short", 28, Bytes({101, 0}));
  add("activity_state", 130, Long(70001) + Bytes({3, 1}));
  add("own_activity_state", 130, Long(kSeedLoginId) + Bytes({0, 0}));
  add("activity_state_cut_short", 130, Long(70001));
  add("person_badge", 167, Long(70001) + Bytes({1, 9}));
  add("person_badge_cut_short", 167, Long(70001) + Bytes({2}));

  // Chat lines (4): every channel from a game master, from players known or not, with item links
  // announced and not; love and wish lines to the own character and to others, with and without words;
  // malformed: no channel, the sender cut, no link count, six links, links past the body, a target id
  // cut short. Trading lines (120), plain and empty. Notices (20) of every kind, the server's time, the
  // saving flag, the kill logs, kind 4 with its values whole, cut and missing, and an empty body.
  {
    const auto chat = [](uint8_t channel, uint32_t sender, const std::string& links,
                         const std::string& text) {
      std::string line(1, static_cast<char>(channel));
      line += Long(sender);
      line += links;
      line += text;
      return line;
    };
    const std::string noLinks(1, '\0');
    for (uint8_t channel = 0; channel <= 14; ++channel) {
      add(Format("chat_channel_%u", channel), 4, chat(channel, 100, noLinks, "hello"));
      add(Format("chat_channel_%u_player", channel), 4, chat(channel, 70001, noLinks, "hello"));
    }
    const std::string link = Bytes({0, 0x65, 0, 3, 2, 9});
    add("chat_item_link", 4,
        chat(1, 100, '\x01' + link.substr(1), "see" + link + "!" + Bytes({0, 0x66, 0, 0, 0, 0})));
    add("chat_five_links", 4, chat(1, 100, '\x05' + std::string(25, '\x01'), "x"));
    add("chat_love_own", 4, chat(11, 100, noLinks, Long(kSeedLoginId) + "dear"));
    add("chat_love_other_flowers", 4, chat(11, 100, noLinks, Long(70001) + "  "));
    add("chat_wish_own_silent", 4, chat(13, 100, noLinks, Long(kSeedLoginId)));
    add("chat_wish_other", 4, chat(13, 100, noLinks, Long(70001) + "luck"));
    add("chat_empty", 4, "");
    add("chat_cut_in_sender", 4, Bytes({1, 0x64, 0}));
    add("chat_no_link_count", 4, Bytes({1}) + Long(100));
    add("chat_six_links", 4, chat(1, 100, '\x06' + std::string(30, '\x01'), "x"));
    add("chat_links_past_body", 4, chat(1, 100, '\x02' + std::string(7, '\x01'), ""));
    add("chat_love_target_cut", 4, chat(11, 100, noLinks, Bytes({1, 2})));
    add("chat_wish_no_target", 4, chat(13, 100, noLinks, ""));
    add("trade_chat", 120, "cheap swords");
    add("trade_chat_empty", 120, "");
    for (const uint8_t kind : std::initializer_list<uint8_t>{0, 1, 2, 3, 5, 6, 12, 13, 200}) {
      add(Format("notice_kind_%u", kind), 20, Bytes({kind}) + "notice");
    }
    add("notice_server_time", 20, Bytes({3}) + GB("目前伺服器的时间为") + "2026/12/14 04:10");
    add("notice_saving", 20, Bytes({3}) + GB("系统存档中"));
    add("notice_saved", 20, Bytes({3}) + GB("系统存档结束"));
    add("notice_killed_by", 20, Bytes({2}) + "B" + GB("将你杀死"));
    add("notice_killed", 20, Bytes({2}) + GB("你杀死") + "B");
    add("notice_values", 20, Bytes({4}) + Long(1) + Long(2) + Long(3));
    add("notice_values_cut", 20, Bytes({4}) + Long(1) + Bytes({2, 0}));
    add("notice_values_missing", 20, Bytes({4}));
    add("notice_values_negative", 20, Bytes({4}) + Long(0xFFFFFFFF) + Long(0x80000000) + Long(0xFFFFFFFF));
    add("notice_empty", 20, "");
    // A fight notice for the second message panel, long enough to wrap twice with a character across a cut.
    add("counter_chosen", 169, Bytes({100, 4, 1, 4}));
    add("counter_taken_away", 169, Bytes({100, 0}));
    add("counter_cut", 169, Bytes({100, 2, 1}));
    add("counter_remaining", 169, Bytes({102, 0x2C, 0x01}));
    add("counter_remaining_cut", 169, Bytes({102, 7}));
    // The point-card market: two offers, the second's name length beyond its field and a partial third row.
    const std::string marketRow = Long(1001) + Bytes({100, 0, 30, 0}) + Long(5000) +
                                  Bytes({2, 0, 0x11, 0x27, 0, 0, 1}) + Bytes({3}) + "Ann" +
                                  std::string(13, 0) + Bytes({0});
    std::string longNameRow = marketRow;
    longNameRow[19] = static_cast<char>(200);
    add("point_card_market", 169, Bytes({105}) + marketRow + longNameRow + marketRow.substr(0, 20));
    add("point_card_market_empty", 169, Bytes({105}));
    // The leisure family: the storage bag's contents with a partial entry and past a hundred entries, the
    // two codes of the bonus window, a sub-code without a handler and a body without a sub-code.
    std::string storageEntries;
    for (uint8_t i = 0; i < 101; ++i) storageEntries += Bytes({0xE8, 3, i, 0, 3});
    add("storage_bag_list", 184, Bytes({177}) + storageEntries.substr(0, 10) + Bytes({1, 2, 3}));
    add("storage_bag_list_past_100", 184, Bytes({177}) + storageEntries);
    add("storage_bag_list_empty", 184, Bytes({177}));
    add("bonus_codes", 184, Bytes({13}) + "ABCDEFGHIJ" + "klmnopqrstuvwxyz0123");
    add("bonus_codes_short", 184, Bytes({13}) + "AB");
    add("leisure_unknown", 184, Bytes({250, 1, 2}));
    add("leisure_empty", 184, "");
    add("notice_panel_wrapped", 20, Bytes({8}) + std::string(22, 'a') + GB("中文") + std::string(30, 'b'));
  }

  // The own character: the state record (159) and the bags reloaded after a death (29, own and another
  // person, a count past the body), the attribute lists (123, 114, 118, one cut inside a value), the mark
  // bits (27), the tool's uses (105), own drops and pick-ups (13, 16, 168), items used up, given and
  // received (11, 36, 119), wear (147), equipped and learnt arts (110, a slot past the fifteen; 170 with
  // a trailing partial record; 128), leaving the school (124), the taunt (117), and the gains after an
  // action (99, 111 short and long, 112, 143, 104, 178, 127, 116, 106).
  {
    const std::string attributes(559, '\0');
    const std::string entry = Long(kSeedLoginId) + std::string(46, '\0');
    const std::string died = Bytes({0, 0, 0, 0, 0, 0, 0, 0}) + Bytes({1, 0, 0x30, 0x75, 0, 0, 5}) +
                             std::string(50, '\0') + attributes;
    add("own_state_record", 159, entry + attributes);
    add("own_state_record_cut", 159, entry.substr(0, 30));
    add("own_death_reload", 29, Long(kSeedLoginId) + died);
    add("person_death", 29, Long(70001) + died);
    add("own_death_count_past_body", 29, Long(kSeedLoginId) + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 1}));
    add("own_attributes", 123, Bytes({60, 1, 0xFF, 0xFF, 0xFF, 0xFF, 56, 0, 3, 0, 0, 0}));
    add("own_attributes_cut", 123, Bytes({69, 0, 1, 0, 0, 0, 60, 1, 5}));
    add("own_attribute_table", 114, Bytes({62, 3, 0, 5, 0, 0, 0, 85, 2, 0, 0xE9, 3, 0, 0}));
    add("own_art_values", 118, Bytes({181, 0, 1, 0, 7, 0, 0, 0, 100, 200, 0, 0, 1, 0, 0, 0}));
    add("own_mark_bits", 27, "");
    add("own_tool_uses", 105, Bytes({0x30, 0x75, 0, 0, 5, 4}));
    add("own_tool_broken", 105, Bytes({0x30, 0x75, 0, 0, 5, 0}));
    add("own_drop", 13,
        Long(kSeedLoginId) + Bytes({100, 0, 0, 0, 1, 1, 0, 2, 0}) + Long(70001) +
            Bytes({100, 0, 1, 0, 1, 1, 0, 2, 0}));
    add("own_pick_up", 16, Bytes({100, 0, 0, 0, 1, 5, 0, 6, 0}));
    add("own_pick_up_failed", 168, Bytes({100, 0, 0, 0, 1, 5, 0, 6, 0}));
    add("own_items_used_up", 11, Bytes({100, 0, 0, 0, 1, 2}));
    add("own_items_used_up_supply", 11, Bytes({0x67, 0x6D, 0, 0, 1, 1}));
    add("own_ticks_wear", 138, Bytes({1}));
    add("own_ticks_recovery", 138, Bytes({2}));
    add("player_record_values", 138, Bytes({3}) + Long(70001) + Long(42) + Bytes({1, 2}));
    add("notice_ageing_tick", 20, Bytes({4}) + Long(9) + Long(5) + Long(1));
    add("own_items_given", 36, std::string(9, '\0') + Bytes({100, 0, 0, 0, 1, 0x30, 0x75, 0, 0, 5}));
    add("own_items_received", 119, Bytes({100, 0, 0, 0, 1, 3, 0x07, 0xE3, 0, 0, 1, 1}));
    add("own_items_received_cut", 119, Bytes({100, 0, 0, 0, 1, 3, 100, 0}));
    add("own_equipment_wear", 147, Bytes({0x30, 0x75, 0, 0, 5, 3}));
    add("own_art_slot", 110, Bytes({2, 0xD2, 0x04}));
    add("own_art_slot_out_of_range", 110, Bytes({200, 1, 0}));
    add("own_arts", 170, Bytes({0xE9, 3, 5, 0, 16, 0, 0, 0, 0xEA, 3, 6, 0, 32, 0, 0, 0, 0xEB, 3}));
    add("own_art_update", 128, Bytes({0xE9, 3, 7, 0, 17, 0, 0, 0}));
    for (uint8_t result = 1; result <= 5; ++result)
      add(Format("own_school_leave_%u", result), 124, Bytes({result}));
    add("own_taunt", 117, Bytes({2}));
    add("own_taunt_text_alone", 117, Bytes({9}));
    add("own_maxima", 99, Bytes({0xE8, 3, 0x10, 0x27, 0, 0, 0xF4, 1, 1}));
    add("own_inner_force", 111, Long(10) + Long(20) + Long(30));
    add("own_inner_force_state", 111, Long(10) + Long(20) + Long(30) + Bytes({5, 0}));
    add("own_art_training", 112, Bytes({100, 0, 50, 0, 0x41, 0x1F, 3, 0}) + Long(77));
    add("own_art_training_told", 112, Bytes({100, 0, 50, 0, 0xC5, 0x09, 3, 0}) + Long(77));
    add("own_art_recovery", 143,
        Bytes({50, 0}) + Long(60) + Bytes({70, 0}) + Long(8) + Long(33) + Bytes({6, 0}));
    add("own_study_result", 104, Bytes({0xE9, 3, 4, 0}) + Long(12) + Bytes({100, 0, 50, 0}));
    add("own_begging_items", 178, Bytes({1, 11, 0, 12, 0, 100, 0, 0, 0, 1, 0x30, 0x75, 0, 0, 5}));
    add("own_begging_money", 178, Bytes({3, 11, 0, 12, 0, 100, 0}) + Long(1234));
    add("own_begging_too_soon", 178, Bytes({5}));
    add("own_intimidation", 127, Bytes({1, 11, 0, 12, 0, 100, 0, 0, 0, 1}));
    add("own_intimidation_failed", 127, Bytes({2}));
    add("own_bounty_licence", 116, Bytes({1}));
    add("own_tool_result", 106, Bytes({100, 0, 0, 0, 1, 2}));
  }

  // Ground items and remains: the scene's lists (61 with a skipped record and a trailing partial one,
  // 66, an empty 61), remains added and refused (131, 132), drops of items and remains (13), items and
  // remains gone (53) and taken (17), the permission to pick (41), and a session that lays items down and
  // takes them away again.
  {
    const std::string item = Bytes({0x64, 0, 2, 0, 1, 0x20, 0, 0x30, 0});
    const std::string remains = Long(70001) + Bytes({0x65, 0, 1, 0, 0x40, 0, 0x50, 0});
    add("ground_items", 61, item + std::string(9, '\0') + Bytes({0x66, 0, 0, 0}));
    add("ground_items_empty", 61, "");
    add("remains_list", 66, remains + Long(0) + std::string(8, '\0'));
    add("remains_added", 131, remains + remains.substr(0, 5));
    add("remains_refused", 132, Bytes({0x65, 0, 1, 0}));
    add("remains_dropped", 13, Long(70001) + Bytes({0x65, 0, 1, 0, 0, 0x40, 0, 0x50, 0}));
    add("ground_items_gone", 53, item + Bytes({0x65, 0, 3, 0, 0, 0x40, 0, 0x50, 0}));
    add("ground_item_taken", 17, Long(70001) + item);
    add("remains_taken", 17, Long(70001) + Bytes({0x65, 0, 1, 0, 0, 0x40, 0, 0x50, 0}));
    add("pick_permission", 41, Long(kSeedLoginId) + Bytes({1}));
    add("pick_permission_cut", 41, Long(kSeedLoginId));
    seeds.push_back({"ground_session",
                     {{61, item + item},
                      {66, remains},
                      {16, item},
                      {17, Long(70001) + item},
                      {53, Bytes({0x65, 0, 1, 0, 0, 0x40, 0, 0x50, 0})},
                      {168, item}}});
  }

  // The short-message family by its first byte, a type without a handler, and the battle relay.
  add("sms_family_empty", 151, "");
  add("no_handler_59", 59, Bytes({1, 2, 3}));
  add("battle_relay_220", 220, Bytes({1, 2}));

  // 209 starts a battle: without an effect number the race set-up, with one the scripted set-up, a sea
  // battle, and a header cut short (no battle). Then the battle's own messages reach its state: the
  // roster (220) and the pace (213), and bodies cut short or out of range (cells of 251 and above, side
  // 255, code 210 with more than 100 marks, a core slot of 65535, an owner beyond the pieces).
  {
    const std::string raceStart =
        BattleStartBody({.number = 1200, .battleId = 60001, .kind = 4, .group = 1200});
    add("battle_start_race", 209, raceStart);
    add("battle_start_scripted", 209, BattleStartBody({.kind = 1, .valueH = 6, .group = 5601, .effect = 7}));
    add("battle_start_sea", 209, BattleStartBody({.kind = 8, .group = 990200}));
    add("battle_start_cut", 209, raceStart.substr(0, 23));
    add("battle_start_counter_line_event", 209, BattleStartBody({.kind = 14, .group = 17133}));
    add("battle_start_kill_count_event", 209, BattleStartBody({.kind = 14, .group = 211200}));
    const std::string roster =
        BattleRosterBody({{.id = static_cast<int32_t>(kSeedLoginId), .side = 1, .row = 3, .column = 4},
                          {.id = 70001, .side = 2, .row = 5, .column = 6},
                          {.id = BattleNpcId(2, 40001), .side = 2, .row = 7, .column = 8, .ownerId = 70001}},
                         kBattleRosterWide);
    std::string manyMarks = Bytes({2});
    for (uint8_t k = 0; k < 8; ++k) manyMarks += Bytes({static_cast<uint8_t>(4 * k), 9});
    seeds.push_back(
        {"battle_session",
         {{209, raceStart},
          {220, roster},
          {213,
           BattlePaceBody({{.id = static_cast<int32_t>(kSeedLoginId), .gaugeInterval = 20, .moveRange = 4},
                           {.id = BattleNpcId(2, 40001), .gaugeInterval = 30, .moveRange = 3}})},
          {214, Long(70001) + Bytes({255})},
          {215, BattleAttackBody({.id = 70001, .actionKind = 3, .row = 5, .column = 7})},
          {198, ""},
          {230, BattleRemoveBody(70001, false)}}});
    seeds.push_back(
        {"battle_session_malformed",
         {{209, raceStart},
          {220, roster.substr(0, roster.size() - 3)},
          {220, BattleRosterBody({{.id = 70002, .row = 251, .column = 255}}, kBattleRosterNarrow)},
          {210, manyMarks},
          {211, BattleMoveBody(70001, 251, 2)},
          {212, BattleMoveBody(BattleNpcId(2, 40001), 3, 255, 1)},
          {213, Bytes({0xFF, 0xFF, 1})},
          {219, BattleJoinBody({{.id = 70003, .side = 255}}, false)},
          {233, BattleNpcJoinBody({.id = BattleNpcId(249, 44003), .side = 255, .row = 252})},
          {241, Bytes({0xFF, 0xFF})},
          {240, Bytes({1})},
          {220, BattleRosterBody({{.id = BattleNpcId(3, 44003), .ownerId = 2000000000}}, kBattleRosterWide)},
          {230, BattleRemoveBody(static_cast<int32_t>(kSeedLoginId), true)},
          {253, Bytes({1})}}});
    // Combat effects (a miss, captions, marks, a turn towards the second record, a horse), the closing
    // countdown, the tally holder, a refusal and both escape answers; then the same cut short or out of
    // range (an NPC slot beyond the camp, a record tail, empty bodies).
    const std::string npc = Long(BattleNpcId(2, 40001));
    seeds.push_back(
        {"battle_effects_and_closing",
         {{209, raceStart},
          {220, roster},
          {239, Long(70001) + Bytes({11}) + Long(kSeedLoginId) + Bytes({11}) + npc + Bytes({19}) +
                    Long(70001) + Bytes({47}) + Long(70001) + Bytes({45}) + Long(70001) + Bytes({81})},
          {244, Bytes({3})},
          {245, Long(70001)},
          {246, Bytes({4})},
          {249, Bytes({0})},
          {249, Bytes({1})}}});
    seeds.push_back({"battle_effects_and_closing_malformed",
                     {{209, raceStart},
                      {220, roster},
                      {239, Long(1000000000 + 25000000) + Bytes({17}) + Long(70001)},
                      {239, Long(0xFFFFFFFFu) + Bytes({255})},
                      {244, ""},
                      {245, Bytes({1, 2})},
                      {246, ""},
                      {249, ""},
                      {249, Bytes({2})}}});
    // Carts and escorts join: one of the own person, one of another person, one whose owner is not in
    // the battle; then cut short, a slot past the camp and an NPC number past the index.
    const auto escort = [](int32_t slot, int32_t number, uint32_t owner) {
      return Long(static_cast<uint32_t>(BattleNpcId(slot, number))) + Bytes({20, 3}) + Long(owner) +
             Bytes({10, 0}) + Long(450) + Bytes({2});
    };
    seeds.push_back({"battle_escort_join",
                     {{209, raceStart},
                      {220, roster},
                      {234, escort(5, 40001, kSeedLoginId)},
                      {234, escort(6, 40001, 70001)},
                      {234, escort(7, 40001, 123456)}}});
    seeds.push_back({"battle_escort_join_malformed",
                     {{209, raceStart},
                      {220, roster},
                      {234, Long(static_cast<uint32_t>(BattleNpcId(5, 40001)))},
                      {234, escort(5, 40001, kSeedLoginId).substr(0, 16)},
                      {234, Long(100000000 + 250 * 100000 + 40001) + Bytes({1, 1})},
                      {234, Long(static_cast<uint32_t>(BattleNpcId(5, 99999))) + Bytes({1, 1})},
                      {234, Long(0xFFFFFFFFu) + Bytes({255})}}});
    // NPCs join on a chosen and a given cell, a proxy of the own person, then cut short and past the
    // camp; an AI class and escort levels; the NPC host flag, battle arrays, the frame query and the
    // arts of arrays.
    const auto npcJoin = [](int32_t slot, uint8_t row, uint32_t owner) {
      return Long(static_cast<uint32_t>(BattleNpcId(slot, 40001))) + Bytes({2, row, 4, 5, 20, 3}) +
             Long(owner) + Long(300);
    };
    seeds.push_back({"battle_npc_join_and_arrays",
                     {{209, raceStart},
                      {220, roster},
                      {233, npcJoin(5, 0, 0)},
                      {233, npcJoin(6, 3, kSeedLoginId)},
                      {233, npcJoin(7, 251, 0)},
                      {233, Long(100000000 + 250 * 100000 + 40001) + Bytes({1, 1})},
                      {247, Long(static_cast<uint32_t>(BattleNpcId(5, 40001))) + Bytes({3})},
                      {248, Long(static_cast<uint32_t>(BattleNpcId(5, 40001))) + Bytes({10, 0, 2, 9})},
                      {235, Bytes({1})},
                      {236, Long(kSeedLoginId) + Long(101901) + Long(70001) + Long(0)},
                      {237, ""},
                      {238, Long(kSeedLoginId) + Bytes({1, 0, 2, 0, 3, 0, 0xD8, 0x0E, 3, 0})}}});
    // Battlefield objects of a war-kind-8 battle: sides and hit levels set (one destroyed), hits that damage
    // and destroy; then slots past the objects, negative ids and bodies cut short.
    const auto object = [](uint32_t slot, uint32_t serial) {
      return Long(200000000 + 100000 * slot + serial);
    };
    const std::string seaStart = BattleStartBody({.kind = 8, .group = 990200});
    seeds.push_back({"battlefield_objects",
                     {{209, seaStart},
                      {220, roster},
                      {250, object(0, 0) + Bytes({2, 90}) + object(1, 50022) + Bytes({1, 0}) +
                                object(255, 7) + Bytes({3, 41})},
                      {251, object(0, 0) + Bytes({40}) + object(255, 7) + Bytes({0})},
                      {250, ""}}});
    seeds.push_back({"battlefield_objects_malformed",
                     {{209, seaStart},
                      {250, object(2, 7) + Bytes({2, 5}) + object(256, 0) + Bytes({1, 1})},
                      {250, Long(0xFFFCF2C0u) + Bytes({1, 1}) + object(3, 0)},
                      {251, Long(0x7FFFFFFFu) + Bytes({3, 1, 2})},
                      {251, object(2, 7).substr(0, 3)}}});
    // Siege objects in a battle that has none: the guardian slot, the objects (no siege battle, so none
    // are built), hits on empty slots, a slot past the objects, a negative id and a cut target.
    seeds.push_back({"battle_siege_objects",
                     {{209, raceStart},
                      {220, roster},
                      {241, Bytes({3, 0})},
                      {240, Bytes({1}) + Long(200000012) + Bytes({0})},
                      {242, Long(200100013) + Bytes({0}) + Long(200000000 + 1501 * 100000) + Bytes({1})},
                      {242, Long(0xFFFFFFFBu) + Bytes({0})},
                      {243, Long(200000012) + Bytes({2, 9})}}});
  }

  // Teams: a party made for a person of the scene, members joining, the party list and its rebuild, an
  // invitation, a duel request, members put out and leaving, a leader leaving the scene and the party
  // dissolved; the team news' title lists, directory switches and transformation; bodies cut short.
  {
    PersonLooks teamLeader;
    teamLeader.name = "leader";
    const std::string full = AppearanceRecordBytes(teamLeader);
    seeds.push_back({"team_session",
                     {{2, PersonHeaderBytes(70011, 1001) + full + PersonHeaderBytes(70012, 1001) + full},
                      {42, Long(70011) + Bytes({7, 0}) + "Tigers"},
                      {47, Bytes({1}) + Long(70012) + Long(70011)},
                      {47, Bytes({1}) + Long(kSeedLoginId) + Long(70011)},
                      {69, Bytes({7, 0}) + Long(70011) + ShortText("Tigers") + Bytes({8, 0}) +
                               Long(kSeedLoginId) + ShortText("own")},
                      {46, Long(70011)},
                      {50, Bytes({0}) + Long(70012)},
                      {44, Long(70012)},
                      {45, Long(kSeedLoginId)},
                      {98, Long(70011)},
                      {43, Long(70011)}}});
    seeds.push_back({"team_titles_and_transformation",
                     {{47, Bytes({4}) + Long(0) + Long(5) + Long(6)},
                      {47, Bytes({8, 1})},
                      {47, Bytes({8, 0})},
                      {47, Bytes({9}) + Long(7) + Bytes({1, 2})},
                      {47, Bytes({10}) + Long(1) + Long(2) + Long(3) + Long(4) + Long(5)},
                      {47, Bytes({11}) + Long(3) + Long(4) + Long(5)},
                      {47, Bytes({12}) + Long(5) + Long(3) + Long(3)}}});
  }
  add("team_created_cut", 42, Long(70011) + Bytes({7}));
  add("team_dissolved_cut", 43, Bytes({1, 2}));
  add("team_kick_unknown", 44, Long(4242));
  add("team_leave_cut", 45, Bytes({1}));
  add("team_invite_cut", 46, Bytes({1, 2}));
  add("team_list_leaderless", 69, Bytes({9, 0}) + Long(0xFFFFFFFF) + ShortText("x"));
  add("team_list_cut", 69, Bytes({9, 0}) + Long(5) + Bytes({4}) + "ab");
  add("team_joined_cut", 47, Bytes({1}) + Long(70012) + Bytes({1}));
  add("team_refused", 47, Bytes({2}) + Long(70012) + Long(kSeedLoginId));
  add("team_top_guild", 47, Bytes({3, 77, 0}));
  add("team_school_posts", 47, Bytes({5, 1, 10, 1}) + Long(9));
  add("team_schools_switch_cut", 47, Bytes({6}));
  add("team_school_switch", 47, Bytes({7, 1, 101, 0}));
  add("team_news_unknown", 47, Bytes({99, 1}));
  // The directories: player records (64, 96) with a player sent twice and a record cut short, nicknames
  // (21, the own one too) and schools (150), cut short; the school list (67) with a count past its
  // whole records and a list cut in its count; the guild list (68) with a guild sent twice, a name of
  // the simplified interface and records cut short.
  {
    const auto player = [](uint32_t id, const std::string& name) {
      return Long(id) + ShortText(name) + ShortText("nick") + Bytes({2, 3, 44, 1, 7, 0, 0, 0});
    };
    const auto guild = [](uint16_t id, uint32_t leader, const std::string& name) {
      std::string bytes = Bytes({static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)}) + Long(leader);
      for (int post = 2; post <= 15; ++post) bytes += Long(0);
      return bytes + ShortText(name);
    };
    std::string school = Long(70001) + Bytes({44, 1}) + ShortText("school");
    school.resize(47, '\0');
    add("player_records", 64, player(70001, "one") + player(70002, "two") + player(70001, "again"));
    add("player_records_cut", 64, player(70001, "one") + player(70002, "two").substr(0, 9));
    add("player_records_online", 96, player(70003, "three"));
    add("nickname", 21, Long(70001) + "Tiger");
    add("own_nickname", 21, Long(kSeedLoginId) + "Tiger");
    add("nickname_cut_short", 21, Bytes({1, 2}));
    add("nickname_empty", 21, Long(kSeedLoginId));
    add("player_school", 150, Long(70001) + Bytes({44, 1}));
    add("player_school_cut_short", 150, Long(70001) + Bytes({44}));
    add("school_records", 67, Bytes({3, 0}) + school + school + school.substr(0, 20));
    add("school_records_cut_in_count", 67, Bytes({1}));
    add("guild_records", 68,
        guild(7, 70001, "guild") + guild(8, kSeedLoginId, "\xBF\xB8") + guild(7, 70002, "again"));
    add("guild_records_cut", 68, guild(9, 70001, "guild").substr(0, 40));
    add("guild_records_cut_in_name", 68, guild(9, 70001, "guild").substr(0, 63));
    seeds.push_back({"directories_then_persons",
                     {{67, Bytes({1, 0}) + school},
                      {68, guild(7, 70001, "guild")},
                      {64, player(70001, "one")},
                      {150, Long(70001) + Bytes({7, 0})}}});
  }

  // The stable's horse list (172, sub-code 8): two whole horses, five (one more than the stable holds), a
  // list cut inside its second record, an unknown kind, and an empty list.
  {
    const auto horse = [](uint8_t number, uint8_t kind) {
      std::string record = Bytes({number, kind}) + ShortText("Swift");
      record.resize(17, '\0');
      return record + Bytes({0x20, 0x03, 0xE8, 0x03, 9});
    };
    add("stable_two_horses", 172, Bytes({8}) + horse(1, 1) + horse(2, 6));
    add("stable_five_horses", 172,
        Bytes({8}) + horse(1, 1) + horse(2, 2) + horse(3, 3) + horse(4, 4) + horse(5, 5));
    add("stable_cut_record", 172, Bytes({8}) + horse(1, 2) + horse(2, 3).substr(0, 11));
    add("stable_unknown_kind", 172, Bytes({8}) + horse(1, 0) + horse(2, 250));
    add("stable_empty", 172, Bytes({8}));
  }

  // The school family (191): a school founded, a member joining and titled, officers, the leader's
  // removal and a dissolution, a founding vote, expulsions, a command grant outside its table and bodies
  // cut short; the children: birth, items put on and taken off, equipment, work, pregnancy marks with a
  // count past the body, the name prompt; sub-codes without a row.
  {
    const std::string word7 = Bytes({7, 0});
    add("school_founded", 191, Bytes({1}) + Long(70001) + word7 + Bytes({2}) + "Tigers");
    add("school_session", 191, Bytes({1}) + Long(70001) + word7 + Bytes({0}) + "Tigers");
    seeds.back().messages.push_back({191, Bytes({10}) + Long(70002) + word7});
    seeds.back().messages.push_back({191, Bytes({11}) + Long(70002) + "Elder"});
    seeds.back().messages.push_back({191, Bytes({46}) + Long(70001) + Long(70002)});
    seeds.back().messages.push_back({191, Bytes({45}) + Long(70002) + ShortText("two")});
    seeds.back().messages.push_back({191, Bytes({21}) + word7 + Bytes({1})});
    seeds.back().messages.push_back({191, Bytes({21}) + word7 + Bytes({2})});
    add("school_vote_and_grant", 191, Bytes({39, 10, 0}));
    add("school_grant_out_of_table", 191, Bytes({5}) + Long(70001) + Bytes({13, 1}));
    add("school_cut_short", 191, Bytes({15, 1, 0, 0}));
    add("school_titles", 191, Bytes({50, 0, 0}) + Long(70001) + ShortText("Elder") + std::string(3, '\0'));
    add("child_born", 191, Bytes({61, 1}));
    add("child_items", 191, Bytes({69, 1, 0, 0, 0, 0, 2, 0, 0, 0}));
    add("child_equip", 191, Bytes({71}) + Long(30000009) + Bytes({1, 0, 0, 0, 0, 3}));
    add("child_work_end", 191, Bytes({77}) + Long(30000009));
    add("child_marks_cut", 191, Bytes({99, 3, 0}) + Long(70001));
    add("child_name_prompt", 191, Bytes({85, 2, 0}));
    add("school_no_row", 191, Bytes({55, 1, 2}));
  }
  // The boats (186): the shipyard's answers, a ship setting out from a harbour, the ship list with a ship
  // at the parking point, fire with an ammunition slot outside the seven, a shot landing, ships in port,
  // persons aboard, the server's ships, an invitation and bodies cut short.
  {
    const auto ship = [](uint32_t id, uint16_t x, uint16_t y) {
      return Long(id) + Bytes({1}) + ShortText("Junk") + Bytes({100, 0, 80, 0}) +
             Bytes({static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(y),
                    static_cast<uint8_t>(y >> 8)});
    };
    add("boat_yard_full", 186, Bytes({1, 2}));
    add("boat_sail_out", 186, Bytes({30}) + Long(70001) + Bytes({2}) + ShortText("cap") + "state");
    add("boat_list", 186, Bytes({60}) + ship(70001, 980, 1127) + ship(9, 100, 200));
    add("boat_fire_slot_out", 186, Bytes({51}) + Long(9) + Bytes({1, 2, 0, 10, 0, 20, 0, 0, 9, 0}));
    add("boat_shot", 186, Bytes({52, 2, 0, 0x94, 0x75, 0xF8, 0x75}) + Long(0) + Bytes({1, 1}));
    add("boat_in_port", 186, Bytes({77}) + Long(9) + Bytes({0}) + ShortText("x") + Bytes({1, 0, 2, 0, 0}));
    add("boat_aboard", 186, Bytes({82}) + Long(9) + Bytes({1}) + Long(10));
    add("boat_server_ships", 186, Bytes({100}) + std::string(14, '\1') + std::string(5, '\2'));
    add("boat_invitation", 186, Bytes({17}) + Long(70001) + "Junk");
    add("boat_repair_cut", 186, Bytes({42, 1, 2}));
  }
  // The child and ship choice lists: the pregnancy dates whole and cut inside the second date, the
  // guardian choice, a ship offered with two equipment records and a cut third, and an offer of one byte.
  {
    add("child_pregnancy_dates", 191, PregnancyDatesMessage(38051.0, 38319.5));
    add("child_pregnancy_dates_cut", 191, PregnancyDatesMessage(38051.0, 38319.5).substr(0, 12));
    add("child_guardian_choice", 191, GuardianChoiceMessage());
    add("ship_offer_equipment", 186, ShipOfferMessage(2, "Swift", {{3, 90}, {7, 100}}) + Bytes({0, 3}));
    add("ship_offer_cut", 186, Bytes({107, 2}));
  }
  // The utility answers (190): the copy book, a gun loaded, the love request and its question, the
  // couple's love records (one cut inside its second record), the person search overseas and in a farm
  // area, and a search cut inside its point.
  {
    const auto word = [](uint16_t value) { return Int16ToLeBytes(value); };
    add("love_copy_book", 190, Bytes({1}) + word(1001) + word(1002));
    add("love_copy_book_empty", 190, Bytes({1}));
    add("love_gun_loaded", 190, Bytes({9}) + word(58100) + word(2068) + Bytes({1}));
    add("love_request", 190, Bytes({11}) + Long(70001));
    add("love_pair_records", 190,
        Bytes({15}) + Long(9) + Long(70001) + Bytes({1}) + Long(9) + Long(70001) + Bytes({2}));
    add("love_pair_cut_record", 190, Bytes({15}) + Long(9) + Long(70001) + Bytes({3}) + Long(9));
    add("love_search_overseas", 190, Bytes({17}) + Long(70001) + word(10305) + Long(10) + Long(20));
    add("love_search_farm_area", 190, Bytes({17}) + Long(70001) + word(9520) + Long(10) + Long(20));
    add("love_search_cut", 190, Bytes({17}) + Long(70001) + word(1001) + Long(10));
  }
  // The marriage answers (174): a booking with the gift request, the invitation cards, a proposal, a
  // wedding of known players, divorce cut inside the second id, a negative id, the spouse name, the
  // referral result and question; the organisation diplomacy (173): a question, an answer, the list and
  // notice routes, a bare sub-code; the organisation mail (152): each result and one cut short.
  {
    const auto word = [](uint16_t value) { return Int16ToLeBytes(value); };
    add("marriage_booked", 174, Bytes({2}) + word(256));
    add("marriage_invitation_cards", 174, Bytes({4, 1}) + "cards");
    add("marriage_proposal", 174, Bytes({5}) + Long(70001));
    add("marriage_wedding", 174, Bytes({6}) + Long(9) + Long(70001));
    add("marriage_divorce_cut", 174, Bytes({12}) + Long(9) + Bytes({1, 0}));
    add("marriage_divorce_negative", 174, Bytes({12}) + Long(0xFFFFFFFF) + Long(9) + Bytes({1}));
    add("marriage_spouse_name", 174, Bytes({14}) + "a very long spouse name");
    add("marriage_referral", 174, Bytes({18, 1}) + Long(9) + Long(70001));
    add("marriage_referral_question", 174, Bytes({20}));
    add("diplomacy_war_question", 173, Bytes({1}) + "Guild");
    add("diplomacy_alliance_answer", 173, Bytes({7, 2}) + "Guild");
    add("diplomacy_list", 173, Bytes({11, 1, 2, 3}));
    add("diplomacy_notice", 173, Bytes({16}) + "news");
    add("diplomacy_bare_answer", 173, Bytes({4}));
    // The organisation member list (173/16): ranks out of order, then a copy cut inside its last name.
    add("org_member_list", 173, OrgMemberListBody({{3, "Cedric"}, {12, "Ann"}, {2, "Bo"}}));
    add("org_member_list_cut", 173, OrgMemberListBody({{1, "Ann"}, {2, "Bo"}}, 1));
    add("org_mail_open", 152, Bytes({1}) + Long(500));
    add("org_mail_poor", 152, Bytes({2}) + Long(500));
    add("org_mail_sent", 152, Bytes({3}) + Long(12));
    add("org_mail_cut", 152, Bytes({1, 2}));
  }
  // The dice tables and the number lottery (154, 155, 171, 164, 165, 166): both tables opened, the
  // lock list (one with a bad reason number), a throw, the wager's seats, stake and end, a ticket
  // bought, a draw, a chat line, and bodies cut short.
  {
    const auto word = [](uint16_t value) { return Int16ToLeBytes(value); };
    const std::string reasons = Bytes({2, 3}) + "bot" + Bytes({4}) + "spam";
    add("dice_single_table", 154, Bytes({1}));
    add("dice_group_wager", 154, Bytes({3}));
    add("dice_lock_list", 154, Bytes({4}) + reasons + Long(70001) + Bytes({2}) + word(30) + Bytes({0, 0}));
    add("dice_lock_list_bad_reason", 154,
        Bytes({4}) + reasons + Long(70001) + Bytes({9}) + word(30) + Bytes({0, 0}));
    add("dice_lock_list_cut", 154, Bytes({4, 1, 3}) + "bot" + Long(70001));
    add("dice_throw", 155, Bytes({1, 2, 3}) + Long(1300));
    add("dice_throw_cut", 155, Bytes({1, 2}));
    add("wager_stake", 171, Bytes({4}) + Long(50));
    add("wager_confirmed", 171, Bytes({1}) + Long(70001));
    add("wager_throw", 171, Bytes({3}) + Long(70001) + Bytes({3, 4}));
    add("wager_member_left", 171, Bytes({2}) + Long(70001));
    add("wager_restake", 171, Bytes({10, 1}) + Long(70));
    add("wager_cancelled", 171, Bytes({7}));
    add("wager_cut", 171, Bytes({3}) + Long(70001) + Bytes({3}));
    add("lottery_ticket", 164, word(40322) + word(0) + Bytes({1}) + Long(900) + Long(77));
    add("lottery_ticket_cut", 164, word(40322) + word(0));
    add("lottery_draw", 165, Long(1500));
    add("lottery_line", 166, "12 34");
  }
  // Family 185 and the rest offer (139): public transport, a routine of the second level, a placed
  // map object, poison resistance, a choice list, a dismissal, memory points, and bodies cut short.
  {
    add("family185_cart", 185, Bytes({5, 1, 2}));
    add("family185_routine", 185, Bytes({12}) + Long(70001));
    add("family185_placed_npc", 185, Bytes({41, 0, 0, 1, 0, 2, 0, 3, 0, 1, 5, 0, 1, 'n', 1, 7, 0}));
    add("family185_poison_on", 185, Bytes({45, 3, 1}));
    add("family185_poison_cut", 185, Bytes({45, 0}));
    add("family185_choice_list", 185, Bytes({46, 1, 2}));
    add("family185_choice_list_empty", 185, Bytes({46}));
    add("family185_dismissal", 185, Bytes({47}) + Long(70001) + Bytes({1}));
    add("family185_dismissal_negative", 185, Bytes({47}) + Long(0xFFFFFFFF) + Bytes({1}));
    add("family185_memory_point", 185, Bytes({48, 1}));
    add("rest_offer", 139, Long(250));
    add("rest_offer_cut", 139, Bytes({1, 0}));
    // 175/3: the public-enemy answer, yes and no, and a copy cut before its flag.
    add("public_enemy_yes", 175, Bytes({3}) + Long(kSeedLoginId) + Bytes({1}));
    add("public_enemy_no", 175, Bytes({3}) + Long(kSeedLoginId) + Bytes({0}));
    add("public_enemy_cut", 175, Bytes({3, 1, 2}));
  }
  // The bidding and headquarters answers (180): notices with castle numbers in and out of range, the
  // arrangement grant, the store of a headquarters map, the floor, and cabinet lists (an entry of count
  // 0, one cut short).
  {
    const auto word = [](uint16_t value) { return Int16ToLeBytes(value); };
    const auto cabinet = [&](uint16_t item, uint8_t count) {
      return word(item) + word(1) + Bytes({2, count});
    };
    add("bidding_won", 180, Bytes({2, 3, 1}) + Long(5) + Long(0));
    add("bidding_castle_out_of_range", 180, Bytes({3, 9}) + Long(5) + Long(0));
    add("bidding_arrangement", 180, Bytes({5, 1, 75}) + word(3) + Bytes({10}) + word(300));
    add("bidding_store", 180,
        Bytes({7}) + word(9607) + Long(0) + Bytes({42}) + word(1) + word(2) + Bytes({43}) + word(3) +
            word(4));
    add("bidding_floor", 180, Bytes({8, 1, 2, 3, 4, 5, 6}));
    add("bidding_cabinet", 180,
        Bytes({10, 0, 0}) + cabinet(40001, 3) + cabinet(40002, 0) + cabinet(40003, 1));
    add("bidding_cabinet_cut", 180, Bytes({10, 0, 1}) + cabinet(40001, 3) + word(40002));
    // The main hall's material stock (180/4), which opens the item transfer window: four amounts, the
    // third above the signed range; and a copy cut inside its second amount.
    add("hall_materials", 180, Bytes({4}) + Long(100) + Long(200) + Long(0xFFFFFFFF) + Long(4));
    add("hall_materials_cut", 180, Bytes({4}) + Long(100) + Bytes({1, 2}));
  }
  // The service answers (181): a rest ended poisoned, a reservation out of range, the lantern riddle,
  // the auction channel, the auction lists and a renaming.
  {
    const auto word = [](uint16_t value) { return Int16ToLeBytes(value); };
    add("service_rest_ended", 181, Bytes({6}) + word(120) + Long(3000) + word(80) + word(20005) + word(0));
    add("service_rest_cut", 181, Bytes({6}) + word(120) + Long(3000));
    add("service_reservation", 181, Bytes({12, 7, 1}));
    add("service_reservation_out_of_range", 181, Bytes({12, 11, 1}));
    add("service_lanterns", 181, Bytes({17}));
    add("service_auction_channel", 181, Bytes({26, 10}) + "sword");
    add("service_auction_lists", 181, Bytes({32, 1}) + word(1) + Bytes({2, 5}) + word(2) + Bytes({1}));
    add("service_rename", 181, Bytes({30}) + Long(70001) + "newname");
  }

  // Several messages in one read, as a session in the world brings them.
  seeds.push_back({"session_in_the_world",
                   {{51, Long(9) + Long(1234)},
                    {137, Bytes({1}) + Long(10)},
                    {49, ""},
                    {148, Long(32) + Bytes({1})},
                    {22, Bytes({1})},
                    {137, Bytes({2})},
                    {255, "abc"}}});
  // A scene change and its ready step, a change cut short (the scene stays), a ready step with nothing
  // loading, and the clock.
  seeds.push_back({"session_scene_arrival",
                   {{8, Bytes({0xEB, 0x03, 0, 0, 0, 0, 0})},
                    {49, ""},
                    {8, Bytes({0xEC, 0x03, 0})},
                    {49, ""},
                    {51, Long(9) + Long(1234)}}});
  // 78-92: the organisation messages: nominations, founding, handover, ranks, money, titles, joining,
  // expulsion, leaving, the four windows, recall votes and the recall; each also cut short.
  add("org_nomination", 78, Long(kSeedLoginId) + Long(9));
  add("org_founded", 79, Long(kSeedLoginId) + Bytes({12, 0}) + "Lotus");
  add("org_handover", 80, Long(9) + Long(kSeedLoginId) + Bytes({12, 0}));
  add("org_rank_removed", 81, Long(9) + Bytes({5, 12, 0}));
  add("org_funds", 82, Long(700) + Long(5) + Long(1));
  add("org_title", 83, Long(9) + Long(kSeedLoginId) + "Sage");
  add("org_join_request", 84, Long(9) + "let me in");
  add("org_join_answer", 85, Long(9) + Bytes({1, 12, 0}));
  add("org_expel", 86, Long(kSeedLoginId) + Long(9));
  add("org_leave", 87, Long(9));
  add("org_ranking", 88, Bytes({1, 0}) + Long(5) + Long(0) + Bytes({2, 0, 3}) + "Ann" + Bytes({7, 1}) + "x");
  add("org_rules", 89, "rules");
  add("org_recall_votes", 90, Bytes({3, 1, 2, 3, 4, 5, 6, 7}));
  add("org_recalled", 91, Long(9) + Long(kSeedLoginId) + Bytes({12, 0}));
  add("org_online", 92, Bytes({3}) + "Ann" + Bytes({1, 1}) + "a");
  add("org_rank_cut_short", 81, Long(9) + Bytes({2}));
  add("org_online_cut_short", 92, Bytes({3}) + "Ann" + Bytes({1, 4}) + "a");
  // 71-77, 107: job goods, pay, consigned goods, offered jobs and failed jobs; each also cut short.
  add("job_item", 71, Bytes({100, 0, 1, 0, 2}));
  add("job_reward", 72, Long(30) + Long(0xFFFFFFFF) + Long(25));
  add("job_consigned_list", 73, Bytes({3}) + "Ann" + Bytes({100, 0, 0, 0, 1}));
  add("job_consignment", 74, Long(9) + Bytes({2, 0, 0, 0, 0}) + Long(12));
  add("job_collected", 75, Bytes({100, 0, 0, 0, 1, 101, 0, 0, 0, 1}));
  add("job_goods", 76, Bytes({100, 0, 1, 0, 2}) + Long(80));
  add("job_list", 77, Bytes({1}) + Long(1000) + Long(1001));
  add("job_failed", 107, Bytes({0x50, 0xB7, 0, 0, 1, 2, 0x4F, 0xC7, 0, 0, 1, 1}));
  add("job_list_cut_short", 77, Bytes({2, 1, 0}));
  add("job_failed_cut_short", 107, Bytes({0x50, 0xB7, 0, 0, 1}));
  // 38-40, 136: bank results, the statement and the storage quote; each also cut short.
  add("bank_money_transfer", 38, Bytes({2}) + Long(25) + Long(400) + "Ann");
  add("bank_item_stored", 39, Bytes({0, 100, 0, 7, 0, 2, 0}) + Long(321) + Bytes({30}));
  add("bank_item_taken_out", 39, Bytes({1, 101, 0, 2, 0, 2, 0}) + Long(5) + Bytes({1}));
  add("bank_statement", 40, Long(77) + Bytes({9, 0, 0, 0, 1, 2, 0, 10, 0, 0, 0, 1, 3, 0, 1}));
  add("bank_storage_fee", 136, Bytes({101, 0, 4, 0, 1}) + Long(20));
  add("bank_money_cut_short", 38, Bytes({0, 5, 0}));
  add("bank_storage_fee_cut_short", 136, Bytes({101, 0, 4, 0, 1, 20}));
  add("bank_item_cut_short", 39, CutShortBody(BankItemResultBody({.kind = 1, .item = 101, .count = 2})));
  add("bank_statement_duplicates", 40,
      BankContentsBody(5, {{.item = 9000, .grade = 1, .count = 2},
                           {.item = 10005, .grade = 1, .count = 1},
                           {.item = 9000, .grade = 1, .count = 2}}));
  add("bank_statement_cut_short", 40, CutShortBody(BankContentsBody(5, {{.item = 9000, .count = 2}})));
  add("bank_cabinet_refused", 180, CabinetContentsBody(1, {{.item = 101, .grade = 1, .count = 2}}));
  add("bank_cabinet_cut_short", 180, CutShortBody(CabinetContentsBody(0, {{.item = 101, .count = 2}})));
  // 93/1: the reward bag's contents (one 12-byte record and a whole one), cut short, a count beyond the
  // body, a claim and the refill refused.
  add("reward_bag_contents", 93,
      RewardContentsBody(
          1, 2, {{.key = 7, .item = 101, .count = 2, .length = 12}, {.key = 8, .item = 101, .count = 3}}));
  add("reward_bag_contents_cut_short", 93,
      CutShortBody(RewardContentsBody(1, 1, {{.key = 8, .item = 101, .count = 3}})));
  add("reward_bag_count_beyond_body", 93, RewardContentsBody(1, 900, {{.key = 8, .item = 101, .count = 3}}));
  add("reward_bag_claim", 93, RewardClaimBody(8));
  add("reward_bag_claim_cut_short", 93, CutShortBody(CutShortBody(RewardClaimBody(8))));
  add("reward_bag_too_early", 93, Bytes({1, 2}));
  // 55, 56, 58, 60: auction entries, results, bids and states; a channel out of range, a negative price
  // and bodies cut short.
  add("auction_entry", 55,
      Bytes({2, 100, 0, 7, 0, 30, 0}) + Long(9) + Bytes({3}) + Long(900) + Bytes({101, 0, 1, 0, 2, 3}));
  add("auction_entry_bad_channel", 55, Bytes({5, 100, 0, 7, 0, 30, 0}) + Long(9) + Bytes({3}) + Long(900));
  add("auction_entry_negative_price", 55,
      Bytes({1, 100, 0, 7, 0, 30, 0}) + Long(9) + Bytes({3}) + Long(0xFFFFFFFF));
  add("auction_sold", 56, Bytes({4, 0, 100, 0, 7, 0, 30, 1}) + Long(4000));
  add("auction_bought", 56, Bytes({9, 0, 101, 0, 0, 0, 1, 2}) + Long(100));
  add("auction_listed", 56, Bytes({8, 2, 101, 0, 0, 0, 0, 0}) + Long(5));
  add("auction_result_cut_short", 56, Bytes({3, 0, 100}));
  add("auction_bid", 58, Long(9) + Bytes({1}) + Long(650));
  add("auction_state", 60, Bytes({1, 6}));
  add("auction_state_bad_channel", 60, Bytes({0, 6}));
  // 31-35: a trade opened, items and money offered, confirmed and completed, then one cancelled; and
  // bodies cut short.
  seeds.push_back({"trade_session",
                   {{31, Long(9) + Long(kSeedLoginId)},
                    {32, Bytes({1, 1}) + Long(9) + Bytes({1, 4, 0, 101, 0, 2, 0, 1, 0})},
                    {32, Bytes({1, 1}) + Long(kSeedLoginId) + Bytes({1, 4, 0, 100, 0, 7, 0, 30, 0})},
                    {33, Long(kSeedLoginId) + Long(100)},
                    {33, Long(kSeedLoginId) + Long(150)},
                    {33, Long(9) + Long(70)},
                    {35, Bytes({1}) + Long(9)},
                    {35, Bytes({4})},
                    {35, Bytes({5})},
                    {34, ""},
                    {31, Long(kSeedLoginId) + Long(355)},
                    {35, Bytes({0}) + Long(9)}}});
  add("trade_item_cut_short", 32, Bytes({1, 1}) + Long(9) + Bytes({1, 4, 0, 101}));
  add("trade_state_cut_short", 35, Bytes({1, 9}));
  // The link still reading first replies: the login answer itself opens it, or a refusal keeps the mode
  // until the handshake; a long world entry as the first reply carries its type code.
  seeds.push_back({"first_reply_login_then_world",
                   {{1, CharacterLoginReply()}, {30, WorldEntryBody(9)}, {49, ""}},
                   ServerMessageSeed::Opening::FirstReply});
  seeds.push_back({"first_reply_refusal_then_handshake",
                   {{1, Bytes({0, 1})}, {153, '\x04' + kSeedChallenge}, {51, Long(9) + Long(1234)}},
                   ServerMessageSeed::Opening::FirstReply});
  seeds.push_back(
      {"first_reply_long_world_entry", {{30, WorldEntry(40, 400)}}, ServerMessageSeed::Opening::FirstReply});
  // Growth, partner, self-made arts, small state and game-master messages.
  // 122: life skills (one above 10), arts, another kind, cut short.
  add("skills_deleted_life", 122, Bytes({3, 4, 0, 2, 10, 0, 1}));
  add("skills_deleted_skill_above_ten", 122, Bytes({3, 1, 0, 4, 11, 0, 1}));
  add("skills_deleted_arts", 122, Bytes({2, 0x58, 2, 0x59, 2}));
  add("skills_deleted_other_kind_cut", 122, Bytes({7, 1, 0, 2}));
  // 176: the window opened, results that close it, code 25, codes outside the table, cut short.
  add("pill_window_open", 176, Bytes({5, 1, 2, 3, 4, 5, 6, 7}));
  add("pill_results", 176, Bytes({2, 1}));
  add("pill_over_used", 176, Bytes({6, 1}));
  add("pill_perfect", 176, Bytes({25, 4}));
  add("pill_unknown_code", 176, Bytes({26, 1}));
  add("pill_window_cut_short", 176, Bytes({1, 1, 2}));
  // 179: the invitation, news of persons, harmony and rapport, a negative partner, cut short.
  add("partner_invite", 179, Bytes({1}) + Long(kSeedLoginId));
  add("partner_news", 179, Bytes({10}) + Long(kSeedLoginId));
  add("partner_harmony", 179, Bytes({11}) + Long(kSeedLoginId) + Bytes({42, 7}));
  add("partner_negative", 179, Bytes({11, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1}));
  add("partner_cut_short", 179, Bytes({9, 1}));
  // 182: director values with a flag above 8, record pages, one record, invitations, test fights,
  // light previews (a picture outside 1..120), failures, the set check, partners and the sea switch.
  {
    std::string record = Bytes({0x11, 0x27, 1, 2, 3, 4, 5, 6, 7, 4}) + "Wind" + std::string(10, '\0');
    add("self_made_flags", 182, Bytes({1, 0, 8, 9}));
    add("self_made_value2", 182, Bytes({2, 0x34, 0x12}));
    add("self_made_page0", 182, Bytes({3}) + record + record + Bytes({1, 2}));
    add("self_made_page2", 182, Bytes({22}) + record);
    add("self_made_one_record", 182, Bytes({16, 0x12, 0x27, 9, 8, 1, 2, 3, 4, 5}) + "Rain");
    add("self_made_invite", 182, Bytes({5}) + Long(kSeedLoginId) + Bytes({4}));
    add("self_made_answer", 182, Bytes({6}) + Long(kSeedLoginId) + Bytes({1}));
    add("self_made_test_fight", 182, Bytes({7, 2, 1}) + Long(kSeedLoginId) + Bytes({1, 2, 3, 4}));
    add("self_made_test_fight_cut", 182, Bytes({7, 2, 1}) + Long(kSeedLoginId));
    add("self_made_light", 182, Bytes({9}) + Long(kSeedLoginId) + Long(10001) + Bytes({1, 2, 3, 4, 1}));
    add("self_made_light_no_picture", 182, Bytes({9}) + Long(7) + Long(10001) + Bytes({1, 2, 3, 4, 121}));
    add("self_made_failed", 182, Bytes({14, 5}));
    add("self_made_closed", 182, Bytes({11, 2}));
    add("self_made_new_art", 182, Bytes({15, 0x11, 0x27, 3, 0}));
    add("self_made_sets", 182, Bytes({18, 1}));
    add("self_made_sets_none_held", 182, Bytes({18, 0}));
    add("self_made_sets_cut", 182, Bytes({18}));
    add("self_made_partners", 182, Bytes({19}) + Long(7) + Bytes({1, 0, 2, 0}) + Bytes({1, 2}));
    add("self_made_sea_switch", 182, Bytes({20, 1}));
    add("self_made_empty", 182, "");
  }
  // 151/1-10, 153, 157, 149, 94, 95: results, smoke and speeds, the month fee, points, speech, rest.
  add("sms_result", 151, Bytes({1}) + Long(88));
  add("sms_result_cut_short", 151, Bytes({2, 5, 0}));
  add("guard_smoke_on", 153, Bytes({1}));
  add("light_foot_own", 153, Bytes({5}) + Long(kSeedLoginId) + Bytes({21}));
  add("light_foot_cut_short", 153, Bytes({6, 1, 0}));
  add("month_fee_question", 157, Bytes({1}));
  add("month_fee_flag", 157, Bytes({3}));
  add("month_fee_org_ids", 157, Bytes({6, 2, 5, 0, 7, 1}));
  add("month_fee_org_ids_past_body", 157, Bytes({6, 200, 5, 0}));
  add("map_points", 149, std::string(70, '\x01'));
  add("map_points_short", 149, Bytes({1, 2, 3, 4, 5}));
  add("npc_speech", 94, "hello");
  // The conversation window keeps 250 bytes of a speech: a GB character across the cut, and a body that
  // ends on a lead byte.
  add("npc_speech_past_page", 94, std::string(249, 'a') + "\xC4\xE3" + std::string(40, 'b'));
  add("npc_speech_cut_short", 94, "\xBB\xBB\xC1");
  add("rest_start", 95, Bytes({1, 1}));
  add("rest_end", 95, Bytes({2, 1}) + Long(777));
  add("rest_end_without_money", 95, Bytes({2, 2}));
  add("rest_cut_short", 95, Bytes({1}));
  // 172/1: a whole player record, one cut short, an online time that overflows; 140, 141, 156.
  {
    std::string record(5678, '\0');
    record.replace(0, 4, Long(77));
    record.replace(4, 6, Bytes({5}) + "Hero1");
    record.replace(187, 4, Long(48));
    record.replace(367, 9, Bytes({0, 5, 0, 0, 0, 0, 0, 0xE9, 3}));
    record.replace(645, 5, Bytes({100, 0, 0, 0, 50}));
    record.replace(3712, 8, Bytes({1, 3, 1, 0, 125, 0, 0, 0}));
    add("player_record_view", 172, Bytes({1}) + record);
    add("player_record_view_short", 172, Bytes({1}) + record.substr(0, 100));
    record.replace(187, 4, Long(2386093));
    add("player_record_view_overflow", 172, Bytes({1}) + record);
  }
  add("chat_ban", 140, Bytes({1}));
  add("battle_counts", 140, Bytes({5, 3, 0, 1, 4, 0, 2}));
  add("battle_counts_too_many", 140, Bytes({5}) + std::string(21, '\x01'));
  add("online_address", 141, Long(9001) + "10.0.0.1");
  add("online_address_cut_short", 141, Bytes({1, 2}));
  add("lock_list", 156, Long(5) + Bytes({2, 10, 0}) + Long(6) + Bytes({99, 11, 0}));
  add("lock_list_empty", 156, "");
  add("lock_list_cut_short", 156, Long(5) + Bytes({2, 10}));
  // 177: a fire show, text fireworks at a point and above the own person, the festive shows, an unknown
  // kind and a point cut short.
  add("fireworks_fire_show", 177, Bytes({1}) + Long(300) + Long(200) + Bytes({2, 3}));
  add("fireworks_text_at_point", 177, Bytes({2}) + Long(300) + Long(200) + Bytes({4, 1}) + "happy");
  add("fireworks_text_overhead", 177, Bytes({3}) + std::string(40, 'a'));
  add("fireworks_show_off", 177, Bytes({4}));
  add("fireworks_show_variant", 177, Bytes({5}) + Long(0) + Long(0) + Bytes({1, 2}));
  add("fireworks_show_random", 177, Bytes({6}));
  add("fireworks_unknown_kind", 177, Bytes({9}));
  add("fireworks_cut_short", 177, Bytes({2}) + Long(300) + Bytes({1}));
  // 57, 115, 121, 144, 126, 145: a ten-board of three entries and one cut inside a name, the choice
  // lists, the fight mark, the mentor notice and both cut short.
  add("ten_board_three", 57,
      Bytes({2}) + ShortText("a") + Long(5) + Long(0) + ShortText("b") + Long(4) + Long(0) + ShortText("c"));
  add("ten_board_cut_name", 57, Bytes({2, 9}) + "ab");
  add("choice_list_115", 115, "list");
  add("choice_list_121", 121, "");
  add("choice_list_144", 144, "x");
  // The server choice lists' bodies: whole records, a trailing record cut short, over-long fixed fields.
  add("bounty_list", 115,
      BountyBody({{"killer", 1500}, {"max", 0xFFFFFFFF}}) + CountedNameBytes("cut") + "\x01");
  add("game_master_list", 121, NamesBody({"gm", "other"}) + Bytes({9}) + "ab");
  add("tutor_list", 144, NamesBody({"tutor", "other"}));
  add("school_member_list", 185, Bytes({46}) + MemberBody({{70001, "master", 0}, {70002, "m", 1}}) + Long(1));
  add("school_roster", 191,
      Bytes({8}) + RosterBody({{"first", "title", 0}, {"second", "t", 1}}) +
          FixedFieldBytes("long", 17, 200));
  add("school_storehouse", 191,
      Bytes({17}) + StorehouseBody({{20001, 7, 2, 9}, {20002, 0, 1, 1}}, 3) + "\x01");
  add("school_storehouse_count_only", 191, Bytes({17, 2, 0}));
  add("school_pardon_list", 191,
      Bytes({24}) + PardonBody({{70001, "first", 1, 30}, {70002, "second", 9, 5}}));
  add("school_blacklist", 191, Bytes({43}) + BlacklistBody(12, {{70001, "first", 2, 3, 1}}) + "\x01\x02");
  add("school_punish_list", 191, Bytes({49}) + PunishBody({{"first", 0x05}, {"second", 0xFF}}));
  add("school_lookup_names", 191, Bytes({48}) + LookupNamesBody({"first", "second"}) + "cut");
  add("fight_mark", 126, Long(70001));
  add("fight_mark_cut_short", 126, Bytes({1, 2}));
  add("mentor_recommend", 145, Long(kSeedLoginId) + Long(70001));
  add("mentor_recommend_cut_short", 145, Long(70001) + Bytes({1}));
  // 93: the daily login state, which offers the free-PK warning, whole and without its fields.
  add("daily_login_free_pk", 93, Bytes({4, 1, 1, 0, 2, 0}));
  add("daily_login_free_pk_cut_short", 93, Bytes({4, 1}));
  // 190/50, 22, 23: the inlaid piece back in the bag (whole and cut short), the broken gun and kite.
  add("inlay_result", 190, Bytes({50}) + Int16ToLeBytes(58100) + Int16ToLeBytes(9) + Bytes({2}));
  add("inlay_result_cut_short", 190, Bytes({50}) + Int16ToLeBytes(58100));
  add("gun_broken", 190, Bytes({22}));
  add("kite_broken", 190, Bytes({23}));
  for (auto group : {CompanionFamilySeeds,
                     LeisureFamilySeeds,
                     JailOrgBattleSeeds,
                     ContestEntrySeeds,
                     ContestBattleSeeds,
                     ContestNoticeSeeds,
                     FurnitureAndLandSeeds,
                     EstateTradeSeeds,
                     EventCodeSeeds,
                     EventContestSeeds,
                     EventGameSeeds,
                     LifeSkillSeeds,
                     SeaZoneSeeds,
                     AdvancedSkillSeeds,
                     StallSeeds,
                     PetBoardSeeds,
                     LookMasterSeeds,
                     StorageSeeds,
                     LotteryHorseSeeds,
                     LifeSkillModelSeeds,
                     GrowthTickerSeeds,
                     LearningSeeds,
                     PracticeSeeds,
                     InnerForceSeeds,
                     GrowthPointsSeeds,
                     TeachingSeeds,
                     SelfMadeSeeds,
                     FollowingPetSeeds,
                     PetWindowSeeds,
                     PetTradeSeeds,
                     PetPackSeeds,
                     PetShopSeeds,
                     ChildActorSeeds,
                     KidSeeds,
                     PlayerTradeSeeds,
                     SkillWindowSeeds,
                     PermitSeeds,
                     RepairSeeds,
                     StorageWindowSeeds,
                     RemoteServiceSeeds,
                     ScenerySeeds,
                     SpiritSeeds,
                     InlaySeeds,
                     StallWindowSeeds,
                     AuctionSeeds,
                     MallSeeds,
                     NumberLotterySeeds,
                     LotteryPrizeSeeds,
                     EscortSeeds,
                     CabinetSeeds,
                     RoleServiceSeeds,
                     OrgRankSeeds,
                     OrgRuleSeeds,
                     MainHallSeeds,
                     FactionSeeds,
                     FactionExtraSeeds,
                     WorldMapSeeds,
                     MercenarySeeds,
                     ContestWindowSeeds,
                     HousingDirectorySeeds,
                     HousingInteriorSeeds,
                     HousingArrangementSeeds,
                     HeadquartersSceneSeeds,
                     HeadquartersWindowSeeds,
                     HousingCommerceSeeds,
                     HousingShopSeeds,
                     WorkAreaSeeds,
                     ChildWindowSeeds,
                     ChildMenuSeeds,
                     NameListSeeds,
                     NoticeFamilySeeds,
                     MailSeeds,
                     MarriageSeeds,
                     GameMasterSeeds,
                     SeaShipSeeds,
                     SeaBallSeeds,
                     SeaNpcSeeds,
                     SeaControlSeeds,
                     SeaCrewSeeds,
                     SeaYardSeeds,
                     SeaHarbourSeeds,
                     SeaHqSeeds,
                     TransportNetworkSeeds,
                     TransportTicketSeeds,
                     PlacedObjectSeeds,
                     GameBoardSeeds,
                     GameMahjongSeeds,
                     GameChipSeeds,
                     GameDiceSeeds,
                     GameSharkSeeds,
                     GameLotterySeeds,
                     TeamBattleSeeds,
                     TeamPanelSeeds,
                     EventChoiceSeeds,
                     EventLobbySeeds,
                     EventBoardSeeds,
                     MiniGameLobbySeeds,
                     RechargeBatchSeeds,
                     MiniGameLabaSeeds,
                     MiniGameQuizSeeds,
                     MiniGameTicketSeeds,
                     MiniGameBoxSeeds}) {
    for (ServerMessageSeed& seed : group()) seeds.push_back(std::move(seed));
  }
  return seeds;
}

}  // namespace

const std::vector<ServerMessageSeed>& ServerMessageSeeds() {
  static const std::vector<ServerMessageSeed> seeds = MakeSeeds();
  return seeds;
}

std::vector<ServerSeedMessage> ServerMessageSeedDelivery(const ServerMessageSeed& seed) {
  std::vector<ServerSeedMessage> delivered;
  if (seed.opening == ServerMessageSeed::Opening::Handshake)
    delivered.push_back({153, '\x04' + kSeedChallenge});
  delivered.insert(delivered.end(), seed.messages.begin(), seed.messages.end());
  return delivered;
}

std::string ServerMessageSeedBytes(const ServerMessageSeed& seed) {
  bool firstReply = true;
  std::string bytes;
  for (const ServerSeedMessage& message : ServerMessageSeedDelivery(seed)) {
    bytes += ScriptedServer::ChosenFrame(message.type, message.body, firstReply);
  }
  return bytes;
}

void WriteServerMessageSeeds(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const ServerMessageSeed& seed : ServerMessageSeeds()) {
    const std::string bytes = ServerMessageSeedBytes(seed);
    TMemoryStream(std::vector<uint8_t>(bytes.begin(), bytes.end())).SaveToFile(folder + "/" + seed.name);
  }
}
