// The figures of floors 11-13 as each event gives them when it runs: every
// stair's and tile's landing, every barrier's push back, every teleporter
// code's landing, every chest's find and notice, every join and every
// scripted battle with its music under both music sets. A row an event.
#include "../events/figure_table.h"
#include "assets/manifest.h"

namespace floors11_13_figures_test {

using figure_table::ChestRow;
using figure_table::FightRow;
using figure_table::JoinRow;
using figure_table::LandingRow;
using figure_table::Press;
using figure_table::QuoteRow;
using figure_table::SetStates;
using figure_table::SwitchRow;

// Checks the events of floors 11 to 13 against tables of expected results, one row for each thing
// an event does. Each test at the end passes its table to a Check function of the shared fixture,
// which this class takes over unchanged. A row names the event and the figures it must produce,
// and where the outcome depends on earlier play it also carries a prepare function that writes the
// event states or party data first. Such functions set every state their own rows depend on, so
// that a row does not lean on what an earlier one left.
class Floors11To13Figures : public figure_table::FigureTest {};

// The event number starts with the floor the stair stands on, while .floor is where it leads: 1103
// goes from 11 to 12. In this table .looked is 1 where the way leads to a lower floor number and 0
// where it leads to a higher one. Coordinates cannot be copied from one floor's rows to another's:
// 1103 and 1203 both land at 23,24, but 1104 lands at 44,46 and 1204 at 45,47.
constexpr LandingRow kStairs[] = {
    {.event = 1100, .floor = 10, .x = 26, .y = 25, .looked = 1},
    {.event = 1101, .floor = 10, .x = 16, .y = 40, .looked = 1},
    {.event = 1102, .floor = 10, .x = 29, .y = 19, .looked = 1},
    {.event = 1103, .floor = 12, .x = 23, .y = 24, .looked = 0},
    {.event = 1104, .floor = 12, .x = 44, .y = 46, .looked = 0},
    {.event = 1105, .floor = 12, .x = 44, .y = 6, .looked = 0},
    {.event = 1106, .floor = 10, .x = 34, .y = 22, .looked = 1},
    {.event = 1107, .floor = 12, .x = 48, .y = 48, .looked = 0},
    {.event = 1108, .floor = 12, .x = 13, .y = 48, .looked = 0},
    {.event = 1109, .floor = 10, .x = 1, .y = 49, .looked = 1},
    {.event = 1110, .floor = 12, .x = 32, .y = 31, .looked = 0},
    {.event = 1111, .floor = 10, .x = 32, .y = 37, .looked = 1},
    {.event = 1203, .floor = 11, .x = 23, .y = 24, .looked = 1},
    {.event = 1204, .floor = 11, .x = 45, .y = 47, .looked = 1},
    {.event = 1205, .floor = 11, .x = 44, .y = 6, .looked = 1},
    {.event = 1206, .floor = 11, .x = 49, .y = 47, .looked = 1},
    {.event = 1207, .floor = 11, .x = 13, .y = 49, .looked = 1},
    {.event = 1208, .floor = 11, .x = 32, .y = 31, .looked = 1},
    {.event = 1226, .floor = 13, .x = 25, .y = 11, .looked = 0},
    {.event = 1301, .floor = 12, .x = 25, .y = 10, .looked = 1},
    {.event = 1332, .floor = 14, .x = 26, .y = 9, .looked = 0},
};

// Barriers: the party comes facing left, so a shut barrier puts it back
// one cell to the right; an open one lets it stand.
constexpr int kRed = 1200, kGreen = 1201, kBlue = 1202;
// Rows come in pairs, the shut barrier first and the open one second, so the second x is one less.
// For 1113, blue at 0 puts the party back to x 18 and blue at 1 lets it stand at 17. Not every
// barrier opens at 1: 1118, 1120, 1213, 1217, 1219 and 1220 let the party through at 0 and shut at
// 1. The barriers 1219 and 1220 are neighbours, so the push back from 1219 ends at 5,41, the cell
// where 1220 lets the party stand.
constexpr LandingRow kBarriers[] = {
    {.event = 1113, .floor = 11, .x = 18, .y = 28, .facing = -1, .prepare = SetStates<kBlue, 0>},
    {.event = 1113, .floor = 11, .x = 17, .y = 28, .facing = -1, .prepare = SetStates<kBlue, 1>},
    {.event = 1114, .floor = 11, .x = 17, .y = 29, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1114, .floor = 11, .x = 16, .y = 29, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1115, .floor = 11, .x = 19, .y = 29, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1115, .floor = 11, .x = 18, .y = 29, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1116, .floor = 11, .x = 27, .y = 18, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1116, .floor = 11, .x = 26, .y = 18, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1117, .floor = 11, .x = 21, .y = 3, .facing = -1, .prepare = SetStates<kBlue, 0>},
    {.event = 1117, .floor = 11, .x = 20, .y = 3, .facing = -1, .prepare = SetStates<kBlue, 1>},
    {.event = 1118, .floor = 11, .x = 21, .y = 9, .facing = -1, .prepare = SetStates<kRed, 1>},
    {.event = 1118, .floor = 11, .x = 20, .y = 9, .facing = -1, .prepare = SetStates<kRed, 0>},
    {.event = 1119, .floor = 11, .x = 18, .y = 11, .facing = -1, .prepare = SetStates<kRed, 0>},
    {.event = 1119, .floor = 11, .x = 17, .y = 11, .facing = -1, .prepare = SetStates<kRed, 1>},
    {.event = 1120, .floor = 11, .x = 24, .y = 11, .facing = -1, .prepare = SetStates<kRed, 1>},
    {.event = 1120, .floor = 11, .x = 23, .y = 11, .facing = -1, .prepare = SetStates<kRed, 0>},
    {.event = 1210, .floor = 12, .x = 45, .y = 17, .facing = -1, .prepare = SetStates<kRed, 0>},
    {.event = 1210, .floor = 12, .x = 44, .y = 17, .facing = -1, .prepare = SetStates<kRed, 1>},
    {.event = 1211, .floor = 12, .x = 45, .y = 25, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1211, .floor = 12, .x = 44, .y = 25, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1213, .floor = 12, .x = 33, .y = 42, .facing = -1, .prepare = SetStates<kRed, 1>},
    {.event = 1213, .floor = 12, .x = 32, .y = 42, .facing = -1, .prepare = SetStates<kRed, 0>},
    {.event = 1214, .floor = 12, .x = 29, .y = 41, .facing = -1, .prepare = SetStates<kRed, 0>},
    {.event = 1214, .floor = 12, .x = 28, .y = 41, .facing = -1, .prepare = SetStates<kRed, 1>},
    {.event = 1215, .floor = 12, .x = 29, .y = 37, .facing = -1, .prepare = SetStates<kBlue, 0>},
    {.event = 1215, .floor = 12, .x = 28, .y = 37, .facing = -1, .prepare = SetStates<kBlue, 1>},
    {.event = 1216, .floor = 12, .x = 29, .y = 33, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1216, .floor = 12, .x = 28, .y = 33, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1217, .floor = 12, .x = 20, .y = 28, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1217, .floor = 12, .x = 19, .y = 28, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1219, .floor = 12, .x = 5, .y = 41, .facing = -1, .prepare = SetStates<kBlue, 1>},
    {.event = 1219, .floor = 12, .x = 4, .y = 41, .facing = -1, .prepare = SetStates<kBlue, 0>},
    {.event = 1220, .floor = 12, .x = 6, .y = 41, .facing = -1, .prepare = SetStates<kRed, 1>},
    {.event = 1220, .floor = 12, .x = 5, .y = 41, .facing = -1, .prepare = SetStates<kRed, 0>},
};

// The crystal bits 1311-1317 holding `Code`, crystal k weighing 2^(k-1).
template <int Code>
void CrystalCode(CEventList& events, CParty&) {
  // Bit k of Code goes to event 1311 + k. Code 77 is 64 + 8 + 4 + 1, so 1311, 1313, 1314 and 1317
  // become 1 and the other three 0. All seven are written each time, zeros too, or bits from the
  // row before would change the code. Seven bits hold 0 to 127; anything higher in Code would be
  // dropped.
  for (int k = 0; k < 7; ++k) events.eventState[1311 + k] = (Code >> k) & 1;
}

// The teleporter: each named code, then each range at both ends; the tile
// back from the far corner.
constexpr LandingRow kTeleports[] = {
    {.event = 1318, .floor = 13, .x = 2, .y = 30, .facing = -1, .prepare = CrystalCode<11>},
    {.event = 1318, .floor = 13, .x = 14, .y = 17, .facing = -1, .prepare = CrystalCode<30>},
    {.event = 1318, .floor = 13, .x = 5, .y = 10, .facing = -1, .prepare = CrystalCode<59>},
    {.event = 1318, .floor = 13, .x = 45, .y = 10, .facing = -1, .prepare = CrystalCode<64>},
    {.event = 1318, .floor = 13, .x = 25, .y = 6, .facing = -1, .prepare = CrystalCode<77>},
    {.event = 1318, .floor = 13, .x = 48, .y = 30, .facing = -1, .prepare = CrystalCode<101>},
    {.event = 1318, .floor = 13, .x = 36, .y = 17, .facing = -1, .prepare = CrystalCode<121>},
    {.event = 1318, .floor = 13, .x = 3, .y = 48, .facing = -1, .prepare = CrystalCode<0>},
    {.event = 1318, .floor = 13, .x = 3, .y = 48, .facing = -1, .prepare = CrystalCode<10>},
    {.event = 1318, .floor = 13, .x = 47, .y = 48, .facing = -1, .prepare = CrystalCode<12>},
    {.event = 1318, .floor = 13, .x = 47, .y = 48, .facing = -1, .prepare = CrystalCode<21>},
    {.event = 1318, .floor = 13, .x = 10, .y = 38, .facing = -1, .prepare = CrystalCode<22>},
    {.event = 1318, .floor = 13, .x = 10, .y = 38, .facing = -1, .prepare = CrystalCode<32>},
    {.event = 1318, .floor = 13, .x = 40, .y = 38, .facing = -1, .prepare = CrystalCode<33>},
    {.event = 1318, .floor = 13, .x = 40, .y = 38, .facing = -1, .prepare = CrystalCode<43>},
    {.event = 1318, .floor = 13, .x = 2, .y = 31, .facing = -1, .prepare = CrystalCode<44>},
    {.event = 1318, .floor = 13, .x = 2, .y = 31, .facing = -1, .prepare = CrystalCode<54>},
    {.event = 1318, .floor = 13, .x = 48, .y = 31, .facing = -1, .prepare = CrystalCode<55>},
    {.event = 1318, .floor = 13, .x = 48, .y = 31, .facing = -1, .prepare = CrystalCode<65>},
    {.event = 1318, .floor = 13, .x = 18, .y = 34, .facing = -1, .prepare = CrystalCode<66>},
    {.event = 1318, .floor = 13, .x = 18, .y = 34, .facing = -1, .prepare = CrystalCode<76>},
    {.event = 1318, .floor = 13, .x = 31, .y = 34, .facing = -1, .prepare = CrystalCode<78>},
    {.event = 1318, .floor = 13, .x = 31, .y = 34, .facing = -1, .prepare = CrystalCode<87>},
    {.event = 1318, .floor = 13, .x = 16, .y = 22, .facing = -1, .prepare = CrystalCode<88>},
    {.event = 1318, .floor = 13, .x = 16, .y = 22, .facing = -1, .prepare = CrystalCode<97>},
    {.event = 1318, .floor = 13, .x = 34, .y = 22, .facing = -1, .prepare = CrystalCode<98>},
    {.event = 1318, .floor = 13, .x = 34, .y = 22, .facing = -1, .prepare = CrystalCode<107>},
    {.event = 1318, .floor = 13, .x = 14, .y = 3, .facing = -1, .prepare = CrystalCode<108>},
    {.event = 1318, .floor = 13, .x = 14, .y = 3, .facing = -1, .prepare = CrystalCode<117>},
    {.event = 1318, .floor = 13, .x = 36, .y = 3, .facing = -1, .prepare = CrystalCode<118>},
    {.event = 1318, .floor = 13, .x = 36, .y = 3, .facing = -1, .prepare = CrystalCode<127>},
    {.event = 1319, .floor = 13, .x = 25, .y = 26, .facing = -1},
};

// A row gives either an item or points, and the points rows spell out their notice, whose number
// has to agree with .points. Item rows leave the notice out. Chest 1342 is missing between 1341
// and 1343 because its notice does not use the item's name as it stands; the chest test builds
// that row itself.
constexpr ChestRow kChests[] = {
    {.event = 1126, .points = 15000, .notice = "SkillPts.15000獲得！"},
    {.event = 1127, .points = 8000, .notice = "SkillPts.8000獲得！"},
    {.event = 1128, .item = 60},
    {.event = 1129, .item = 56},
    {.event = 1130, .item = 63},
    {.event = 1131, .points = 10000, .notice = "SkillPts.10000獲得！"},
    {.event = 1132, .item = 59},
    {.event = 1133, .item = 10},
    {.event = 1134, .item = 46},
    {.event = 1135, .item = 54},
    {.event = 1136, .item = 37},
    {.event = 1137, .item = 29},
    {.event = 1138, .points = 10000, .notice = "SkillPts.10000獲得！"},
    {.event = 1139, .points = 10000, .notice = "SkillPts.10000獲得！"},
    {.event = 1140, .item = 27},
    {.event = 1141, .item = 66},
    {.event = 1233, .item = 42},
    {.event = 1234, .points = 10000, .notice = "SkillPts.10000獲得！"},
    {.event = 1235, .points = 10000, .notice = "SkillPts.10000獲得！"},
    {.event = 1236, .item = 61},
    {.event = 1237, .item = 64},
    {.event = 1238, .item = 50},
    {.event = 1239, .item = 34},
    {.event = 1240, .item = 65},
    {.event = 1334, .item = 44},
    {.event = 1335, .item = 23},
    {.event = 1336, .item = 15},
    {.event = 1337, .item = 7},
    {.event = 1338, .item = 3},
    {.event = 1339, .item = 81},
    {.event = 1340, .points = 10000, .notice = "SkillPts.10000獲得！"},
    {.event = 1341, .points = 15000, .notice = "SkillPts.15000獲得！"},
    {.event = 1343, .item = 80},
    {.event = 1344, .item = 77},
    {.event = 1345, .item = 45},
    {.event = 1346, .item = 78},
    {.event = 1347, .item = 79},
};

// Tindrisk's branch waits for floor 14's arrival; Dremmick's for floor 16's,
// Lirawen in the roster and a thousand battles of four characters.
void TindriskWaits(CEventList& events, CParty&) { events.eventState[1400] = EventDone; }
// Four times 250 makes exactly 1000, the smallest sum at which scene 1231 goes on to its battle;
// at 999 it ends without one and stays armed. The floor 16 arrival and character 18 in the roster
// are needed as well, so dropping any of these lines would leave the rows for 1231 without their
// join and fight.
void DremmickWaits(CEventList& events, CParty& party) {
  events.eventState[1600] = EventDone;
  party.joined[18] = 1;
  for (int k : {18, 21, 22, 24}) party.chara[k]->battleCount = 250;
}

// Event 1224 has two rows because one scene brings two characters, and these rows give only the
// notice. The rows for 1225 and 1231 list the presets too, and need their prepare function, since
// without it the scene ends before the join. The space before が in the last two notices, and its
// absence in the first two, belongs to the text.
constexpr JoinRow kJoins[] = {
    {.event = 1224, .chara = 21, .notice = "Halveskが仲間に加わった！"},
    {.event = 1224, .chara = 22, .notice = "Morvaineが仲間に加わった！"},
    {.event = 1225, .chara = 24, .recovery = 24, .resist = {176, 71, 140, 136, 89, 92}, .poison = 12,
     .paralysis = 12, .silence = 4, .death = 30, .debuff = 12, .tp = 18, .notice = "Tindrisk が仲間に加わった！",
     .prepare = TindriskWaits},
    {.event = 1231, .chara = 27, .recovery = 15, .resist = {149, 156, 151, 146, 158, 155}, .poison = 10,
     .paralysis = 10, .silence = 17, .death = 17, .debuff = 17, .tp = 12, .notice = "Dremmick が仲間に加わった！",
     .prepare = DremmickWaits},
};

using assets::music::kBossBattle;
using assets::music::kMidBossBattle;
// Each battle is named with its track under both music sets, and one set does not follow from the
// other: 1225 and 1231 have different tracks in the first set but share kMidBossBattle in the
// second. 1225 and 1231 need the same preparation as for their joins; the other three fights run
// without any.
constexpr FightRow kFights[] = {
    {.event = 1224, .battleId = 22, .firstSet = "bgm3/戦闘05.OGG", .secondSet = kBossBattle},
    {.event = 1225, .battleId = 34, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle, .prepare = TindriskWaits},
    {.event = 1231, .battleId = 35, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle, .prepare = DremmickWaits},
    {.event = 1241, .battleId = 62, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
    {.event = 1242, .battleId = 63, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
};

// The door's four locks are the three terminals here and floor 10's.
constexpr figure_table::Prepare kLocks1And3 =
    SetStates<1121, EventDone, 1222, EventArmed, 1223, EventDone, 1017, EventArmed>;
// The arguments are pairs of event number and state. A lock counts as released when its event is
// EventDone, which the door shows as ON; EventArmed shows as OFF. With locks 1 and 3 released the
// four columns at x 160, 250, 340 and 430 read ON, OFF, ON, OFF and the door refuses. With all
// four released they read ON throughout and the text below changes to the release message.
constexpr figure_table::Prepare kAllLocks =
    SetStates<1121, EventDone, 1222, EventDone, 1223, EventDone, 1017, EventDone>;

// The terminal screens of the fail-safe locks and of the door they hold
// shut, lines 30 pixels apart.
constexpr QuoteRow kQuotes[] = {
    // the terminals: the lock at work, then released
    {.event = 1121, .x = 310, .y = 80, .text = "0FF"},
    {.event = 1121, .x = 310, .y = 80, .text = "ON"},
    {.event = 1121, .x = 180, .y = 160, .text = "フェイル　セイフ　ロック　ハ\nセイジョウ　サドウチュウ　デス",
     .pitch = 30},
    {.event = 1121, .x = 180, .y = 160, .text = "アクセス…\nフェイル　セイフ　ロック　ヲ\nカイジョ　シマス！",
     .pitch = 30},
    {.event = 1222, .x = 310, .y = 80, .text = "0FF"},
    {.event = 1222, .x = 310, .y = 80, .text = "ON"},
    {.event = 1222, .x = 180, .y = 160, .text = "フェイル　セイフ　ロック　ハ\nセイジョウ　サドウチュウ　デス",
     .pitch = 30},
    {.event = 1222, .x = 180, .y = 160, .text = "アクセス…\nフェイル　セイフ　ロック　ヲ\nカイジョ　シマス！",
     .pitch = 30},
    {.event = 1223, .x = 310, .y = 80, .text = "0FF"},
    {.event = 1223, .x = 310, .y = 80, .text = "ON"},
    {.event = 1223, .x = 180, .y = 160, .text = "フェイル　セイフ　ロック　ハ\nセイジョウ　サドウチュウ　デス",
     .pitch = 30},
    {.event = 1223, .x = 180, .y = 160, .text = "アクセス…\nフェイル　セイフ　ロック　ヲ\nカイジョ　シマス！",
     .pitch = 30},
    // the door with locks 2 and 4 shut, then with all four released
    {.event = 1221, .x = 160, .y = 60, .text = "１　　　　２　　　　３　　　　４", .prepare = kLocks1And3},
    {.event = 1221, .x = 160, .y = 80, .text = "ON", .prepare = kLocks1And3},
    {.event = 1221, .x = 250, .y = 80, .text = "OFF", .prepare = kLocks1And3},
    {.event = 1221, .x = 340, .y = 80, .text = "ON", .prepare = kLocks1And3},
    {.event = 1221, .x = 430, .y = 80, .text = "OFF", .prepare = kLocks1And3},
    {.event = 1221, .x = 180, .y = 160,
     .text = "フェイル　セイフ　ロック　ガ\n"
             "スベテ　カイジョ　サレルマデ\n"
             "アクセス　デキマセン！",
     .prepare = kLocks1And3, .pitch = 30},
    {.event = 1221, .x = 160, .y = 60, .text = "１　　　　２　　　　３　　　　４", .prepare = kAllLocks},
    {.event = 1221, .x = 160, .y = 80, .text = "ON", .prepare = kAllLocks},
    {.event = 1221, .x = 250, .y = 80, .text = "ON", .prepare = kAllLocks},
    {.event = 1221, .x = 340, .y = 80, .text = "ON", .prepare = kAllLocks},
    {.event = 1221, .x = 430, .y = 80, .text = "ON", .prepare = kAllLocks},
    {.event = 1221, .x = 180, .y = 160, .text = "アクセス…\nフェイル　セイフ　ロック　ヲ\nカイジョ　シマス！",
     .prepare = kAllLocks, .pitch = 30},
};

// The colour switches toggle their colour, the master switch sets all three
// ON, and each crystal of floor 13 toggles its bit; all can be used again.
constexpr SwitchRow kSwitches[] = {
    {.event = 1112, .targets = {kRed}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1209, .targets = {kGreen}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1212, .targets = {kBlue}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1218, .targets = {kGreen}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1229, .targets = {kRed, kGreen, kBlue}, .press = Press::Arms, .self = EventArmed},
    {.event = 1304, .targets = {1311}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1305, .targets = {1312}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1306, .targets = {1313}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1307, .targets = {1314}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1308, .targets = {1315}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1309, .targets = {1316}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1310, .targets = {1317}, .press = Press::Toggles, .self = EventArmed},
};

// These rows give no facing, unlike the barrier and teleporter rows with their -1, so they rely on
// the default of the row type. A stair added here should leave it out as well.
TEST_F(Floors11To13Figures, StairsLandWhereTheirRowsSayFacingDown) { CheckLandings(kStairs); }

// Both states of each of the 17 barriers are run, which makes 34 rows. The shut row alone would
// also pass for a barrier that never opens, and the open row alone for one that never shuts.
TEST_F(Floors11To13Figures, BarriersPutThePartyBackUnlessTheirColourHoldsItsPassingValue) { CheckLandings(kBarriers); }

// One event fills several rows because every piece of text on its screen has its own position. The
// terminals' rows write 0FF with a zero and the door's rows OFF with a letter, so text should not
// be copied between the two groups. Rows whose text has line breaks also give the pitch of 30
// between lines.
TEST_F(Floors11To13Figures, TerminalsAndTheDoorTheyLockShowTheirScreens) { CheckQuotes(kQuotes); }

// The single codes have to win over the ranges around them. Codes 55 and 65 both land at 48,31,
// yet 59 and 64 between them land at 5,10 and 45,10; in the same way 30, 101 and 121 lie inside
// ranges. Codes 11 and 77 stand between two ranges instead. Testing both ends of each range
// catches a boundary that is off by one, such as 21 and 22, which land in different places.
TEST_F(Floors11To13Figures, TheTeleporterLandsWhereTheCodeSaysAndTheTileBackAtTheHall) { CheckLandings(kTeleports); }

// Runs in two parts: the table first, then the one chest whose notice can only be put together at
// run time, because it is made from the name in the equipment data.
TEST_F(Floors11To13Figures, ChestsGiveTheirItemOrPointsWithTheirNotice) {
  CheckChests(kChests);
  // The crystal's notice writes the last two characters of its name apart.
  std::string name = equip.name[6];
  // The length is checked before the subtraction below. For a name shorter than the ending, the
  // unsigned difference would wrap round to a huge position and substr would throw out_of_range.
  ASSERT_GE(name.size(), std::string("水晶").size());
  // The ending is confirmed before it is replaced, so a renamed item fails here with its actual
  // ending and not later as a notice that does not match. Sizes are in bytes, which works because
  // both sides are measured the same way.
  ASSERT_EQ(name.substr(name.size() - std::string("水晶").size()), "水晶");
  // Replaces from the start of the ending through to the end of the string, so whatever stands
  // before 水晶 is kept and only the last two characters become 結晶.
  name.replace(name.size() - std::string("水晶").size(), std::string::npos, "結晶");
  // Kept in a variable of its own because the row below stores only a pointer to the characters. A
  // temporary string would be gone before CheckChests reads it.
  const std::string notice = "「" + name + "」獲得！";
  // An array of one row, so that it can go through the same check as the table. It cannot be
  // constexpr like the others, as its notice is known only at run time.
  const ChestRow crystal[] = {{.event = 1342, .item = 6, .notice = notice.c_str()}};
  CheckChests(crystal);
}

// The two rows for 1224 are looked at separately, one character each, so a scene that brought in
// only the first would fail on the second.
TEST_F(Floors11To13Figures, JoinsGiveTheirPresetsAndNotices) { CheckJoins(kJoins); }

// Scenes 1225 and 1231 turn up both here and in the join test, through the same prepare functions.
// A change to the conditions of either scene therefore has to be made in TindriskWaits or
// DremmickWaits and reaches both tests.
TEST_F(Floors11To13Figures, ScriptedBattlesFightTheirBattleToTheirMusic) { CheckFights(kFights); }

// Crystal 1304 + k writes 1311 + k, the same states CrystalCode sets for the teleporter, so 1310
// controls the bit worth 64. Green has two switches, 1209 and 1218. The master switch 1229 does
// not open everything: with all three colours at 1, the barriers that pass at 0, such as 1118 and
// 1217, are shut. The expected .self of EventArmed is what keeps a switch usable after its press.
TEST_F(Floors11To13Figures, SwitchesAndCrystalsWriteTheVariablesTheirRowsName) { CheckSwitches(kSwitches); }

}  // namespace floors11_13_figures_test
