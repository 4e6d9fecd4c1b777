// Names, description lines, the values EquipItem adds and the base price of
// the 150 items.
#include "party/item_defs.h"

// A row's position is its item number, so inserting or reordering rows renumbers the items after
// it. Initializers must follow ItemDef's declaration order, and fields left out are zero. The
// effect text is separate from the values: change both together, as in item 36, whose last line
// states spirit 8 and natureResist 36. In that text 全能力 covers attack to evasion but not HP, SP or
// TP (item 61), 全属性耐性 the six resists (item 86) and 全状態耐性 the five from poison to debuff (item
// 81). Long effects start on the third line, as in item 69; unused lines hold one space, not null.
const ItemDef kItemDefs[150] = {
    // 0
    {.name = "活力の指輪",
     .text = {"赤い石をはめた素朴な指輪。", " ", " ", "HP+10%"},
     .hp = 10, .price = 35},
    // 1
    {.name = "活力の腕輪",
     .text = {"命の温もりを宿す銀の腕輪。", " ", " ", "HP+20%"},
     .hp = 20, .price = 250},
    // 2
    {.name = "活力の首飾り",
     .text = {"生命の精が脈打つ首飾り。", " ", " ", "HP+30%"},
     .hp = 30, .price = 1800},
    // 3
    {.name = "活力の宝冠",
     .text = {"古の王が戴いた活力の冠。", " ", " ", "HP+40%"},
     .hp = 40, .price = 5800},
    // 4
    {.name = "精霊の小石",
     .text = {"精霊の息吹がかすかに残る小石。", " ", " ", "SP+10%"},
     .sp = 10, .price = 120},
    // 5
    {.name = "精霊の石",
     .text = {"精霊の力を蓄えた青い石。", " ", " ", "SP+20%"},
     .sp = 20, .price = 400},
    // 6
    {.name = "精霊の水晶",
     .text = {"精霊の力が澄んで結晶した石。", " ", " ", "SP+30%"},
     .sp = 30, .price = 1800},
    // 7
    {.name = "精霊の大水晶",
     .text = {"精霊の泉の底で育った大水晶。", " ", " ", "SP+40%"},
     .sp = 40, .price = 6000},
    // 8
    {.name = "丈夫な肌着",
     .text = {"長旅でも擦り切れない肌着。", " ", " ", "最大TP+2"},
     .tp = 2, .price = 2000},
    // 9
    {.name = "Tシャツ",
     .text = {"動きやすく汗にも強い一枚。", " ", " ", "最大TP+4"},
     .tp = 4, .price = 5000},
    // 10
    {.name = "鍛錬着",
     .text = {"修行僧が日々まとう稽古着。", " ", " ", "最大TP+6"},
     .tp = 6, .price = 10000},
    // 11
    {.name = "不屈の闘衣",
     .text = {"幾多の死線を越えた者の闘衣。", " ", " ", "最大TP+8"},
     .tp = 8, .price = 20000},
    // 12
    {.name = "闘士の腕輪",
     .text = {"闘技場の勝者に贈られる腕輪。", " ", " ", "攻撃+10%"},
     .attack = 10, .price = 60},
    // 13
    {.name = "闘士の籠手",
     .text = {"拳を守り一撃を重くする籠手。", " ", " ", "攻撃+20%"},
     .attack = 20, .price = 500},
    // 14
    {.name = "闘士の紋章",
     .text = {"歴戦の闘士だけが持つ紋章。", " ", " ", "攻撃+30%"},
     .attack = 30, .price = 2200},
    // 15
    {.name = "闘神の紋章",
     .text = {"闘神の加護を刻んだ紋章。", " ", " ", "攻撃+40%"},
     .attack = 40, .price = 6500},
    // 16
    {.name = "守りの護符",
     .text = {"身を守る祈りを込めた護符。", " ", " ", "防御+10%"},
     .defense = 10, .price = 75},
    // 17
    {.name = "守りの盾章",
     .text = {"小さな盾をかたどった徽章。", " ", " ", "防御+20%"},
     .defense = 20, .price = 300},
    // 18
    {.name = "鉄壁の護符",
     .text = {"砦の守護兵に伝わる護符。", " ", " ", "防御+30%"},
     .defense = 30, .price = 2000},
    // 19
    {.name = "鉄壁の紋章",
     .text = {"決して破られぬ城門の紋章。", " ", " ", "防御+40%"},
     .defense = 40, .price = 4800},
    // 20
    {.name = "魔導の耳飾り",
     .text = {"魔術師見習いが好む耳飾り。", " ", " ", "魔力+10%"},
     .magic = 10, .price = 100},
    // 21
    {.name = "魔導の宝珠",
     .text = {"魔力を増幅する紫の宝珠。", " ", " ", "魔力+20%"},
     .magic = 20, .price = 600},
    // 22
    {.name = "賢者の宝珠",
     .text = {"賢者が瞑想に用いた宝珠。", " ", " ", "魔力+30%"},
     .magic = 30, .price = 3200},
    // 23
    {.name = "大賢者の宝珠",
     .text = {"大賢者の叡智が宿る宝珠。", " ", " ", "魔力+40%"},
     .magic = 40, .price = 7000},
    // 24
    {.name = "祈りの数珠",
     .text = {"祈りを数える木の数珠。", " ", " ", "精神+10%"},
     .spirit = 10, .price = 40},
    // 25
    {.name = "聖者の数珠",
     .text = {"聖者が百年祈り続けた数珠。", " ", " ", "精神+20%"},
     .spirit = 20, .price = 270},
    // 26
    {.name = "聖者の聖印",
     .text = {"心を静める聖なる印。", " ", " ", "精神+30%"},
     .spirit = 30, .price = 2440},
    // 27
    {.name = "聖女の聖印",
     .text = {"聖女の祈りが込められた聖印。", " ", " ", "精神+40%"},
     .spirit = 40, .price = 6000},
    // 28
    {.name = "疾風の靴",
     .text = {"足取りが風のように軽くなる靴。", " ", " ", "敏捷+10%"},
     .agility = 10, .price = 250},
    // 29
    {.name = "疾風の羽根",
     .text = {"風を呼ぶ白い鳥の羽根。", " ", " ", "敏捷+20%"},
     .agility = 20, .price = 600},
    // 30
    {.name = "迅雷の羽根",
     .text = {"雷鳥の尾から落ちた羽根。", " ", " ", "敏捷+30%"},
     .agility = 30, .price = 3000},
    // 31
    {.name = "神速の翼",
     .text = {"神の使いの翼をかたどった飾り。", " ", " ", "敏捷+40%"},
     .agility = 40, .price = 12000},
    // 32
    {.name = "幻の外套",
     .text = {"輪郭がぼやけて見える外套。", " ", " ", "回避+10%"},
     .evasion = 10, .price = 96},
    // 33
    {.name = "蜃気楼の外套",
     .text = {"陽炎のように揺らめく外套。", " ", " ", "回避+20%"},
     .evasion = 20, .price = 440},
    // 34
    {.name = "幻影の衣",
     .text = {"纏う者の幻影を映す衣。", " ", " ", "回避+30%"},
     .evasion = 30, .price = 3500},
    // 35
    {.name = "夢幻の衣",
     .text = {"夢と現の狭間で織られた衣。", " ", " ", "回避+40%"},
     .evasion = 40, .price = 8000},
    // 36
    {.name = "森の護符",
     .text = {"森の精霊が宿る木彫りの護符。", " ", " ", "精神+8%　然耐性+36"},
     .spirit = 8, .natureResist = 36, .price = 60},
    // 37
    {.name = "若葉の首飾り",
     .text = {"摘みたての若葉を閉じ込めた首飾り。", " ", " ", "然耐性+48　回復率+4%"},
     .natureResist = 48, .recoveryRate = 4, .price = 200},
    // 38
    {.name = "耐火の盾章",
     .text = {"炎をはじく赤銅の徽章。", " ", " ", "防御+6%　熱耐性+48"},
     .defense = 6, .heatResist = 48, .price = 100},
    // 39
    {.name = "炎守りの指輪",
     .text = {"炎の精と契約した指輪。", " ", " ", "攻撃・魔力+10%　熱耐性+48"},
     .attack = 10, .magic = 10, .heatResist = 48, .price = 400},
    // 40
    {.name = "炎氷の護符",
     .text = {"相反する炎と氷を封じた護符。", " ", " ", "熱・冷耐性+80"},
     .heatResist = 80, .coldResist = 80, .price = 80000},
    // 41
    {.name = "炎竜の鱗",
     .text = {"炎竜の胸から剥がれた鱗。", " ", " ", "熱耐性+128"},
     .heatResist = 128, .price = 12000},
    // 42
    {.name = "風竜の鱗",
     .text = {"嵐の空を翔ける竜の鱗。", " ", " ", "風耐性+128"},
     .windResist = 128, .price = 12000},
    // 43
    {.name = "氷竜の鱗",
     .text = {"万年氷に眠る竜の鱗。", " ", " ", "冷耐性+128"},
     .coldResist = 128, .price = 12000},
    // 44
    {.name = "世界樹の葉",
     .text = {"大地の命を育む世界樹の葉。", " ", " ", "然耐性+100　回復率+8%"},
     .natureResist = 100, .recoveryRate = 8, .price = 15000},
    // 45
    {.name = "魔封じの鏡",
     .text = {"魔の力を跳ね返す小さな鏡。", " ", " ", "魔耐性+128"},
     .magicResist = 128, .price = 12000},
    // 46
    {.name = "霊封じの鏡",
     .text = {"霊の力を映して散らす鏡。", " ", " ", "霊耐性+128"},
     .spiritResist = 128, .price = 12000},
    // 47
    {.name = "毒消しの護符",
     .text = {"毒を遠ざける薬草の護符。", " ", " ", "毒耐性+20"},
     .poisonResist = 20, .price = 1500},
    // 48
    {.name = "痺れ止めの護符",
     .text = {"体の痺れを和らげる護符。", " ", " ", "麻痺耐性+20"},
     .paralysisResist = 20, .price = 1500},
    // 49
    {.name = "沈黙除けの護符",
     .text = {"声を奪う呪いを退ける護符。", " ", " ", "沈黙耐性+20"},
     .silenceResist = 20, .price = 1500},
    // 50
    {.name = "身代わり人形",
     .text = {"持ち主に迫る死の呪いを遠ざける人形。", " ", " ", "即死耐性+20"},
     .deathResist = 20, .price = 4000},
    // 51
    {.name = "不屈の護符",
     .text = {"心を折らせぬ誓いの護符。", " ", " ", "能力低下耐性+20"},
     .debuffResist = 20, .price = 3000},
    // 52
    {.name = "癒しの鈴",
     .text = {"澄んだ音色が傷を癒す鈴。", " ", " ", "回復率+4%"},
     .recoveryRate = 4, .price = 80},
    // 53
    {.name = "風読みの羽飾り",
     .text = {"風の流れを読む旅人の羽飾り。", " ", " ", "敏捷・回避+12%　風耐性+48　沈黙耐性+12"},
     .agility = 12, .evasion = 12, .windResist = 48, .silenceResist = 12, .price = 36000},
    // 54
    {.name = "戦士の首飾り",
     .text = {"戦場で祈りを捧げた戦士の首飾り。", " ", " ", "SP+12%　攻撃+24%　回復率+2%"},
     .sp = 12, .attack = 24, .recoveryRate = 2, .price = 4800},
    // 55
    {.name = "狩人の帽子",
     .text = {"森の狩人が被る羽根付き帽子。", " ", " ", "攻撃・敏捷+16%　然耐性+24"},
     .attack = 16, .agility = 16, .natureResist = 24, .price = 3600},
    // 56
    {.name = "魔導士の帯",
     .text = {"魔導士が腰に巻く刺繍の帯。", " ", " ", "HP・SP+16%　最大TP+3　魔力+16%　能力低下耐性+10"},
     .hp = 16, .sp = 16, .tp = 3, .magic = 16, .debuffResist = 10, .price = 9600},
    // 57
    {.name = "月光の髪飾り",
     .text = {"月の光を浴びて輝く髪飾り。", " ", " ", "SP+20%　魔力+20%　精神+12%　魔耐性+24"},
     .sp = 20, .magic = 20, .spirit = 12, .magicResist = 24, .price = 7200},
    // 58
    {.name = "占星術師の眼鏡",
     .text = {"星の巡りを見通す眼鏡。", " ", " ", "魔力・精神・敏捷・回避+16%　魔耐性+48"},
     .magic = 16, .spirit = 16, .agility = 16, .evasion = 16, .magicResist = 48, .price = 12000},
    // 59
    {.name = "鎮魂の鈴",
     .text = {"迷える魂を鎮める銀の鈴。", " ", " ", "SP+16%　精神+16%　霊耐性+48　即死耐性+16"},
     .sp = 16, .spirit = 16, .spiritResist = 48, .deathResist = 16, .price = 10000},
    // 60
    {.name = "薬師の小袋",
     .text = {"薬草を詰めた薬師の小袋。", " ", " ", "HP+24%　毒・麻痺・沈黙耐性+6　回復率+4%"},
     .hp = 24, .poisonResist = 6, .paralysisResist = 6, .silenceResist = 6, .recoveryRate = 4,
     .price = 6000},
    // 61
    {.name = "六芒の護符",
     .text = {"六つの力の調和を刻んだ護符。", " ", " ", "全能力+30%"},
     .attack = 30, .defense = 30, .magic = 30, .spirit = 30, .agility = 30, .evasion = 30,
     .price = 24000},
    // 62
    {.name = "騎士の腕章",
     .text = {"王国騎士団の紋を描いた腕章。", " ", " ", "HP+20%　攻撃・防御+20%　能力低下耐性+8"},
     .hp = 20, .attack = 20, .defense = 20, .debuffResist = 8, .price = 9000},
    // 63
    {.name = "巫女の飾り紐",
     .text = {"巫女が祭礼で結ぶ飾り紐。", " ", " ", "HP・SP+12%　魔力・精神+12%　毒・能力低下耐性+12"},
     .hp = 12, .sp = 12, .magic = 12, .spirit = 12, .poisonResist = 12, .debuffResist = 12,
     .price = 8000},
    // 64
    {.name = "旅人のお守り",
     .text = {"旅の無事を願う手作りのお守り。", " ", " ", "全能力+16%　全状態耐性+6"},
     .attack = 16, .defense = 16, .magic = 16, .spirit = 16, .agility = 16, .evasion = 16,
     .poisonResist = 6, .paralysisResist = 6, .silenceResist = 6, .deathResist = 6,
     .debuffResist = 6, .price = 5000},
    // 65
    {.name = "岩守りの帯",
     .text = {"岩山の民が締める頑丈な帯。", " ", " ", "HP+12%　防御+32%　風耐性+66　回復率+2%"},
     .hp = 12, .defense = 32, .windResist = 66, .recoveryRate = 2, .price = 14000},
    // 66
    {.name = "雪狼の牙",
     .text = {"吹雪の中を駆ける狼の牙。", " ", " ", "攻撃+30%　冷・風耐性+50　沈黙耐性+16"},
     .attack = 30, .coldResist = 50, .windResist = 50, .silenceResist = 16, .price = 16000},
    // 67
    {.name = "炎舞の扇",
     .text = {"炎の舞い手が振るう扇。", " ", " ", "魔力+30%　敏捷+20%　熱耐性+60"},
     .magic = 30, .agility = 20, .heatResist = 60, .price = 18000},
    // 68
    {.name = "七色の護石",
     .text = {"七色に光る守りの石。", " ", " ", "全属性耐性+48　全状態耐性+12"},
     .heatResist = 48, .coldResist = 48, .windResist = 48, .natureResist = 48, .magicResist = 48,
     .spiritResist = 48, .poisonResist = 12, .paralysisResist = 12, .silenceResist = 12,
     .deathResist = 12, .debuffResist = 12, .price = 108000},
    // 69
    {.name = "森の守り人の証",
     .text = {"森の守り人に託される証。", " ", "HP+30%　精神+30%　風・然・霊耐性+50　毒耐性+16", "回復率+6%"},
     .hp = 30, .spirit = 30, .windResist = 50, .natureResist = 50, .spiritResist = 50,
     .poisonResist = 16, .recoveryRate = 6, .price = 40000},
    // 70
    {.name = "水鏡の指輪",
     .text = {"水面のように澄んだ指輪。", " ", " ", "SP+30%　精神+30%　冷耐性+60　魔耐性+40"},
     .sp = 30, .spirit = 30, .coldResist = 60, .magicResist = 40, .price = 36000},
    // 71
    {.name = "獣王の牙",
     .text = {"獣の王が遺した鋭い牙。", " ", " ", "HP+20%　攻撃+40%　敏捷+20%"},
     .hp = 20, .attack = 40, .agility = 20, .price = 32000},
    // 72
    {.name = "氷刃の鍔",
     .text = {"氷の剣から外された鍔。", " ", " ", "攻撃+36%　冷耐性+60　能力低下耐性+14"},
     .attack = 36, .coldResist = 60, .debuffResist = 14, .price = 30000},
    // 73
    {.name = "星屑の外套",
     .text = {"星屑を縫い込んだ外套。", " ", " ", "魔力・回避+30%　魔耐性+60"},
     .magic = 30, .evasion = 30, .magicResist = 60, .price = 42000},
    // 74
    {.name = "英雄の勲章",
     .text = {"英雄にのみ授けられる勲章。", " ", " ", "最大TP+4　全能力+20%　全状態耐性+8"},
     .tp = 4, .attack = 20, .defense = 20, .magic = 20, .spirit = 20, .agility = 20, .evasion = 20,
     .poisonResist = 8, .paralysisResist = 8, .silenceResist = 8, .deathResist = 8,
     .debuffResist = 8, .price = 60000},
    // 75
    {.name = "双魔の指輪",
     .text = {"剣と魔の力を併せ持つ指輪。", " ", " ", "攻撃・魔力+38%"},
     .attack = 38, .magic = 38, .price = 52000},
    // 76
    {.name = "癒し手の聖杯",
     .text = {"癒し手たちが受け継ぐ聖杯。", " ", " ", "回復率+16%"},
     .recoveryRate = 16, .price = 120000},
    // 77
    {.name = "霊峰の数珠",
     .text = {"霊峰の頂で清められた数珠。", " ", " ", "SP+10%　精神+60%　魔・霊耐性+72　回復率+10%"},
     .sp = 10, .spirit = 60, .magicResist = 72, .spiritResist = 72, .recoveryRate = 10,
     .price = 96000},
    // 78
    {.name = "守護者の盾章",
     .text = {"聖堂の守護者が帯びた徽章。", " ", " ", "SP+16%　防御・精神+50%"},
     .sp = 16, .defense = 50, .spirit = 50, .price = 64000},
    // 79
    {.name = "勇者の鉢金",
     .text = {"勇者が額に締めた鉢金。", " ", " ", "HP+40%　最大TP+2　攻撃・精神・敏捷+40%　回復率+4%"},
     .hp = 40, .tp = 2, .attack = 40, .spirit = 40, .agility = 40, .recoveryRate = 4,
     .price = 88000},
    // 80
    {.name = "剛力の腕輪",
     .text = {"岩をも砕く怪力を授ける腕輪。", " ", " ", "攻撃+64%"},
     .attack = 64, .price = 72000},
    // 81
    {.name = "清浄の護符",
     .text = {"あらゆる災いを遠ざける護符。", " ", " ", "全状態耐性+24"},
     .poisonResist = 24, .paralysisResist = 24, .silenceResist = 24, .deathResist = 24,
     .debuffResist = 24, .price = 84000},
    // 82
    {.name = "四元の指輪",
     .text = {"四つの元素を宿した指輪。", " ", " ", "攻撃・魔力+28%　熱・冷・風・然耐性+44"},
     .attack = 28, .magic = 28, .heatResist = 44, .coldResist = 44, .windResist = 44,
     .natureResist = 44, .price = 90000},
    // 83
    {.name = "火竜の鎧片",
     .text = {"火竜の鎧から剥がした一片。", " ", " ", "HP+24%　防御+48%　熱耐性+60　能力低下耐性+12"},
     .hp = 24, .defense = 48, .heatResist = 60, .debuffResist = 12, .price = 100000},
    // 84
    {.name = "剣聖の帯",
     .text = {"剣聖が生涯締めていた帯。", " ", " ", "攻撃・防御+48%　敏捷+40%　麻痺・即死耐性+15"},
     .attack = 48, .defense = 48, .agility = 40, .paralysisResist = 15, .deathResist = 15,
     .price = 150000},
    // 85
    {.name = "魔女の帽子",
     .text = {"古い魔女のとんがり帽子。", " ", " ", "SP+40%　魔力+60%　魔耐性+60　沈黙耐性+20"},
     .sp = 40, .magic = 60, .magicResist = 60, .silenceResist = 20, .price = 140000},
    // 86
    {.name = "城塞の紋章",
     .text = {"難攻不落の城塞に掲げられた紋章。", " ", " ", "防御+50%　精神+40%　全属性耐性+72"},
     .defense = 50, .spirit = 40, .heatResist = 72, .coldResist = 72, .windResist = 72,
     .natureResist = 72, .magicResist = 72, .spiritResist = 72, .price = 200000},
    // 87
    {.name = "闘将の鎧帷子",
     .text = {"闘将が愛用した鎖の鎧。", " ", "HP+40%　攻撃・防御+48%　敏捷・回避+30%", "毒・麻痺耐性+15　回復率+6%"},
     .hp = 40, .attack = 48, .defense = 48, .agility = 30, .evasion = 30, .poisonResist = 15,
     .paralysisResist = 15, .recoveryRate = 6, .price = 240000},
    // 88
    {.name = "聖騎士の外套",
     .text = {"聖騎士団の白い外套。", " ", " ", "防御・精神+36%　全状態耐性+20"},
     .defense = 36, .spirit = 36, .poisonResist = 20, .paralysisResist = 20, .silenceResist = 20,
     .deathResist = 20, .debuffResist = 20, .price = 180000},
    // 89
    {.name = "疾風迅雷の靴",
     .text = {"風と雷を纏う一足。", " ", " ", "敏捷+60%　回避+40%　風耐性+80"},
     .agility = 60, .evasion = 40, .windResist = 80, .price = 160000},
    // 90
    {.name = "雷鳥の尾羽",
     .text = {"雷鳥の長い尾羽。", " ", " ", "攻撃+68%　敏捷+88%　冷耐性+128　麻痺耐性+24"},
     .attack = 68, .agility = 88, .coldResist = 128, .paralysisResist = 24, .price = 260000},
    // 91
    {.name = "深淵の宝珠",
     .text = {"深淵を覗く黒い宝珠。", " ", " ", "SP+40%　魔力+80%　霊耐性+80"},
     .sp = 40, .magic = 80, .spiritResist = 80, .price = 280000},
    // 92
    {.name = "大地の鎧片",
     .text = {"大地の精が鍛えた鎧の一片。", " ", " ", "HP+60%　防御+70%　然耐性+100　毒耐性+20"},
     .hp = 60, .defense = 70, .natureResist = 100, .poisonResist = 20, .price = 300000},
    // 93
    {.name = "王家の秘宝",
     .text = {"王家に代々伝わる秘宝。", " ", "HP・SP+30%　全能力+40%　全属性耐性+48　全状態耐性+12", "回復率+6%"},
     .hp = 30, .sp = 30, .attack = 40, .defense = 40, .magic = 40, .spirit = 40, .agility = 40,
     .evasion = 40, .heatResist = 48, .coldResist = 48, .windResist = 48, .natureResist = 48,
     .magicResist = 48, .spiritResist = 48, .poisonResist = 12, .paralysisResist = 12,
     .silenceResist = 12, .deathResist = 12, .debuffResist = 12, .recoveryRate = 6,
     .price = 480000},
    // 94
    {.name = "天空の冠",
     .text = {"天空の城の主が戴いた冠。", " ", " ", "SP+50%　魔力・精神+50%　風耐性+100　魔耐性+60"},
     .sp = 50, .magic = 50, .spirit = 50, .windResist = 100, .magicResist = 60, .price = 400000},
    // 95
    {.name = "竜騎士の兜飾り",
     .text = {"竜騎士の兜に付ける飾り。", " ", " ", "HP+50%　攻撃+60%　防御+40%　熱・風耐性+60"},
     .hp = 50, .attack = 60, .defense = 40, .heatResist = 60, .windResist = 60, .price = 360000},
    // 96
    {.name = "不死鳥の羽根",
     .text = {"燃え尽きても甦る鳥の羽根。", " ", " ", "HP+80%　熱耐性+120　即死耐性+40　回復率+12%"},
     .hp = 80, .heatResist = 120, .deathResist = 40, .recoveryRate = 12, .price = 600000},
    // 97
    {.name = "賢王の指輪",
     .text = {"賢王が政務の印に用いた指輪。", " ", " ", "SP+60%　魔力+80%　精神+60%　沈黙耐性+30"},
     .sp = 60, .magic = 80, .spirit = 60, .silenceResist = 30, .price = 720000},
    // 98
    {.name = "戦神の肩当て",
     .text = {"戦神の像から外された肩当て。", " ", " ", "HP+60%　攻撃+100%　防御+80%　能力低下耐性+20"},
     .hp = 60, .attack = 100, .defense = 80, .debuffResist = 20, .price = 900000},
    // 99
    {.name = "天地の宝玉",
     .text = {"天と地の力を宿す至宝。", " ", " ", "全能力+100%"},
     .attack = 100, .defense = 100, .magic = 100, .spirit = 100, .agility = 100, .evasion = 100,
     .price = 5000000},
    // 100
    {.name = "鬼神の籠手",
     .text = {"鬼神の腕をかたどった籠手。", " ", " ", "攻撃+88%"},
     .attack = 88, .price = 25000},
    // 101
    {.name = "鬼神の紋章",
     .text = {"鬼神を封じた紅い紋章。", " ", " ", "攻撃+124%"},
     .attack = 124, .price = 80000},
    // 102
    {.name = "鬼神の魂",
     .text = {"鬼神の魂が燃える宝石。", " ", " ", "攻撃+168%"},
     .attack = 168, .price = 200000},
    // 103
    {.name = "金剛の盾章",
     .text = {"金剛石を埋めた盾の徽章。", " ", " ", "防御+88%"},
     .defense = 88, .price = 32000},
    // 104
    {.name = "金剛の鎧片",
     .text = {"金剛石で鍛えた鎧の一片。", " ", " ", "防御+124%"},
     .defense = 124, .price = 88000},
    // 105
    {.name = "金剛の魂",
     .text = {"砕けぬ意志を宿す宝石。", " ", " ", "防御+168%"},
     .defense = 168, .price = 160000},
    // 106
    {.name = "星詠みの宝珠",
     .text = {"星の声を聞く青い宝珠。", " ", " ", "魔力+88%"},
     .magic = 88, .price = 30000},
    // 107
    {.name = "星詠みの杖飾り",
     .text = {"星詠みの杖の先を飾る石。", " ", " ", "魔力+124%"},
     .magic = 124, .price = 75000},
    // 108
    {.name = "星詠みの魂",
     .text = {"星の運命を映す宝石。", " ", " ", "魔力+168%"},
     .magic = 168, .price = 176000},
    // 109
    {.name = "天使の羽根",
     .text = {"天から舞い降りた白い羽根。", " ", " ", "精神+88%"},
     .spirit = 88, .price = 40000},
    // 110
    {.name = "天使の光輪",
     .text = {"天使の頭上に輝く光の輪。", " ", " ", "精神+124%"},
     .spirit = 124, .price = 88000},
    // 111
    {.name = "天使の魂",
     .text = {"天使の祈りが宿る宝石。", " ", " ", "精神+168%"},
     .spirit = 168, .price = 212000},
    // 112
    {.name = "天馬の蹄鉄",
     .text = {"天馬が空を蹴った蹄鉄。", " ", " ", "敏捷+88%"},
     .agility = 88, .price = 40000},
    // 113
    {.name = "天馬の翼",
     .text = {"天馬の背から授かった翼。", " ", " ", "敏捷+124%"},
     .agility = 124, .price = 100000},
    // 114
    {.name = "天馬の魂",
     .text = {"天を駆ける魂の宝石。", " ", " ", "敏捷+168%"},
     .agility = 168, .price = 256000},
    // 115
    {.name = "巨人の帯",
     .text = {"山を担いだ巨人の帯。", " ", " ", "HP+88%"},
     .hp = 88, .price = 32000},
    // 116
    {.name = "巨人の冠",
     .text = {"巨人の王の古びた冠。", " ", " ", "HP+124%"},
     .hp = 124, .price = 98000},
    // 117
    {.name = "巨人の魂",
     .text = {"巨人の命が脈打つ宝石。", " ", " ", "HP+168%"},
     .hp = 168, .price = 198000},
    // 118
    {.name = "精霊王の雫",
     .text = {"精霊王の涙と伝わる雫。", " ", " ", "SP+88%"},
     .sp = 88, .price = 36000},
    // 119
    {.name = "精霊王の杯",
     .text = {"精霊王が泉の水を汲んだ杯。", " ", " ", "SP+124%"},
     .sp = 124, .price = 91200},
    // 120
    {.name = "精霊王の魂",
     .text = {"精霊王の力が宿る宝石。", " ", " ", "SP+168%"},
     .sp = 168, .price = 200000},
    // 121
    {.name = "聖壁の大盾章",
     .text = {"聖なる壁を象った大きな徽章。", " ", " ", "防御・精神+100%"},
     .defense = 100, .spirit = 100, .price = 400000},
    // 122
    {.name = "覇王の鎧飾り",
     .text = {"覇王の鎧を飾った黄金の飾り。", " ", " ", "攻撃・防御+100%"},
     .attack = 100, .defense = 100, .price = 420000},
    // 123
    {.name = "魔剣士の紋章",
     .text = {"魔剣士の一族に伝わる紋章。", " ", " ", "攻撃・魔力+100%"},
     .attack = 100, .magic = 100, .price = 450000},
    // 124
    {.name = "生命の泉の杯",
     .text = {"生命の泉の水を湛えた杯。", " ", " ", "HP・SP+100%　最大TP+12　回復率+12%"},
     .hp = 100, .sp = 100, .tp = 12, .recoveryRate = 12, .price = 500000},
    // 125
    {.name = "守護天使の翼",
     .text = {"守護天使の加護が宿る翼。", " ", " ", "防御・精神+64%　全属性耐性+80"},
     .defense = 64, .spirit = 64, .heatResist = 80, .coldResist = 80, .windResist = 80,
     .natureResist = 80, .magicResist = 80, .spiritResist = 80, .price = 560000},
    // 126
    {.name = "炎帝の冠",
     .text = {"炎の帝が戴いた紅蓮の冠。", " ", " ", "防御・精神+60%　熱耐性+256　沈黙耐性+50"},
     .defense = 60, .spirit = 60, .heatResist = 256, .silenceResist = 50, .price = 600000},
    // 127
    {.name = "氷帝の冠",
     .text = {"氷の帝が戴いた蒼氷の冠。", " ", " ", "防御・魔力+60%　冷耐性+256　麻痺耐性+50"},
     .defense = 60, .magic = 60, .coldResist = 256, .paralysisResist = 50, .price = 600000},
    // 128
    {.name = "風帝の冠",
     .text = {"風の帝が戴いた翠の冠。", " ", " ", "SP+72%　魔力・敏捷+72%　風耐性+256"},
     .sp = 72, .magic = 72, .agility = 72, .windResist = 256, .price = 640000},
    // 129
    {.name = "地帝の冠",
     .text = {"大地の帝が戴いた琥珀の冠。", " ", " ", "最大TP+24　然耐性+256　毒・即死耐性+50"},
     .tp = 24, .natureResist = 256, .poisonResist = 50, .deathResist = 50, .price = 640000},
    // 130
    {.name = "魔帝の冠",
     .text = {"魔の帝が戴いた紫紺の冠。", " ", " ", "攻撃+120%　防御・敏捷+64%　魔耐性+256"},
     .attack = 120, .defense = 64, .agility = 64, .magicResist = 256, .price = 680000},
    // 131
    {.name = "霊帝の冠",
     .text = {"霊の帝が戴いた白銀の冠。", " ", " ", "攻撃+120%　魔力・精神+64%　霊耐性+256"},
     .attack = 120, .magic = 64, .spirit = 64, .spiritResist = 256, .price = 680000},
    // 132
    {.name = "幸運のお守り",
     .text = {"二が並ぶ日に作られたお守り。", " ", " ", "最大TP+13　全状態耐性+13　回復率+13%"},
     .tp = 13, .poisonResist = 13, .paralysisResist = 13, .silenceResist = 13, .deathResist = 13,
     .debuffResist = 13, .recoveryRate = 13, .price = 222222},
    // 133
    {.name = "大司教の聖印",
     .text = {"大司教の祈りが宿る聖印。", " ", " ", "最大TP+16　魔力・精神+96%　能力低下耐性+16　回復率+16%"},
     .tp = 16, .magic = 96, .spirit = 96, .debuffResist = 16, .recoveryRate = 16, .price = 760000},
    // 134
    {.name = "月影の翼",
     .text = {"月影の中でだけ見える翼。", " ", " ", "魔力+60%　精神+100%　敏捷+144%"},
     .magic = 60, .spirit = 100, .agility = 144, .price = 800000},
    // 135
    {.name = "修羅の面",
     .text = {"修羅の道を行く者の面。", " ", " ", "HP+120%　攻撃+200%　敏捷+80%"},
     .hp = 120, .attack = 200, .agility = 80, .price = 900000},
    // 136
    {.name = "聖母の首飾り",
     .text = {"慈愛に満ちた聖母の首飾り。", " ", " ", "HP+150%　SP+100%　精神+120%　回復率+20%"},
     .hp = 150, .sp = 100, .spirit = 120, .recoveryRate = 20, .price = 960000},
    // 137
    {.name = "黒曜の鎧片",
     .text = {"黒曜石で鍛えた鎧の一片。", " ", " ", "HP+100%　防御+200%　全属性耐性+60"},
     .hp = 100, .defense = 200, .heatResist = 60, .coldResist = 60, .windResist = 60,
     .natureResist = 60, .magicResist = 60, .spiritResist = 60, .price = 1000000},
    // 138
    {.name = "命脈の宝冠",
     .text = {"命と魔力の流れを司る冠。", " ", " ", "HP・SP+128%　全属性耐性+128"},
     .hp = 128, .sp = 128, .heatResist = 128, .coldResist = 128, .windResist = 128,
     .natureResist = 128, .magicResist = 128, .spiritResist = 128, .price = 1200000},
    // 139
    {.name = "時の砂時計",
     .text = {"時の流れを緩める砂時計。", " ", " ", "最大TP+20　敏捷+200%　回避+120%"},
     .tp = 20, .agility = 200, .evasion = 120, .price = 1100000},
    // 140
    {.name = "癒しの聖樹の枝",
     .text = {"聖樹から折れた癒しの枝。", " ", " ", "回復率+40%"},
     .recoveryRate = 40, .price = 1500000},
    // 141
    {.name = "魔導王の杖飾り",
     .text = {"魔導王の杖を飾った宝石。", " ", " ", "SP+150%　魔力+240%　精神+120%　沈黙耐性+40"},
     .sp = 150, .magic = 240, .spirit = 120, .silenceResist = 40, .price = 1400000},
    // 142
    {.name = "剣帝の鍔",
     .text = {"剣帝の愛剣から外された鍔。", " ", " ", "HP+100%　攻撃+240%　敏捷+120%　麻痺耐性+40"},
     .hp = 100, .attack = 240, .agility = 120, .paralysisResist = 40, .price = 1400000},
    // 143
    {.name = "創世の宝珠",
     .text = {"世界の始まりを映す宝珠。", " ", " ", "HP・SP+150%　全能力+150%　全属性耐性+60　全状態耐性+15"},
     .hp = 150, .sp = 150, .attack = 150, .defense = 150, .magic = 150, .spirit = 150,
     .agility = 150, .evasion = 150, .heatResist = 60, .coldResist = 60, .windResist = 60,
     .natureResist = 60, .magicResist = 60, .spiritResist = 60, .poisonResist = 15,
     .paralysisResist = 15, .silenceResist = 15, .deathResist = 15, .debuffResist = 15,
     .price = 1600000},
    // 144
    {.name = "竜王の逆鱗",
     .text = {"竜王の喉元にあった一枚の鱗。", " ", " ", "HP+200%　攻撃・防御+200%　全属性耐性+100"},
     .hp = 200, .attack = 200, .defense = 200, .heatResist = 100, .coldResist = 100,
     .windResist = 100, .natureResist = 100, .magicResist = 100, .spiritResist = 100,
     .price = 2000000},
    // 145
    {.name = "星霊の外套",
     .text = {"星の精霊が織り上げた外套。", " ", " ", "SP+200%　魔力・精神+200%　回避+100%　魔・霊耐性+150"},
     .sp = 200, .magic = 200, .spirit = 200, .evasion = 100, .magicResist = 150,
     .spiritResist = 150, .price = 2200000},
    // 146
    {.name = "永劫の腕輪",
     .text = {"永劫の時を刻む腕輪。", " ", " ", "最大TP+30　全能力+120%　全状態耐性+30　回復率+20%"},
     .tp = 30, .attack = 120, .defense = 120, .magic = 120, .spirit = 120, .agility = 120,
     .evasion = 120, .poisonResist = 30, .paralysisResist = 30, .silenceResist = 30,
     .deathResist = 30, .debuffResist = 30, .recoveryRate = 20, .price = 3000000},
    // 147
    {.name = "神速の靴",
     .text = {"神々の使者が履いた靴。", " ", " ", "敏捷+400%　回避+200%　風耐性+200　麻痺耐性+50"},
     .agility = 400, .evasion = 200, .windResist = 200, .paralysisResist = 50, .price = 4000000},
    // 148
    {.name = "不落の城壁章",
     .text = {"不落の城壁を象った紋章。", " ", " ", "防御・精神+400%"},
     .defense = 400, .spirit = 400, .price = 10000000},
    // 149
    {.name = "神々の遺産",
     .text = {"神々が地上に遺した秘宝。", " ", "HP・SP+300%　全能力+300%　全属性耐性+100", "全状態耐性+20"},
     .hp = 300, .sp = 300, .attack = 300, .defense = 300, .magic = 300, .spirit = 300,
     .agility = 300, .evasion = 300, .heatResist = 100, .coldResist = 100, .windResist = 100,
     .natureResist = 100, .magicResist = 100, .spiritResist = 100, .poisonResist = 20,
     .paralysisResist = 20, .silenceResist = 20, .deathResist = 20, .debuffResist = 20,
     .price = 2400000},
};
