// The prologue's dialogue, page by page with its step number.
#include "events/town/prologue_pages.h"

#include "events/scene.h"

using namespace script;

namespace prologue_pages {

// Image slots of the prologue.
constexpr int kWembricSlot = 2;
// These slots are the prologue's own numbering. The seal battle takes a constant of the same name
// from portraits, and the two are independent. Inside this namespace the local name is found
// before one that the using directive above would bring in, so the table below gets 3 whatever
// script declares.
constexpr int kCalvessaSlot = 3;
// The numbers have to agree with the slots the prologue's pictures are loaded into. Renumbering
// here alone would put another portrait beside the words.
constexpr int kQuenlithSlot = 4;
// A slot names a portrait, not a side of the screen. Tolvanne stands second in step 12 and first
// in step 23, with the same number both times; the place in the page's braces decides.
constexpr int kTolvanneSlot = 5;
// The numbers are not contiguous: no page below uses slot 6, so a loop from the lowest slot to the
// highest would also meet one that this table does not name.
constexpr int kDrubelleSlot = 7;
// Slots 7 and 8 appear in scene 6 alone, Drubelle from step 111 and Hembrel from step 116. The
// earlier scenes draw on slots 2 to 5.
constexpr int kHembrelSlot = 8;

// Each row holds a step, then the first portrait, the second (0 when there is none), the side that
// speaks and up to four lines. In step 12 R gives the silence to Tolvanne, the second portrait.
// Step 80 has R with 0: a voice is heard before its owner is shown, and Wembric takes that side in
// step 82. A longer speech goes on in the next row with the same portraits and side, as in steps 2
// to 5. Steps rise but leave gaps (8 to 11, 20 to 23, 125 to 140), so a row's index is not its
// step.
constexpr ProloguePage kPages[] = {
    // Scene 1: the graveyard of Quarvel.
    {1, {kWembricSlot, 0, L, {"……やはり、ここは特にひどいな。", "空気がよどんでいる。"}}},
    {2, {kWembricSlot, 0, L, {"この辺りは、外の世界との結界が", "ずいぶん薄くなっている。", "まったく、誰のせいだと", "思っているんだか……。"}}},
    {3, {kWembricSlot, 0, L, {"本来なら、あの結界の番は", "Calvessaの役目のはずだ。", "神殿の主なんだからね。"}}},
    {4, {kWembricSlot, 0, L, {"聞けば最近は神殿を空けて、", "グラウヴェルトの屋敷に", "入り浸っているらしい。", "これでは気づくはずもないか。"}}},
    {5, {kWembricSlot, 0, L, {"このまま放っておけば、", "いずれ良くないことが起きる。", "誰かが手を打たないと……。"}}},
    {6, {kWembricSlot, 0, L, {"……ん？"}}},
    {7, {kWembricSlot, 0, L, {"これは……外の世界の品物だ。", "昨日の今日で、もう", "次が流れ着いているのか。"}}},
    {8, {kWembricSlot, 0, L, {"まさか、結界の綻びが", "ここまで進んでいるとは……！"}}},
    // Scene 2: the mansion, the guest and the maid.
    {11, {kCalvessaSlot, 0, L, {"Tolvanne、ちょっとー！"}}},
    {12, {kCalvessaSlot, kTolvanneSlot, R, {"…………。"}}},
    {13, {kCalvessaSlot, kTolvanneSlot, L, {"ちょっと、聞こえてるんでしょ？", "無視しないでよ。"}}},
    {14, {kCalvessaSlot, kTolvanneSlot, R, {"ただいま掃除で手が離せませんの。", "ご用件は手短にお願いします。"}}},
    {15, {kCalvessaSlot, kTolvanneSlot, L, {"お菓子がなくなったのよ。", "おかわり持ってきて。", "今度は甘いのがいいわ。"}}},
    {16, {kCalvessaSlot, kTolvanneSlot, R, {"……いい加減になさいませ。"}}},
    {17,
     {kCalvessaSlot, kTolvanneSlot, L, {"あら、招かれた客に向かって", "その口のきき方はないでしょ？", "お客様はもっと丁重に", "もてなすものよ、メイドさん。"}}},
    {18, {kCalvessaSlot, kTolvanneSlot, R, {"…………。"}}},
    {19, {kCalvessaSlot, kTolvanneSlot, L, {"というわけでお菓子お願いね。", "私、この屋敷大好きだわ。"}}},
    {20, {kCalvessaSlot, kTolvanneSlot, R, {"……この、ぐうたら巫女。"}}},
    // Scene 3: the maid and her mistress.
    {23, {kTolvanneSlot, 0, L, {"はあ……。"}}},
    {24, {kTolvanneSlot, kQuenlithSlot, R, {"あら、Tolvanne。", "そのお菓子の山は何かしら？"}}},
    {25, {kTolvanneSlot, kQuenlithSlot, L, {"Calvessa様のおかわりですわ。", "お嬢様、あの方はいつまで", "ここにいらっしゃるのですか？"}}},
    {26, {kTolvanneSlot, kQuenlithSlot, R, {"いつまでって……", "どういうことかしら？"}}},
    {27,
     {kTolvanneSlot, kQuenlithSlot, R, {"確か、この前の騒ぎで", "助けてもらったお礼に、", "屋敷に招いてあげたのよね。", "ええ、それは覚えているわ。"}}},
    {28, {kTolvanneSlot, kQuenlithSlot, R, {"でも、それって……", "もう一か月も前の", "話じゃなかったかしら？"}}},
    {29, {kTolvanneSlot, kQuenlithSlot, L, {"はい。それなのにあの方は", "まだお屋敷にいらっしゃいます。"}}},
    {30, {kTolvanneSlot, kQuenlithSlot, R, {"……誰が？"}}},
    {31, {kTolvanneSlot, kQuenlithSlot, L, {"Calvessa様が。"}}},
    // Scene 4: the mistress confronts her guest; the rumbling.
    {41, {kQuenlithSlot, 0, L, {"Calvessa！"}}},
    {42, {kQuenlithSlot, kCalvessaSlot, R, {"あら、Quenlith。", "おはよう、いい朝ね。"}}},
    {43, {kQuenlithSlot, kCalvessaSlot, L, {"もうお昼よ！　それより", "あなた、なんでまだここにいるの？"}}},
    {44, {kQuenlithSlot, kCalvessaSlot, R, {"だって、出ていけって", "誰にも言われてないもの。"}}},
    {45, {kQuenlithSlot, kCalvessaSlot, L, {"……呆れた。"}}},
    {46, {kQuenlithSlot, kCalvessaSlot, L, {"あなたの神殿、もう一か月も", "放ったらかしじゃない。", "巫女の仕事はどうしたのよ。"}}},
    {47, {kQuenlithSlot, kCalvessaSlot, L, {"人の屋敷でぐうたらしながら", "うちのメイドをいじめないで。"}}},
    {48, {kQuenlithSlot, kCalvessaSlot, R, {"……待って。", "なにか、変な感じがするわ。"}}},
    {49, {kQuenlithSlot, kCalvessaSlot, L, {"ごまかさないで。", "そんな言い訳は聞かないわよ。"}}},
    {50, {kQuenlithSlot, kTolvanneSlot, R, {"お嬢様、大変です！", "先ほどからお屋敷の上の方で", "妙な音がしております。"}}},
    {51, {kCalvessaSlot, kTolvanneSlot, L, {"……やっぱり。"}}},
    {52, {kCalvessaSlot, kTolvanneSlot, L, {"この気配、ただごとじゃないわ。", "しかも出どころは、", "ちょうどこの屋敷の真上よ！"}}},
    {53, {kCalvessaSlot, kQuenlithSlot, R, {"ちょっと、Calvessa！", "待ちなさいってば！"}}},
    // Scene 5: under the rift.
    {61, {kCalvessaSlot, 0, L, {"な、なによ、あれ……！", "空に穴が開いてる！？"}}},
    {62, {kCalvessaSlot, kTolvanneSlot, R, {"Calvessa様、", "そんな大声を出されては、", "せっかくの音楽が台無しですわ。"}}},
    {63, {kQuenlithSlot, kTolvanneSlot, L, {"台無しにしてるのは、今の一言のほうよ。"}}},
    {64, {kQuenlithSlot, kTolvanneSlot, L, {"それより、いったい", "何が起きているの？"}}},
    {65, {kQuenlithSlot, kTolvanneSlot, R, {"空の一部が紫色に", "染まっておりますわ。", "しかも、だんだん広がって……。"}}},
    {66, {kQuenlithSlot, kTolvanneSlot, R, {"まるで空が、", "虫に食われていくようですわ。"}}},
    {67, {kCalvessaSlot, kTolvanneSlot, L, {"見て、あそこ！"}}},
    {68, {kCalvessaSlot, kTolvanneSlot, L, {"あの紫のところ、", "屋根の瓦も庭の木の枝も、", "片っ端から吸い込んでるわよ！"}}},
    {69, {kCalvessaSlot, kQuenlithSlot, R, {"ちょっと！　屋敷の窓が！", "扉まで吸い込まれていくわ！", "冗談じゃないわよ！"}}},
    {70, {kCalvessaSlot, kQuenlithSlot, R, {"Calvessa、巫女でしょう！", "なんとかしなさい！"}}},
    {71, {kCalvessaSlot, kQuenlithSlot, L, {"無茶言わないでよ。", "あんなの、どうしろっていうの。"}}},
    {72, {kCalvessaSlot, kTolvanneSlot, R, {"ご安心を。これだけ大きなお屋敷、", "全部は吸い込まれませんわ。"}}},
    {73, {kQuenlithSlot, kTolvanneSlot, L, {"そういう問題じゃ", "ないでしょう！"}}},
    {80, {kQuenlithSlot, 0, R, {"おーい、Calvessa！"}}},
    {81, {kCalvessaSlot, 0, L, {"この声……", "どこかで聞いたような。"}}},
    {82, {kCalvessaSlot, kWembricSlot, R, {"やれやれ、", "一足遅かったか。"}}},
    {83, {kCalvessaSlot, kWembricSlot, L, {"Wembricじゃない。", "なんであんたがここに？"}}},
    {84, {kCalvessaSlot, kWembricSlot, L, {"ねえ、あれ何なの？", "わざわざ駆けつけたってことは、", "何か知ってるんでしょ？"}}},
    {85, {kCalvessaSlot, kWembricSlot, R, {"……君、本当に", "何も気づいてなかったのかい。"}}},
    {86, {kQuenlithSlot, kWembricSlot, L, {"あら、道具屋さん。", "何か知っていそうな口ぶりね。"}}},
    {87, {kQuenlithSlot, kTolvanneSlot, R, {"よろしければ、", "ご説明いただけますか？"}}},
    {88,
     {kWembricSlot, kTolvanneSlot, L, {"ああ、そのつもりで来たんだ。", "実はしばらく前から", "気になることがあってね。", "それを知らせたかったんだが……。"}}},
    {89, {kWembricSlot, kTolvanneSlot, L, {"もう少し早く", "来るべきだったな。"}}},
    {90, {kWembricSlot, kCalvessaSlot, R, {"それで、いったい……"}}},
    {91, {kWembricSlot, kCalvessaSlot, L, {"話は後だ。", "まずはあれから離れよう。", "ここにいては危ない。"}}},
    {92, {kWembricSlot, kQuenlithSlot, R, {"私の屋敷はどうなるのよ！？"}}},
    {93, {kWembricSlot, kQuenlithSlot, L, {"心配はいらない。", "住める分くらいは残るさ。"}}},
    {94, {kWembricSlot, kQuenlithSlot, L, {"今は身の安全が第一だ。", "さあ、急いで。"}}},
    {95, {kWembricSlot, kQuenlithSlot, R, {"そんな……", "あんまりだわ！"}}},
    {96, {kCalvessaSlot, kQuenlithSlot, L, {"……で、このまま", "逃げるってわけ？"}}},
    {97, {kCalvessaSlot, kQuenlithSlot, L, {"ああもう、いったい", "何がどうなってるのよ！"}}},
    // Scene 6: the mansion after the storm; the five decide to go.
    {111, {kDrubelleSlot, 0, L, {"おーい、誰かいるかー？"}}},
    {112, {kDrubelleSlot, 0, L, {"やあ、みんな。……って、", "なんだこりゃ、ひどい有様だな！"}}},
    {113, {kDrubelleSlot, kCalvessaSlot, R, {"Drubelle、", "やっと来たのね。"}}},
    {114, {kDrubelleSlot, kCalvessaSlot, L, {"空に穴が開いたって、", "町じゅう大騒ぎだぜ。", "こんな面白いこと、見逃せるかよ。"}}},
    {115, {kDrubelleSlot, kCalvessaSlot, L, {"で、屋敷はどうしたんだ？"}}},
    {116, {kDrubelleSlot, kHembrelSlot, R, {"屋敷の上にできた", "あれのせいよ。"}}},
    {117, {kDrubelleSlot, kHembrelSlot, L, {"ああ、あの紫色のもやもやか。", "町の外れからでも", "はっきり見えたぜ。"}}},
    {118, {kDrubelleSlot, kHembrelSlot, L, {"しかし、窓も扉も", "綺麗さっぱりだな。", "風通しがよくなったじゃないか。", "あっはっは！"}}},
    {119, {kDrubelleSlot, kQuenlithSlot, R, {"笑いごとじゃないわよ！", "今夜はどこで寝ろっていうの！"}}},
    {120, {kCalvessaSlot, kQuenlithSlot, L, {"そういえばDrubelle、", "ほかの連中を連れてくるって", "言ってなかった？"}}},
    {121, {kCalvessaSlot, kDrubelleSlot, R, {"ああ、会った奴には", "片っ端から声をかけて、", "連れてくるつもりだったんだが……"}}},
    {122, {kCalvessaSlot, kDrubelleSlot, R, {"みんな面白がって、", "もうあの穴の中に", "入っていっちまったんだ。", "気の早い連中だぜ。"}}},
    {123, {kWembricSlot, kDrubelleSlot, L, {"……この土地の連中は、", "本当にどうかしているな。"}}},
    {124, {kWembricSlot, kDrubelleSlot, R, {"なあ、道具屋。", "結局、あれは何なんだ？"}}},
    {125, {kWembricSlot, kDrubelleSlot, L, {"僕にも分かっていることは", "多くないんだが、", "ここへ来るまでに調べたことを", "順を追って話そう。"}}},
    {140, {kWembricSlot, kDrubelleSlot, L, {"あれは、空間の裂け目だ。", "いわば、この世界に開いた", "ひびのようなものだね。"}}},
    {141, {kWembricSlot, kCalvessaSlot, R, {"空間の裂け目……。"}}},
    {142, {kQuenlithSlot, kCalvessaSlot, L, {"空間の裂け目……。"}}},
    {143, {kQuenlithSlot, kDrubelleSlot, R, {"なんだか大層な名前だな。", "強そうで気に入ったぜ。"}}},
    {144, {kWembricSlot, kDrubelleSlot, L, {"ところで、結界の綻びに", "気づいていた人はいるかい？"}}},
    {145, {kWembricSlot, kHembrelSlot, R, {"結界って、", "外の世界との境の？"}}},
    {146, {kWembricSlot, kHembrelSlot, R, {"それならCalvessaが", "管理しているはずでしょう。"}}},
    {147, {kCalvessaSlot, kHembrelSlot, L, {"え？　そんなの", "全然知らないわよ。"}}},
    {148, {kCalvessaSlot, kWembricSlot, R, {"……君ってやつは、", "本当に……。"}}},
    {149, {kCalvessaSlot, kWembricSlot, R, {"僕はそれこそが、", "この騒ぎの原因だと睨んでいる。"}}},
    {150, {kTolvanneSlot, kWembricSlot, L, {"一つ、よろしいですか？"}}},
    {151, {kTolvanneSlot, kWembricSlot, L, {"Wembric様は、", "どうして結界の綻びに", "お気づきになったのです？"}}},
    {152, {kTolvanneSlot, kWembricSlot, R, {"僕はよく、", "クァーヴェルの墓地に通っていてね。", "あそこは昔から", "境目が薄い場所なんだ。"}}},
    {153, {kTolvanneSlot, kWembricSlot, R, {"最近、外の世界の品物が", "やけに流れ着くようになった。"}}},
    {154, {kTolvanneSlot, kWembricSlot, R, {"品物が増えたのは、", "境目が緩んできた証拠だ。", "それで、結界のどこかが", "綻びているんじゃないかと思ったのさ。"}}},
    {155, {kHembrelSlot, kWembricSlot, L, {"なるほどね。"}}},
    {160, {kHembrelSlot, kWembricSlot, R, {"それともう一つ。", "Kwellithの様子がおかしい。"}}},
    {161, {kDrubelleSlot, kWembricSlot, L, {"Kwellithだって？"}}},
    {162, {kDrubelleSlot, kCalvessaSlot, R, {"あいつ、この季節は", "冬眠してるはずじゃない。"}}},
    {163, {kWembricSlot, kCalvessaSlot, L, {"それが、ここ半月ほど", "昼も夜もなく、あちこちを", "飛び回っているらしい。"}}},
    {164, {kWembricSlot, kDrubelleSlot, R, {"どうせ冬眠しそびれて、", "寝ぼけたまま空をふらふら", "散歩してるだけなんじゃないのか？"}}},
    {165, {kWembricSlot, kDrubelleSlot, L, {"眠っているはずの彼女が動き出し、", "そこへ、あの裂け目が開いた。"}}},
    {166, {kWembricSlot, kDrubelleSlot, L, {"彼女は気まぐれだが、", "わけもなく季節を外れて", "動き回る性格じゃない。"}}},
    {167, {kWembricSlot, kDrubelleSlot, L, {"結界の綻びに、彼女の妙な動き。", "偶然とは思えない。"}}},
    {168, {kWembricSlot, kDrubelleSlot, L, {"僕なりに墓地の境目を", "調べてはみたんだが、", "ただの道具屋の手には、", "正直、負えなくてね。"}}},
    {169, {kWembricSlot, kDrubelleSlot, L, {"Calvessaに", "相談しようと思っていた矢先に", "これが起きたというわけさ。"}}},
    {170, {kWembricSlot, kHembrelSlot, R, {"筋は通っているわね。"}}},
    {171, {kDrubelleSlot, kHembrelSlot, L, {"薄々そんな気は", "してたんだよな。"}}},
    {172, {kDrubelleSlot, kCalvessaSlot, R, {"こうなると、Kwellithが", "怪しく見えてくるわね。"}}},
    {173, {kTolvanneSlot, kCalvessaSlot, L, {"それで、わたくしたちは", "どうすればよろしいのでしょう？"}}},
    {174, {kTolvanneSlot, kWembricSlot, R, {"あの裂け目の先の", "異空間に入ってみることだ。"}}},
    {175, {kTolvanneSlot, kWembricSlot, R, {"Kwellithも", "あそこに用があるのかもしれない。", "もっとも、証拠は何もない。", "ただの勘だけどね。"}}},
    {176, {kHembrelSlot, kWembricSlot, L, {"どちらにしても、", "裂け目の向こうを見ないことには", "何も分からないわね。"}}},
    {177, {kHembrelSlot, kTolvanneSlot, R, {"それに、先に入っていかれた", "町の皆様がご無事かどうかも、", "確かめなくてはなりませんわ。"}}},
    {178, {kDrubelleSlot, kTolvanneSlot, L, {"よーし、面白くなってきたぜ！", "冒険の始まりだ！"}}},
    {179, {kDrubelleSlot, kQuenlithSlot, R, {"私も行くわ。", "屋敷をこんなにされて、", "黙っていられるものですか。", "きっちり仕返ししてあげる。"}}},
    {180, {kDrubelleSlot, kQuenlithSlot, L, {"よし、それじゃあ出発だ！"}}},
    {181, {kDrubelleSlot, kCalvessaSlot, R, {"あー、ちょっといいかしら。", "みんなで盛り上がってるところ、", "水を差して悪いけど。"}}},
    {182, {kDrubelleSlot, kCalvessaSlot, R, {"私はパスするわ。", "一か月も空けてた神殿の", "お務めがたまってるもの。"}}},
    {183, {kTolvanneSlot, kCalvessaSlot, L, {"……はい？"}}},
    {184, {kTolvanneSlot, kQuenlithSlot, R, {"……は？"}}},
    {185, {kTolvanneSlot, kQuenlithSlot, L, {"一か月もここで好き放題", "なさった方のお言葉ですか？"}}},
    {186, {kTolvanneSlot, kQuenlithSlot, R, {"今さら逃げる気？"}}},
    {187, {kTolvanneSlot, kQuenlithSlot, R, {"一か月分の宿代を払うまで、", "逃がさないわよ。"}}},
    {188, {kCalvessaSlot, kQuenlithSlot, L, {"う……。"}}},
    {189, {kCalvessaSlot, kQuenlithSlot, R, {"言い訳はいいから、", "さっさと支度なさい！"}}},
    {190, {kCalvessaSlot, kQuenlithSlot, L, {"いやよ、行きたくない……", "面倒くさいもの……。"}}},
    {191, {kCalvessaSlot, kWembricSlot, R, {"僕は引き続き、", "外から調べを進めておくよ。"}}},
    {192, {kQuenlithSlot, kWembricSlot, L, {"ほら、Calvessa！", "早く準備しなさい！"}}},
    {193, {kQuenlithSlot, kDrubelleSlot, R, {"神殿のお務め、ご苦労さん。"}}},
    {194, {kTolvanneSlot, kDrubelleSlot, L, {"Drubelle様はお静かに。"}}},
    {195, {kTolvanneSlot, kCalvessaSlot, R, {"さようなら、", "私のぐうたら生活……。"}}},
};

// Every page is checked with those of the other scripts.
bool RegisterPrologue() {
  // The pages go over one at a time because each sits inside a ProloguePage beside its step. They
  // are not a plain array of Page, and one call with a larger count would stride wrongly through
  // the rows. The loop variable is a reference, so the address passed points into kPages, which
  // lives as long as the program; with a copy it would point to an object gone at the end of each
  // turn. The step number is not handed over, so keeping the steps in order is up to whoever edits
  // the table.
  for (const ProloguePage& p : kPages) RegisterPages(0, &p.page, 1);
  // The value is no verdict on the pages. It is there because a variable needs an initialiser,
  // which lets the loop run without anyone calling it by name.
  return true;
}
// Initialising this constant is what runs the registration, once, during the program's static
// initialisation. kPages is constexpr and therefore complete by then. The order among the
// initialisers of different source files is not fixed, so RegisterPages has to work even when
// those of other files have not run yet. Nothing reads the constant afterwards, hence the
// attribute that keeps the compiler quiet about it; deleting it as unused would also drop the
// registration.
[[maybe_unused]] const bool kChecked = RegisterPrologue();

}  // namespace prologue_pages

// The span takes its length from the array, so a new row needs no count changed here. It copies
// nothing, and it stays valid for the whole run because the table has static storage. Find a page
// by comparing its step, not by indexing: step 23 is at index 18, and steps 21 and 22 have no row
// at all. Since the rows are in rising order, a search may stop at the first larger step.
std::span<const ProloguePage> ProloguePages() { return prologue_pages::kPages; }
