// Library.h - OpenSSL's set-up for a program whose threads use it.
#pragma once

namespace crypto {

/// Call first in main(), before any thread starts; loading libcurl calls it too, for the
/// programs that do not (libcurl uses the program's one shared OpenSSL). OpenSSL sets itself up
/// on first use and then registers its clean-up to run at exit; first used on a worker thread,
/// that clean-up would run before the static objects that stop such threads, and pull the
/// library from under them. So it is set up here, early, without that clean-up (the process's
/// end frees what it holds). Calling it again does nothing.
void prepareLibrary();

}
