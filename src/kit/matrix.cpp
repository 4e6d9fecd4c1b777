// 4 x 4 single-precision matrices acting on row vectors: a point is multiplied
// from the left and the translation sits in the fourth row. Every operation
// rounds to float after each step, as the game's own arithmetic does.
#include <cmath>

#include "kit/kit.h"

void MatrixIdentity(Matrix* out) {
  if (!out) return;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out->m[r][c] = r == c ? 1.0f : 0.0f;
}

void MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b) {
  if (!out || !a || !b) return;
  Matrix t;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      t.m[r][c] = a->m[r][0] * b->m[0][c] + a->m[r][1] * b->m[1][c] + a->m[r][2] * b->m[2][c] +
                  a->m[r][3] * b->m[3][c];
  *out = t;  // out may be a or b
}

void MatrixScale(Matrix* out, float sx, float sy, float sz) {
  MatrixIdentity(out);
  if (!out) return;
  out->m[0][0] = sx;
  out->m[1][1] = sy;
  out->m[2][2] = sz;
}

void MatrixRotateZ(Matrix* out, float angle) {
  MatrixIdentity(out);
  if (!out) return;
  const float c = std::cos(angle), s = std::sin(angle);
  // (x, y) goes to (x cos - y sin, x sin + y cos): clockwise on a y-down screen.
  out->m[0][0] = c;
  out->m[0][1] = s;
  out->m[1][0] = -s;
  out->m[1][1] = c;
}

void MatrixTranslate(Matrix* out, float x, float y, float z) {
  MatrixIdentity(out);
  if (!out) return;
  out->m[3][0] = x;
  out->m[3][1] = y;
  out->m[3][2] = z;
}

void TransformVector(Vector3* out, const Vector3* in, const Matrix* m) {
  if (!out || !in || !m) return;
  const Vector3 v = *in;  // out may be in
  out->x = v.x * m->m[0][0] + v.y * m->m[1][0] + v.z * m->m[2][0] + m->m[3][0];
  out->y = v.x * m->m[0][1] + v.y * m->m[1][1] + v.z * m->m[2][1] + m->m[3][1];
  out->z = v.x * m->m[0][2] + v.y * m->m[1][2] + v.z * m->m[2][2] + m->m[3][2];
}
