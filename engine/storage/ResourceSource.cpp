/*
 * Holds one process-wide reader function and forwards resource requests to it; without a reader, a
 * request returns the default Missing result.
 */
#include "engine/storage/ResourceSource.h"

#include <utility>

namespace eng {

namespace {
ResourceReader& reader() {
    static ResourceReader r;
    return r;
}
}  // namespace

void setResourceReader(ResourceReader r) {
    reader() = std::move(r);
}

bool hasResourceReader() {
    return static_cast<bool>(reader());
}

ResourceRead readResource(const std::string& name) {
    if (!reader()) return {};
    return reader()(name);
}

}  // namespace eng
