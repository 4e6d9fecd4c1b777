// What the scripts of floor 4 share: the dolls that keep the warps shut and
// the warps' refusal.
#pragma once

#include "events/templates.h"

namespace floor4 {

inline constexpr int kDolls[] = {308, 408, 409, 410};
inline constexpr script::Page kDollRefusal[] = {
    {1, 0, script::L, {"これがBolinzerの言っていた", "魔法陣ね。", "五層へ向かう道のはずだけど……"}},
    {1, 2, script::R, {"………動かないな。", "やっぱり、人形を", "全部倒さないと", "動かないみたいだぜ。"}},
    {1, 2, script::L, {"仕方ないわね。", "戻って人形を探しましょ。"}},
};

}  // namespace floor4
