// The prologue's dialogue, page by page with its step number.
#include "events/town/prologue_pages.h"

#include "events/scene.h"

using namespace script;

namespace {

// Image slots of the prologue.
constexpr int Wembric = 2;
constexpr int Calvessa = 3;
constexpr int Quenlith = 4;
constexpr int Tolvanne = 5;
constexpr int Drubelle = 7;
constexpr int Hembrel = 8;

constexpr ProloguePage kPages[] = {
    // Scene 1: the graveyard of Quarvel.
    {1, {Wembric, 0, L, {"……やはり、ここは特にひどいな。", "空気がよどんでいる。"}}},
    {2, {Wembric, 0, L, {"外の世界との結界が、", "この辺りはずいぶん薄くなっている。", "まったく、誰のせいだと", "思っているんだか……。"}}},
    {3, {Wembric, 0, L, {"本来なら、あの結界の番は", "Calvessaの役目のはずだ。", "神殿の主なんだからね。"}}},
    {4, {Wembric, 0, L, {"聞けば最近は神殿を空けて、", "グラウヴェルトの屋敷に", "入り浸っているらしい。", "これでは気付くはずもないか。"}}},
    {5, {Wembric, 0, L, {"このまま放っておけば、", "いずれ良くないことが起きる。", "誰かが手を打たないと……。"}}},
    {6, {Wembric, 0, L, {"……ん？"}}},
    {7, {Wembric, 0, L, {"これは……外の世界の品物だ。", "こんな所にまで", "流れ着いているのか。"}}},
    {8, {Wembric, 0, L, {"まさか、結界の綻びが", "ここまで進んでいるとは……！"}}},
    // Scene 2: the mansion, the guest and the maid.
    {11, {Calvessa, 0, L, {"Tolvanne、ちょっとー！"}}},
    {12, {Calvessa, Tolvanne, R, {"………………。"}}},
    {13, {Calvessa, Tolvanne, L, {"ちょっと、聞こえてるんでしょ？", "無視しないでよ。"}}},
    {14, {Calvessa, Tolvanne, R, {"ただいま掃除で手が離せませんの。", "ご用件は手短にお願いします。"}}},
    {15, {Calvessa, Tolvanne, L, {"お菓子がなくなったのよ。", "おかわり持ってきて。", "今度は甘いのがいいわ。"}}},
    {16, {Calvessa, Tolvanne, R, {"……いい加減になさいませ。"}}},
    {17,
     {Calvessa, Tolvanne, L, {"あら、招かれた客に向かって", "その口のきき方はないでしょ？", "お客様はもっと丁重に", "もてなすものよ、メイドさん。"}}},
    {18, {Calvessa, Tolvanne, R, {"……………………。"}}},
    {19, {Calvessa, Tolvanne, L, {"というわけでお菓子お願いね。", "私、このお屋敷大好きだわ。"}}},
    {20, {Calvessa, Tolvanne, R, {"……この、ぐうたら巫女。"}}},
    // Scene 3: the maid and her mistress.
    {23, {Tolvanne, 0, L, {"はぁ……。"}}},
    {24, {Tolvanne, Quenlith, R, {"あら、Tolvanne。", "そのお菓子の山は何かしら？"}}},
    {25, {Tolvanne, Quenlith, L, {"Calvessa様のおかわりですわ。", "お嬢様、あの方はいつまで", "ここにいらっしゃるのですか？"}}},
    {26, {Tolvanne, Quenlith, R, {"いつまでって……", "どういうことかしら？"}}},
    {27,
     {Tolvanne, Quenlith, R, {"確か、この前の騒ぎで", "助けてもらったお礼に、", "屋敷に招いてあげたのよね。", "ええ、それは覚えているわ。"}}},
    {28, {Tolvanne, Quenlith, R, {"でも、それって……", "もう一か月も前の", "話じゃなかったかしら？"}}},
    {29, {Tolvanne, Quenlith, L, {"はい。そしてあの方は", "まだ屋敷にいらっしゃいます。"}}},
    {30, {Tolvanne, Quenlith, R, {"……誰が？"}}},
    {31, {Tolvanne, Quenlith, L, {"Calvessa様が。"}}},
    // Scene 4: the mistress confronts her guest; the rumbling.
    {41, {Quenlith, 0, L, {"Calvessa！"}}},
    {42, {Quenlith, Calvessa, R, {"あら、Quenlith。", "おはよう、いい朝ね。"}}},
    {43, {Quenlith, Calvessa, L, {"もうお昼よ！　それより", "あなた、なんでまだここにいるの？"}}},
    {44, {Quenlith, Calvessa, R, {"だって、出ていけって", "誰にも言われてないもの。"}}},
    {45, {Quenlith, Calvessa, L, {"……呆れた。"}}},
    {46, {Quenlith, Calvessa, L, {"あなたの神殿、もう一か月も", "放ったらかしじゃない。", "巫女の仕事はどうしたのよ。"}}},
    {47, {Quenlith, Calvessa, L, {"人の屋敷でぐうたらしながら", "うちのメイドをいじめないで。"}}},
    {48, {Quenlith, Calvessa, R, {"……待って。", "なにか、変な感じがするわ。"}}},
    {49, {Quenlith, Calvessa, L, {"ごまかさないで。", "そんな言い訳は聞かないわよ。"}}},
    {50, {Quenlith, Tolvanne, R, {"お嬢様、大変です！", "先ほどから屋敷の上の方で", "妙な地鳴りがしております。"}}},
    {51, {Calvessa, Tolvanne, L, {"……やっぱり。"}}},
    {52, {Calvessa, Tolvanne, L, {"この気配、ただごとじゃないわ。", "しかも出どころは、", "ちょうどこの屋敷の真上よ！"}}},
    {53, {Calvessa, Quenlith, R, {"ちょっと、Calvessa！", "待ちなさいってば！"}}},
    // Scene 5: under the rift.
    {61, {Calvessa, 0, L, {"な、なによ、あれ……！", "空に穴が開いてる！？"}}},
    {62, {Calvessa, Tolvanne, R, {"Calvessa様、", "そんな大声を出されては、", "せっかくの音楽が台無しですわ。"}}},
    {63, {Quenlith, Tolvanne, L, {"今のあなたの一言のほうが台無しよ。"}}},
    {64, {Quenlith, Tolvanne, L, {"それより、いったい", "何が起きているの？"}}},
    {65, {Quenlith, Tolvanne, R, {"空の一部が紫色に", "染まっておりますわ。", "しかも、だんだん広がって……。"}}},
    {66, {Quenlith, Tolvanne, R, {"まるで空が", "食べられているようです。"}}},
    {67, {Calvessa, Tolvanne, L, {"見て、あそこ！"}}},
    {68, {Calvessa, Tolvanne, L, {"あの紫のところ、", "屋根の瓦も庭の木の枝も、", "片っ端から吸い込んでるわよ！"}}},
    {69, {Calvessa, Quenlith, R, {"ちょっと！　屋敷の窓が！", "扉まで吸い込まれていくわ！", "冗談じゃないわよ！"}}},
    {70, {Calvessa, Quenlith, R, {"Calvessa、巫女でしょう！", "なんとかしなさい！"}}},
    {71, {Calvessa, Quenlith, L, {"無茶言わないでよ。", "あんなの、どうしろっていうの。"}}},
    {72, {Calvessa, Tolvanne, R, {"ご安心を。これだけ大きな屋敷、", "全部は吸い込まれませんわ。"}}},
    {73, {Quenlith, Tolvanne, L, {"そういう問題じゃ", "ないでしょう！"}}},
    {80, {Quenlith, 0, R, {"おーい、Calvessa！"}}},
    {81, {Calvessa, 0, L, {"この声……", "どこかで聞いたような。"}}},
    {82, {Calvessa, Wembric, R, {"やれやれ、", "一足遅かったか。"}}},
    {83, {Calvessa, Wembric, L, {"Wembricじゃない。", "なんであんたがここに？"}}},
    {84, {Calvessa, Wembric, L, {"ねえ、あれ何なの？", "わざわざ駆けつけたってことは、", "何か知ってるんでしょ？"}}},
    {85, {Calvessa, Wembric, R, {"……君、本当に", "何も気付いてなかったのかい。"}}},
    {86, {Quenlith, Wembric, L, {"あら、道具屋さん。", "何か知っていそうな口ぶりね。"}}},
    {87, {Quenlith, Tolvanne, R, {"よろしければ、", "ご説明いただけますか？"}}},
    {88,
     {Wembric, Tolvanne, L, {"ああ、そのつもりで来たんだ。", "実はしばらく前から", "気になることがあってね。", "それを伝えに来たんだが……。"}}},
    {89, {Wembric, Tolvanne, L, {"もう少し早く", "来るべきだったな。"}}},
    {90, {Wembric, Calvessa, R, {"それで、いったい……"}}},
    {91, {Wembric, Calvessa, L, {"話は後だ。", "まずはあれから離れよう。", "ここにいては危ない。"}}},
    {92, {Wembric, Quenlith, R, {"私の屋敷はどうなるのよ！？"}}},
    {93, {Wembric, Quenlith, L, {"心配はいらない。", "住める分くらいは残るさ。"}}},
    {94, {Wembric, Quenlith, L, {"今は身の安全が第一だ。", "さあ、急いで。"}}},
    {95, {Wembric, Quenlith, R, {"そんな……", "あんまりだわ！"}}},
    {96, {Calvessa, Quenlith, L, {"……で、このまま", "逃げるってわけ？"}}},
    {97, {Calvessa, Quenlith, L, {"ああもう、いったい", "何がどうなってるのよ！"}}},
    // Scene 6: the mansion after the storm; the five decide to go.
    {111, {Drubelle, 0, L, {"よっ、お邪魔するぜ！"}}},
    {112, {Drubelle, 0, L, {"やあ、みんな。……って、", "なんだこりゃ、ひどい有様だな！"}}},
    {113, {Drubelle, Calvessa, R, {"Drubelle、", "やっと来たのね。"}}},
    {114, {Drubelle, Calvessa, L, {"空に穴が開いたって、", "町じゅう大騒ぎだぜ。", "こんな面白いこと、見逃せるかよ。"}}},
    {115, {Drubelle, Calvessa, L, {"で、屋敷はどうしたんだ？"}}},
    {116, {Drubelle, Hembrel, R, {"屋敷の上にできた", "あれのせいよ。"}}},
    {117, {Drubelle, Hembrel, L, {"ああ、あの紫色のもやもやか。", "町の外れからでも", "はっきり見えたぜ。"}}},
    {118, {Drubelle, Hembrel, L, {"しかし、窓も扉も", "きれいさっぱりだな。", "風通しがよくなったじゃないか。", "あっはっは！"}}},
    {119, {Drubelle, Quenlith, R, {"笑いごとじゃないわよ！", "今夜はどこで寝ろっていうの！"}}},
    {120, {Calvessa, Quenlith, L, {"そういえばDrubelle、", "ほかの連中を連れてくるって", "言ってなかった？"}}},
    {121, {Calvessa, Drubelle, R, {"ああ、会った奴には", "片っ端から声をかけて、", "連れてくるつもりだったんだが……"}}},
    {122, {Calvessa, Drubelle, R, {"みんな面白がって、", "もうあの裂け目の中に", "入っていっちまったんだ。", "気の早い連中だぜ。"}}},
    {123, {Wembric, Drubelle, L, {"……この土地の連中は、", "本当にどうかしているな。"}}},
    {124, {Wembric, Drubelle, R, {"なあ、道具屋。", "結局、あれは何なんだ？"}}},
    {125, {Wembric, Drubelle, L, {"僕にも分かっていることは", "多くないんだが、", "ここへ来るまでに調べたことを", "順を追って話そう。"}}},
    {140, {Wembric, Drubelle, L, {"あれは、空間の裂け目だ。", "いわば、この世界に開いた", "ひびのようなものだね。"}}},
    {141, {Wembric, Calvessa, R, {"空間の裂け目……。"}}},
    {142, {Quenlith, Calvessa, L, {"空間の裂け目……。"}}},
    {143, {Quenlith, Drubelle, R, {"なんだか大層な名前だな。", "強そうで気に入ったぜ。"}}},
    {144, {Wembric, Drubelle, L, {"ところで、結界の綻びに", "気付いていた人はいるかい？"}}},
    {145, {Wembric, Hembrel, R, {"結界って、", "外の世界との境の？"}}},
    {146, {Wembric, Hembrel, R, {"それならCalvessaが", "管理しているはずでしょう。"}}},
    {147, {Calvessa, Hembrel, L, {"え？　そんなの", "全然知らないわよ。"}}},
    {148, {Calvessa, Wembric, R, {"……君ってやつは、", "本当に……。"}}},
    {149, {Calvessa, Wembric, R, {"僕はそれこそが、", "この騒ぎの原因だと睨んでいる。"}}},
    {150, {Tolvanne, Wembric, L, {"一つ、よろしいですか？"}}},
    {151, {Tolvanne, Wembric, L, {"Wembric様は、", "どうして結界の綻びに", "お気付きになったのです？"}}},
    {152, {Tolvanne, Wembric, R, {"僕はよくクァーヴェルの", "墓地に通っていてね。", "あそこは昔から", "境目が薄い場所なんだ。"}}},
    {153, {Tolvanne, Wembric, R, {"最近、外の世界の品物が", "やけに流れ着くようになった。"}}},
    {154, {Tolvanne, Wembric, R, {"品物が増えたのは、", "境目が緩んできた証拠だ。", "それで、結界のどこかが", "綻びているんじゃないかと睨んだのさ。"}}},
    {155, {Hembrel, Wembric, L, {"なるほどね。"}}},
    {160, {Hembrel, Wembric, R, {"それともう一つ。", "Kwellithの様子がおかしい。"}}},
    {161, {Drubelle, Wembric, L, {"Kwellithだって？"}}},
    {162, {Drubelle, Calvessa, R, {"あの子、この季節は", "冬眠してるはずじゃない。"}}},
    {163, {Wembric, Calvessa, L, {"それが、ここ半月ほど", "昼も夜もなく、あちこちを", "飛び回っているらしい。"}}},
    {164, {Wembric, Drubelle, R, {"どうせ冬眠しそびれて、", "寝ぼけたまま空をふらふら", "散歩してるだけなんじゃないのか？"}}},
    {165, {Wembric, Drubelle, L, {"眠っているはずの彼女が動き出し、", "そこへ、あの裂け目が開いた。"}}},
    {166, {Wembric, Drubelle, L, {"彼女は気まぐれだが、", "わけもなく季節を外れて", "動き回る性格じゃない。"}}},
    {167, {Wembric, Drubelle, L, {"結界の綻びに、彼女の妙な動き。", "偶然とは思えない。"}}},
    {168, {Wembric, Drubelle, L, {"僕なりに墓地の境目を", "調べてはみたんだが、", "ただの道具屋の手には、", "正直、負えなくてね。"}}},
    {169, {Wembric, Drubelle, L, {"Calvessaに", "相談しようと思っていた矢先に", "これが起きたというわけさ。"}}},
    {170, {Wembric, Hembrel, R, {"なるほど。"}}},
    {171, {Drubelle, Hembrel, L, {"薄々そんな気は", "してたんだよな。"}}},
    {172, {Drubelle, Calvessa, R, {"こうなると、Kwellithが", "怪しく見えてくるわね。"}}},
    {173, {Tolvanne, Calvessa, L, {"それで、わたくしたちは", "どうすればよろしいのでしょう？"}}},
    {174, {Tolvanne, Wembric, R, {"あの裂け目の先の", "異空間に入ってみることだ。"}}},
    {175, {Tolvanne, Wembric, R, {"Kwellithも", "あそこに用があるのかもしれない。", "もっとも、証拠は何もない。", "ただの勘だけどね。"}}},
    {176, {Hembrel, Wembric, L, {"どちらにしても、", "裂け目の向こうを見ないことには", "何も分からないわね。"}}},
    {177, {Hembrel, Tolvanne, R, {"それに、先に入っていかれた", "町の皆様がご無事かどうかも、", "確かめなくてはなりませんわ。"}}},
    {178, {Drubelle, Tolvanne, L, {"よーし、面白くなってきたぜ！", "冒険の始まりだ！"}}},
    {179, {Drubelle, Quenlith, R, {"私も行くわ。", "屋敷をこんなにされて、", "黙っていられるものですか。", "きっちり仕返ししてあげる。"}}},
    {180, {Drubelle, Quenlith, L, {"よし、それじゃあ出発だ！"}}},
    {181, {Drubelle, Calvessa, R, {"あー、ちょっといいかしら。", "みんなで盛り上がってるところ、", "水を差して悪いけど。"}}},
    {182, {Drubelle, Calvessa, R, {"私はパスするわ。", "一か月も空けてた神殿の", "お務めがたまってるもの。"}}},
    {183, {Tolvanne, Calvessa, L, {"……はい？"}}},
    {184, {Tolvanne, Quenlith, R, {"……は？"}}},
    {185, {Tolvanne, Quenlith, L, {"一か月もここで好き放題", "なさった方のお言葉ですか？"}}},
    {186, {Tolvanne, Quenlith, R, {"今さら逃げる気？"}}},
    {187, {Tolvanne, Quenlith, R, {"一か月分の宿代を払うまで、", "逃がさないわよ。"}}},
    {188, {Calvessa, Quenlith, L, {"う……。"}}},
    {189, {Calvessa, Quenlith, R, {"言い訳はいいから、", "さっさと支度なさい！"}}},
    {190, {Calvessa, Quenlith, L, {"いやよ、行きたくない……", "面倒くさいもの……。"}}},
    {191, {Calvessa, Wembric, R, {"僕は引き続き、", "外から調べを進めておくよ。"}}},
    {192, {Quenlith, Wembric, L, {"ほら、Calvessa！", "早く準備しなさい！"}}},
    {193, {Quenlith, Drubelle, R, {"神殿のお務め、ご苦労さん。"}}},
    {194, {Tolvanne, Drubelle, L, {"Drubelle様はお静かに。"}}},
    {195, {Tolvanne, Calvessa, R, {"さようなら、", "私のぐうたら生活……。"}}},
};

// Every page is checked with those of the other scripts.
bool RegisterPrologue() {
  for (const ProloguePage& p : kPages) RegisterPages(0, &p.page, 1);
  return true;
}
[[maybe_unused]] const bool kChecked = RegisterPrologue();

}  // namespace

std::span<const ProloguePage> ProloguePages() { return kPages; }
