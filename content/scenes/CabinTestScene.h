#pragma once
// "CabinTest": CarTest's road with the car standing, seen from the cockpit through a scripted
// weather (rain, snow at 10 s, clear at 16 s), then from an orbit round the car at 22 s, with the
// sky box behind. Prints the windscreen's values every 0.25 s.
namespace Content {

void RegisterCabinTestScene();

} // namespace Content
