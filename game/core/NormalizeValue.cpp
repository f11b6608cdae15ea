/*
 * Inputs outside minIn..maxIn give the nearer end of the output range.
 */
#include "game/core/NormalizeValue.h"

#include "game/core/MyMathf.h"

namespace Game {

void NormalizeValue::LerpTo(float value) { output = MyMathf::Normalize(minOut, maxOut, minIn, maxIn, value); }

} // namespace Game
