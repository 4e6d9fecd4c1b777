/*
 * Releases an enemy's picture on destruction and supplies an empty default action.
 */
#include "battle/enemy.h"

#include "kit/kit.h"

CEnemy::CEnemy() = default;

CEnemy::~CEnemy() { ReleaseImage(image); }

void CEnemy::ChooseAction() {}
