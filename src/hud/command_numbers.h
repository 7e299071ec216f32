// The numbers of the command menu's fight, team, person-targeted, organisation, school and social
// commands, named after their buttons (the page tables in command_menu.cpp give each button's hint).
#pragma once

#include <cstdint>

// --- Page 2: fights, teams and the person-targeted commands.
inline constexpr int32_t kCmdFight = 2000;  // "PK战斗"
inline constexpr int32_t kCmdEvaluate = 2001;
inline constexpr int32_t kCmdCallForHelp = 2002;
inline constexpr int32_t kCmdChallenge = 2003;
inline constexpr int32_t kCmdSpar = 2004;
inline constexpr int32_t kCmdMultiJoin = 2005;  // join a fight on several sides
inline constexpr int32_t kCmdJoin = 2006;
inline constexpr int32_t kCmdWatch = 2007;
inline constexpr int32_t kCmdFormTeam = 2008;
inline constexpr int32_t kCmdRecruit = 2009;
inline constexpr int32_t kCmdExpel = 2010;
inline constexpr int32_t kCmdLeaveTeam = 2011;
inline constexpr int32_t kCmdDisbandTeam = 2012;
inline constexpr int32_t kCmdIntimidate = 2013;
inline constexpr int32_t kCmdCatchPublicEnemy = 2014;
inline constexpr int32_t kCmdBeg = 2015;
inline constexpr int32_t kCmdAlms = 2020;
inline constexpr int32_t kCmdSetSail = 2021;  // no button: the page never hands it to the menu
inline constexpr int32_t kCmdAffection = 2027;

// --- Page 3: the bond (the other inner-force commands are the fireworks family's).
inline constexpr int32_t kCmdBond = 3004;

// --- Page 4: the emotes; the emote number is the command less the first. 4023 has a button that does
// nothing (a general command).
inline constexpr int32_t kCmdFirstEmote = 4000;
inline constexpr int32_t kCmdSilentEmote = 4023;
inline constexpr int32_t kCmdLastEmote = 4025;

// --- Page 5: the organisation.
inline constexpr int32_t kCmdRecommendLeader = 5000;
inline constexpr int32_t kCmdFoundOrg = 5001;
inline constexpr int32_t kCmdOrgRules = 5002;
inline constexpr int32_t kCmdAbdicate = 5003;
inline constexpr int32_t kCmdDeclareWar = 5004;
inline constexpr int32_t kCmdAskHelp = 5005;
inline constexpr int32_t kCmdMakePeace = 5006;
inline constexpr int32_t kCmdAlly = 5007;
inline constexpr int32_t kCmdBreakAlliance = 5008;
inline constexpr int32_t kCmdAssignRank = 5009;
inline constexpr int32_t kCmdWithdrawMoney = 5010;
inline constexpr int32_t kCmdMailOrg = 5011;
inline constexpr int32_t kCmdGrantTitle = 5012;
inline constexpr int32_t kCmdRecruitMember = 5013;
inline constexpr int32_t kCmdExpelMember = 5014;
inline constexpr int32_t kCmdDonateMoney = 5015;
inline constexpr int32_t kCmdLeaveOrg = 5016;
inline constexpr int32_t kCmdDeposeLeader = 5017;
inline constexpr int32_t kCmdCancelDeposal = 5018;
inline constexpr int32_t kCmdOnlineMembers = 5019;
inline constexpr int32_t kCmdMemberList = 5020;
inline constexpr int32_t kCmdOfficers = 5021;
inline constexpr int32_t kCmdOrgNews = 5022;
inline constexpr int32_t kCmdDonateGoods = 5023;
inline constexpr int32_t kCmdArrangeHall = 5024;
inline constexpr int32_t kCmdHallGoods = 5025;
inline constexpr int32_t kCmdMergeOrg = 5026;
inline constexpr int32_t kCmdDissolveOrg = 5027;
inline constexpr int32_t kCmdPurchaseAmount = 5028;

// --- Page 8: the school, name and trade services of these families.
inline constexpr int32_t kCmdLeaveSchool = 8000;
inline constexpr int32_t kCmdNickname = 8001;
inline constexpr int32_t kCmdSafeTrade = 8004;
inline constexpr int32_t kCmdAuthoriseLoot = 8005;
