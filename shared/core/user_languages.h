#pragma once

// The languages the user asked for, from the environment, in the order to try them.

#include <functional>
#include <string>
#include <vector>

namespace kivet {

// LANGUAGE (a colon-separated list) first, then the first of LC_ALL, LC_MESSAGES and LANG that
// is set. Each entry gives its full form and then its bare language ("de_AT.UTF-8" gives "de_AT",
// "de"); "C" and "POSIX" read as English. Duplicates are left out.
std::vector<std::string> userLanguages(const std::function<const char *(const char *)> &variable);

} // namespace kivet
