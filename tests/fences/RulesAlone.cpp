// The rules and the record linked whole, with nothing else: a program that
// only has to link (see the top CMakeLists.txt).
int main() { return 0; }
