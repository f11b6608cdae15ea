#pragma once
namespace Content {
// The account client on its own: the facade with its overlays, the entry bar and the request
// test panels. Signs in by itself at start (stored session or guest).
void RegisterSocialScene();
}
