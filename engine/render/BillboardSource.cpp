/*
 * Keeps a program-wide list of billboard sources, which they join and leave through protected
 * calls; the destructor also leaves it.
 */
#include "engine/render/BillboardSource.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<BillboardSource*>& Registry() {
    static std::vector<BillboardSource*> r;
    return r;
}
} // namespace

BillboardSource::~BillboardSource() { UnregisterBillboards(); }

const std::vector<BillboardSource*>& BillboardSource::All() { return Registry(); }

void BillboardSource::RegisterBillboards() {
    // The flag keeps a repeated call from listing the source twice.
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void BillboardSource::UnregisterBillboards() {
    if (!registered_) return;
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    registered_ = false;
}

} // namespace Engine
