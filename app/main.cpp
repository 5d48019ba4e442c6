#include <cstdio>

int main() {
    std::puts("wendrel: the game is being built");
    return 0;
}
