// The report's tests print through the system's printing library, which the printing support loads
// at run time with thread-local data of its own. The leak checker's scan of such late-loaded
// thread-local blocks crashes the checker itself at exit (a fault of the sanitizer runtime of this
// compiler), so these tests leave thread-local storage out of its scan; what the printing and
// main-loop libraries keep for the life of the process is in the suppressions file.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
