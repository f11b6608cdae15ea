#pragma once
// Test scenes of the player's car, outside the game's build range: "CarTest" drives a scripted
// round and prints the driving model's figures; "CarDrive" is driven from the keyboard or the
// on-screen wheel and pedals.
namespace Content {

void RegisterCarTestScenes();

} // namespace Content
