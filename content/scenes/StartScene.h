#pragma once
namespace Content {
// The first scene of the build list.
void RegisterStartScene();
// The managers that live for the whole run, as the first scene makes them.
void BuildLastingManagers();
}
