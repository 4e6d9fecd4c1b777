// Test seam of the action scripts: sees every spell number a script asks
// the battle for, whether or not that spell's class exists yet.
#pragma once

using CastObserver = void (*)(int spellNo);

// Installs observer (nullptr for none); returns the one it replaced.
CastObserver ObserveCasts(CastObserver observer);

// While on, the scripts' casts reach the observer only and the battle makes
// no spell: a test that tallies many thousands of choices spares the spells'
// pictures and sounds. Off again by default.
void ObserveCastsOnly(bool on);
