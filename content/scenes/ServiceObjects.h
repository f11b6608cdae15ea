#pragma once
// The phone-service adapters of the first scene; they survive every later load.
namespace Content {

void BuildServiceObjects();

} // namespace Content
