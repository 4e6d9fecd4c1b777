// The sound effects of the two outside sets that the spells name by set and
// item ("-マジカル13" of set M, "_slash003" of set T). Each file lies under
// wav/ as its set's mark, the item and ".wav"; this table is the one place
// that says so, for every spell block, and the asset list reads it too.
// Asking for an item that is not here stops the build.
//
// Some effects name these sounds by role and number instead; a role is an
// item of one set, so the same number is the same file everywhere:
//   magical sound 14 (`マジカル14`)  -> SoundM("-マジカル14")
//   fire / ice / water / dark sound 08 (`属性-炎08` ...) -> SoundM("-属性-炎08"),
//       "-属性-氷..", "-属性-水..", "-属性-闇.."
//   wind sound 02, bomb sound 34     -> SoundM("-属性-風02"), SoundM("-爆発34")
//   laser / power / sonic / slash / hit / coin / mind / metalhit / death / gun
//   / bomb sound 002 (`laser002` ...) -> SoundT("_laser002"), SoundT("_bom001") and so on
#pragma once

#include <string_view>

namespace fx {

struct SetSound {
  char set;          // 'M' or 'T'
  const char* item;  // as the effects name it
  const char* path;
  const char* kind;  // what the generated stand-in sounds like
};

inline constexpr SetSound kSetSounds[] = {
    {'M', "-マジカル02", "wav/se_m-マジカル02.wav", "chime"},
    {'M', "-マジカル03", "wav/se_m-マジカル03.wav", "chime"},
    {'M', "-マジカル06", "wav/se_m-マジカル06.wav", "chime"},
    {'M', "-マジカル08", "wav/se_m-マジカル08.wav", "chime"},
    {'M', "-マジカル09", "wav/se_m-マジカル09.wav", "chime"},
    {'M', "-マジカル10", "wav/se_m-マジカル10.wav", "chime"},
    {'M', "-マジカル11", "wav/se_m-マジカル11.wav", "chime"},
    {'M', "-マジカル12", "wav/se_m-マジカル12.wav", "chime"},
    {'M', "-マジカル13", "wav/se_m-マジカル13.wav", "chime"},
    {'M', "-マジカル14", "wav/se_m-マジカル14.wav", "chime"},
    {'M', "-マジカル15", "wav/se_m-マジカル15.wav", "chime"},
    {'M', "-マジカル21", "wav/se_m-マジカル21.wav", "chime"},
    {'M', "-マジカル23", "wav/se_m-マジカル23.wav", "chime"},
    {'M', "-マジカル26", "wav/se_m-マジカル26.wav", "chime"},
    {'M', "-マジカル24", "wav/se_m-マジカル24.wav", "chime"},
    {'M', "-マジカル25", "wav/se_m-マジカル25.wav", "chime"},
    {'M', "-マジカル27", "wav/se_m-マジカル27.wav", "chime"},
    {'M', "-マジカル30", "wav/se_m-マジカル30.wav", "chime"},
    {'M', "-属性-水01", "wav/se_m-属性-水01.wav", "water"},
    {'M', "-属性-水05", "wav/se_m-属性-水05.wav", "water"},
    {'M', "-属性-水04", "wav/se_m-属性-水04.wav", "water"},
    {'M', "-属性-水06", "wav/se_m-属性-水06.wav", "water"},
    {'M', "-属性-水07", "wav/se_m-属性-水07.wav", "water"},
    {'M', "-属性-水08", "wav/se_m-属性-水08.wav", "water"},
    {'M', "-属性-水09", "wav/se_m-属性-水09.wav", "water"},
    {'M', "-属性-水10", "wav/se_m-属性-水10.wav", "water"},
    {'M', "-属性-水12", "wav/se_m-属性-水12.wav", "water"},
    {'M', "-属性-水13", "wav/se_m-属性-水13.wav", "water"},
    {'M', "-属性-水14", "wav/se_m-属性-水14.wav", "water"},
    {'M', "-属性-氷01", "wav/se_m-属性-氷01.wav", "ice"},
    {'M', "-属性-炎01", "wav/se_m-属性-炎01.wav", "fire"},
    {'M', "-属性-炎02", "wav/se_m-属性-炎02.wav", "fire"},
    {'M', "-属性-炎03", "wav/se_m-属性-炎03.wav", "fire"},
    {'M', "-属性-炎04", "wav/se_m-属性-炎04.wav", "fire"},
    {'M', "-属性-炎05", "wav/se_m-属性-炎05.wav", "fire"},
    {'M', "-属性-炎06", "wav/se_m-属性-炎06.wav", "fire"},
    {'M', "-属性-炎08", "wav/se_m-属性-炎08.wav", "fire"},
    {'M', "-属性-闇01", "wav/se_m-属性-闇01.wav", "noise"},
    {'M', "-属性-闇02", "wav/se_m-属性-闇02.wav", "noise"},
    {'M', "-属性-闇03", "wav/se_m-属性-闇03.wav", "noise"},
    {'M', "-属性-風02", "wav/se_m-属性-風02.wav", "wind"},
    {'M', "-爆発34", "wav/se_m-爆発34.wav", "explosion"},
    {'T', "_bom001", "wav/se_t_bom001.wav", "explosion"},
    {'T', "_bom005", "wav/se_t_bom005.wav", "explosion"},
    {'T', "_bom27_a", "wav/se_t_bom27_a.wav", "explosion"},
    {'T', "_bom34", "wav/se_t_bom34.wav", "explosion"},
    {'T', "_coin000", "wav/se_t_coin000.wav", "jingle"},
    {'T', "_death000", "wav/se_t_death000.wav", "roar"},
    {'T', "_death001", "wav/se_t_death001.wav", "roar"},
    {'T', "_gun002", "wav/se_t_gun002.wav", "shot"},
    {'T', "_hit000", "wav/se_t_hit000.wav", "hit"},
    {'T', "_hit001", "wav/se_t_hit001.wav", "hit"},
    {'T', "_hit002", "wav/se_t_hit002.wav", "hit"},
    {'T', "_hit003", "wav/se_t_hit003.wav", "hit"},
    {'T', "_hit004", "wav/se_t_hit004.wav", "hit"},
    {'T', "_laser000", "wav/se_t_laser000.wav", "shoot"},
    {'T', "_laser002", "wav/se_t_laser002.wav", "shoot"},
    {'T', "_lightning000", "wav/se_t_lightning000.wav", "crash"},
    {'T', "_metalhit000", "wav/se_t_metalhit000.wav", "hit"},
    {'T', "_metalhit001", "wav/se_t_metalhit001.wav", "hit"},
    {'T', "_mind000", "wav/se_t_mind000.wav", "shimmer"},
    {'T', "_mind001", "wav/se_t_mind001.wav", "shimmer"},
    {'T', "_power000", "wav/se_t_power000.wav", "power"},
    {'T', "_power001", "wav/se_t_power001.wav", "power"},
    {'T', "r_bom34", "wav/se_tr_bom34.wav", "explosion"},
    {'T', "_shot003", "wav/se_t_shot003.wav", "shoot"},
    {'T', "_slash001", "wav/se_t_slash001.wav", "slash"},
    {'T', "_slash001r", "wav/se_t_slash001r.wav", "slash"},
    {'T', "_slash003", "wav/se_t_slash003.wav", "slash"},
    {'T', "_sonic001", "wav/se_t_sonic001.wav", "swing"},
    {'T', "_sonic004", "wav/se_t_sonic004.wav", "swing"},
    {'T', "_sonic005", "wav/se_t_sonic005.wav", "swing"},
};

consteval const char* SetSoundPath(char set, std::string_view item) {
  for (const SetSound& s : kSetSounds)
    if (s.set == set && item == s.item) return s.path;
  throw "this sound is not in kSetSounds";  // reached only at compile time: the build stops
}
consteval const char* SoundM(std::string_view item) { return SetSoundPath('M', item); }
consteval const char* SoundT(std::string_view item) { return SetSoundPath('T', item); }

}  // namespace fx
