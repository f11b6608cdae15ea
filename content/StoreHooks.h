#pragma once
// Hands the store the platform adapters it reports to: the games service it waits for, the
// analytics it tells of purchases, the purchase results and the adverts it switches off.
namespace Content {

void InstallStoreHooks();

} // namespace Content
