// The fixed values that the join scenes give twenty-one characters.
#pragma once

class CChara;

// Writes character k's preset row into c; characters without a row are left alone.
void ApplyPresetRow(CChara& c, int k);
