#include <cstdio>
#include <cstring>

// Leaks 200 bytes on purpose: the leak check at exit must report them under the options every
// sanitized program carries, or leaks in the real tests would pass unseen.
namespace {

char* volatile retenido = nullptr;

[[gnu::noinline]] void Perder() {
    retenido = new char[200];
    std::memset(retenido, 1, 200);
    retenido = nullptr;
}

} // namespace

int main() {
    Perder();
    std::puts("200 bytes lost");
    return 0;
}
