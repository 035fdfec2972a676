// Resources a host serves by name (an app's packed assets are not files): while a reader is set,
// pictures and particle descriptions are read through it instead of the resource folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct ResourceRead {
    // Found: bytes hold the resource (possibly none). Missing: the host has no such resource.
    // Failed: the host could not answer and the reader has logged why; callers treat it as missing.
    enum class Status { Found, Missing, Failed };
    Status status = Status::Missing;
    std::vector<std::uint8_t> bytes;
};

// Reads one resource by its plain name ("Home_Bg1.png"). Game thread only.
using ResourceReader = std::function<ResourceRead(const std::string& name)>;

// Installs the host's reader; an empty function goes back to the resource folder.
void setResourceReader(ResourceReader reader);
// True while a host reader is installed.
[[nodiscard]] bool hasResourceReader();
// The reader's answer for name; Missing when no reader is installed.
[[nodiscard]] ResourceRead readResource(const std::string& name);

}  // namespace eng
