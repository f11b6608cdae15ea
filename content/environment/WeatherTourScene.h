#pragma once
// The weather debug panel over the Showroom, and a tour that drives it through the UI and
// prints what each choice did. A test scene: no menu loads it.
namespace Content {

void RegisterWeatherTourScene();

} // namespace Content
