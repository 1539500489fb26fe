// The two host numbers that the layers above the windows layer hold: window
// ids and colour references. They are plain integers, declared here the same
// way the host declares them, so that public headers need no host header; a
// source that sees both declarations fails to compile if they ever differ.
#pragma once

#include <cstdint>

// A host window id; 0 means "no window".
using Qv_Host_Window = std::uint32_t;
// A colour reference 0x00BBGGRR.
using Qv_Host_Colour = std::uint32_t;
