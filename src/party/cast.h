// The character numbers of the cast that scripts and checks name: the index
// into the party's tables (joined, chara, formation) and into Portrait.
#pragma once

namespace cast {

// Gives names to the numbers 0 to 39, in the same order as the forty rows of kCharaDefs, so
// kTolvanne, 3, picks the fourth row. The numbers run without a gap or a repeat, and a new order
// here needs the same order in that table.
inline constexpr int kCalvessa = 0;
inline constexpr int kDrubelle = 1;
inline constexpr int kQuenlith = 2;
inline constexpr int kTolvanne = 3;
inline constexpr int kHembrel = 4;
inline constexpr int kPirrow = 5;
inline constexpr int kDasthea = 6;
inline constexpr int kGlimova = 7;
inline constexpr int kOndrala = 8;
inline constexpr int kVestrane = 9;
inline constexpr int kBolinzer = 10;
inline constexpr int kNestiva = 11;
inline constexpr int kZobrelle = 12;
inline constexpr int kGorvinel = 13;
inline constexpr int kKolvenna = 14;
inline constexpr int kBelvorith = 15;
inline constexpr int kUlvenmar = 16;
inline constexpr int kPendrask = 17;
inline constexpr int kLirawen = 18;
inline constexpr int kAzelbry = 19;
inline constexpr int kIsmerda = 20;
inline constexpr int kHalvesk = 21;
inline constexpr int kMorvaine = 22;
inline constexpr int kBraskelle = 23;
inline constexpr int kTindrisk = 24;
inline constexpr int kSevrilla = 25;
inline constexpr int kJorrith = 26;
inline constexpr int kDremmick = 27;
inline constexpr int kTorvish = 28;
inline constexpr int kSelvinde = 29;
inline constexpr int kKwellith = 30;
inline constexpr int kWembric = 31;
inline constexpr int kZintara = 32;
inline constexpr int kIvrelle = 33;
// From this number on, CharaPicturePaths takes the shipped pictures from img2 instead of img. It
// compares with a plain 34, as it does with 31 and 33, so renumbering here does not carry over
// there.
inline constexpr int kGastova = 34;
inline constexpr int kVardessa = 35;
inline constexpr int kPrasmoor = 36;
inline constexpr int kTullivar = 37;
inline constexpr int kKelmarow = 38;
inline constexpr int kNuvaresk = 39;

}  // namespace cast
