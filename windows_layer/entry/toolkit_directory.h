// Where the toolkit's own files (such as its pictures under lib/images) are
// found.
#pragma once

#include <string>

// The value of the environment variable QUARVEL_DIR, or else the source
// directory the toolkit was built from while it holds lib/, or else the
// installed data directory (share/quarvel under the install prefix). Never
// null; not owned by the caller.
const char* Qv_Toolkit_Directory();

// The toolkit directory, "/" and the relative name.
std::string Qv_Toolkit_Path(const char* relative_name);
