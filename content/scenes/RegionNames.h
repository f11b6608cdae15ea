#pragma once
// The regions table the flag picker names its flags from: English country names by flag code.
namespace Content {

void InstallRegions();

} // namespace Content
