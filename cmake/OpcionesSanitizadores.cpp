// The run-time options of every sanitized program of the project (test suites, fuzz targets,
// the programs themselves), compiled in so that a bare ctest, a debugger or an IDE runs them
// as scripts/test does. Options set in ASAN_OPTIONS or UBSAN_OPTIONS still win.
//
// intercept_tls_get_addr=0: the address sanitizer runtime of GCC 12 and clang 14 guesses the
// bounds of a block of dynamic thread-local storage in its __tls_get_addr interceptor, and when
// glibc's block starts 16 bytes into a page it takes garbage for them; the leak check at exit
// then faults ("Tracer caught signal 11", google/sanitizers issue 1322, mended in LLVM 17).
// libjpeg's thread-local slot, loaded by Qt's JPEG plugin when a PDF is written, lands there
// depending on incidental allocations. Without the interceptor the leak check still scans the
// thread-local storage glibc reports, so leaks are found as before: the canary of
// tests/sanitizadores fails the run if they are not.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
}
