#pragma once
namespace Content {
// The first scene of the build list.
void RegisterStartScene();
}
