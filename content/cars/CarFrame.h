#pragma once
// The car frame prefab "Car": the driven body with its mounts, sounds, lights and effects.
// The catalogue's parts go on its mounts (body 1 point, wheels 4, one light set).
namespace Content::Cars {

inline constexpr const char* kCarPrefab = "Car";

void RegisterCarFrame();

} // namespace Content::Cars
