#pragma once
namespace Content {
// The core managers on their own: a delayed reward with its popup, then a two-button question.
void RegisterCoreDemoScene();
}
