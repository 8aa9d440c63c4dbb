#include <cstdio>
int main() { std::puts("ricochet: under construction"); return 0; }
