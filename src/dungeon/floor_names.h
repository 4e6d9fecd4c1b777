// The name of each floor, shown on its title card, in the dungeon's header,
// the camp menu and the footer of every event script; x right-aligns names of
// different lengths.
#pragma once

struct FloorName {
  const char* text;
  int x;  // drawn at (x, kFloorNameY)
};

inline constexpr int kFloorNameY = 31;

inline constexpr FloorName kFloorNameRows[31] = {
    {nullptr, 0},  // the town has none
    {"大自然の支配に挑んだ路", 424},
    {"氷の妖精が迷い戸惑う通路", 410},
    {"城塞都市グラナートの外郭", 410},
    {"全ての愛と死が集う大聖堂", 410},
    {"酒臭い湖畔の森の陰から", 410},
    {"豊穣に輝く落葉の秋", 410},
    {"地球儀へと至る道", 410},
    {"暗く静まる夜の帳", 410},
    {"死ぬがよい大迷宮", 410},
    {"希望を見失った鉄の迷宮", 410},
    {"満たんドリンクに絶望を覚えた路", 360},
    {"永遠を渇望した老人の棺", 410},
    {"二進の値に惑う転移の間", 410},
    {"挑戦迷宮19日目\u3000256LDK", 410},
    {"底暗い影が満ちた異空窟", 410},
    {"未知の知性体と接触した不可知戦域", 340},
    {"神に連なる星々の間", 410},
    {"不可逆の螺旋軌道", 410},
    {"楽園を夢見た殉教者が力尽きた大迷宮", 320},
    {"Vorrendal", 410},
    {"zezavud", 410},
    {"rodazivevoror", 380},
    {"zidoradedoro", 410},
    {"rizireruzodoz", 410},
    {"絶望が木霊する深き虚", 410},
    {"麗しき妖精に騙された樹海", 410},
    {"迷い人の覚悟を試した石畳の間", 380},
    {"知られざる英雄が朽ちた洞窟", 400},
    {"異世界の鍵を握る者の逃走路", 400},
    {"勝利者の佇む悠久の回廊", 410},
};

// Draws the floor's name at its place; nothing for a floor outside 1-30.
void DrawFloorName(int floor);
